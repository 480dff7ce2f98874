// Word stage rules after the whole-word look-up: colon case endings of numbers, abbreviations
// kept as typed, key normalisation, clock times after "kl", digit groups and names.
#include "rules/common/word_stage/translate_word.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the word translation stage on one word of a small tokenised sentence and checks what it
// leaves in the engine. A table-driven test covers rules that write one slot, and the tests after
// it set up the engine by hand for rules that rewrite tokens, skip a word or need the look-up.
// Tokens count from 1 with words at odd and separators at even positions, so the word after token
// 1 is token 3. The same index names the token to translate and the target slot expected to
// receive it.
struct Case {
    const char* name;
    const char* mode;
    std::vector<std::string> tokens;
    int index;
    std::string slot;
    int word_class;
    std::string pending;
    int source_index_after;
};

class WordStageLaterRules : public ::testing::TestWithParam<Case> {};

TEST_P(WordStageLaterRules, WritesOneSlot) {
    const Case& c = GetParam();
    TestEngine t;
    Load_Sentence(t.e, c.mode, c.tokens, c.index);
    // No pending word on entry: the abbreviation step copies any unlisted word after a pending
    // word in capitals.
    t.e.PendingWord = "";
    Translate_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    // The slot number equals the starting token even when the rule takes in a second word: "kl"
    // and "9" fill slot 1 while SourceIndex ends at 3, past the blank in token 2.
    EXPECT_EQ(t.e.TargetIndex, c.index);
    EXPECT_EQ(t.e.TargetWords[c.index], c.slot);
    EXPECT_EQ(t.e.WordClass, c.word_class);
    EXPECT_EQ(t.e.PendingWord, c.pending);
    EXPECT_EQ(t.e.SourceIndex, c.source_index_after);
}

const char* const SE = kFinnishToEnglish;
const char* const ES = kEnglishToFinnish;

// After "kl" a bare hour is filled out, so "9" gives "at 09:00" and "14" gives "at 14:00", but
// "9.30" has its minutes and gets no leading zero. A colon ending is cut from the number and may
// leave a preposition in PendingWord: "5:ll\xE4" writes "5" and leaves "by", "5:aa" leaves
// nothing. The lambda turns each row's name into the test's suffix, so names must be unique and
// hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    ColonEndingsAbbreviationsAndNames, WordStageLaterRules,
    ::testing::Values(
        Case{"AbbreviationInCapitals", SE, {"TAK", " ", "kertoi", "."}, 1, "TAK", 2, "", 1},
        Case{"OlivatBeforePunctuation", SE, {"olivat", "."}, 1, "were", 8, "", 1},
        Case{"IstuinWithACapital", SE, {"Istuin", " ", "alas", "."}, 1, "I sat", 8, "", 1},
        Case{"ParentBeforePunctuation", SE, {"vanhempaa", "."}, 1, "parent", 1, "", 1},
        Case{"SurnameWhoseGenitiveIsAnAdverb", SE, {"Paljon", " ", "talo", "."}, 1, "Paljo", 2, "", 1},
        Case{"NumberWithColonPartitive", SE, {"5:aa", " ", "kohti", "."}, 1, "5", 5, "", 1},
        Case{"NumberWithColonAdessive", SE, {"5:ll\xE4", " ", "kertoen", "."}, 1, "5", 5, "by", 1},
        Case{"NumberWithColonAbessive", SE, {"5:tt\xE4", " ", "ilman", "."}, 1, "5", 5, "", 1},
        Case{"AugustBeforeADash", SE, {"elo", "-", "syyskuu", "."}, 1, "August", 2, "", 1},
        Case{"HelsinginSanomat", SE, {"HS", " ", "kertoi", "."}, 1, "Helsinki Sanomat", 2, "", 1},
        Case{"FinnishRecord", SE, {"SE", " ", "parani", "."}, 1, "Finnish record", 2, "", 1},
        Case{"Von", SE, {"von", " ", "Wright", "."}, 1, "Von", 1, "", 1},
        Case{"WebAddress", SE, {"www.hs.fi", " ", "kertoi", "."}, 1, "www.hs.fi", 8, "", 1},
        Case{"ClockAfterKl", SE, {"kl", " ", "9", "."}, 1, "at 09:00", 8, "", 3},
        Case{"ClockAfterKlTwoDigits", SE, {"kl", " ", "14", "."}, 1, "at 14:00", 8, "", 3},
        Case{"ClockAfterKlWithMinutes", SE, {"kl", " ", "9.30", "."}, 1, "at 9.30", 8, "", 3},
        // The joined number reaches the abbreviation step, whose ":lla" is "in".
        Case{"DigitGroupsWithAdessive", SE, {"3", " ", "500:lla", "."}, 1, "in 3500", 9, "in", 3},
        Case{"EnglishAndIsJa", ES, {"and", " ", "xyzzy", "."}, 1, "ja", 8, "", 1},
        Case{"ForeignSurnameGenitive", SE, {"bushin", " ", "puhe", "."}, 1, "Bush", 2, "", 1},
        Case{"AssociationGenitive", SE, {"Metallin", " ", "puheenjohtaja", "."}, 1, "METALLI", 2, "", 1},
        Case{"ThisInTheGenitive", SE, {"t\xE4m\xE4n", " ", "talon", "."}, 1, "this", 5, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Each row changes one condition of a rule: the case, the token that follows, or the digit before
// the colon. Just the rule's own result is ruled out; what slot 1 holds instead is left open.
TEST(WordStageLaterRules, CaseSensitiveWordsAreNotTakenInTheOtherCase) {
    struct Miss {
        const char* name;
        std::vector<std::string> tokens;
        std::string not_slot;
    };
    const Miss misses[] = {
        {"LowerCaseAbbreviation", {"tak", " ", "kertoi", "."}, "TAK"},
        {"CapitalisedOlivat", {"Olivat", "."}, "were"},
        {"ParentBeforeAWord", {"vanhempaa", " ", "kuin", "."}, "parent"},
        {"ColonEndingAfterALetter", {"x:aa", " ", "kohti", "."}, "x"},
        {"ElloBeforeABlank", {"elo", " ", "on", "."}, "August"},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.name);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, m.tokens);
        Translate_Word(t.e);
        EXPECT_NE(t.e.TargetWords[1], m.not_slot);
    }
}

