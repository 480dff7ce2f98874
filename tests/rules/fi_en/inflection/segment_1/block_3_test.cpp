// Third block of the first inflection segment on a tiny dictionary: perfect infinitives, the
// fourth and third infinitives, present participles, past forms in -tin, -isi, and two whole words.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_1/segment_1.h"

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
        {"-miseen on another noun: the find stands until the illative's miss takes it back; the "
         "fourth segment's illative of -nen gives it one slot",
         "asumiseen",
         {},
         {.slot = "occupancy", .found = 1, .word_class = 1, .pending = "to"}},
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
         {.slot = "does", .found = 1, .word_class = 8, .held_phrase = "stay"}},
        {"a-talkissa: the name stays", "a-talkissa", {}, {.slot = "in A-Talk", .found = 1, .word_class = 8}},
    });
}

TEST(InflectionBlock3Test, JaakoHoldsTheVerbBack) {
    InflectionEngine t;
    t.Analyse("j\xE4\xE4k\xF6");
    EXPECT_EQ(t.e.HeldPhrase, "stay");
    EXPECT_EQ(t.e.TargetIndex, 1);
}

/// Runs the third block alone on a word in its context, as the segment would reach it.
suffix_rules::Flow RunBlock3(InflectionEngine& t, const std::string& key, const WordContext& c) {
    t.Place(key, c);
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    return inflection::Segment_1_Block_3(t.e, run);
}

// A find that a rule leaves standing writes one slot, and the later rules' look-ups take it back
// before they look: no second slot, and a miss leaves the word unfound.
TEST(InflectionBlock3Test, StandingFindOfMiseenTakesOneSlot) {
    InflectionEngine t;
    EXPECT_EQ(RunBlock3(t, "asumiseen", {}), suffix_rules::Flow::GoOn);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "occupancy");

    // The whole chain: the later segments find the word again, in the same one slot.
    InflectionEngine chain;
    const auto got = chain.Analyse("asumiseen");
    EXPECT_EQ(got.found, 1);
    EXPECT_EQ(got.target_index, 1);
    EXPECT_EQ(got.slot, "occupancy");
}

// The necessive after a noun is refused when an auxiliary ("95") stands anywhere before it; a
// "95" found only across two codes is none.
TEST(InflectionBlock3Test, NecessiveAuxiliarySearchCountsOnlyAtCodeBoundaries) {
    ExpectRows({
        {"after a noun: must",
         "ostettava",
         {.source = {"a", "b", "poika", "ostettava"}, .codes = "195001"},
         {.slot = "must buy", .found = 1, .word_class = 8}},
        {"an auxiliary earlier in the sentence: not this rule, the later necessive",
         "ostettava",
         {.source = {"a", "b", "poika", "ostettava"}, .codes = "950101"},
         // no "must": the participle goes on to the comparative analysis, which makes it -ing
         {.slot = "buying", .found = 1, .word_class = 5}},
    });
}

// A negated passive in -eta empties the first negation word and recodes it "08".
TEST(InflectionBlock3Test, NegatedEtaPassiveRecodesTheNegationWord) {
    InflectionEngine t;
    ASSERT_EQ(
        RunBlock3(t, "luketa", {.source = {"x", "ei", "luketa"}, .codes = "0178", .targets = {"x", "not"}}),
        suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "read");
    EXPECT_EQ(t.e.ClassCodes, "0108");
    EXPECT_EQ(t.e.TargetWords.get(3), "");
    EXPECT_EQ(t.e.PendingWord, "is not");
    EXPECT_EQ(t.e.Tense, 2);

    InflectionEngine u;
    RunBlock3(u, "luketa", {.source = {"x", "y", "luketa"}, .codes = "1780", .targets = {"x", "y"}});
    EXPECT_EQ(u.e.ClassCodes, "1780");
    EXPECT_EQ(u.e.TargetWords.get(3), "y");
}

// -sta: a -nen noun found by the last attempts is taken back like any hit that is no verb, so
// the word goes on to the later rules.
TEST(InflectionBlock3Test, StaTakesBackANenNounOfItsLastAttempts) {
    InflectionEngine t;
    EXPECT_EQ(RunBlock3(t, "punaista", {}), suffix_rules::Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);
    EXPECT_EQ(t.e.TargetWords.get(1), "red");
}

} // namespace
} // namespace ombrix::testing
