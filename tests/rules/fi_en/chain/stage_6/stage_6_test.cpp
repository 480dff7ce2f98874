// The sixth stage as a whole: its entry, the order of its blocks and the hand-off to the seventh
// stage.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// Runs the stage on a placed word, counting the calls of the seventh stage (which then does
/// nothing).
struct Stage6Run {
    RuleEngine t;
    int stage_7_calls = 0;

    explicit Stage6Run(const RuleContext& c) {
        t.Place(c);
        t.e.Possessive = "its";
        t.e.ChainProbe = [this](Engine&, int stage, int*) {
            if (stage != 7) return false;
            ++stage_7_calls;
            return true;
        };
        Apply_FiEn_Rules_6(t.e);
    }
};

TEST(Stage6Test, AWordNoRuleEndsReachesTheSeventhStageOnceAsItWas) {
    Stage6Run run({.source = {"talo", "ja"}, .english = {"house", "and"}, .codes = "01", .word_class = 9});
    EXPECT_EQ(run.stage_7_calls, 1);
    EXPECT_EQ(run.t.e.TargetIndex, 3);
    EXPECT_EQ(run.t.W(2), "and");
    EXPECT_EQ(run.t.e.ClassCodes, "01");
    EXPECT_EQ(run.t.e.WordClass, 9);
}

TEST(Stage6Test, AStateChangeReachesTheSeventhStage) {
    // "until" after a noun only becomes a phrase preposition.
    Stage6Run run(
        {.source = {"talo", "asti"}, .english = {"house", "until"}, .codes = "01", .word_class = 9});
    EXPECT_EQ(run.stage_7_calls, 1);
    EXPECT_EQ(run.t.e.WordClass, 81);
    EXPECT_EQ(run.t.e.ClassCodes, "01");
}

TEST(Stage6Test, AWordARuleEndsNeverReachesTheSeventhStage) {
    struct Row {
        const char* name;
        RuleContext context;
        const char* codes;
    };
    const Row rows[] = {
        {"a set phrase in the third block", {.source = {"seuraava"}, .english = {"that follows"}}, "08"},
        {"a first-slot noun in the ninth block", {.source = {"talo"}, .english = {"house"}}, "01"},
        {"a join in the first block",
         {.source = {"koulu", "talo"}, .english = {"school", "house"}, .codes = "01"},
         "01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage6Run run(r.context);
        EXPECT_EQ(run.stage_7_calls, 0);
        EXPECT_EQ(run.t.e.ClassCodes, r.codes);
    }
}

TEST(Stage6Test, ALaterBlockSeesTheJoinOfAnEarlierOne) {
    // The second block joins the adjective and its noun and goes on with the joined slot at the
    // sentence's first slot; the ninth completes it there.
    Stage6Run run({.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05", .word_class = 1});
    EXPECT_EQ(run.stage_7_calls, 0);
    EXPECT_EQ(run.t.e.TargetIndex, 1);
    EXPECT_EQ(run.t.W(1), "big house");
    EXPECT_EQ(run.t.e.ClassCodes, "01");
}

TEST(Stage6Test, AWatchedEntryRunsNoRule) {
    RuleEngine t;
    t.Place({.source = {"seuraava"}, .english = {"that follows"}});
    int calls = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 6) ++calls;
        return stage == 6;
    };
    Apply_FiEn_Rules_6(t.e);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.W(1), "that follows");
}

} // namespace
} // namespace ombrix::testing
