// The stage as a whole: the hand-off to the last stage, the watcher at its entry, the one yield
// of a word that gets past it, and the codes the last stage records.
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ombrix::testing {
namespace {

/// Counts the calls of the last stage and stops them, so the codes show what the tenth left.
void WatchLastStage(Engine& e, int& reached) {
    e.ChainProbe = [&reached](Engine&, int stage, int*) {
        if (stage != 11) return false;
        ++reached;
        return true;
    };
}

// A sentence's first noun that its translation leaves as typed: the later blocks complete a first
// noun whose English differs from the Finnish, so this one is let through.
TEST(Stage10FrameTest, AWordNoRuleEndsReachesTheLastStageOnce) {
    RuleEngine t;
    t.Place({.source = {"radio"}, .english = {"radio"}});
    int reached = 0;
    WatchLastStage(t.e, reached);
    Apply_FiEn_Rules_10(t.e);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
    EXPECT_EQ(t.e.TargetWords.get(1), "radio");
}

TEST(Stage10FrameTest, AWordARuleEndsNeverReachesTheLastStage) {
    const struct {
        const char* name;
        RuleContext context;
        std::string codes;
    } rows[] = {
        {"ended in the first block", {.source = {"ja", "ei", "usko"}, .english = {"x", "y", "and does not believe"}, .codes = "0101", .word_class = 3}, "010103"},
        {"ended in the third block", {.source = {"ei"}, .english = {"no"}, .word_class = 9}, "78"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        int reached = 0;
        WatchLastStage(t.e, reached);
        Apply_FiEn_Rules_10(t.e);
        EXPECT_EQ(reached, 0);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
    }
}

TEST(Stage10FrameTest, TheWatcherAtTheEntryStopsTheStage) {
    RuleEngine t;
    t.Place({.source = {"ei"}, .english = {"no"}, .word_class = 9});
    int entered = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == 10) ++entered;
        return stage == 10;
    };
    Apply_FiEn_Rules_10(t.e);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(t.e.ClassCodes, "");
}

// Without a watcher the last stage records the code of a word no rule ended: "95" for an
// auxiliary, a name's "02" as "01", any other class in two digits.
TEST(Stage10FrameTest, TheLastStageRecordsTheCodeOfAWordNoRuleEnded) {
    const struct {
        int word_class;
        const char* code;
    } rows[] = {{95, "95"}, {2, "01"}, {1, "01"}, {5, "05"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word_class);
        RuleEngine t;
        t.Place({.source = {"talo"}, .english = {"house"}, .word_class = r.word_class});
        Apply_FiEn_Rules_10(t.e);
        EXPECT_EQ(t.e.ClassCodes, r.code);
    }
}

// The stage yields once for every word that gets past the second block's first half, also for
// a word a later rule ends; a word ended before it does not yield.
TEST(Stage10FrameTest, OneYieldPerWordThatGetsPastTheSecondBlocksFirstHalf) {
    const struct {
        const char* name;
        RuleContext context;
        int reached;
        int yields;
    } rows[] = {
        {"a noun that goes on", {.source = {"radio"}, .english = {"radio"}}, 1, 1},
        {"a word the third block ends", {.source = {"ei"}, .english = {"no"}, .word_class = 9}, 0, 1},
        {"a word the first block ends", {.source = {"ja", "ei", "usko"}, .english = {"x", "y", "and does not believe"}, .codes = "0101", .word_class = 3}, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        int reached = 0;
        WatchLastStage(t.e, reached);
        const int yields = t.rt.yields;
        Apply_FiEn_Rules_10(t.e);
        EXPECT_EQ(reached, r.reached);
        EXPECT_EQ(t.rt.yields - yields, r.yields);
    }
}

// Every rule that ends the word leaves one code per slot up to the current one, also those that
// move, split or empty slots.
TEST(Stage10FrameTest, EveryExitLeavesOneCodePerSlot) {
    const struct {
        const char* name;
        RuleContext context;
        std::function<void(Engine&)> setup;
    } rows[] = {
        {"the negative verb before the subject", {.source = {"ei", "mies", "usko"}, .english = {"not", "man", "believe"}, .codes = "7801", .word_class = 3}, nullptr},
        {"a preposition phrase moved before its noun", {.source = {"talon", "edess\xE4"}, .english = {"house", "in front of"}, .codes = "01", .word_class = 81}, nullptr},
        {"an adverbial split in two slots", {.source = {"h\xE4n", "juoksi", "ei"}, .english = {"he", "ran", "never not"}, .codes = "2903", .word_class = 8}, [](Engine& e) { e.TargetWords[4] = ", "; }},
        {"the word closing a \"being\" clause", {.source = {"kaupungissa", "olevan", "rakennettu"}, .english = {"city", "being", "built"}, .codes = "0188", .tags = {{1, "pr"}}}, nullptr},
        {"a joined noun after \"being\" at the sentence's end", {.source = {"kaupungissa", "olevan", "talo", "katto"}, .english = {"city", "being", "house", "roof"}, .codes = "018801", .tags = {{1, "pr"}}}, nullptr},
        {"two translative words joined over \"and\"", {.source = {"isoksi", "ja", "pieneksi"}, .english = {"big", "and", "pieneksi"}, .codes = "0188"}, nullptr},
        {"the opening preposition phrase moved behind its noun phrase", {.source = {"talossa", "iso", "kissa"}, .english = {"in the house", "big", "cat"}, .codes = "0105", .tags = {{1, "pr"}}}, nullptr},
        {"a genitive with a pending preposition", {.source = {"se", "omistajan", "talossa"}, .english = {"x", "owner", "house"}, .codes = "0101", .genitive = {2}, .pending = "in"}, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        t.e.Possessive = "its";
        if (r.setup) r.setup(t.e);
        int reached = 0;
        WatchLastStage(t.e, reached);
        Apply_FiEn_Rules_10(t.e);
        EXPECT_EQ(reached, 0);
        EXPECT_EQ(Len(t.e.ClassCodes), t.e.TargetIndex + 1) << t.e.ClassCodes;
    }
}

// The fired flag starts at 0 for every word: after a word the "being" reordering completed, a
// reordering that moves an earlier noun without completing the word lets the word go on.
TEST(Stage10FrameTest, TheFiredFlagStartsClearedAtEveryWord) {
    RuleEngine t;
    t.Place({.source = {"kaupungissa", "olevan", "rakennettu"}, .english = {"city", "being", "built"}, .codes = "0188", .tags = {{1, "pr"}}});
    int reached = 0;
    WatchLastStage(t.e, reached);
    Apply_FiEn_Rules_10(t.e);
    EXPECT_EQ(reached, 0);
    t.Place({.source = {"kaupungissa", "olevan", "talo", "seisoo", "siell\xE4"},
             .index = 4,
             .english = {"city", "being", "house", "stands"},
             .codes = "018801",
             .tags = {{1, "pr"}},
             .word_class = 3,
             .entry_key = "seisoa"});
    Apply_FiEn_Rules_10(t.e);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "house city");
    EXPECT_EQ(t.e.ClassCodes, "888888");
}

} // namespace
} // namespace ombrix::testing
