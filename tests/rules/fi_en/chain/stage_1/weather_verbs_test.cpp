// A weather verb with no subject word at its arrival: "it" and the verb's present progressive or
// past; a subject before it, or a word after "sataa" (also the number "a hundred"), leaves it.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Binds the rows to one block function, so they show this rule and not the rest of the stage.
// Fields go by position: name, context, wanted text, wanted codes, whether the block ends the
// word, then target slot, other words, tags and source index. A row that needs a late field must
// fill the ones before it, as the "lunta" row does with 0 and two empty lists.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockRows(stage_1::Weather_Verb_Subject, rows);
}

// A row that fires adds the verb's own "03" to the codes: "01" becomes "0103". "Helsingissä" has
// the noun code "01" just as a subject would, and its "pr" tag is what tells the two apart. The
// "lunta" row ends with the source index on 3, the second word's slot, so the object is not
// translated again. "Sataako" differs from "Sataa" in the source word and closing mark alone, so
// the word order comes from the Finnish form and not from the gloss.
TEST(Stage1WeatherVerbsTest, AWeatherVerbWithNoSubjectTakesIt) {
    Expect({
        {"the verb alone: the present progressive",
         {.source = {"Sataa"}, .english = {"rain"}, .word_class = 3, .entry_key = "sataa", .source_slots = {{2, "."}}},
         "it is raining",
         "03",
         true},
        {"after an adverb of time: the past",
         {.source = {"Eilen", "satoi"},
          .english = {"yesterday", "rain"},
          .codes = "08",
          .word_class = 3,
          .tense = 1,
          .entry_key = "sataa",
          .source_slots = {{4, "."}}},
         "it rained",
         "0803",
         true,
         0,
         {{1, "yesterday"}}},
        {"\"lunta\" after \"sataa\": snow, the word taken up",
         {.source = {"Sataa", "lunta"},
          .index = 1,
          .english = {"rain"},
          .word_class = 3,
          .entry_key = "sataa",
          .source_slots = {{4, "."}}},
         "it is snowing",
         "03",
         true,
         0,
         {},
         {},
         3},
        {"the question clitic: \"is it raining\"",
         {.source = {"Sataako"}, .english = {"rain"}, .word_class = 3, .entry_key = "sataa", .source_slots = {{2, "?"}}},
         "is it raining",
         "03",
         true},
        {"... its \"did\" of the past: \"did it rain\"",
         {.source = {"Satoiko"}, .english = {"did"}, .word_class = 3, .entry_key = "sataa", .source_slots = {{2, "?"}}},
         "did it rain",
         "03",
         true},
        {"after a place with its preposition",
         {.source = {"Helsingiss\xE4", "sataa"},
          .english = {"in Helsinki", "rain"},
          .codes = "01",
          .tags = {{1, "pr"}},
          .word_class = 3,
          .entry_key = "sataa",
          .source_slots = {{4, "."}}},
         "it is raining",
         "0103",
         true},
        {"right after a conjunction opening the clause",
         {.source = {"H\xE4n", "sanoi", "ett\xE4", "sataa"},
          .english = {"he", "said", "that", "rain"},
          .codes = "290388",
          .word_class = 3,
          .entry_key = "sataa",
          .source_slots = {{4, ", "}, {8, "."}}},
         "it is raining",
         "29038803",
         true},
    });
}

// Text and codes must both come back as they were, with false, so that later rules still get the
// verb. The "kirjaa" row differs from the "lunta" row above in its second word only: a following
// word is not enough, it has to be the right one. The "juoksi" row has the shape of "Eilen satoi"
// with another entry key.
TEST(Stage1WeatherVerbsTest, OtherVerbsAndSubjectsStay) {
    Expect({
        {"a subject before the verb",
         {.source = {"Poika", "sataa"},
          .english = {"a boy", "rain"},
          .codes = "01",
          .word_class = 3,
          .entry_key = "sataa",
          .source_slots = {{4, "."}}},
         "rain",
         "01",
         false},
        {"\"sataa\" before another word is also the number",
         {.source = {"Sataa", "kirjaa"},
          .index = 1,
          .english = {"rain"},
          .word_class = 3,
          .entry_key = "sataa",
          .source_slots = {{4, "."}}},
         "rain",
         "",
         false},
        {"another verb",
         {.source = {"Eilen", "juoksi"},
          .english = {"yesterday", "run"},
          .codes = "08",
          .word_class = 3,
          .tense = 1,
          .entry_key = "juosta",
          .source_slots = {{4, "."}}},
         "run",
         "08",
         false},
    });
}

} // namespace
} // namespace ombrix::testing
