// The third stage as a whole: its blocks in order, and the hand-off to the fourth stage for every
// word that no rule of the stage ends.
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// The stage run on a placed word with the fourth stage watched: how often it was reached, and
/// the state it was reached with.
struct HandOff {
    int calls = 0;
    int word_class = -1;
    int target_index = -1;
    std::string codes;
    std::string slot;
};

HandOff RunStage(RuleEngine& t, const RuleContext& c) {
    t.Place(c);
    t.e.Possessive = "its";
    HandOff h;
    t.e.ChainProbe = [&h](Engine& e, int stage, int*) {
        if (stage != 4) return false;
        ++h.calls;
        h.word_class = e.WordClass;
        h.target_index = e.TargetIndex;
        h.codes = e.ClassCodes;
        h.slot = e.TargetWords.get(e.TargetIndex);
        return true;
    };
    Apply_FiEn_Rules_3(t.e);
    return h;
}

TEST(Stage3Test, AWordNoRuleEndsReachesTheFourthStageOnce) {
    RuleEngine t;
    const HandOff h = RunStage(t, {.source = {"talo", "on"}, .index = 1, .english = {"house"}});
    EXPECT_EQ(h.calls, 1);
    EXPECT_EQ(h.slot, "house");
    // The stage writes no code of its own for it: the fourth stage goes on with the word.
    EXPECT_EQ(h.codes, "");
}

TEST(Stage3Test, AWordARuleEndsNeverReachesTheFourthStage) {
    RuleEngine t;
    // An adverbial opening the sentence is complete in the first block.
    const HandOff h =
        RunStage(t, {.source = {"nyt", "tulen"}, .index = 1, .english = {"now"}, .word_class = 8});
    EXPECT_EQ(h.calls, 0);
    EXPECT_EQ(t.e.ClassCodes, "88");
}

// The negation word "no" is no word of any rule: it reaches the fourth stage with the
// negation's class, so the fourth stage's record of the class gives the sentence its "78".
TEST(Stage3Test, TheNegationWordReachesTheFourthStageWithItsClass) {
    RuleEngine t;
    const HandOff h = RunStage(t, {.source = {"poika", "ei", "tule"},
                                   .index = 2,
                                   .english = {"boy", "no"},
                                   .codes = "01",
                                   .word_class = 9});
    EXPECT_EQ(h.calls, 1);
    EXPECT_EQ(h.word_class, 78);

    RuleEngine plain;
    plain.Place({.source = {"poika", "ei", "tule"},
                 .index = 2,
                 .english = {"boy", "no"},
                 .codes = "01",
                 .word_class = 9});
    plain.e.Possessive = "its";
    Apply_FiEn_Rules_3(plain.e);
    EXPECT_EQ(plain.e.ClassCodes, "0178");
}

// A rule that joins and lets the word go on hands the joined phrase on as the current word.
TEST(Stage3Test, AJoinedPhraseGoesOnAsTheCurrentWord) {
    RuleEngine t;
    const HandOff h = RunStage(t, {.source = {"kala", "ja", "lihakauppa"},
                                   .index = 3,
                                   .slot = 3,
                                   .english = {"fish and", "shop"},
                                   .codes = "01",
                                   .source_slots = {{2, "- "}}});
    EXPECT_EQ(h.calls, 1);
    EXPECT_EQ(h.target_index, 1);
    EXPECT_EQ(h.slot, "fish and shop");
    EXPECT_EQ(h.codes, "");
}

TEST(Stage3Test, TheWatcherStopsTheStageAtItsEntry) {
    RuleEngine t;
    t.Place({.source = {"nyt", "tulen"}, .index = 1, .english = {"now"}, .word_class = 8});
    int entries = 0;
    t.e.ChainProbe = [&entries](Engine&, int stage, int*) {
        if (stage == 3) ++entries;
        return stage == 3;
    };
    Apply_FiEn_Rules_3(t.e);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
}

} // namespace
} // namespace ombrix::testing
