// The fifth run of the last stage: genitives joined with their noun, "out of" between numbers,
// adjectives coordinated by "ja" / "tai", participle and negation forms.
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Sends a table of rows through run 5 after passing it to Aligned. A row gives the state before
// the current word is handled and what must be left afterwards. Positions are counted in two ways:
// index, genitive and tags in the context count words, while target_index, source_index and the
// expected tags and words count slots, with words at 1, 3, 5 and separators between them. The
// codes string has two digits for each earlier word, so a second word starts with one pair.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_5_Genitive_Joins_Coordination_And_Participle_Forms, Aligned(rows));
}
// Does the same for run 5b, which is a separate function with rules of its own, so a row must go
// to the helper whose run holds the rule it tests.
void ExpectSecondHalf(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_5b_Coordination_And_Verb_Forms, Aligned(rows));
}

// Both rows start with code "05", class 5 and a pending "from", so only the word before can
// decide. "kolme" lets the run join all three parts in slot 1 as "three out of five", and the
// single "05" then covers the joined slot. After "iso" the word stays "five", gets no code and
// goes on to later rules. The \xE4 escape is one byte, the Latin-1 "ä"; a following letter a to f
// would be read as part of the escape.
TEST(Stage11Run5Test, NumberWordsWithAPendingFromAreOutOf) {
    Expect({
        {.name = "a number word, then a number word of class 5",
         .context = {.source = {"kolme", "viidest\xE4"},
                     .english = {"three", "five"},
                     .codes = "05",
                     .word_class = 5,
                     .pending = "from"},
         .want = "three out of five",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "a word before that is no number: nothing",
         .context = {.source = {"iso", "viidest\xE4"},
                     .english = {"big", "five"},
                     .codes = "05",
                     .word_class = 5,
                     .pending = "from"},
         .want = "five",
         .codes = "05",
         .ends_word = false},
    });
}

// The current word is the first adjective, and the run reads ahead in the source. "kaunis" has no
// English in the context, so "beautiful" has to come from a look-up made by the run. On success
// the source position moves from 1 to 5, past "ja" at 3, so neither word is handled again. The
// three failing rows must leave "big" without a code and still open to later rules.
TEST(Stage11Run5Test, AdjectivesCoordinatedByJaOrTai) {
    ExpectSecondHalf({
        {.name = "\"ja\" and an adjective: one slot, both source words used up",
         .context = {.source = {"iso", "ja", "kaunis", "talo"}, .index = 1, .english = {"big"}, .word_class = 5},
         .want = "big and beautiful",
         .codes = "05",
         .ends_word = true,
         .source_index = 5},
        {.name = "\"tai\"",
         .context = {.source = {"iso", "tai", "kaunis", "talo"}, .index = 1, .english = {"big"}, .word_class = 5},
         .want = "big or beautiful",
         .codes = "05",
         .ends_word = true,
         .source_index = 5},
        {.name = "a noun after \"ja\": given up, the adjective keeps its own class and entry",
         .context = {.source = {"iso", "ja", "kissa", "talo"}, .index = 1, .english = {"big"}, .word_class = 5},
         .want = "big",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .setup = [](Engine& e) { e.LookupClass = 5; },
         .check =
             [](const Engine& e) {
                 // 0 marks a look-up that was made and came to nothing for this rule; the last
                 // row, where no look-up is made, expects 1 instead.
                 EXPECT_EQ(e.WordFound, 0);
                 // The setup puts 5 here beforehand, so a class left behind by the look-up of
                 // "kissa" would show.
                 EXPECT_EQ(e.LookupClass, 5);
                 // The entry must again be that of "iso", because later rules go on working with
                 // the adjective and not with the word that was tried.
                 EXPECT_EQ(e.CurrentEntryKey, "iso");
             }},
        {.name = "an unknown word after \"ja\": only the look-up's key and find change",
         .context = {.source = {"iso", "ja", "zzz", "talo"}, .index = 1, .english = {"big"}, .word_class = 5},
         .want = "big",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.WordFound, 0); }},
        {.name = "\"ja\" ends the sentence: no look-up",
         .context = {.source = {"iso", "ja"}, .index = 1, .english = {"big"}, .word_class = 5},
         .want = "big",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.WordFound, 1); }},
    });
}

