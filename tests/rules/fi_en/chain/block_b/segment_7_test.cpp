// The seventh segment of nested block B: splits, names, word choices, ages, numbers, the
// multi-word preposition phrases and the last merge of a genitive and postposition phrase.
#include "block_b_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

constexpr auto kSegment = block_b::Segment_7_Word_Choices_And_Postposition_Phrases;

TEST(BlockBSegment7Test, SplitsAndAges) {
    ExpectSegmentRows(kSegment,
                      {
                          {{"that not: two words with a blank slot between",
                            {.source = {"x", "ettei", "y"},
                             .index = 2,
                             .english = {"x", "that not"},
                             .codes = "09",
                             .word_class = 9},
                            "not",
                            "098878",
                            true,
                            5,
                            {{3, "that"}, {4, " "}}},
                           1},
                          {{"and is not",
                            {.source = {"x", "eik\xE4", "y"},
                             .index = 2,
                             .english = {"x", "and is not"},
                             .codes = "09",
                             .word_class = 9},
                            "is not",
                            "098878",
                            true,
                            5,
                            {{3, "and"}}},
                           1},
                          {{"an age reached: become 20 years old, the number and vuotta consumed",
                            {.source = {"h\xE4n", "t\xE4ytt\xE4\xE4", "20", "vuotta", "x"},
                             .index = 2,
                             .english = {"he", "fill"},
                             .codes = "29",
                             .word_class = 9},
                            "become 20 years old",
                            "29",
                            true,
                            0,
                            {},
                            {},
                            7},
                           0},
                          {{"a number at a clause end",
                            {.source = {"x", "20"}, .english = {"x", "20"}, .codes = "09", .word_class = 9},
                            "20",
                            "0905",
                            true,
                            0,
                            {},
                            {{3, "Nu"}}},
                           1},
                          {{"... not before a hyphen",
                            {.source = {"x", "20", "y"},
                             .index = 2,
                             .english = {"x", "20"},
                             .codes = "09",
                             .word_class = 9,
                             .source_slots = {{4, "- "}}},
                            "20",
                            "09",
                            true},
                           0},
                      });
}

TEST(BlockBSegment7Test, WordChoices) {
    const auto possessive_after = [](const char* name, const char* english, const char* possessive) {
        return SegmentRow{{name,
                           {.source = {"x", "y", "z"},
                            .index = 2,
                            .english = {"x", english},
                            .codes = "09",
                            .word_class = 9},
                           english,
                           "09",
                           true,
                           0,
                           {},
                           {},
                           0,
                           -1,
                           -1,
                           -1,
                           "its",
                           false,
                           nullptr,
                           [possessive](const Engine& e) { EXPECT_EQ(e.Possessive, possessive); }},
                          0};
    };
    ExpectSegmentRows(kSegment, {
                                    possessive_after("the two-part male name", "juha pekka", "his"),
                                    possessive_after("they", "they", "their"),
                                    {{"got with aikaan: bring about, aikaan emptied",
                                      {.source = {"sai", "sen", "aikaan", "x"},
                                       .index = 1,
                                       .english = {"got"},
                                       .word_class = 3,
                                       .tense = 1},
                                      "bring about",
                                      "",
                                      true,
                                      0,
                                      {},
                                      {},
                                      0,
                                      3,
                                      -1,
                                      -1,
                                      "",
                                      false,
                                      nullptr,
                                      [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
                                     0},
                                    {{"a verb after a modal group: complete",
                                      {.source = {"voitko", "tulla", "x"},
                                       .index = 2,
                                       .english = {"can you", "come"},
                                       .codes = "95",
                                       .word_class = 3,
                                       .entry_key = "tulla"},
                                      "come",
                                      "9503",
                                      true},
                                     1},
                                });
}

TEST(BlockBSegment7Test, PrepositionPhrases) {
    const auto row = [](const char* name, const char* source, const char* english, const char* after,
                        int cls) {
        return SegmentRow{{name,
                           {.source = {"x", source, "y"},
                            .index = 2,
                            .english = {"x", english},
                            .codes = "09",
                            .word_class = 9},
                           after,
                           "09",
                           true,
                           0,
                           {},
                           {},
                           0,
                           cls},
                          0};
    };
    ExpectSegmentRows(kSegment,
                      {
                          row("within reach of", "ulottuvilla", "within reach", "within reach of", 81),
                          row("beside for \xE4\xE4ress\xE4", "\xE4\xE4ress\xE4", "beside", "beside", 81),
                          row("after for kuluttua", "kuluttua", "after", "after", 81),
                          row("ahead for edess\xE4: in front of", "edess\xE4", "ahead", "in front of", 81),
                          row("after for another word stays", "j\xE4lkeen", "after", "after", 9),
                      });
}

// Noun, past participle, noun: one slot, "the noun which participle the noun", with a comma after
// it over a plain blank; the sentence's closing mark stays.
TEST(BlockBSegment7Test, NounParticipleNounAsARelativeClause) {
    const RuleContext clause{.source = {"miehen", "rakentama", "talo", "on"},
                             .index = 3,
                             .english = {"man", "built", "house"},
                             .codes = "0103",
                             .tags = {{2, "pp"}},
                             .previous_tense = 2};
    RuleContext closing = clause;
    closing.source = {"miehen", "rakentama", "talo"};
    const auto separator = [](const char* want) {
        return [want](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), want); };
    };
    BlockRow joined{"one slot, a comma after it", clause, "the house which built the man", "88", true, 1};
    joined.check = separator(", ");
    BlockRow at_end{"at the sentence's end the closing mark stays",
                    closing,
                    "the house which built the man",
                    "88",
                    true,
                    1};
    at_end.check = separator(".");
    ExpectSegmentRows(kSegment, {{joined, 1}, {at_end, 1}});
}

// The last rule: a genitive, a participle, a genitive and a postposition in one slot; any other
// word ends the block there, with the flag as an earlier callee left it (so every row above that
// reaches it ends the word too).
TEST(BlockBSegment7Test, GenitiveParticipleAndPostpositionPhrase) {
    const RuleContext phrase{.source = {"talon", "rakentaman", "miehen", "takana", "x"},
                             .index = 4,
                             .english = {"house", "built", "man", "behind"},
                             .codes = "018801",
                             .tags = {{1, "g1"}, {2, "pp"}, {3, "g1"}},
                             .word_class = 81};
    RuleContext other_tags = phrase;
    other_tags.tags = {{1, "g1"}, {2, "pt"}, {3, "g1"}};
    const BlockRow merged{
        "the four words in one slot",     phrase, "behind the man built the house", "88", true, 1, {},
        {{1, "  "}, {3, "  "}, {5, "  "}}};
    const BlockRow unmerged{"other tags: the block ends", other_tags, "behind", "018801", true};
    ExpectSegmentRows(kSegment, {{merged, 1}, {unmerged, 0}, {unmerged, 1, 1}});
}

} // namespace
} // namespace ombrix::testing
