// Word stage rules around the whole-word look-up: English verb and noun forms, names,
// abbreviations, genitive endings and number ranges.
#include "rules/common/word_stage/translate_word.h"
#include "support/look_up_fixture.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct Case {
    const char* name;
    const char* mode;
    std::vector<std::string> tokens;
    int index;
    std::string slot;
    int word_class;
    int genitive;
    int source_index_after;
};

class WordStageAroundTheLookUp : public ::testing::TestWithParam<Case> {};

TEST_P(WordStageAroundTheLookUp, WritesOneSlot) {
    const Case& c = GetParam();
    TestEngine t;
    Load_Sentence(t.e, c.mode, c.tokens, c.index);
    t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
    Translate_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, c.index);
    EXPECT_EQ(t.e.TargetWords[c.index], c.slot);
    EXPECT_EQ(t.e.WordClass, c.word_class);
    EXPECT_EQ(t.e.GenitiveMarks[c.index], c.genitive);
    EXPECT_EQ(t.e.SourceIndex, c.source_index_after);
}

const char* const SE = kFinnishToEnglish;
const char* const ES = kEnglishToFinnish;

INSTANTIATE_TEST_SUITE_P(
    NamesAbbreviationsAndAuxiliaries, WordStageAroundTheLookUp,
    ::testing::Values(
        Case{"ForInstance", SE, {"mm", ".", "talot", "."}, 1, "for instance", 8, 0, 1},
        Case{"CapitalsWithGenitiveIn", SE, {"NATOin", " ", "joukot", "."}, 1, "NATO", 2, 1, 1},
        Case{"CapitalsWithColonN", SE, {"EU:n", " ", "maat", "."}, 1, "EU", 2, 1, 1},
        // the abbreviation step writes the number, its colon genitive marked
        Case{"YearWithColonN", SE, {"2010:n", " ", "alussa", "."}, 1, "2010", 9, 1, 1},
        Case{"CapitalisedMikaan", SE, {"Mik\xE4\xE4n", " ", "ei", "."}, 1, "no", 8, 0, 1},
        Case{"FirstNameBeforeASurname", SE, {"Tuuli", " ", "Virtanen", "."}, 1, "tuuli", 2, 0, 1},
        Case{"TwoPartName", SE, {"Nelson", " ", "Mandela", " ", "puhui", "."}, 1, "Nelson Mandela", 2, 0, 3},
        Case{"FamilyNameGenitive", SE, {"Mandelan", " ", "puhe", "."}, 1, "mandela", 4, 0, 1},
        Case{"GivenNameGenitive", SE, {"Nelsonin", " ", "puhe", "."}, 1, "nelson", 2, 1, 1},
        Case{"Days", SE, {"p\xE4iv\xE4t", " ", "ovat", "."}, 1, "day", 1, 0, 1},
        Case{"EnglishAuxiliaryHandedOn", ES, {"is", " ", "xyzzy", "."}, 1, "is", 95, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// "vei", a fixed word before the look-up, is the simple past of viedä ("took"), not its perfect.
TEST(WordStageAroundTheLookUp, VeiIsThePastOfVieda) {
    TestEngine t;
    Load_Sentence(t.e, SE, {"vei", " ", "kirjan", "."}, 1);
    t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
    Translate_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.WordClass, 3);
    EXPECT_EQ(t.e.Tense, 1);
}

// Without their case these words are no abbreviation or name: a word of the dictionary gets its
// sense, another short word is kept by the compound handling from its lower-case key (a final
// "-n" or "-in" read as a genitive), never in the capitals of the abbreviation rules.
TEST(WordStageAroundTheLookUp, NotTakenWhenTheCaseDoesNotFit) {
    struct Miss {
        const char* name;
        std::vector<std::string> tokens;
        std::string slot;
        int genitive;
    };
    const Miss misses[] = {
        {"SecondLetterLowerCase", {"Natoin", " ", "joukot", "."}, "nato", 1},
        // a listed abbreviation is expanded whatever its case once its colon ending is cut
        {"LowerCaseListedAbbreviation", {"eu:n", " ", "maat", "."}, "EU", 1},
        {"LowerCaseMikaan", {"mik\xE4\xE4n", " ", "ei", "."}, "anything", 0},
        {"FirstNameBeforeALowerCaseWord", {"tuuli", " ", "puhalsi", "."}, "wind", 0},
    };
    const std::vector<FixtureHeadword> finnish = {
        {"mik\xE4\xE4n", {{"anything", 8}}},
        {"tuuli", {{"wind", 1}}},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.name);
        LookUpEngine t(finnish, {}, kFinnishToEnglish);
        Load_Sentence(t.e, kFinnishToEnglish, m.tokens);
        Translate_Word(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords[1], m.slot);
        EXPECT_EQ(t.e.GenitiveMarks[1], m.genitive);
    }
}

TEST(WordStageAroundTheLookUp, AbbreviationMmLosesItsFullStop) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"mm", ".", "talot", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[2], " ");
}

