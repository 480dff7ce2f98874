// Third block of the first inflection segment on a tiny dictionary: perfect infinitives, the
// fourth and third infinitives, present participles, past forms in -tin, -isi, and two whole words.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(InflectionBlock3Test, EndingsAndWhatTheyLeave) {
    ExpectRows({
        {"-neensa: to have + participle",
         "ostaneensa",
         {},
         {.slot = "to have bought", .found = 1, .word_class = 8}},
        {"-miseen on an -ing noun: for",
         "laulamiseen",
         {},
         {.slot = "singing", .found = 1, .word_class = 1, .pending = "for"}},
        {"-miseen on another noun: the find stays",
         "asumiseen",
         {},
         {.slot = "occupancy", .found = 1, .word_class = 1}},
        {"-masta: from + -ing noun", "lukemasta", {}, {.slot = "from reading", .found = 1, .word_class = 8}},
        {"-van: to be + -ing", "lukevan", {}, {.slot = "to be reading", .found = 1, .word_class = 9}},
        {"-tin: past, I",
         "luotin",
         {},
         {.slot = "trust", .found = 1, .word_class = 3, .pending = "i", .tense = 1}},
        {"-tit: past, you",
         "luotit",
         {},
         {.slot = "trust", .found = 1, .word_class = 3, .pending = "you", .tense = 1}},
        {"-isi: conditional, would",
         "ostaisi",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "would"}},
        {"j\xE4\xE4k\xF6: does ... stay",
         "j\xE4\xE4k\xF6",
         {},
         {.slot = "does", .found = 1, .word_class = 8}},
        {"a-talkissa: the name stays", "a-talkissa", {}, {.slot = "in A-Talk", .found = 1, .word_class = 8}},
    });
}

TEST(InflectionBlock3Test, JaakoHoldsTheVerbBack) {
    InflectionEngine t;
    t.Analyse("j\xE4\xE4k\xF6");
    EXPECT_EQ(t.e.HeldPhrase, "stay");
    EXPECT_EQ(t.e.TargetIndex, 1);
}

// A find that a rule leaves standing writes one slot: no later look-up writes a second.
TEST(InflectionBlock3Test, StandingFindOfMiseenTakesOneSlot) {
    InflectionEngine t;
    const auto got = t.Analyse("asumiseen");
    EXPECT_EQ(got.target_index, 1);
}

} // namespace
} // namespace ombrix::testing
