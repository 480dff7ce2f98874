// The per-word set-up of the first stage: trimming, the classes saved, the first mention of a
// noun, and the hand-off to the next stage.
#include "driver/driver.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "stage_1_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(Stage1SetupTest, WordIsTrimmedAndHandedOnWithItsCode) {
    RuleEngine t;
    t.Place({.source = {"talo", "on"}, .index = 1, .english = {"  house "}, .entry_key = "xxx"});
    t.e.LookupClass = 2;
    t.e.LastSplitSourceIndex = 1;
    t.e.SavedPluralFlag = 1;
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    EXPECT_EQ(t.W(1), "house");
    EXPECT_EQ(t.e.ClassCodes, "01");
    EXPECT_EQ(Stage1(t.e).EntryPreviousClass, 2);
    EXPECT_EQ(t.e.LookupClass, 1);
    EXPECT_EQ(t.e.LastSplitSourceIndex, 0);
    EXPECT_EQ(t.e.SavedPluralFlag, 0);
}

TEST(Stage1SetupTest, SourceIndexPastTheSentenceEmptiesTheWord) {
    RuleEngine t;
    t.Place({.source = {"talo"}, .english = {"house"}, .entry_key = "xxx"});
    t.e.SourceIndex = t.e.SourceLast + 1;
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    // The rules run on the empty text: an empty word before no blank reads as a number.
    EXPECT_EQ(t.W(1), "");
    EXPECT_EQ(t.e.ClassCodes, "05");
}

TEST(Stage1SetupTest, MuitaIsPlural) {
    RuleEngine t;
    t.Place({.source = {"muita"}, .english = {"other"}, .word_class = 5, .entry_key = "muu"});
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    EXPECT_EQ(t.e.PluralFlag, 1);
}

TEST(Stage1SetupTest, FirstMentionsOfNounsAreListed) {
    struct Row {
        const char* name;
        RuleContext context;
        std::string mentioned; // `MentionedWords` afterwards, from "*"
        int first = 0;         // `FirstMentionFlag` afterwards
    };
    const Row rows[] = {
        {"a noun", {.source = {"talo", "on"}, .index = 1, .english = {"house"}}, "*house*", 1},
        {"an adjective",
         {.source = {"iso", "on"}, .index = 1, .english = {"big"}, .word_class = 5},
         "*big*",
         1},
        {"a capitalised noun in lower case",
         {.source = {"Talo", "on"}, .index = 1, .english = {"House"}},
         "*house*",
         1},
        {"a plural noun", {.source = {"talot", "on"}, .index = 1, .english = {"house"}, .plural = 1}, "*"},
        {"a word that begins with a number", {.source = {"3", "on"}, .index = 1, .english = {"3rd"}}, "*"},
        {"an adverb in -ly", {.source = {"nopea", "on"}, .index = 1, .english = {"quickly"}}, "*"},
        {"a Finnish adverb in -sti", {.source = {"nopeasti", "on"}, .index = 1, .english = {"fast"}}, "*"},
        {"a number word",
         {.source = {"kolme", "on"}, .index = 1, .english = {"three"}, .word_class = 5},
         "*"},
        {"a word before punctuation", {.source = {"talo"}, .english = {"house"}}, "*"},
        {"a verb", {.source = {"juosta", "on"}, .index = 1, .english = {"run"}, .word_class = 3}, "*"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.e.MentionedWords, r.mentioned);
        EXPECT_EQ(Stage1(t.e).FirstMentionFlag, r.first);
    }
}

TEST(Stage1SetupTest, ASecondMentionIsNoFirstMentionWhateverItsCase) {
    RuleEngine t;
    t.Place({.source = {"talo", "on"}, .index = 1, .english = {"house"}});
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    ASSERT_EQ(t.e.MentionedWords, "*house*");
    t.Place({.source = {"Talo", "on"}, .index = 1, .english = {"House"}});
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    EXPECT_EQ(t.e.MentionedWords, "*house*");
    EXPECT_EQ(Stage1(t.e).FirstMentionFlag, 0);
    // The list the driver starts a translation with is taken as it stands.
    t.e.MentionedWords = "*";
    t.Place({.source = {"talo", "on"}, .index = 1, .english = {"house"}});
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    EXPECT_EQ(Stage1(t.e).FirstMentionFlag, 1);
    t.e.MentionedWords = "*dog*house*";
    t.Place({.source = {"talo", "on"}, .index = 1, .english = {"house"}});
    CloseAtSecondStage(t.e);
    Apply_FiEn_Rules_1(t.e);
    EXPECT_EQ(Stage1(t.e).FirstMentionFlag, 0);
}

// The genitive attribute slot points into one sentence: a slot of an earlier sentence or
// translation must not be consumed in this one.
TEST(Stage1SetupTest, GenitiveAttributeIndexIsClearedAtRunAndSentenceStart) {
    for (auto reset : {&Reset_Sentence_State, &Reset_Run_State}) {
        RuleEngine t;
        Stage1(t.e).GenitiveAttributeIndex = 5;
        reset(t.e);
        EXPECT_EQ(Stage1(t.e).GenitiveAttributeIndex, 0);
    }
}

} // namespace
} // namespace ombrix::testing
