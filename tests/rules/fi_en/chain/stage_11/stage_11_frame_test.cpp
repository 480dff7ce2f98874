// The stage as a whole: the entry rule for an auxiliary, the closing of a word no rule ended,
// the watcher at its entry, and the end at its first failure.
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

TEST(Stage11FrameTest, AnAuxiliaryIsRecordedAtOnceAndNothingElseHappens) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "on"}, .english = {"he", "is"}, .codes = "29", .word_class = 95,
             .pending = "in", .plural = 1, .tense = 1});
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.e.ClassCodes, "2995");
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "is");
    EXPECT_EQ(t.W(2), "is");
    EXPECT_EQ(t.Tag(2), "  ");
}

TEST(Stage11FrameTest, AWordNoRuleEndsIsClosedWithOneCode) {
    RuleEngine t;
    t.Place({.source = {"talossa"}, .english = {"house"}, .pending = "in"});
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.e.ClassCodes, "01");
    EXPECT_EQ(t.W(1), "in the house");
    EXPECT_EQ(t.Tag(1), "pr");
}

TEST(Stage11FrameTest, TheWatcherAtTheEntryStopsTheStage) {
    RuleEngine t;
    t.Place({.source = {"talossa"}, .english = {"house"}, .pending = "in"});
    int entered = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 11) ++entered;
        return stage == 11;
    };
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.W(1), "house");
}

// A failure ends the stage with what it changed kept; a slot still without its code gets the
// closing's, so the codes stay in line with the slots.
TEST(Stage11FrameTest, AFailureEndsTheStageAndTheSlotStillGetsItsCode) {
    RuleEngine t;
    t.Place({.source = {"talot"}, .english = {"house"}, .plural = 1});
    t.e.TargetIndex = 2001; // the current slot lies outside the slots
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.e.ClassCodes, "01");
    EXPECT_EQ(t.e.TargetIndex, 2001);
}

} // namespace
} // namespace ombrix::testing
