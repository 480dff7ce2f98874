// The stage as a whole: the hand-off to the ninth stage and the watcher at its entry.
#include "stage_8_fixture.h"

#include "driver/driver.h"
#include "rules/fi_en/chain/stage_8/state.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// Counts the calls of the ninth stage and keeps it from running.
void WatchNinthStage(Engine& e, int& reached) {
    e.ChainProbe = [&reached](Engine&, int stage, int*) {
        if (stage != 9) return false;
        ++reached;
        return true;
    };
}

TEST(Stage8FrameTest, AWordNoRuleEndsReachesTheNinthStageOnceWithoutACode) {
    RuleEngine t;
    t.Place({.source = {"iso", "kissa"}, .english = {"big", "cat"}, .codes = "05"});
    int reached = 0;
    WatchNinthStage(t.e, reached);
    Apply_FiEn_Rules_8(t.e);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(t.e.ClassCodes, "05");
    EXPECT_EQ(t.e.TargetWords.get(3), "cat");
}

// Without a watcher the ninth stage as it stands records the word's class code.
// A word no rule of the stage ended reaches the ninth stage with the codes it came with; the
// chain after it completes the word.
TEST(Stage8FrameTest, TheNinthStageRecordsTheCodeOfAWordNoRuleEnded) {
    RuleEngine t;
    t.Place({.source = {"iso", "kissa"}, .english = {"big", "cat"}, .codes = "05"});
    std::string codes_at_ninth = "-";
    t.e.ChainProbe = [&](Engine& e, int stage, int*) {
        if (stage == 9) codes_at_ninth = e.ClassCodes;
        return false;
    };
    Apply_FiEn_Rules_8(t.e);
    EXPECT_EQ(codes_at_ninth, "05");
    EXPECT_FALSE(t.e.ClassCodes.empty());
}

TEST(Stage8FrameTest, TheWatcherAtTheEntryStopsTheStage) {
    RuleEngine t;
    t.Place({.source = {"iso", "kissa"}, .english = {"big", "cat"}, .codes = "05"});
    int entered = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 8) ++entered;
        return stage == 8;
    };
    Apply_FiEn_Rules_8(t.e);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(t.e.ClassCodes, "05");
}

TEST(Stage8FrameTest, AWordTheFirstBlockEndsNeverReachesTheNinthStage) {
    RuleEngine t;
    t.Place({.source = {"talo", "ja"}, .english = {"house", "and"}, .codes = "01", .word_class = 9});
    int reached = 0;
    WatchNinthStage(t.e, reached);
    Apply_FiEn_Rules_8(t.e);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(t.e.ClassCodes, "0188");
}

// The words stage 8 keeps for a later word never reach another sentence or another run.
TEST(Stage8FrameTest, TheKeptWordsStartEmptyAtEverySentenceAndRun) {
    RuleEngine t;
    Stage8(t.e).SavedTargetWord = "house";
    Stage8(t.e).SavedSourceEnding = "lla";
    Reset_Sentence_State(t.e);
    EXPECT_EQ(Stage8(t.e).SavedTargetWord, "");
    EXPECT_EQ(Stage8(t.e).SavedSourceEnding, "");
    Stage8(t.e).SavedTargetWord = "house";
    Stage8(t.e).SavedSourceEnding = "xxx";
    Reset_Run_State(t.e);
    EXPECT_EQ(Stage8(t.e).SavedTargetWord, "");
    EXPECT_EQ(Stage8(t.e).SavedSourceEnding, "");
}

} // namespace
} // namespace ombrix::testing
