// The closing rules of the word stage: numerals, names, resignation words, numbers with the
// numeral tag, English modals and closed-class words, key repairs and the last copies.
#include "core/text.h"
#include "rules/common/word_stage/translate_word.h"
#include "translate_word_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// `tokens` alternates words and separators, counted from 1, so words stand at odd positions and
// `index` is odd too. `source_index_after` is greater than `index` when the rule has used up
// following words.
struct Case {
    const char* name;
    const char* mode;
    std::vector<std::string> tokens;
    int index;
    std::string slot;
    int word_class;
    int source_index_after;
};

class WordStageClosingRules : public ::testing::TestWithParam<Case> {};

// The translation must land in the slot with the word's own number, even when several words went
// into it: for "nord stream 2" `TargetIndex` stays 1 while `SourceIndex` moves on to 5.
TEST_P(WordStageClosingRules, WritesOneSlot) {
    const Case& c = GetParam();
    TestEngine t;
    Load_Sentence(t.e, c.mode, c.tokens, c.index);
    t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
    Translate_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, c.index);
    EXPECT_EQ(t.e.TargetWords[c.index], c.slot);
    EXPECT_EQ(t.e.WordClass, c.word_class);
    EXPECT_EQ(t.e.SourceIndex, c.source_index_after);
}

const char* const SE = kFinnishToEnglish;
const char* const ES = kEnglishToFinnish;

// Each name becomes part of a test's name, so it must be unique and hold only letters, digits or
// underscores. The classes follow the result: 2 for names and copied numerals, 3 for verbs, 5 for
// numbers, while the copied "his", "she" and "about" get 98, 29 and 90. In the hyphen row the
// literal is broken after \xFB because a hex escape takes in all hex digits that follow, and
// "1234" would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    NumeralsNamesNumbersAndClosedClasses, WordStageClosingRules,
    ::testing::Values(
        Case{"RomanNumeralFinnishSource", SE, {"IV", " ", "osa", "."}, 1, "IV", 2, 1},
        Case{"RomanNumeralEnglishSource", ES, {"IV", " ", "part", "."}, 1, "IV", 2, 1},
        Case{"NamedPipeline", SE, {"nord", " ", "stream", " ", "2", "."}, 1, "Nord Stream 2", 2, 5},
        Case{"LoadAtTheSentenceStart", SE, {"Lataa", " ", "sovellus", "."}, 1, "load", 3, 1},
        Case{"OnTheBrinkOf", SE, {"partaalla", "."}, 1, "on the brink of", 81, 1},
        Case{"SurnameThatIsAVerb", SE, {"ministeri", " ", "Purra", "."}, 3, "Purra", 2, 3},
        Case{"Believes", ES, {"believes", "."}, 1, "uskoa", 3, 1},
        Case{"UnionWithANumber", SE, {"AY", " ", "5", "."}, 1, "AY 5", 2, 3},
        Case{"KeptGivenName", SE, {"Helmi", " ", "tuli", "."}, 1, "Helmi", 2, 1},
        Case{"TelevisionStudio", SE, {"a-talkissa", " ", "oli", "."}, 1, "in A-Talk", 8, 1},
        Case{"LoneLetter", SE, {"x", " ", "oli", "."}, 1, "x", 2, 1},
        Case{"NumberWithUnit", SE, {"3kg", " ", "painaa", "."}, 1, "3kg", 5, 1},
        // the abbreviation step cuts the colon ending into the pending "in"
        Case{"NumberWithColonEnding", SE, {"12:ssa", " ", "maassa", "."}, 1, "in 12", 9, 1},
        Case{"Fill", SE, {"t\xE4ytt\xE4\xE4", " ", "lasin", "."}, 1, "fill", 3, 1},
        Case{"MyWay", SE, {"tapani", " ", "mukaan", "."}, 1, "my way", 9, 1},
        Case{"AsAShock", SE, {"\x9Aokkina", " ", "tuli", "."}, 1, "as a shock", 8, 1},
        Case{"EuropeanCourt",
             SE,
             {"eu-tuomioistuin", " ", "p\xE4\xE4tti", "."},
             1,
             "European Court of Justice",
             2,
             1},
        Case{"Could", ES, {"could", " ", "xyzzy", "."}, 1, "voisi", 95, 1},
        Case{"Should", ES, {"should", " ", "xyzzy", "."}, 1, "pit\xE4isi", 95, 1},
        Case{"NumberOfAfterAnotherWord", ES, {"many", " ", "number", " ", "of", "."}, 3, "luku", 1, 3},
        Case{"Teille", SE, {"teille", " ", "menee", "."}, 1, "road", 1, 1},
        Case{"StormBeforeAName", ES, {"storm", " ", "Ciara", "."}, 1, "myrsky", 1, 1},
        Case{"PossessiveCopied", ES, {"his", " ", "xyzzy", "."}, 1, "his", 98, 1},
        Case{"PronounCopied", ES, {"she", " ", "xyzzy", "."}, 1, "she", 29, 1},
        Case{"ListedPrepositionCopied", ES, {"about", " ", "xyzzy", "."}, 1, "about", 90, 1},
        // the hyphen between digits is a hyphen again in the copied number
        Case{"NumberBeforePunctuationKeepsItsHyphen",
             ES,
             {"at", " ",
              "555\xFB"
              "1234",
              "."},
             3,
             "555-1234",
             5,
             3}),
    [](const auto& info) { return std::string(info.param.name); });

