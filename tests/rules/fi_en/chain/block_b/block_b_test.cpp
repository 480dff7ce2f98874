// Nested block B as stage 7 calls it: the flag it returns, the negation slot it takes, its one
// yield, the working text of one run, and a flag that a callee set surviving the later rules.
#include "block_b_rows.h"

#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/chain/chain.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// A word that no rule of the block acts on.
RuleContext Untouched(const char* codes) {
    return {.source = {"x", "y", "z", "w", "v"},
            .index = 3,
            .english = {"x", "y", "z"},
            .codes = codes,
            .word_class = 9,
            .entry_key = "zz"};
}

struct BlockRun {
    int fired;
    int negation;
    int yields;
};

BlockRun RunBlock(RuleEngine& t, int flag_before = 7) {
    UseFirstNames(t.e);
    const int yields = t.rt.yields;
    int fired = flag_before;
    Apply_FiEn_Rules_7_Inner(t.e, fired);
    return {fired, BlockB(t.e).NegationCodePosition, t.rt.yields - yields};
}

TEST(BlockBTest, NothingActsTheFlagIsClearAndTheNegationSlotTaken) {
    struct Row {
        const char* name;
        const char* codes;
        int negation;
    };
    const Row rows[] = {
        {"a negation code after a noun: its slot", "0178", 3},
        {"no negation code", "0109", 0},
        {"no codes", "", 0},
        {"a 7 and an 8 of two codes are no negation", "0780", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(Untouched(r.codes));
        const BlockRun run = RunBlock(t);
        EXPECT_EQ(run.fired, 0);
        EXPECT_EQ(run.negation, r.negation);
        EXPECT_EQ(t.e.TargetWords.get(5), "z");
        EXPECT_EQ(t.e.ClassCodes, r.codes);
    }
}

// The block yields once, between the joining of names and the rules after it; a word that a rule
// completes before reaches no yield.
TEST(BlockBTest, YieldsOncePerRunThatReachesItsLastSegment) {
    RuleEngine reaches;
    reaches.Place(Untouched("0109"));
    EXPECT_EQ(RunBlock(reaches).yields, 1);

    RuleEngine fires;
    fires.Place({.source = {"haluaa", "menn\xE4", "x"},
                 .index = 2,
                 .english = {"wants", "go"},
                 .codes = "03",
                 .word_class = 3,
                 .pending = "to"});
    const BlockRun run = RunBlock(fires);
    EXPECT_EQ(run.fired, 1);
    EXPECT_EQ(run.yields, 0);
    EXPECT_EQ(fires.e.TargetWords.get(3), "to go");
}

TEST(BlockBTest, TheChainWatcherSeesTheBlockWithItsFlag) {
    RuleEngine t;
    t.Place({.source = {"haluaa", "menn\xE4", "x"},
             .index = 2,
             .english = {"wants", "go"},
             .codes = "03",
             .word_class = 3,
             .pending = "to"});
    int calls = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int* fired) {
        EXPECT_EQ(stage, kBlockB);
        EXPECT_NE(fired, nullptr);
        if (fired) { EXPECT_EQ(*fired, 0); }
        ++calls;
        return true;
    };
    const BlockRun run = RunBlock(t);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(run.fired, 0);
    EXPECT_EQ(t.e.TargetWords.get(3), "go") << "no rule ran";
}

// "still" placed by the adverb rule sets the flag; the rules after it run on the moved slot, and
// the block returns the flag set, so stage 7 ends the word.
TEST(BlockBTest, AFlagSetByTheAdverbPlacementStaysSetToTheEnd) {
    RuleEngine t;
    t.Place({.source = {"menev\xE4t", "yh\xE4", "x"},
             .index = 2,
             .english = {"is going", "still"},
             .codes = "03",
             .word_class = 3,
             .pending = "is",
             .subject_plural = 1});
    const BlockRun run = RunBlock(t);
    EXPECT_EQ(run.fired, 1);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "are still going");
}

// The working text is the run's own: what one run leaves in it never reaches the next.
TEST(BlockBTest, TheWorkingTextStartsEmptyAtEveryRun) {
    RuleEngine t;
    // A noun between a verb and an adverbial takes its article through the working text; the held
    // phrase keeps the adverbial going on to the end of the block.
    t.Place({.source = {"n\xE4kee", "talon", "nyt", "x"},
             .index = 3,
             .english = {"sees", "house", "now"},
             .codes = "0301",
             .word_class = 8});
    t.e.HeldPhrase = "x";
    RunBlock(t);
    EXPECT_EQ(t.e.TargetWords.get(3), "the house");
    // A noun after a possessive prepositional phrase joins the working text without setting it.
    t.Place({.source = {"talossaan", "katto", "x", "y"},
             .index = 2,
             .english = {"in his house", "roof"},
             .codes = "01",
             .tags = {{1, "pr"}},
             .previous_pending = "his"});
    t.e.HeldPhrase.clear();
    const BlockRun run = RunBlock(t);
    EXPECT_EQ(run.fired, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "the  roof of in his house");
}

} // namespace
} // namespace ombrix::testing
