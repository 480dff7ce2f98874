// The finishing step: capitals, his/her, slot parity, phrase starts from the bucket, names and
// the one copy of a word that nothing found.
#include "driver/driver.h"
#include "rules/common/word_stage/translate_word.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

void Finish(Engine& e) {
    Finish_Word_Translation(e, e.CurrentEntry);
}

/// A word already translated into slot `slot`.
void Load_Found(Engine& e, const std::string& mode, const std::vector<std::string>& tokens, int index,
                int slot, const std::string& translation, int word_class) {
    Load_Sentence(e, mode, tokens, index);
    e.TargetIndex = slot;
    e.TargetWords[slot] = translation;
    e.WordFound = 1;
    e.WordClass = word_class;
}

TEST(FinishingStep, CapitalisedWordGetsEveryTranslatedWordCapitalisedButAtTheStart) {
    struct Case {
        int index;
        std::string slot;
    };
    for (const Case& c : {Case{3, "Big Apple"}, Case{1, "big apple"}}) {
        SCOPED_TRACE(c.index);
        TestEngine t;
        Load_Found(t.e, kFinnishToEnglish, {"Omena", ".", "Omena", "."}, c.index, c.index, " big apple ", 1);
        Finish(t.e);
        EXPECT_EQ(t.e.TargetWords[c.index], c.slot);
    }
}

TEST(FinishingStep, FirstNameChoosesThePossessive) {
    struct Case {
        const char* name;
        const char* separator;
        const char* possessive;
    };
    for (const Case& c : {Case{"matti", " ", "his"}, Case{"maija", " ", "her"}, Case{"kim", " ", "her"},
                          Case{"matti", ",", "its"}}) {
        SCOPED_TRACE(std::string(c.name) + c.separator);
        TestEngine t;
        Load_Found(t.e, kFinnishToEnglish, {"Matti", c.separator, "tuli", "."}, 1, 1, c.name, 2);
        t.e.MaleFirstNames = " Matti Kim ";
        t.e.FemaleFirstNames = " Maija Kim ";
        Finish(t.e);
        EXPECT_EQ(t.e.Possessive, c.possessive);
    }
}

TEST(FinishingStep, FinnishTargetTranslationOnASeparatorSlotMovesToTheWordSlot) {
    TestEngine t;
    Load_Found(t.e, kEnglishToFinnish, {"a", " ", "house", "."}, 3, 2, "talo", 1);
    t.e.TargetWords[1] = "yksi";
    Finish(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords[3], "talo");
    EXPECT_EQ(t.e.TargetWords[2], " ");
}

// "(Big) dogs": the bracket took a slot of its own before the word; no blank comes between them.
TEST(FinishingStep, WordMovedAfterAnOpeningBracketGetsNoBlankBeforeIt) {
    TestEngine t;
    Load_Found(t.e, kEnglishToFinnish, {"Big", ") ", "dogs", "."}, 1, 2, "iso", 5);
    t.e.TargetWords[1] = "(";
    Finish(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords[3], "iso");
    EXPECT_EQ(t.e.TargetWords[2], "");
}

TEST(FinishingStep, AdessiveBeforeOnTarkoitusIsAdverbial) {
    TestEngine t;
    Load_Found(t.e, kFinnishToEnglish, {"heill\xE4", " ", "on", " ", "tarkoitus", "."}, 1, 1, "they", 9);
    t.e.CurrentSourceWord = "heill\xE4";
    Finish(t.e);
    EXPECT_EQ(t.e.WordClass, 8);
}

TEST(FinishingStep, VerbFlagsForLaterRules) {
    TestEngine t;
    Load_Found(t.e, kFinnishToEnglish, {"puhuvat", "."}, 1, 1, "speak", 3);
    t.e.CurrentEntryKey = "puhuvat";
    Finish(t.e);
    EXPECT_EQ(t.e.BaseFormVerbFlag, 1);
    EXPECT_EQ(t.e.PluralVerbEndingFlag, 1);
}

