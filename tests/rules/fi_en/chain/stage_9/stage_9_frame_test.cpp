// The stage as a whole: the hand-off to the tenth stage for a word no rule ends, none for a word
// a rule ends, and the watcher at its entry.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// Counts the calls of the tenth stage, which is not run.
void WatchTenthStage(Engine& e, int& reached) {
    e.ChainProbe = [&reached](Engine&, int stage, int*) {
        if (stage != 10) return false;
        ++reached;
        return true;
    };
}

// A verb in its dictionary form as the first word: no rule of the stage completes it.
const RuleContext kFirstVerb{
    .source = {"juosta", "nopeasti"}, .index = 1, .english = {"run"}, .word_class = 3};

TEST(Stage9FrameTest, AWordNoRuleEndsReachesTheTenthStageOnce) {
    RuleEngine t;
    t.Place(kFirstVerb);
    t.e.Possessive = "its";
    int reached = 0;
    WatchTenthStage(t.e, reached);
    Apply_FiEn_Rules_9(t.e);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.e.TargetWords.get(1), "run");
}

// Without a watcher the later stages as they stand record the word's class code.
TEST(Stage9FrameTest, TheChainAfterItRecordsTheCodeOfAWordNoRuleEnded) {
    RuleEngine t;
    t.Place(kFirstVerb);
    t.e.Possessive = "its";
    Apply_FiEn_Rules_9(t.e);
    EXPECT_EQ(t.e.ClassCodes, "03");
}

// The first block ends the word: no later block changes it, the tenth stage is not reached.
// ("he " would become "she " in the fourth block.)
TEST(Stage9FrameTest, AWordAnEarlyBlockEndsNeverReachesTheLaterBlocks) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "talot"},
             .english = {"house", "he was written by"},
             .codes = "01",
             .word_class = 9});
    t.e.Possessive = "her";
    int reached = 0;
    WatchTenthStage(t.e, reached);
    Apply_FiEn_Rules_9(t.e);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(t.e.TargetWords.get(3), "he was written by");
    EXPECT_EQ(t.e.ClassCodes, "0103");
    EXPECT_EQ(Mid(t.e.WordTags, 3, 2), "pp");
}

// A rule of the fourth block rewrites the word and the stage goes on to the tenth.
TEST(Stage9FrameTest, AWordTheLaterBlocksRewriteGoesOn) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "n\xE4ki"}, .index = 1, .english = {"he saw the dog"}, .word_class = 9});
    t.e.Possessive = "her";
    int reached = 0;
    WatchTenthStage(t.e, reached);
    Apply_FiEn_Rules_9(t.e);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "she saw the dog");
}

TEST(Stage9FrameTest, TheWatcherAtTheEntryStopsTheStage) {
    RuleEngine t;
    t.Place({.source = {"Kannattaa", "yritt\xE4\xE4"}, .index = 1, .english = {"support"}, .word_class = 3});
    int entered = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 9) ++entered;
        return stage == 9;
    };
    Apply_FiEn_Rules_9(t.e);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "support");
    EXPECT_EQ(t.e.ClassCodes, "");
}

} // namespace
} // namespace ombrix::testing
