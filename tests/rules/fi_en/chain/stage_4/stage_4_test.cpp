// The fourth stage as a whole: the word-choice block ends a word it finishes, nested block A runs
// once for every word that reaches the middle of the fourth run and the stage goes on with what it
// left, and a word no rule completes is handed to the fifth stage once, with every change made.
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/state.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace ombrix::testing {
namespace {

/// The stages and blocks the fourth stage reached, in order; block A acts as `block_a` says and
/// the fifth stage is only recorded.
struct Watch {
    std::vector<int> reached;
    std::function<void(Engine&)> block_a;
    void Attach(Engine& e) {
        e.ChainProbe = [this](Engine& engine, int stage, int*) {
            reached.push_back(stage);
            if (stage == kBlockA && block_a) block_a(engine);
            return stage == 5 || stage == kBlockA;
        };
    }
    int Count(int stage) const {
        int n = 0;
        for (int s : reached)
            n += s == stage;
        return n;
    }
};

TEST(Stage4Test, AWordNoRuleCompletesGoesToStage5OnceWithItsChanges) {
    RuleEngine t;
    // "alkaen" after a word that is no clock time: the word-choice block makes it "starting" and
    // class 81 and goes on; no later rule completes it.
    t.Place({.source = {"maanantaista", "alkaen"},
             .english = {"monday", "while starting"},
             .codes = "09",
             .pending = "from"});
    Watch w;
    w.Attach(t.e);
    Apply_FiEn_Rules_4(t.e);
    EXPECT_EQ(w.reached, (std::vector<int>{4, kBlockA, 5}));
    EXPECT_EQ(t.e.TargetWords.get(3), "starting");
    EXPECT_EQ(t.e.WordClass, 81);
    EXPECT_EQ(t.e.PendingWord, "");
    EXPECT_EQ(t.e.ClassCodes, "09");
}

TEST(Stage4Test, AWordTheWordChoiceBlockFinishesReachesNothingAfterIt) {
    RuleEngine t;
    // "goes" is finished by the block; the first run's later rule for a participle after "be"
    // would make it a participle.
    t.Place(
        {.source = {"h\xE4n", "menee"}, .english = {"he will be", "goes"}, .codes = "29", .word_class = 3});
    Watch w;
    w.Attach(t.e);
    Apply_FiEn_Rules_4(t.e);
    EXPECT_EQ(w.reached, (std::vector<int>{4}));
    EXPECT_EQ(t.e.TargetWords.get(3), "is going");
    EXPECT_EQ(t.e.ClassCodes, "2903");
}

TEST(Stage4Test, AWordAnEarlierRuleCompletesNeverReachesBlockA) {
    RuleEngine t;
    t.Place({.source = {"h\xE4n", "osti", "jopa", "5", "kirjaa"},
             .index = 3,
             .english = {"he", "bought", "even"},
             .codes = "2903",
             .word_class = 9});
    Watch w;
    w.Attach(t.e);
    Apply_FiEn_Rules_4(t.e);
    EXPECT_EQ(w.Count(kBlockA), 0);
    EXPECT_EQ(w.Count(5), 0);
    EXPECT_EQ(t.e.TargetWords.get(5), "even 5");
}

// A noun group that the fourth run reorders before the block is complete there.
TEST(Stage4Test, AWordTheFourthRunCompletesBeforeTheBlockNeverReachesIt) {
    RuleEngine t;
    t.Place({.source = {"talo", "sijaitseva", "puisto", "x"},
             .index = 3,
             .english = {"house", "located", "park"},
             .codes = "0105",
             .tags = {{2, "va"}}});
    Watch w;
    w.Attach(t.e);
    Apply_FiEn_Rules_4(t.e);
    EXPECT_EQ(w.Count(kBlockA), 0);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "park located the house");
}

// The block runs once and the fourth run goes on with the code it appended as the last code.
TEST(Stage4Test, TheRulesAfterBlockASeeTheCodeItAppended) {
    const RuleContext from_to = {.source = {"x", "taloon"},
                                 .english = {"house", "room"},
                                 .codes = "09",
                                 .pending = "to",
                                 .previous_pending = "from"};
    {
        SCOPED_TRACE("the block appends \"01\": \"from X to Y\" joins and the word is complete");
        RuleEngine t;
        t.Place(from_to);
        Watch w;
        w.block_a = [](Engine& e) { e.ClassCodes += "01"; };
        w.Attach(t.e);
        Apply_FiEn_Rules_4(t.e);
        EXPECT_EQ(w.reached, (std::vector<int>{4, kBlockA}));
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), "house to room");
    }
    {
        SCOPED_TRACE("the block does nothing: no join, the fifth stage follows");
        RuleEngine t;
        t.Place(from_to);
        Watch w;
        w.Attach(t.e);
        Apply_FiEn_Rules_4(t.e);
        EXPECT_EQ(w.reached, (std::vector<int>{4, kBlockA, 5}));
        EXPECT_EQ(t.e.TargetIndex, 3);
        EXPECT_EQ(t.e.TargetWords.get(1), "house");
    }
}

} // namespace
} // namespace ombrix::testing