TEST(WordStageLaterRules, KeyNormalisationReachesTheTypedWord) {
    struct Case {
        const char* typed;
        const char* normalised;
    };
    for (const Case& c : {Case{"tammi-helmikuu", "tammikuu-helmikuu"}, Case{"e.u.", "eu"},
                          Case{"yo-kirjasto", "yliopisto-kirjasto"}, Case{"m\xE4", "min\xE4"}}) {
        SCOPED_TRACE(c.typed);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {c.typed, " ", "xyzzy", "."});
        Translate_Word(t.e);
        // The normalised form is written back into the token itself, so later steps that read
        // SourceWords see it too. In the two month and library rows just the part before the
        // hyphen changes.
        EXPECT_EQ(t.e.SourceWords[1], c.normalised);
    }
}

// A number is written by the abbreviation step before the percent rule is reached: the sign
// stays a word of its own.
TEST(WordStageLaterRules, NumberBeforeAPercentSignIsWrittenAsItStands) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"50", " ", "%", " ", "kasvu", "."});
    Translate_Word(t.e);
    // The position stays on the number, so "%" in token 3 is still to come as the next word.
    EXPECT_EQ(t.e.SourceIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "50");
    EXPECT_EQ(t.e.WordClass, 9);
}

// The stage starts at the second group here, with "5" already in slot 1 and its code "05"
// recorded. The groups then stay apart, whereas "3" and "500:lla" read from the first group are
// joined to 3500.
TEST(WordStageLaterRules, ThousandsWrittenWithColonAreANumberOfTheirOwn) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"5", " ", "000:ta", " ", "xyzzy", "."}, 3);
    t.e.TargetWords[1] = "5";
    t.e.TargetWords[2] = " ";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "05";
    Translate_Word(t.e);
    // The colon ending is cut by the abbreviation step, which writes the digits as a number of
    // their own.
    EXPECT_EQ(t.e.TargetWords[1], "5");
    EXPECT_EQ(t.e.TargetWords[3], "000");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageLaterRules, ClosingBracketMovesToTheSeparator) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"xyzzy)", " ", "foo", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[1], "xyzzy");
    // The bracket goes in front of the blank that was already there, so the order of the
    // characters in the sentence is kept.
    EXPECT_EQ(t.e.SourceWords[2], ") ");
}

TEST(WordStageLaterRules, EnglishTheInFinnishTextIsSkipped) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"the", " ", "xyzzy", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageWithLookUp, PluralVerbAfterAPluralSubjectTakesTheirPossessive) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"lapset", " ", "leikkiv\xE4t", " ", "ulkona", "."}, 3);
    // The entry has the form headword, class in braces, translation, between line breaks. It holds
    // the infinitive and not the typed "leikkiv\xE4t", so the verb is found only after its plural
    // ending has been analysed.
    t.e.TextParts[2] = "\nleikki\xE4{3}play\r\n";
    t.e.TargetWords[1] = "children";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "01";
    // The previous class repeats the last code in ClassCodes, "01", because the two are separate
    // fields and a rule may read either.
    t.e.PreviousWordClass = 1;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "play");
    EXPECT_EQ(t.e.WordClass, 3);
}

} // namespace
} // namespace ombrix::testing