// A word that no look-up finds is copied into its slot once, whichever of the finishing step,
// the compound handling and the driver's unknown-word copy writes it: the finishing step's own
// copy leaves `TargetIndex` for the driver's copy to write the same slot.
TEST(FinishingStep, UnknownWordIsCopiedOnceWithTheDriversCopy) {
    struct Case {
        const char* name;
        const char* mode;
        const char* token;
        const char* slot;
    };
    const Case cases[] = {
        // Short enough for the compound handling to keep it as a name.
        {"ShortFinnishWord", kFinnishToEnglish, "xyzzy", "xyzzy"},
        // Too long for that: nothing finds it, the driver lists and copies it.
        {"LongFinnishWord", kFinnishToEnglish, "xyzzyxyzzy", "xyzzyxyzzy"},
        {"EnglishWord", kEnglishToFinnish, "xyzzyxyzzy", "xyzzyxyzzy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        Load_Sentence(t.e, c.mode, {"talo", " ", c.token, "."}, 3);
        t.e.TargetWords[1] = "house";
        t.e.TargetWords[2] = " ";
        t.e.TargetIndex = 2;
        t.e.ClassCodes = "01";
        Translate_Word(t.e);
        Apply_Word_Fallbacks(t.e);
        List_Unknown_Word(t.e);
        EXPECT_EQ(t.e.TargetIndex, 3);
        EXPECT_EQ(t.e.TargetWords[3], c.slot);
        EXPECT_EQ(t.e.TargetWords[2], " "); // the blank before it stays for the joined sentence
        EXPECT_EQ(t.e.WordClass, 2);
        int copies = 0;
        for (int k = 0; k <= 8; ++k)
            copies += t.e.TargetWords[k] == c.slot;
        EXPECT_EQ(copies, 1);
    }
}

// Nothing found: the finishing step writes the token but leaves `TargetIndex` to the driver.
TEST(FinishingStep, UnfoundWordIsWrittenWithoutMovingTheTargetIndex) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"talo", " ", "xyzzyxyzzy", "."}, 3);
    t.e.TargetIndex = 2;
    t.e.TargetWords[2] = " ";
    Finish(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.WordClass, 2);
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords[3], "xyzzyxyzzy");
}

// At the first word the slot index 1 is taken back to 0, so the word lands in slot 1 when the
// compound handling copies it, short (as a name) or long (as typed, at its last resort).
TEST(FinishingStep, UnknownWordAtTheSentenceStartStartsAtSlotOne) {
    struct Case {
        const char* token;
        int found;
        int target_index;
    };
    for (const Case& c : {Case{"xyzzy", 1, 1}, Case{"xyzzyxyzzy", 1, 1}}) {
        SCOPED_TRACE(c.token);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {c.token, "."});
        t.e.TargetIndex = 1;
        Finish(t.e);
        EXPECT_EQ(t.e.WordFound, c.found);
        EXPECT_EQ(t.e.TargetIndex, c.target_index);
        EXPECT_EQ(t.e.TargetWords[1], c.token);
        EXPECT_EQ(t.e.TargetWords[2], "");
    }
}

TEST(FinishingStep, CapitalisedUnknownWordIsAName) {
    struct Case {
        const char* mode;
        const char* token;
        const char* slot;
    };
    // A short Finnish name is written as its lower-case key by the compound handling, a long one
    // as typed at its last resort, in -n at the sentence's end too (no genitive: nothing follows
    // that it could belong to); an English one as typed.
    for (const Case& c :
         {Case{kFinnishToEnglish, "Virta", "virta"}, Case{kFinnishToEnglish, "Virtasalo", "Virtasalo"},
          Case{kFinnishToEnglish, "Virtanen", "Virtanen"}, Case{kEnglishToFinnish, "London", "London"}}) {
        SCOPED_TRACE(c.token);
        TestEngine t;
        Load_Sentence(t.e, c.mode, {"asui", " ", c.token, "."}, 3);
        t.e.TargetIndex = 2;
        Finish(t.e);
        EXPECT_EQ(t.e.WordFound, 1);
        EXPECT_EQ(t.e.WordClass, 2);
        EXPECT_EQ(t.e.TargetIndex, 3);
        EXPECT_EQ(t.e.TargetWords[3], c.slot);
    }
}

TEST(FinishingStep, UnfoundWordThatBeginsAHeadwordTakesTheWholeHeadword) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"ice", " ", "cream", "."});
    t.e.DictBucket[1] = "\nice cream;1A:1\r\n";
    Finish(t.e);
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.SourceWords[3], "ice cream");
    EXPECT_EQ(t.e.TargetWords[1], "ice cream");
}

TEST(FinishingStep, UnfoundWordThatBeginsAThreeWordHeadword) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"in", " ", "front", " ", "of", "."});
    t.e.DictBucket[1] = "\nin front of;1A:9\r\n";
    Finish(t.e);
    EXPECT_EQ(t.e.SourceIndex, 5);
    EXPECT_EQ(t.e.LookupKey, "in front of");
}

