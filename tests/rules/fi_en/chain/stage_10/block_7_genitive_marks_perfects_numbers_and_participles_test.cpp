// The seventh block: a degree word with the number after it, "has not" for "ei" before a past
// participle in -ut/-yt, a pending preposition with "the", and the previous source word read
// only where there is one.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Ties every table in this file to one block. ExpectLaterRows adds a check to the rows that end
// the word: ClassCodes must hold TargetIndex + 1 characters, two for each odd slot, so "8801"
// belongs to a word in slot 3. Rows that do not end the word skip that check.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectLaterRows(stage_10::Block_7_Genitive_Marks_Perfects_Numbers_And_Participles, rows);
}

TEST(Stage10Block7Test, ADegreeWordTakesTheNumberAfterIt) {
    // The number goes from source slot 3 into target slot 1, so SourceIndex rises from 1 to 3
    // while the joined words remain one slot with the one code "05". With "5-6" or "talo" next,
    // the slot and the codes stay as they were.
    Expect({
        {.name = "\"only 5\"",
         .context = {.source = {"vain", "5", "taloa"}, .index = 1, .english = {"only"}, .word_class = 8},
         .want = "only 5",
         .codes = "05",
         .ends_word = true,
         .tags = {{1, "Nu"}},
         .source_index = 3},
        {.name = "a range is not joined",
         .context = {.source = {"vain", "5-6", "taloa"}, .index = 1, .english = {"only"}, .word_class = 8},
         .want = "only",
         .codes = "",
         .ends_word = false},
        {.name = "a word, not a number",
         .context = {.source = {"vain", "talo"}, .index = 1, .english = {"only"}, .word_class = 8},
         .want = "only",
         .codes = "",
         .ends_word = false},
    });
}

TEST(Stage10Block7Test, EiBeforeAPastParticipleIsHasNot) {
    // The rule reaches back: the current word in slot 5 stays, and slot 3, coded "78", changes
    // from "not" to "has not". The last row keeps the English, class and tense of the first and
    // differs only in the Finnish ending, so the source spelling decides, not "eaten".
    Expect({
        {.name = "-yt",
         .context = {.source = {"mies", "ei", "sy\xF6nyt"},
                     .english = {"man", "not", "eaten"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2},
         .want = "eaten",
         .codes = "0178",
         .ends_word = false,
         .words = {{3, "has not"}}},
        {.name = "-ut",
         .context = {.source = {"mies", "ei", "tullut"},
                     .english = {"man", "not", "come"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "0178",
         .ends_word = false,
         .words = {{3, "has not"}}},
        {.name = "another ending: nothing",
         .context = {.source = {"mies", "ei", "sy\xF6ty"},
                     .english = {"man", "not", "eaten"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2},
         .want = "eaten",
         .codes = "0178",
         .ends_word = false,
         .words = {{3, "not"}}},
    });
}

TEST(Stage10Block7Test, APendingPrepositionGoesBeforeTheNoun) {
    // Tags in a context count words, but expected tags count slots, so {3, "pr"} is the second
    // word. In the last row both words and the preposition end up in slot 1: TargetIndex goes back
    // from 3 to 1 and the codes stay "01", since a second code would break the alignment.
    Expect({
        {.name = "after a consumed slot, a lower-case source word: \"the\"",
         .context = {.source = {"se", "talossa"}, .english = {"it", "house"}, .codes = "88", .pending = "in"},
         .want = "in the house",
         .codes = "8801",
         .ends_word = true,
         .tags = {{3, "pr"}}},
        {.name = "after a consumed slot, a capitalised source word: no article",
         .context = {.source = {"se", "Talossa"}, .english = {"it", "house"}, .codes = "88", .pending = "in"},
         .want = "in House",
         .codes = "8801",
         .ends_word = true},
        {.name = "a pending preposition before a genitive and its noun",
         .context = {.source = {"talon", "katolla"},
                     .english = {"house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .pending = "on"},
         .want = "on the house roof",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}}},
    });
}

TEST(Stage10Block7Test, RulesOnThePreviousSourceWordNeedOne) {
    // The mark is captured by value because the returned check runs after this call has ended; a
    // captured reference would dangle.
    const auto genitive_before = [](int mark) {
        return [mark](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), mark); };
    };
    // Both rows have "next" in English slot 1. In the second, .slot = 3 places the only source
    // word at slot 3, so no source word precedes it, and a rule that went by the English alone
    // would still tag slot 1.
    Expect({
        {.name = "\"ensi\" read as \"next\" before a genitive: a genitive",
         .context =
             {.source = {"ensi", "viikon"}, .english = {"next", "week"}, .codes = "05", .genitive = {2}},
         .want = "week",
         .codes = "05",
         .ends_word = false,
         .tags = {{1, "g1"}},
         .check = genitive_before(1)},
        {.name = "the first source word: \"next\" stays as it is",
         .context =
             {.source = {"viikon"}, .slot = 3, .english = {"next", "week"}, .codes = "05", .genitive = {2}},
         .want = "week",
         .codes = "05",
         .ends_word = false,
         .tags = {{1, "  "}},
         .check = genitive_before(0)},
    });
}

} // namespace
} // namespace ombrix::testing