// The closed-class copies match whole listed words only: the tail of a listed word is no match.
TEST(WordStageClosingRules, TailOfAListedWordIsNotCopiedAsClosedClass) {
    // "is" is the tail of "his" and "e" the tail of "she", both of which the table above expects
    // to be copied, so a plain substring search in the lists would wrongly match them.
    for (const char* word : {"rom", "is", "ith", "e"}) {
        SCOPED_TRACE(word);
        TestEngine t;
        Load_Sentence(t.e, kEnglishToFinnish, {word, " ", "xyzzy", "."}, 1);
        t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
        Translate_Word(t.e);
        const int code = t.e.WordClass;
        // Slot, text and class must all fit before the test fails. The word may still be
        // translated or copied by another rule, as long as it does not get one of the three
        // closed-class codes.
        EXPECT_FALSE(t.e.TargetIndex == 1 && t.e.TargetWords[1] == word &&
                     (code == 90 || code == 98 || code == 29))
            << "copied as a closed-class word with class " << code;
    }
}

// An article stays the current word: the list never moves on to the word after it, so the
// article's key never stands for that word, and the driver visits the next word itself.
TEST(WordStageClosingRules, ArticleKeepsItsOwnPosition) {
    // Both sides are checked: the source position stays at 1, and "xyzzy" turns up neither in the
    // key nor in a slot written so far. If nothing was written, `TargetIndex` is 0 and the loop
    // over the slots does not run.
    for (const char* article : {"a", "an", "the"}) {
        SCOPED_TRACE(article);
        TestEngine t;
        Load_Sentence(t.e, kEnglishToFinnish, {article, " ", "xyzzy", "."}, 1);
        t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
        Translate_Word(t.e);
        EXPECT_EQ(t.e.SourceIndex, 1);
        EXPECT_EQ(t.e.LookupKey.find("xyzzy"), std::string::npos);
        for (int k = 1; k <= t.e.TargetIndex; ++k)
            EXPECT_EQ(t.e.TargetWords[k].find("xyzzy"), std::string::npos);
    }
}

// A participle in -ed after an article that no look-up finds leaves the article's code as it was.
TEST(WordStageClosingRules, FailedParticipleLookUpKeepsThePreviousCode) {
    // The state is set by hand as if "the" had been translated already: slots 1 and 2 are filled,
    // `TargetIndex` is 2 and the article's code is 61. The look-up of the participle must not
    // leave a code of its own in those first two digits.
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"the", " ", "xyzzied", "."}, 3);
    t.e.EnglishCasePrepositions = kEnglishSourcePrepositions;
    t.e.TargetWords[1] = "the";
    t.e.TargetWords[2] = " ";
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "61";
    Translate_Word(t.e);
    EXPECT_EQ(Left(t.e.ClassCodes, 2), "61");
}

// The mark on the name in slot 1 goes with the form of the word: with a genitive before it "ero"
// is the noun, "resignation", and without one "eroaa" is the verb, "resign". The source word keeps
// its capital although the slot holds the name in lower case.
TEST(WordStageClosingRules, ResignationWordsAfterACapitalisedName) {
    struct Row {
        const char* word;
        std::string slot;
        int genitive;
    };
    for (const Row& r : {Row{"ero", "resignation", 1}, Row{"eroaa", "resign", 0}}) {
        SCOPED_TRACE(r.word);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {"Virtasen", " ", r.word, "."}, 3);
        t.e.TargetWords[1] = "virtanen";
        t.e.TargetIndex = 2;
        t.e.ClassCodes = "01";
        t.e.GenitiveMarks[1] = r.genitive;
        Translate_Word(t.e);
        EXPECT_EQ(t.e.TargetWords[3], r.slot);
    }
}

// The counterpart of the table's "many number of", which does give "luku": only the word before
// differs. The test says what the slot must not be and leaves open what it is.
TEST(WordStageClosingRules, NumberOfAfterAnArticleIsNoLuku) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"the", " ", "number", " ", "of", "."}, 3);
    t.e.TargetIndex = 2;
    Translate_Word(t.e);
    EXPECT_NE(t.e.TargetWords[3], "luku");
}