TEST(FinishingStep, FoundWordFollowedByPunctuationIsNotExtended) {
    TestEngine t;
    Load_Found(t.e, kFinnishToEnglish, {"kissa", ",", "koira", "."}, 1, 1, "cat", 1);
    t.e.DictBucket[1] = "\nkissa koira;1A:1\r\n";
    Finish(t.e);
    EXPECT_EQ(t.e.SourceIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "cat");
}

// Translation of a word the rest of the list consumed: the finishing exit takes the key from the
// token the stage ended on.
TEST(FinishingStep, FinishingExitTakesTheKeyOfTheConsumedWord) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"olivien", " ", "Koira", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.TargetWords[1], "koira");
}

TEST(WordStageFrame, TranslationOfTheEnglishSourcePassIsKept) {
    TestEngine t;
    Load_Found(t.e, kEnglishToFinnish, {"cat", "."}, 1, 1, "kissa", 1);
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "kissa");
    EXPECT_GT(t.e.WordFound, 0);
}

// These need the dictionary look-up: a user word pair stands in for the dictionary.
TEST(WordStageWithLookUp, MultiWordHeadwordIsFoundFromItsFirstWord) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"hyv\xE4\xE4", " ", "huomenta", "."});
    t.e.TextParts[2] = "\nhyv\xE4\xE4{5}good\r\n\nhyv\xE4\xE4 huomenta{9}good morning\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "good morning");
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.WordFound, 1);
}

TEST(WordStageWithLookUp, NegatedDoBecomesEikaWithTheVerb) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish,
                  {"I", " ", "sing", " ", "and", " ", "do", " ", "not", " ", "dance", "."}, 5);
    t.e.TextParts[2] = "\ndance{3}tanssia\r\n";
    t.e.TargetWords[1] = "min\xE4";
    t.e.TargetWords[3] = "laulan";
    t.e.TargetIndex = 4;
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "laulan eik\xE4");
    EXPECT_EQ(t.e.TargetWords[5], "tanssia");
    EXPECT_EQ(t.e.SourceIndex, 11);
}

TEST(WordStageWithLookUp, PostpositionWithTheNextWordIsOneHeadword) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"ennen", " ", "kaikkea", "."});
    t.e.FinnishPostpositions = " ennen ";
    t.e.TextParts[2] = "\nennen{8}before\r\n\nennen kaikkea{8}above all\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "above all");
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageWithLookUp, GenitiveOfAPhraseMarksThePhraseSlot) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"Euroopan", " ", "unionin", " ", "maat", "."});
    t.e.TextParts[2] = "\neuroopan{1}of Europe\r\n\neuroopan unioni{1}European Union\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "European Union");
    EXPECT_EQ(t.e.GenitiveMarks[1], 1);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(WordStageWithLookUp, ParticipleAfterIsBecomesHasTo) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"se", " ", "on", " ", "kirjoitettava", "."}, 5);
    t.e.TextParts[2] = "\nkirjoittaa{3}write\r\n";
    t.e.TargetWords[1] = "it";
    t.e.TargetWords[3] = "is";
    t.e.TargetIndex = 4;
    t.e.ClassCodes = "2995";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "has to");
    EXPECT_EQ(t.e.ClassCodes, "2988");
    EXPECT_EQ(t.e.TargetWords[5], "write");
    EXPECT_EQ(t.e.WordClass, 8);
}

TEST(WordStageWithLookUp, DispatcherReportsByDirection) {
    struct Case {
        const char* mode;
        const char* token;
        const char* pairs;
        int result;
    };
    for (const Case& c : {Case{kEnglishToFinnish, "cat", "\ncat{1}kissa\r\n", 1},
                          Case{kFinnishToEnglish, "kissa", "\nkissa{1}cat\r\n", 2}}) {
        SCOPED_TRACE(c.token);
        TestEngine t;
        Load_Sentence(t.e, c.mode, {c.token, "."});
        t.e.TextParts[2] = c.pairs;
        int result = 0;
        Look_Up_Or_Analyse_Word(t.e, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(t.e.TargetIndex, 1);
    }
}

TEST(WordStageWithLookUp, SataaWithTheNextWord) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"sataa", " ", "lunta", "."});
    t.e.TextParts[2] = "\nsataa lunta{3}it snows\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "it snows");
    EXPECT_EQ(t.e.SourceIndex, 3);
}

} // namespace
} // namespace ombrix::testing
