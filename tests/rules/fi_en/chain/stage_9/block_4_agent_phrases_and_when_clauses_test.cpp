// Agent phrases, "even" before a number, he/she by the possessive, "lasta" and the "when"
// clauses of the ninth stage's fourth block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the fourth block alone; the possessive, tense and pending word that its
// rules depend on therefore come from each row.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Agent_Phrases_Even_And_When_Clauses, rows);
}

// The clause is built in slot 1 from the pending word, the subject and the past form, so the index
// drops from 2 to 1 and the subject's "01" becomes the verb's "03". In the added entry "come"
// stands between "*" and "#", and the past "came" between "#" and the comma. Tenses 1 and 2 both
// give "came". PendingWord still holds "when" afterwards, although the slot already has it.
TEST(Stage9Block4Test, WhenClauseWithAPastVerb) {
    Expect({
        {.name = "\"when\", \"the\", the subject and the past verb in the subject's slot",
         .context = {.source = {"pojan", "tultua"},
                     .english = {"boy", "come"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "when",
                     .tense = 1},
         .want = "when the boy came",
         .codes = "03",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { e.IrregularVerbs += "*come#came,come%"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "when"); }},
        {.name = "a capitalised subject takes no \"the\"",
         .context = {.source = {"Liisan", "tultua"},
                     .english = {"Liisa", "come"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "when",
                     .tense = 2},
         .want = "when Liisa came",
         .codes = "03",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { e.IrregularVerbs += "*come#came,come%"; }},
    });
}

// Both rows have a pending "to" and a following word in -aan; the genitive before the verb
// decides. With it "to" is left out and "by" follows the participle, and the "pp" tag is set on
// slot 3, one ahead of the current slot 2, for the word still to come. Without it the pending "to"
// makes an infinitive. Either way one verb code is added, "01" becoming "0103".
TEST(Stage9Block4Test, AgentPhrase) {
    Expect({
        {.name = "a verb in -aan after a genitive, before a word in -aan: the participle and \"by\"",
         .context = {.source = {"talon", "kirjoittamaan", "kirjaan"},
                     .index = 2,
                     .english = {"house", "write"},
                     .codes = "01",
                     .genitive = {1},
                     .word_class = 3,
                     .pending = "to"},
         .want = "written by",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pp"}}},
        {.name = "no genitive before it: the infinitive of a verb in -maan",
         .context = {.source = {"talo", "kirjoittamaan", "kirjaan"},
                     .index = 2,
                     .english = {"house", "write"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "to"},
         .want = "to write",
         .codes = "0103",
         .ends_word = true},
    });
}

// "10" is in source slot 3 and "000" in slot 5, so the index moves from 1 to 5 and the word loop
// does not translate them again. A lone number stops it at 3. Only the lone number changes "even"
// to "as much as" and the class to 5.
TEST(Stage9Block4Test, EvenBeforeANumber) {
    Expect({
        {.name = "a number and \"000\": both taken into the slot",
         .context = {.source = {"jopa", "10", "000", "ihmist\xE4"},
                     .index = 1,
                     .english = {"even"},
                     .word_class = 8},
         .want = "even 10000",
         .codes = "",
         .ends_word = false,
         .source_index = 5},
        {.name = "a number: \"as much as\" and the number",
         .context = {.source = {"jopa", "5", "kertaa"}, .index = 1, .english = {"even"}, .word_class = 8},
         .want = "as much as 5",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .word_class = 5},
    });
}

// "even" as the sentence's last word has no number after it: the step over it would pass the
// closing mark, which the word loop would then never copy.
TEST(Stage9Block4Test, EvenAtTheLastWordKeepsTheClosingMark) {
    Expect({
        {.name = "a question's last word",
         .context = {.source = {"jopa"}, .english = {"even"}, .word_class = 8, .source_slots = {{2, "?"}}},
         .want = "as much as",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .check =
             [](const Engine& e) {
                 // The mark is in slot 2, which is also SourceLast. A step of two from slot 1
                 // would land on 3, beyond the end of the sentence.
                 EXPECT_EQ(e.SourceIndex, 1);
                 EXPECT_EQ(e.SourceWords.get(e.SourceLast), "?");
             }},
    });
}

// "he " and "his " are replaced as whole words only.
TEST(Stage9Block4Test, PronounsFollowThePossessive) {
    // "the " contains "he ", so a plain replacement would give "she saw tshe dog". The possessive
    // alone decides, and a first name earlier in the text may have set it through the second
    // block.
    Expect({
        {.name = "\"he saw the dog\"",
         .context =
             {.source = {"h\xE4n", "n\xE4ki"}, .index = 1, .english = {"he saw the dog"}, .word_class = 9},
         .want = "she saw the dog",
         .codes = "",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\"his house\"",
         .context =
             {.source = {"h\xE4nen", "talonsa"}, .index = 1, .english = {"his house"}, .word_class = 9},
         .want = "her house",
         .codes = "",
         .ends_word = false,
         .possessive = "her"},
        {.name = "with the possessive \"its\" they stay",
         .context =
             {.source = {"h\xE4n", "n\xE4ki"}, .index = 1, .english = {"he saw the dog"}, .word_class = 9},
         .want = "he saw the dog",
         .codes = "",
         .ends_word = false},
    });
}

// "ollutta" gives its slot back: the index returns to 1, the wanted text is the previous word
// "not", and no code is added, so codes and slots still match. "lasta" and "naista" are singular
// in form after a number, so the plural is written out here as a whole word.
TEST(Stage9Block4Test, FinnishWords) {
    Expect({
        {.name = "\"lasta\": \"children\", the possessive \"their\", the word goes on",
         .context = {.source = {"kaksi", "lasta"}, .english = {"two", "child"}, .codes = "05"},
         .want = "children",
         .codes = "05",
         .ends_word = false,
         .word_class = 2,
         .check =
             [](const Engine& e) {
                 // Besides the text, the rule changes what later words see: a possessive after
                 // "children" has to be "their", and the plural flag lets the words that follow
                 // agree with it.
                 EXPECT_EQ(e.Possessive, "their");
                 EXPECT_EQ(e.PluralFlag, 1);
             }},
        {.name = "\"ollutta\" gets no slot",
         .context = {.source = {"ei", "ollutta"}, .english = {"not", "been"}, .codes = "78", .word_class = 3},
         .want = "not",
         .codes = "78",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"naista\": \"women\"",
         .context = {.source = {"kolme", "naista"}, .english = {"three", "woman"}, .codes = "05"},
         .want = "women",
         .codes = "05",
         .ends_word = false,
         .word_class = 2},
    });
}

} // namespace
} // namespace ombrix::testing
