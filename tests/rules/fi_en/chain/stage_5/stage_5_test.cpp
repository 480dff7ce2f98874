// The fifth stage as a whole: its rules in order on a placed word, and the hand-off to the sixth
// stage, which runs exactly once for a word that no rule completed and never after a rule left.
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/state.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct HandOffRow {
    const char* name;
    RuleContext context;
    bool handed_on;   // stage 6 is called (once)
    std::string want; // the slot at `TargetIndex` afterwards
    std::string codes;
};

void ExpectHandOffs(const std::vector<HandOffRow>& rows) {
    for (const HandOffRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        int stage_6_calls = 0;
        t.e.ChainProbe = [&](Engine&, int stage, int*) {
            if (stage != 6) return false;
            ++stage_6_calls;
            return true;
        };
        Apply_FiEn_Rules_5(t.e);
        EXPECT_EQ(stage_6_calls, r.handed_on ? 1 : 0);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
    }
}

TEST(Stage5HandOffTest, AWordNoRuleCompletesGoesOnToTheSixthStageOnce) {
    ExpectHandOffs({
        {"an adverb after an adverb: no rule completes it",
         {.source = {"nyt", "t\xE4\xE4ll\xE4"}, .english = {"now", "here"}, .codes = "08", .word_class = 9},
         true,
         "here",
         "08"},
        {"a verb the rules only mend goes on",
         {.source = {"poika", "lis\xE4\xE4"},
          .english = {"boy", "more"},
          .codes = "01",
          .entry_key = "lis\xE4t\xE4"},
         true,
         "add",
         "01"},
    });
}

TEST(Stage5HandOffTest, AWordARuleCompletesEndsTheChain) {
    ExpectHandOffs({
        {"the first block: \"is supposed\"",
         {.source = {"on", "tarkoitus"}, .english = {"x", "is supposed"}, .codes = "29"},
         false,
         "is supposed",
         "2988"},
        {"the second block: a modal",
         {.source = {"h\xE4n", "pit\xE4\xE4"}, .english = {"he", "must"}, .codes = "29"},
         false,
         "must",
         "2995"},
        {"the fifth block: \"does not\"",
         {.source = {"ei", "tule"},
          .english = {"not", "come"},
          .codes = "78",
          .word_class = 3,
          .entry_key = "tulla"},
         false,
         "does not come",
         "8888"},
        {"the last block: a form of \"be\"",
         {.source = {"a", "oli"}, .english = {"x", "was"}, .codes = "08", .word_class = 9},
         false,
         "was",
         "0895"},
        {"a word given up at the sentence's first word",
         {.source = {"oleva", "talo"}, .index = 1, .english = {"be"}},
         false,
         "",
         ""},
    });
}

TEST(Stage5HandOffTest, AWatchedStageFiveRunsNoRule) {
    RuleEngine t;
    t.Place({.source = {"on", "tarkoitus"}, .english = {"x", "is supposed"}, .codes = "29"});
    int calls = 0;
    t.e.ChainProbe = [&](Engine&, int stage, int*) {
        ++calls;
        return stage == 5;
    };
    Apply_FiEn_Rules_5(t.e);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.e.ClassCodes, "29");
}

// A word no rule of the stage completes reaches the sixth stage with the codes it came with, and
// the chain after it closes the word with a code of its own.
TEST(Stage5HandOffTest, TheSixthStageRecordsTheCode) {
    RuleEngine t;
    t.Place(
        {.source = {"nyt", "t\xE4\xE4ll\xE4"}, .english = {"now", "here"}, .codes = "08", .word_class = 9});
    std::string codes_at_sixth;
    t.e.ChainProbe = [&](Engine& e, int stage, int*) {
        if (stage == 6) codes_at_sixth = e.ClassCodes;
        return false;
    };
    Apply_FiEn_Rules_5(t.e);
    EXPECT_EQ(codes_at_sixth, "08");
    EXPECT_GT(t.e.ClassCodes.size(), 2u);
}

// The negation a modal took is consumed: a later verb gets no second negation ("could not does
// not come" was the old fault).
TEST(Stage5HandOffTest, ALaterVerbGetsNoSecondNegation) {
    RuleEngine t;
    t.Place({.source = {"en", "voisi"}, .english = {"not", "could"}, .codes = "78"});
    t.e.ChainProbe = [](Engine&, int stage, int*) { return stage == 6; };
    Apply_FiEn_Rules_5(t.e);
    ASSERT_EQ(t.e.ClassCodes, "8895");
    // The next word, the verb, as the driver places it after the modal.
    t.e.SourceWords.set(4, " ");
    t.e.SourceWords.set(5, "tule");
    t.e.SourceWords.set(6, " ");
    t.e.SourceWords.set(7, "t\xE4nne");
    t.e.SourceLast = 7;
    t.e.SourceIndex = 5;
    t.e.TargetWords.set(4, " ");
    t.e.TargetWords.set(5, "come");
    t.e.TargetIndex = 5;
    t.e.CurrentSourceWord = "tule";
    t.e.CurrentEntryKey = "tulla";
    t.e.WordClass = 3;
    Apply_FiEn_Rules_5(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex).find("not"), std::string::npos)
        << t.e.TargetWords.get(t.e.TargetIndex);
}

} // namespace
} // namespace ombrix::testing
