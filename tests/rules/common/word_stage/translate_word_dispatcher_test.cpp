// The look-up dispatcher's word rules and fall-backs that need no dictionary hit, and what it
// reports to the stage.
#include "rules/common/word_stage/translate_word.h"
#include "support/look_up_fixture.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

int Dispatch(Engine& e) {
    int result = 0;
    Look_Up_Or_Analyse_Word(e, result);
    return result;
}

/// The dispatcher's own rules after its analyses: the last inflection segment would hand the
/// unfound word to the compound handling, which copies a short word as a name, so the word is
/// taken as one the compound handling is already analysing.
int DispatchUnfound(Engine& e) {
    e.CompoundReanalysis = true;
    return Dispatch(e);
}

TEST(LookUpDispatcher, NightsGenitivePluralNeedsNoLookUp) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"\xF6iden", " ", "aikana", "."});
    EXPECT_EQ(DispatchUnfound(t.e), 1);
    EXPECT_EQ(t.e.TargetWords[1], "night");
    EXPECT_EQ(t.e.WordClass, 1);
    EXPECT_EQ(t.e.PluralFlag, 1);
    EXPECT_EQ(t.e.GenitiveMarks[1], 1);
}

TEST(LookUpDispatcher, NumberWithTheAdessiveIsTheNumberWithWith) {
    for (const char* token : {"12:lla", "12:ll\xE4"}) {
        SCOPED_TRACE(token);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {token, " ", "kerroin", "."});
        EXPECT_EQ(DispatchUnfound(t.e), 1);
        EXPECT_EQ(t.e.TargetWords[1], "12");
        EXPECT_EQ(t.e.PendingWord, "with");
        EXPECT_EQ(t.e.WordClass, 5);
    }
}

TEST(LookUpDispatcher, OsaaAfterANegatedAuxiliaryIsAble) {
    struct Case {
        const char* previous;
        const char* previous_after;
        bool able;
    };
    const Case cases[] = {
        {"they do not", "they are not", true},
        {"she does not", "she is not", true},
        {"he was not", "he was not", true},
        {"we were not", "we were not", true},
        {"he is", "he is", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {"x", " ", "osaa", " ", "uida", "."}, 3);
        t.e.TargetWords[1] = c.previous;
        t.e.TargetIndex = 2;
        t.e.ClassCodes = "29";
        const int result = DispatchUnfound(t.e);
        EXPECT_EQ(t.e.TargetWords[1], c.previous_after);
        EXPECT_EQ(result, c.able ? 1 : 0);
        EXPECT_EQ(t.e.TargetWords[3], c.able ? "able" : "");
    }
}

TEST(LookUpDispatcher, UnfoundWordIsRealignedAfterTheLastCodedWord) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"a", " ", "b", " ", "xyzzy", " ", "foo", "."}, 5);
    t.e.TargetIndex = 7; // a slot a failed attempt left behind
    t.e.ClassCodes = "0102";
    EXPECT_EQ(DispatchUnfound(t.e), 0);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 4);
    EXPECT_EQ(t.e.ClassCodes, "0101"); // a name before the word is read as a noun
    EXPECT_EQ(t.e.SourceIndex, 5);
}

TEST(LookUpDispatcher, AfterAnAuxiliaryTheFinishingStepRuns) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"I", " ", "have", " ", "walked", "."}, 5);
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "2995";
    EXPECT_EQ(Dispatch(t.e), 2);
}

TEST(LookUpDispatcher, AWordWithATenseAlreadyGoesToTheFinishingStep) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"xyzzy", " ", "foo", "."});
    t.e.Tense = 1;
    EXPECT_EQ(Dispatch(t.e), 2);
}

// The word's own look-up loads the bucket that the headword test reads, so the headword has to
// be in the dictionary, not only in a bucket set beforehand.
TEST(LookUpDispatcher, AWordThatBeginsAHeadwordIsLeftToTheFinishingStep) {
    struct Case {
        const char* name;
        std::vector<FixtureHeadword> english;
        int result;
    };
    const Case cases[] = {
        {"BeginsATwoWordHeadword", {{"ice cream", {{"j\xE4\xE4tel\xF6", 1}}}}, 2},
        {"BeginsAThreeWordHeadword", {{"ice cream cone", {{"tuutti", 1}}}}, 2},
        {"OnlyALongerWordOfTheBucket", {{"iceberg", {{"j\xE4\xE4vuori", 1}}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookUpEngine t({}, c.english, kEnglishToFinnish);
        Load_Sentence(t.e, kEnglishToFinnish, {"ice", " ", "xyzzy", "."});
        EXPECT_EQ(Dispatch(t.e), c.result);
        EXPECT_EQ(t.e.WordFound, 0);
        EXPECT_EQ(t.e.SourceIndex, 1);
    }
}

// The dispatcher keeps its own saved tense; the English past form's position guard stays as is.
TEST(LookUpDispatcher, LeavesThePastFormGuardAlone) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"xyzzy", " ", "foo", "."});
    t.e.PastFormIndex = 7;
    t.e.Tense = 3;
    Dispatch(t.e);
    EXPECT_EQ(t.e.PastFormIndex, 7);
}

} // namespace
} // namespace ombrix::testing
