// The stage as a whole: the hand-off to the eighth stage, the watcher at its entry, the nested
// block called once with the stage's flag, and the one yield of a word that reaches it.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// The calls of the eighth stage and of the nested block while the stage runs.
struct Watch {
    int stage8 = 0;
    int block = 0;
};

/// Watches the stage's calls; `script` acts for the nested block and answers its flag.
void WatchCalls(Engine& e, Watch& watch, std::function<int(Engine&)> script = nullptr) {
    e.ChainProbe = [&watch, script](Engine& en, int stage, int* fired) {
        if (stage == 8) {
            ++watch.stage8;
            return true;
        }
        if (stage == kBlockB) {
            ++watch.block;
            if (script) *fired = script(en);
            return true;
        }
        return false;
    };
}

TEST(Stage7FrameTest, AWordNoRuleEndsReachesTheEighthStageOnce) {
    RuleEngine t;
    t.Place({.source = {"kissa"}, .english = {"cat"}});
    Watch watch;
    WatchCalls(t.e, watch);
    Apply_FiEn_Rules_7(t.e);
    EXPECT_EQ(watch.stage8, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.e.TargetWords.get(1), "cat");
}

TEST(Stage7FrameTest, AWordARuleEndsNeverReachesTheEighthStage) {
    RuleEngine t;
    // A verb after "... to" is complete with its code.
    t.Place({.source = {"h\xE4n", "aikoo", "juosta"},
             .english = {"he", "is going to", "run"},
             .codes = "2903",
             .word_class = 3});
    Watch watch;
    WatchCalls(t.e, watch);
    Apply_FiEn_Rules_7(t.e);
    EXPECT_EQ(watch.stage8, 0);
    EXPECT_EQ(t.e.ClassCodes, "290303");
}

// Without a watcher the eighth stage as it stands records the word's class code.
TEST(Stage7FrameTest, TheEighthStageRecordsTheCodeOfAWordNoRuleEnded) {
    RuleEngine t;
    t.Place({.source = {"kissa"}, .english = {"cat"}});
    Apply_FiEn_Rules_7(t.e);
    EXPECT_EQ(t.e.ClassCodes, "01");
}

TEST(Stage7FrameTest, TheWatcherAtTheEntryStopsTheStage) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "aikoo", "juosta"},
             .english = {"he", "is going to", "run"},
             .codes = "2903",
             .word_class = 3});
    int entered = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 7) ++entered;
        return stage == 7;
    };
    Apply_FiEn_Rules_7(t.e);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(t.e.ClassCodes, "2903");
}

// At a sentence's first word (no codes yet) only the question auxiliary with a held verb ends
// the word among the opening rules; the other opening rules need words before it.
TEST(Stage7FrameTest, AtTheFirstWordOnlyTheHeldQuestionAuxiliaryEndsAnOpeningRule) {
    struct Row {
        const char* name;
        RuleContext context;
        bool ends;
    };
    const Row rows[] = {
        {"\"does\" with a held verb", {.source = {"juokseeko"}, .english = {"does"}, .word_class = 3}, true},
        {"\"to have ...\"", {.source = {"olla"}, .english = {"to have it"}, .word_class = 3}, false},
        {"a verb", {.source = {"juosta"}, .english = {"run"}, .word_class = 3, .tense = 2}, false},
        {"a number", {.source = {"500"}, .english = {"500"}, .word_class = 5}, false},
        {"\"about-turn\"", {.source = {"t\xE4ysk\xE4\xE4nn\xF6s"}, .english = {"about-turn"}}, false},
        {"\"in the hands\"",
         {.source = {"k\xE4siss\xE4"}, .english = {"in the hands"}, .genitive = {1}},
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        t.e.HeldPhrase = "run";
        stage_7::Locals v;
        EXPECT_EQ(stage_7::Opening_Rules(t.e, v) == stage_flow::Flow::Leave, r.ends);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.ClassCodes, r.ends ? "88" : "");
    }
}

