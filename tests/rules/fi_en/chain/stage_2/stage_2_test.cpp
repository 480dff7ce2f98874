// The second stage as a whole: its set-up, the hand-off to the third stage, and the number-word
// slot that the driver clears between sentences.
#include "driver/driver.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/state.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// Stage 2 run on a placed word with the later stages watched: how often stage 3 was reached.
struct Stage2Run {
    RuleEngine t;
    int stage_3_calls = 0;

    explicit Stage2Run(const RuleContext& c) {
        t.Place(c);
        t.e.ChainProbe = [this](Engine&, int stage, int*) {
            if (stage != 3) return false;
            ++stage_3_calls;
            return true;
        };
        Apply_FiEn_Rules_2(t.e);
    }
};

TEST(Stage2Test, AWordNoRuleEndsReachesTheThirdStageOnce) {
    struct Row {
        const char* name;
        RuleContext context;
        int stage_3_calls;
    };
    const std::vector<Row> rows = {
        {"an adverb that no rule takes",
         {.source = {"talo", "nopeasti"}, .english = {"house", "quickly"}, .codes = "01", .word_class = 8},
         1},
        {"a verb's third person ends the word (\"Poika laulaa.\")",
         {.source = {"poika", "laulaa"}, .english = {"boy", "sing"}, .codes = "01", .word_class = 3},
         0},
        {"\"and not\" ends the word in the first block",
         {.source = {"poika", "eik\xE4"}, .english = {"boy", "and not"}, .codes = "01", .word_class = 9},
         0},
        {"the sentence's first noun ends the word",
         {.source = {"Poika", "asuu"}, .index = 1, .english = {"boy"}},
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stage2Run run(r.context);
        EXPECT_EQ(run.stage_3_calls, r.stage_3_calls);
    }
}

TEST(Stage2Test, TheWatcherStopsTheStageBeforeItsRules) {
    RuleEngine t;
    t.Place({.source = {"poika", "laulaa"}, .english = {"boy", "sing"}, .codes = "01", .word_class = 3});
    int calls = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) { return stage == 2 && ++calls > 0; };
    Apply_FiEn_Rules_2(t.e);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.W(2), "sing");
    EXPECT_EQ(t.e.ClassCodes, "01");
}

// The sentence's negation word is found at a code boundary: a "78" across two codes is none, so
// no negation is placed before the verb.
TEST(Stage2Test, TheNegationSlotIsTakenAtCodeBoundaries) {
    Stage2Run run(
        {.source = {"a", "b", "tule"}, .english = {"x", "y", "come"}, .codes = "0780", .word_class = 3});
    EXPECT_EQ(run.t.W(2), "y");
    EXPECT_EQ(run.t.W(3).find("not"), std::string::npos) << run.t.W(3);
    Stage2Run real({.source = {"poika", "ei", "tule"},
                    .english = {"boy", "no", "come"},
                    .codes = "0178",
                    .word_class = 3});
    EXPECT_EQ(real.t.W(2), " does not");
    EXPECT_EQ(real.t.e.ClassCodes, "018803");
}

// A number word's slot belongs to its sentence: the next sentence (and the next run) starts with
// none, so its noun two slots on is not made plural.
TEST(Stage2Test, TheNumberWordSlotIsClearedAtSentenceAndRunStart) {
    RuleEngine t;
    t.e.NumberWordIndex = 5;
    Reset_Sentence_State(t.e);
    EXPECT_EQ(t.e.NumberWordIndex, 0);
    t.e.NumberWordIndex = 5;
    Reset_Run_State(t.e);
    EXPECT_EQ(t.e.NumberWordIndex, 0);
}

// A word right after an opening mark stands at target slot 3 while it is the first source word:
// the rules that test the source word before it find none, and never write over the mark (a
// genitive noun after "näin" read as "such" would make the slot before it "i saw").
TEST(Stage2Test, RulesThatTestThePreviousSourceWordDoNotActAtTheFirstWord) {
    Stage2Run run({.source = {"talon"},
                   .index = 1,
                   .slot = 3,
                   .english = {"(", "house"},
                   .codes = "09",
                   .genitive = {2}});
    EXPECT_EQ(run.t.e.TargetWords.get(1), "(");
}

} // namespace
} // namespace ombrix::testing