// The noun moves into slot 1 beside its possessor, so "01" stays the only code. The tag "g1" is
// overwritten with two blanks, which is how an empty tag looks, since the joined slot is no longer
// a genitive waiting for its noun. With subject_plural set, "boys" takes the bare apostrophe and
// does not become "boys's".
TEST(Stage11Run5Test, GenitiveBeforeItsNounTakesTheApostrophe) {
    Expect({
        {.name = "\"'s\" in the genitive's slot, which keeps its code",
         .context = {.source = {"Pekan", "talo"}, .english = {"Pekka", "house"}, .codes = "01", .tags = {{1, "g1"}}},
         .want = "Pekka's house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
        {.name = "a plural possessor: \"'\"",
         .context = {.source = {"poikien", "talo"},
                     .english = {"boys", "house"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .subject_plural = 1},
         .want = "boys' house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// With tense 2 the base form "write" becomes the participle, and the pending "was" is put in front
// of it in the same slot. Code "03" is added for slot 3, and the tag "pp" marks it as a
// participle.
TEST(Stage11Run5Test, VerbForms) {
    Expect({
        {.name = "a participle after a pending \"was\"",
         .context = {.source = {"kirja", "kirjoitettu"},
                     .english = {"book", "write"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "was",
                     .tense = 2},
         .want = "was written",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pp"}}},
    });
    // These rules also change the slot before the current one. In the first row "not" becomes
    // "will not be" and its code goes from "78" to "88", while "repaired" gets "03". In the second
    // the pending "would" replaces "do" inside "why do you" and is then cleared, as it has been
    // used; "go" stays uncoded for later rules. In the third a prepositional phrase is coded as a
    // noun, and the tag "pr" tells it apart.
    ExpectSecondHalf({
        {.name = "a negated -ta participle: \"will not be\"",
         .context = {.source = {"ei", "korjata"},
                     .english = {"not", "repair"},
                     .codes = "78",
                     .word_class = 3,
                     .tense = 2},
         .want = "repaired",
         .codes = "8803",
         .ends_word = true,
         .words = {{1, "will not be"}}},
        {.name = "a pending \"would\": \"do\" in the slot before becomes \"would\"",
         .context = {.source = {"miksi", "menisit"},
                     .english = {"why do you", "go"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "would",
                     .tense = 1},
         .want = "go",
         .codes = "09",
         .ends_word = false,
         .words = {{1, "why would you"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a case preposition heading the slot after an untagged noun: \"01\" and \"pr\"",
         .context = {.source = {"talo", "kanssa"},
                     .english = {"house", "with a friend"},
                     .codes = "01",
                     .word_class = 9},
         .want = "with a friend",
         .codes = "0101",
         .ends_word = true,
         .tags = {{3, "pr"}}},
    });
}

// The dash is given twice, as the separator text in source slot 2 and as DashSeparatorIndex, and
// the two must agree. Three slots shrink to one, so both earlier codes are removed and the joined
// slot goes on without one. The genitive mark moves from the third word to slot 1; otherwise it
// would be lost with the slot of "dog".
TEST(Stage11Run5Test, DashCoordinationJoinsThreeWords) {
    Expect({
        {.name = "\"A - and B\": one slot with the genitive mark of the last",
         .context = {.source = {"kissa", "ja", "koira"},
                     .english = {"cat", "and", "dog"},
                     .codes = "0188",
                     .genitive = {3},
                     .source_slots = {{2, "- "}}},
         .want = "cat and dog",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .setup = [](Engine& e) { e.DashSeparatorIndex = 2; },
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
    });
}

// PreviousEntryKey holds "talo", the base form of "talon", which lets the run treat "house" as a
// genitive although no mark or tag is set. The phrase lands in slot 3, whose code changes from
// "01" to "88". PendingWord still holds "on" afterwards, even though the phrase already contains
// it.
TEST(Stage11Run5Test, GenitiveOfThePreviousWordsOwnBaseForm) {
    Expect({
        {.name = "\"on the house's roof\" in the genitive's slot, consumed",
         .context = {.source = {"asuu", "talon", "katolla"},
                     .english = {"lives", "house", "roof"},
                     .codes = "0301",
                     .pending = "on"},
         .want = "on the house's roof",
         .codes = "0388",
         .ends_word = true,
         .target_index = 3,
         .setup = [](Engine& e) { e.PreviousEntryKey = "talo"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
    });
}

// In each row the current word gives up its own slot and the phrase is rebuilt in the slot before,
// so no pair of digits is added. Only the -mista row changes the existing code, from "01" to "88".
// In the last row "in" has to go before "his", not before "house", so it is placed at the head of
// the earlier slot.
TEST(Stage11Run5Test, PhrasesPutBeforeEarlierSlots) {
    Expect({
        {.name = "a genitive noun ending the sentence after a verb and a preposition phrase",
         .context = {.source = {"asuu", "talossa", "miehen"},
                     .english = {"lives", "in the house", "man"},
                     .codes = "0301",
                     .tags = {{2, "pr"}},
                     .genitive = {3}},
         .want = "the man in the house",
         .codes = "0301",
         .ends_word = true,
         .target_index = 3},
        {.name = "a -mista form after a possessive -ns\xE4 word goes before it",
         .context = {.source = {"is\xE4ns\xE4", "juoksemista"},
                     .english = {"father", "running"},
                     .codes = "01"},
         .want = "running father",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a pending preposition after a possessive: \"in his house\"",
         .context = {.source = {"h\xE4nen", "talossaan"},
                     .english = {"his", "house"},
                     .codes = "01",
                     .pending = "in",
                     .previous_pending = "his"},
         .want = "in his house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
    // Only the wording changes here: the word before decides the choice, and "easing" gets no code
    // and stays open to later rules.
    ExpectSecondHalf({
        {.name = "\"demolishing\" restrictions: \"easing\"",
         .context = {.source = {"rajoitusten", "purkaminen"},
                     .english = {"restriction", "demolishing"},
                     .codes = "01"},
         .want = "easing",
         .codes = "01",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