// The nested block runs once for a word that reaches it, with the stage's flag at 0. A block
// that completes the word ends it: no code of the stage's own, no later rule, no eighth stage.
// A block that rewrites the slot and does not fire lets the later rules see the rewritten slot;
// a block that does nothing lets a word that no later rule ends go on to the eighth stage.
TEST(Stage7FrameTest, TheNestedBlockRunsOnceWithTheStageFlag) {
    const RuleContext noun{.source = {"kissa"}, .english = {"cat"}};
    {
        SCOPED_TRACE("the block fires");
        RuleEngine t;
        t.Place(noun);
        Watch watch;
        int flag_on_entry = -1;
        WatchCalls(t.e, watch, [&](Engine&) { return 1; });
        const auto inner = t.e.ChainProbe;
        t.e.ChainProbe = [&](Engine& en, int stage, int* fired) {
            if (stage == kBlockB) flag_on_entry = *fired;
            return inner(en, stage, fired);
        };
        const int yields = t.rt.yields;
        Apply_FiEn_Rules_7(t.e);
        EXPECT_EQ(flag_on_entry, 0);
        EXPECT_EQ(watch.block, 1);
        EXPECT_EQ(watch.stage8, 0);
        EXPECT_EQ(t.e.ClassCodes, "");
        EXPECT_EQ(t.rt.yields - yields, 0) << "the word's yield comes after the block";
    }
    {
        SCOPED_TRACE("the block rewrites the slot and does not fire");
        RuleEngine t;
        t.Place(noun);
        Watch watch;
        // "and" written by the block is ended by a later rule with "88".
        WatchCalls(t.e, watch, [](Engine& en) {
            en.TargetWords.set(en.TargetIndex, "and");
            return 0;
        });
        Apply_FiEn_Rules_7(t.e);
        EXPECT_EQ(watch.block, 1);
        EXPECT_EQ(watch.stage8, 0);
        EXPECT_EQ(t.e.ClassCodes, "88");
    }
    {
        SCOPED_TRACE("the block does nothing");
        RuleEngine t;
        t.Place(noun);
        Watch watch;
        WatchCalls(t.e, watch, [](Engine&) { return 0; });
        Apply_FiEn_Rules_7(t.e);
        EXPECT_EQ(watch.block, 1);
        EXPECT_EQ(watch.stage8, 1);
        EXPECT_EQ(t.e.ClassCodes, "");
    }
}

// A word ended before the nested block never reaches it, nor the yield.
TEST(Stage7FrameTest, AWordEndedEarlierReachesNeitherTheBlockNorTheYield) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "aikoo", "juosta"},
             .english = {"he", "is going to", "run"},
             .codes = "2903",
             .word_class = 3});
    Watch watch;
    WatchCalls(t.e, watch);
    const int yields = t.rt.yields;
    Apply_FiEn_Rules_7(t.e);
    EXPECT_EQ(watch.block, 0);
    EXPECT_EQ(t.rt.yields - yields, 0);
}

// One yield per word that reaches it, and one more per call of the case and number fix.
TEST(Stage7FrameTest, OneYieldPerWordThatReachesIt) {
    {
        SCOPED_TRACE("a noun that goes on");
        RuleEngine t;
        t.Place({.source = {"kissa"}, .english = {"cat"}});
        Watch watch;
        WatchCalls(t.e, watch);
        const int yields = t.rt.yields;
        Apply_FiEn_Rules_7(t.e);
        EXPECT_EQ(watch.stage8, 1);
        EXPECT_EQ(t.rt.yields - yields, 1);
    }
    {
        SCOPED_TRACE("a word ended after the yield");
        RuleEngine t;
        // A subject pronoun before its verb: the case fix yields once more.
        t.Place({.source = {"juoksen"}, .english = {"run"}, .word_class = 3, .pending = "i"});
        Watch watch;
        WatchCalls(t.e, watch);
        const int yields = t.rt.yields;
        Apply_FiEn_Rules_7(t.e);
        EXPECT_EQ(watch.stage8, 0);
        EXPECT_EQ(t.e.TargetWords.get(1), "i run");
        EXPECT_EQ(t.e.ClassCodes, "03");
        EXPECT_EQ(t.rt.yields - yields, 2);
    }
}

} // namespace
} // namespace ombrix::testing
