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

// The previous slot's read of the -ing rule is not guarded: at a sentence's first word it ends
// the stage. The earlier rule's change stays, and the word still gets its code.
TEST(Stage11FrameTest, AFailingRuleEndsTheStageWithItsChangesKept) {
    RuleEngine t;
    t.Place({.source = {"juosta", "on"}, .index = 1, .english = {"on run"}, .word_class = 3, .plural = 1,
             .previous_class = 3});
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.W(1), "run have") << "no later rule and no closing ran";
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.ClassCodes, "03");
}

// The "matkaaville" rule reads the previous slot without a slot test: a sentence that opens
// with it ends the stage there, and the word keeps a code.
TEST(Stage11FrameTest, AnUnguardedReadOfTheContinuedRunEndsTheStage) {
    RuleEngine t;
    t.Place({.source = {"matkaaville"}, .english = {"travellers"}, .plural = 1});
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.W(1), "travellers");
    EXPECT_EQ(t.e.ClassCodes, "01");
}

// A failure after the rule had recorded the word's code adds no second one.
TEST(Stage11FrameTest, AFailureAfterTheCodeAddsNone) {
    RuleEngine t;
    // A capitalised genitive after a verb whose code stands before the first slot.
    t.Place({.source = {"Liisan"}, .english = {"Liisa"}, .codes = "03", .genitive = {1}});
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.e.ClassCodes, "0301");
    EXPECT_EQ(t.Tag(1), "  ") << "the tag after the failing code write is not written";
}

// A callee keeps its own skipping: its failing statement does not end the stage.
TEST(Stage11FrameTest, AFailureInsideACalleeDoesNotEndTheStage) {
    RuleEngine t;
    t.Place({.source = {"ja", "talot"}, .english = {"and", "house"}, .codes = "09", .genitive = {2}, .plural = 1});
    t.e.SourceIndex = -1; // the case fix reads a source word before the sentence, and skips it
    Apply_FiEn_Rules_11(t.e);
    EXPECT_EQ(t.e.ClassCodes, "0901");
    EXPECT_EQ(t.Tag(2), "g1") << "the rule ran to its end";
}

// The stage's writes fail outside the slots; the skipping form of the other stages does not.
TEST(Stage11FrameTest, AWriteOutsideTheSlotsEndsTheStage) {
    RuleEngine t;
    bool after = false;
    EXPECT_FALSE(guarded([&] {
        stage_11::WriteW(t.e, 2001, "x");
        after = true;
    }));
    EXPECT_FALSE(after);
    EXPECT_FALSE(guarded([&] { stage_11::WriteS(t.e, -1, "x"); }));
    EXPECT_FALSE(guarded([&] { stage_11::WriteG(t.e, 2001, 1); }));
    EXPECT_TRUE(guarded([&] { stage_11::WriteW(t.e, 2000, "x"); }));
    EXPECT_EQ(t.e.TargetWords.get(2000), "x");
}

// After every way the stage ends, the codes stand in line with the slots: one code per slot up to
// the current one.
TEST(Stage11FrameTest, TheCodesStayInLineWithTheSlots) {
    const RuleContext rows[] = {
        {.source = {"h\xE4n", "on"}, .english = {"he", "is"}, .codes = "29", .word_class = 95},
        {.source = {"talossa"}, .english = {"house"}, .pending = "in"},
        {.source = {"p\xF6yd\xE4n", "p\xE4\xE4ll\xE4"}, .english = {"on the table", "top"}, .codes = "01",
         .pending = "on the"},
        {.source = {"juosta", "on"}, .index = 1, .english = {"on run"}, .word_class = 3, .previous_class = 3},
        {.source = {"talouden", "kannalta"}, .english = {"economy", "in terms of"}, .codes = "01"},
        {.source = {"n\xE4ki", "Liisan"}, .english = {"saw", "Liisa"}, .codes = "03", .genitive = {2}},
        {.source = {"5", "miljoonaa"}, .english = {"5", "million"}, .codes = "05", .word_class = 5},
    };
    for (const RuleContext& c : rows) {
        SCOPED_TRACE(c.source.back());
        RuleEngine t;
        t.Place(c);
        Apply_FiEn_Rules_11(t.e);
        EXPECT_EQ(Len(t.e.ClassCodes), t.e.TargetIndex + 1);
    }
}

} // namespace
} // namespace ombrix::testing
