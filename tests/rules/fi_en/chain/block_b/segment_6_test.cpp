// The sixth segment of nested block B: noun-phrase joins, coordination, "already" and " can",
// the code that carries a "to be" word to its noun, perfects and single-word repairs.
#include "block_b_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

constexpr auto kSegment = block_b::Segment_6_Noun_Phrase_Joins;

TEST(BlockBSegment6Test, NounPhraseJoins) {
    ExpectSegmentRows(kSegment, {
                                    {{"coordination without a preposition: one slot",
                                      {.source = {"talo", "ja", "auto", "x"},
                                       .index = 3,
                                       .english = {"house", "and", "car"},
                                       .codes = "0188"},
                                      "house and car",
                                      "01",
                                      true,
                                      1},
                                     1},
                                    {{"coordination under a pending preposition",
                                      {.source = {"talossa", "tai", "autossa", "x"},
                                       .index = 3,
                                       .english = {"in house", "or", "car"},
                                       .codes = "0188",
                                       .tags = {{1, "pr"}},
                                       .pending = "in",
                                       .entry_key = "auto"},
                                      "in house or car",
                                      "01",
                                      true,
                                      1},
                                     1},
                                    {{"a genitive before its noun: X's noun",
                                      {.source = {"opettajan", "auto", "x"},
                                       .index = 2,
                                       .english = {"teacher", "car"},
                                       .codes = "01",
                                       .tags = {{1, "g1"}},
                                       .genitive = {1}},
                                      "teacher's car",
                                      "88",
                                      true,
                                      1,
                                      {},
                                      {{1, "  "}}},
                                     1},
                                    {{"a genitive before a verbal noun in -minen: the noun of ...",
                                      {.source = {"talon", "rakentaminen", "x"},
                                       .index = 2,
                                       .english = {"house", "building"},
                                       .codes = "01",
                                       .tags = {{1, "g1"}}},
                                      "building of house",
                                      "88",
                                      true,
                                      1},
                                     1},
                                    {{"a noun after a possessive prepositional phrase: the noun of his ...",
                                      {.source = {"talossaan", "katto", "x"},
                                       .index = 2,
                                       .english = {"in his house", "roof"},
                                       .codes = "01",
                                       .tags = {{1, "pr"}},
                                       .previous_pending = "his"},
                                      "the  roof of in his house",
                                      "88",
                                      true,
                                      1,
                                      {},
                                      {{1, "xx"}}},
                                     1},
                                });
}

// The phrase with " of " joins whatever an earlier rule of the same run left in the working text.
TEST(BlockBSegment6Test, OfPhraseJoinsTheWorkingTextOfTheRun) {
    RuleEngine t;
    t.Place({.source = {"talossaan", "katto", "x"},
             .index = 2,
             .english = {"in his house", "roof"},
             .codes = "01",
             .tags = {{1, "pr"}},
             .previous_pending = "his"});
    int fired = 0;
    block_b::Locals v(fired);
    v.A = "big";
    EXPECT_EQ(block_b::Segment_6_Noun_Phrase_Joins(t.e, v), block_b::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(1), "the big roof of in his house");
    EXPECT_EQ(fired, 1);
}

TEST(BlockBSegment6Test, AlreadyAndCan) {
    ExpectSegmentRows(kSegment, {
                                    {{"jo after a verb: already before it",
                                      {.source = {"meni", "jo", "x"},
                                       .index = 2,
                                       .english = {"went", "already"},
                                       .codes = "03",
                                       .word_class = 8},
                                      "already went",
                                      "03",
                                      true,
                                      1},
                                     1},
                                    {{"... after its leading is, every is as a whole word",
                                      {.source = {"on", "jo", "x"},
                                       .index = 2,
                                       .english = {"is this is it", "already"},
                                       .codes = "03",
                                       .word_class = 8},
                                      "is already this is already it",
                                      "03",
                                      true,
                                      1},
                                     1},
                                    {{"a question word and voi two words on: what can, voi emptied",
                                      {.source = {"mit\xE4", "h\xE4n", "voi", "tehd\xE4"},
                                       .index = 1,
                                       .english = {"what"},
                                       .word_class = 9,
                                       .source_slots = {{8, "?"}}},
                                      "what can",
                                      "",
                                      false,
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
                                      [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
                                     0},
                                    {{"... not in a statement",
                                      {.source = {"mit\xE4", "h\xE4n", "voi", "tehd\xE4"},
                                       .index = 1,
                                       .english = {"what"},
                                       .word_class = 9},
                                      "what",
                                      "",
                                      false},
                                     0},
                                });
}

TEST(BlockBSegment6Test, ToBeWordFromAVanForm) {
    const auto row = [](const char* name, const char* source, bool coded) {
        return SegmentRow{{name,
                           {.source = {"x", source, "y"},
                            .index = 2,
                            .english = {"x", "to be new"},
                            .codes = "09",
                            .word_class = 9},
                           "to be new",
                           coded ? "0992" : "09",
                           coded},
                          coded ? 1 : 0};
    };
    ExpectSegmentRows(kSegment, {
                                    row("a word in -van", "olevan", true),
                                    row("a word in -v\xE4n", "tekev\xE4n", true),
                                    row("a two-letter word an is no -van form", "an", false),
                                });
}

TEST(BlockBSegment6Test, WholeWordReplacements) {
    const auto pending_after = [](const char* name, const char* pending, const char* after) {
        return SegmentRow{{name,
                           {.source = {"x", "y", "z"},
                            .index = 2,
                            .english = {"x", "y"},
                            .codes = "09",
                            .word_class = 9,
                            .pending = pending},
                           "y",
                           "09",
                           false,
                           0,
                           {},
                           {},
                           0,
                           -1,
                           -1,
                           -1,
                           "their",
                           false,
                           nullptr,
                           [after](const Engine& e) { EXPECT_EQ(e.PendingWord, after); }},
                          0};
    };
    ExpectSegmentRows(kSegment,
                      {
                          pending_after("a plural possessor: their for his", "with his", "with their"),
                          pending_after("... this stays", "in this", "in this"),
                          {{"a perfect participle after is: has, this stays",
                            {.source = {"x", "on", "kirjoittanut"},
                             .index = 3,
                             .slot = 3,
                             .english = {"is this one", "write"},
                             .codes = "09",
                             .word_class = 3,
                             .tense = 2,
                             .previous_class = 9},
                            "written",
                            "0903",
                            true,
                            0,
                            {{1, "has this one"}},
                            {{3, "pp"}}},
                           1},
                      });
}

} // namespace
} // namespace ombrix::testing