TEST(WordStageClosingRules, NumberWithUnitGetsTheNumeralTag) {
    TestEngine t;
    Load_Sentence(t.e, kFinnishToEnglish, {"3kg", " ", "painaa", "."});
    Translate_Word(t.e);
    // A tag is two characters long, and that of the first word is read from position 1.
    EXPECT_EQ(Mid(t.e.WordTags, 1, 2), "Nu");
}

// Both sentences run on one engine, so the second starts with the `Possessive` that the first has
// left. The name in the list is in lower case with a space on each side, and "Maija" still has to
// match it.
TEST(WordStageClosingRules, FirstNamesDecideThePossessiveAndHanFollowsIt) {
    TestEngine t;
    t.e.FemaleFirstNames = " maija ";
    Load_Sentence(t.e, kFinnishToEnglish, {"Maija", " ", "tuli", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.Possessive, "her");

    Load_Sentence(t.e, kFinnishToEnglish, {"Maija", " ", "h\xE4n", " ", "tuli", "."}, 3);
    // The first translation left `WordFound` above 0 and moved the indexes, so the state is put
    // back to that of a word not yet translated, with the name's slot and its class 02 behind it.
    t.e.WordFound = 0;
    t.e.TargetIndex = 2;
    t.e.ClassCodes = "02";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[3], "she");
    EXPECT_EQ(t.e.WordClass, 29);
}

// The repair has to be written back into the source words and not only into the look-up key, since
// later rules and neighbouring words read the sentence from there. "wo" becomes "will" because
// "not" follows it, as in a split "won't".
TEST(WordStageClosingRules, KeyRepairsReachTheTypedWord) {
    struct Row {
        std::vector<std::string> tokens;
        std::string typed;
    };
    for (const Row& r : {Row{{"prof", " ", "xyzzy", "."}, "professor"}, Row{{"wo", " ", "not", "."}, "will"},
                         Row{{"On", " ", "talo", "."}, "on"}}) {
        SCOPED_TRACE(r.typed);
        TestEngine t;
        Load_Sentence(t.e, kEnglishToFinnish, r.tokens);
        // The sentence is loaded as English like the other two, and only this row is then switched
        // to Finnish, where the capital of "On" is dropped.
        if (r.typed == "on") t.e.ModeString = kFinnishToEnglish;
        Translate_Word(t.e);
        EXPECT_EQ(t.e.SourceWords[1], r.typed);
    }
}

// Translating word 1 already changes the word after it: the quote leaves position 3 and goes in
// front of the space at position 4, so that "foo" can later be looked up without it.
TEST(WordStageClosingRules, ClosingQuoteMovesToTheSeparatorAfterTheNextWord) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"xyzzy", " ", "foo\"", " ", "bar", "."});
    Translate_Word(t.e);
    EXPECT_EQ(t.e.SourceWords[3], "foo");
    EXPECT_EQ(t.e.SourceWords[4], "\" ");
}

// "on" and "ovat" before a participle are taken by earlier rules ("is", "are"); "oli" reaches here.
TEST(WordStageWithLookUp, OliBeforeAParticipleIsHadTo) {
    struct Row {
        const char* verb;
        const char* slot;
    };
    for (const Row& r : {Row{"oli", "had to go"}}) {
        SCOPED_TRACE(r.verb);
        TestEngine t;
        Load_Sentence(t.e, kFinnishToEnglish, {r.verb, " ", "mentiv\xE4", "."});
        // A user word pair is written as key, class in braces and translation, between line
        // breaks. The key is "mentiä", so the participle "mentivä" must first be brought back to
        // that form before "go" is found. The slot then covers both words, which is why
        // `SourceIndex` ends at 3.
        t.e.TextParts[2] = "\nmenti\xE4{3}go\r\n";
        Translate_Word(t.e);
        EXPECT_EQ(t.e.TargetWords[1], r.slot);
        EXPECT_EQ(t.e.SourceIndex, 3);
    }
}

// Each half is found through its own word pair, "blue" as "sininen" and "green" as "vihreä", and
// the two are joined with a space. `TargetIndex` must stay at 1: a second slot would put the
// following words out of step with their positions.
TEST(WordStageWithLookUp, HyphenatedEnglishWordGetsBothPartsInOneSlot) {
    TestEngine t;
    Load_Sentence(t.e, kEnglishToFinnish, {"blue-green", " ", "xyzzy", "."});
    t.e.TextParts[2] = "\nblue{5}sininen\r\n\ngreen{5}vihre\xE4\r\n";
    Translate_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "sininen vihre\xE4");
    EXPECT_EQ(t.e.TargetIndex, 1);
}

} // namespace
} // namespace ombrix::testing
