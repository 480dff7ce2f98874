// The second segment of nested block B: person words, word pairs, verb forms, articles between a
// verb and an adverbial, proper names and possessives from first names.
#include "block_b_rows.h"
#include "rules/fi_en/chain/block_b/state.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

constexpr auto kSegment = block_b::Segment_2_Names_Possessives_And_Word_Pairs;

TEST(BlockBSegment2Test, MergesAndQuestions) {
    ExpectSegmentRows(kSegment, {
                                    {{"a numeral and people: one noun phrase in the numeral's slot",
                                      {.source = {"viisi", "ihmist\xE4"},
                                       .english = {"five", "people"},
                                       .codes = "05",
                                       .tags = {{1, "Nu"}},
                                       .entry_key = "ihminen"},
                                      "five people",
                                      "01",
                                      true,
                                      1,
                                      {{3, "people"}},
                                      {{1, "  "}}},
                                     1},
                                    {{"Pitaako opening the sentence: does ... keep",
                                      {.source = {"Pit\xE4\xE4k\xF6", "h\xE4n"},
                                       .index = 1,
                                       .english = {"must"},
                                       .word_class = 3,
                                       .entry_key = "pit\xE4\xE4"},
                                      "does",
                                      "88",
                                      true,
                                      0,
                                      {},
                                      {},
                                      0,
                                      -1,
                                      -1,
                                      -1,
                                      "",
                                      false,
                                      nullptr,
                                      [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "keep"); }},
                                     1},
                                    {{"... not as a later word",
                                      {.source = {"h\xE4n", "Pit\xE4\xE4k\xF6"},
                                       .english = {"he", "must"},
                                       .codes = "29",
                                       .word_class = 3,
                                       .tense = 1,
                                       .entry_key = "pit\xE4\xE4"},
                                      "must",
                                      "29",
                                      false},
                                     0},
                                });
}

// "belongs" ends the block without its flag; a flag that an earlier callee set stays set.
TEST(BlockBSegment2Test, BelongsEndsTheBlockWithTheFlagAsItWas) {
    const BlockRow belongs{
        "belongs: belongs to, a verb",
        {.source = {"talo", "kuuluu"}, .english = {"house", "belongs"}, .codes = "01", .word_class = 3},
        "belongs to",
        "0103",
        true};
    ExpectSegmentRows(kSegment, {{belongs, 0}, {belongs, 1, 1}});
}

TEST(BlockBSegment2Test, AuxiliaryBeforeAClauseEndAtCodeBoundaries) {
    const auto row = [](const char* name, const char* codes, const char* after) {
        return SegmentRow{{name,
                           {.source = {"x", "y"}, .english = {"x", "y"}, .codes = codes, .word_class = 9},
                           "y",
                           after,
                           false},
                          0};
    };
    ExpectSegmentRows(kSegment,
                      {
                          row("the auxiliary stands alone before the full stop", "0195", "0188"),
                          row("no auxiliary code: a 9 and a 5 of two codes are none", "1959", "1959"),
                      });
}

TEST(BlockBSegment2Test, WholeWordReplacements) {
    ExpectSegmentRows(kSegment, {
                                    {{"his after her: the word is hers, this stays",
                                      {.source = {"h\xE4nen", "t\xE4m\xE4", "kirja"},
                                       .english = {"her", "x", "his this book"},
                                       .codes = "9801",
                                       .word_class = 1},
                                      "this book",
                                      "9801",
                                      false,
                                      0,
                                      {},
                                      {},
                                      0,
                                      2,
                                      -1,
                                      -1,
                                      "her",
                                      false,
                                      nullptr,
                                      [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
                                     0},
                                    {{"the perfect with are: have, and area stays",
                                      {.source = {"alueet", "ovat", "olleet"},
                                       .index = 3,
                                       .slot = 3,
                                       .english = {"the area are", "been"},
                                       .codes = "01",
                                       .word_class = 3,
                                       .tense = 2,
                                       .entry_key = "olla"},
                                      "been",
                                      "01",
                                      false,
                                      0,
                                      {{1, "the area have"}}},
                                     0},
                                });
}

TEST(BlockBSegment2Test, PersonWordsAfterTheNoun) {
    const auto row = [](const char* name, const char* previous_source, const char* previous,
                        const char* after) {
        return SegmentRow{{name,
                           {.source = {previous_source, "talo", "x"},
                            .index = 2,
                            .english = {previous, "house"},
                            .codes = "05"},
                           "house",
                           "05",
                           false,
                           0,
                           {{1, after}}},
                          0};
    };
    ExpectSegmentRows(
        kSegment,
        {
            row("person dropped", "uhri", "the victim person", "the victim"),
            row("persons kept after a person word", "ihmiset", "the many persons", "the many persons"),
            row("resident dropped whatever the word", "asukas", "the local resident", "the local"),
            row("residents kept after asu-", "asukkaat", "the local residents", "the local residents"),
        });
}

TEST(BlockBSegment2Test, ArticleBetweenAVerbAndAnAdverbial) {
    ExpectSegmentRows(kSegment, {
                                    {{"the noun gets its article; the adverbial is complete",
                                      {.source = {"n\xE4kee", "talon", "nyt"},
                                       .english = {"sees", "house", "now"},
                                       .codes = "0301",
                                       .word_class = 8},
                                      "now",
                                      "030188",
                                      true,
                                      0,
                                      {{3, "the house"}}},
                                     1},
                                });
}

TEST(BlockBSegment2Test, FirstNamesSetThePossessive) {
    const auto row = [](const char* name, const char* source, const char* possessive,
                        std::function<void(Engine&)> setup = nullptr) {
        return SegmentRow{{name,
                           {.source = {source, "x"}, .index = 1, .english = {source}, .word_class = 2},
                           source,
                           "",
                           false,
                           0,
                           {},
                           {},
                           0,
                           -1,
                           -1,
                           -1,
                           "its",
                           false,
                           setup,
                           [possessive](const Engine& e) {
                               EXPECT_EQ(e.Possessive, possessive);
                               EXPECT_EQ(BlockB(e).FirstNameFound, 1);
                           }},
                          0};
    };
    // The name is followed by a word in lower case: the name stays a word of its own.
    ExpectSegmentRows(kSegment, {
                                    row("a woman's name", "Liisa", "her"),
                                    row("a man's name", "Matti", "his"),
                                    row("a name in both lists: his", "Emma", "his",
                                        [](Engine& e) { e.MaleFirstNames += "emma "; }),
                                });
}

} // namespace
} // namespace ombrix::testing
