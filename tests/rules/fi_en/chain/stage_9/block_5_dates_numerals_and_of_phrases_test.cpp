// Dates with "päivänä", numerals with their nouns and the "of" phrases of the ninth stage's fifth
// block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Unlike the rows of the other four blocks, these pass through WithAlignedCodes before they run.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Dates_Numerals_And_Of_Phrases, WithAlignedCodes(rows));
}

// The month, the number and "päivänä" are in source slots 1, 3 and 5. The index ends on 5, so
// "tulin" in slot 7 is the next word. The date needs all three; without "päivänä" the number is
// left for its own turn.
TEST(Stage9Block5Test, MonthDayNumberAndPaivana) {
    Expect({
        {.name = "one adverbial slot, the number and \"p\xE4iv\xE4n\xE4\" consumed, the word goes on",
         .context = {.source = {"toukokuun", "5", "p\xE4iv\xE4n\xE4", "tulin"},
                     .index = 1,
                     .english = {"may"}},
         .want = "on the 5th of May",
         .codes = "",
         .ends_word = false,
         .source_index = 5,
         .word_class = 8},
        {.name = "no \"p\xE4iv\xE4n\xE4\" after the number: only the month's capital",
         .context = {.source = {"toukokuun", "5", "tulin"}, .index = 1, .english = {"may"}},
         .want = "May",
         .codes = "",
         .ends_word = false},
    });
}

// The numeral's "05" is replaced by "01" because the joined slot now acts as a noun. Its "Nu" tag
// has to go too, or the next noun could be joined to it as well.
TEST(Stage9Block5Test, NumeralAndNoun) {
    Expect({
        {.name = "one slot with the plural, a noun's code, the tag blanked",
         .context =
             {.source = {"kolme", "koiraa"}, .english = {"three", "dog"}, .codes = "05", .tags = {{1, "Nu"}}},
         .want = "three dogs",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
    });
}

// The third word is in source slot 5, so the comma replaces the blank in slot 6. "on" follows in
// slot 7, which means the word is not the last one.
TEST(Stage9Block5Test, NounAfterAPossessivePendingWord) {
    Expect({
        {.name = "\"the noun of\" the previous phrase, a comma after it",
         .context = {.source = {"h\xE4nen", "talonsa", "katto", "on"},
                     .index = 3,
                     .english = {"x", "house", "roof"},
                     .codes = "0101",
                     .previous_pending = "his"},
         .want = "the roof of house",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), ", "); }},
    });
}

TEST(Stage9Block5Test, GenitiveOfPhrase) {
    const RuleContext lower{.source = {"iso", "talon", "katto", "on"},
                            .index = 3,
                            .english = {"big", "house", "roof"},
                            .codes = "0501",
                            .tags = {{2, "g1"}}};
    RuleContext capital = lower;
    // The vector counts from 0, so this is the second word, the genitive. Only the Finnish word
    // gets a capital; the English "house" stays in lower case, which shows that the rule reads the
    // source when it leaves out "the".
    capital.source[1] = "Talon";
    RuleContext last_word = lower;
    // Without "on" the third word is the last, and source slot 6 holds the full stop. Writing the
    // comma there would lose the sentence's closing mark.
    last_word.source.pop_back();
    Expect({
        {.name = "lower-case words: \" of the \", a comma after the word",
         .context = lower,
         .want = "roof of the house",
         .codes = "0501",
         .ends_word = true,
         .target_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), ", "); }},
        {.name = "a capitalised genitive: \" of \"",
         .context = capital,
         .want = "roof of house",
         .codes = "0501",
         .ends_word = true,
         .target_index = 3},
        {.name = "the sentence's last word keeps its closing mark",
         .context = last_word,
         .want = "roof of the house",
         .codes = "0501",
         .ends_word = true,
         .target_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), "."); }},
    });
}

} // namespace
} // namespace ombrix::testing