// The number after the dash is written by the abbreviation step before the range rule: the
// dash stays in its separator.
TEST(WordStageAroundTheLookUp, EndOfANumberRangeIsWrittenAsItStands) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"5", " -", "10", " ", "asti", "."}, 3);
    t.e.TargetWords[1] = "5";
    t.e.TargetWords[2] = " -";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "05";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[2], " -");
    EXPECT_EQ(t.e.TargetWords[3], "10");
    EXPECT_EQ(t.e.WordClass, 9);
}

TEST(WordStageAroundTheLookUp, AboutTheIsFrom) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"about", " ", "the", " ", "war", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[1], "from");
}

TEST(WordStageWithLookUp, IngAfterAmTakesTheVerbAndEmptiesTheAuxiliary) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"I", " ", "am", " ", "going", "."}, 5);
    t.e.TextParts[2] = "\ngo{3}menn\xE4\r\n";
    t.e.TargetWords[1] = "min\xE4";
    t.e.TargetWords[3] = "am";
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "2995";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[5], "menn\xE4");
    EXPECT_EQ(t.e.TargetWords[3], "");
    EXPECT_EQ(t.e.ClassCodes, "2988");
    EXPECT_EQ(t.e.PluralFlag, 1);
}

TEST(WordStageWithLookUp, ByDrivingIsAjamalla) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"by", " ", "driving", "."}, 3);
    t.e.TextParts[2] = "\ndrive{3}ajaa\r\n";
    t.e.TargetWords[1] = "by";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "90";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "ajamalla");
    EXPECT_EQ(t.e.WordClass, 91);
}

TEST(WordStageWithLookUp, PrefixEuKeepsItsCaseBeforeTheTranslation) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"EU-maat", " ", "ovat", "."});
    t.e.TextParts[2] = "\nmaat{1}countries\r\n";
    // The hyphenated-word analysis, which comes first, has had the word already.
    t.e.LastSplitSourceIndex = 1;
    t.e.LastHyphenWord = "eu-maat";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "EU-countries");
}

TEST(WordStageWithLookUp, PrefixEuWordGoesToTheHyphenAnalysisFirst) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"EU-maat", " ", "ovat", "."});
    t.e.TextParts[2] = "\nmaat{1}countries\r\n";
    // The inflection analysis of the whole word would hand it to the compound handling, which
    // copies a word this short: the halves are reached only while that handling is under way.
    t.e.CompoundReanalysis = true;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "eu countries");
}

TEST(WordStageWithLookUp, PastPluralInLivatIsThePast) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"ne", " ", "tulivat", "."}, 3);
    t.e.TextParts[2] = "\ntulla{3}come\r\n";
    t.e.TargetWords[1] = "they";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "29";
    t.e.PreviousWordClass = 29;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "come");
    EXPECT_EQ(t.e.Tense, 1);
}

} // namespace
} // namespace ombrix::testing
