// The illative after a word whose entry begins with "to ", on the built dictionary: the noun after
// it joins its slot; a next word that is no noun is only probed, so the word keeps its own state.
#include "data/dictionary.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "rules/en_fi/chain/state.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Object_Pronoun_And_Have_Question_Rules;
using enfi_chain::ChainCall;
using enfi_chain::Flow;

/// An engine over a copy of the built data, the current word a "to" entry before `next`.
struct ToEntryEngine : TestEngine {
    explicit ToEntryEngine(const std::string& next) {
        for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds", "Ombrix.mph"})
            std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, data.path() / name);
        Load_Bilingual_Dictionaries(e);
        e.ModeString = "Ombrix_ES";
        Open_Target_Word_File(e);
        e.SourceWords.reset(0, 2000);
        e.SourceWords.set(1, "I");
        e.SourceWords.set(2, " ");
        e.SourceWords.set(3, "go to");
        e.SourceWords.set(4, " ");
        e.SourceWords.set(5, next);
        e.SourceWords.set(6, ".");
        e.SourceLast = 6;
        e.SourceIndex = 3;
        e.TargetWords.set(1, "min\xE4");
        e.TargetWords.set(2, " ");
        e.TargetWords.set(3, "menn\xE4");
        e.TargetIndex = 3;
        e.ClassCodes = "29";
        e.WordClass = 9;
        e.LookupClass = 9;
        e.CurrentEntryKey = "to go";
        e.FoundHeadword = "to go";
        e.LookupKey = "go to";
        e.DictionaryLine = "go to line";
    }
};

TEST(IllativeAfterToEntry, NounJoinsTheSlot) {
    ToEntryEngine t("car");
    Engine& e = t.e;
    ChainCall call;
    EXPECT_EQ(Apply_Object_Pronoun_And_Have_Question_Rules(e, call), Flow::Leave);
    EXPECT_EQ(e.TargetWords.get(3), "menn\xE4 autoon");
    EXPECT_EQ(e.TargetIndex, 3);
    EXPECT_EQ(e.SourceIndex, 5);
    EXPECT_EQ(e.ClassCodes, "2908");
}

// A next word that is no noun leaves the current word's class, keys, number, tense and line.
TEST(IllativeAfterToEntry, AVerbAfterItIsOnlyProbed) {
    ToEntryEngine t("swim");
    Engine& e = t.e;
    e.PluralFlag = 1;
    e.Tense = 2;
    ChainCall call;
    EXPECT_EQ(Apply_Object_Pronoun_And_Have_Question_Rules(e, call), Flow::GoOn);
    EXPECT_EQ(e.TargetWords.get(3), "menn\xE4");
    EXPECT_EQ(e.TargetIndex, 3);
    EXPECT_EQ(e.SourceIndex, 3);
    EXPECT_EQ(e.WordClass, 9);
    EXPECT_EQ(e.LookupClass, 9);
    EXPECT_EQ(e.CurrentEntryKey, "to go");
    EXPECT_EQ(e.FoundHeadword, "to go");
    EXPECT_EQ(e.LookupKey, "go to");
    EXPECT_EQ(e.DictionaryLine, "go to line");
    EXPECT_EQ(e.PluralFlag, 1);
    EXPECT_EQ(e.Tense, 2);
    EXPECT_EQ(e.PreviousEntryKey, "to go");
}

// The chain's sentence state starts afresh with each sentence and each run.
TEST(ChainState, ArticlePhraseAndReReadsStartAfresh) {
    TestEngine t;
    Engine& e = t.e;
    EnFiChain(e).ArticledWordIndex = 5;
    EnFiChain(e).ToRereadPositions = {3};
    Reset_Sentence_State(e);
    EXPECT_EQ(EnFiChain(e).ArticledWordIndex, 0);
    EXPECT_TRUE(EnFiChain(e).ToRereadPositions.empty());
    EnFiChain(e).ArticledWordIndex = 7;
    EnFiChain(e).QuestionRewindIndex = 3;
    Reset_Run_State(e);
    EXPECT_EQ(EnFiChain(e).ArticledWordIndex, 0);
    EXPECT_EQ(EnFiChain(e).QuestionRewindIndex, 0);
}

} // namespace
} // namespace ombrix::testing
