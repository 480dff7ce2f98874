// Hyphenated English words: the opening rules of their analysis.
#include "analysers_en_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword> kDictionary = {
    {"ex-wife", {{"entinen vaimo", 1}}},
    {"husband", {{"aviomies", 1}}},
    {"mother-in-law", {{"anoppi", 1}}},
    {"t-shirt sleeve", {{"t-paidan hiha", 1}}},
    {"three", {{"kolme", 9}}},
    {"work", {{"ty\xF6", 1}}},
    {"worker", {{"ty\xF6ntekij\xE4", 1}}},
    {"x-ray", {{"r\xF6ntgenkuva", 1}}},
};

struct HyphenCase {
    const char* name;
    std::vector<std::string> words;
    int index;
    int found; // -1: any hit
    const char* slot;
    int word_class;
    int plural;
    int tense;
    int genitive;
};

TEST(EnglishHyphenWords, OpeningRules) {
    const HyphenCase cases[] = {
        {"Related", {"A", "work-related", "case"}, 2, -1, "ty\xF6-liittyv\xE4", 5, 0, 0, 0},
        {"CoPrefix", {"A", "co-worker", "came"}, 2, -1, "yhteis-ty\xF6ntekij\xE4", 1, 0, 0, 0},
        {"ExPrefix", {"Her", "ex-husband", "came"}, 2, -1, "ex-aviomies", 1, 0, 0, 0},
        {"InOne", {"A", "three-in-one", "tool"}, 2, 9, "kolme-osainen", 1, 0, 0, 0},
        {"Genitive", {"My", "mother-in-law's", "car"}, 2, -1, "anoppi", 1, 0, 0, 1},
        {"WholeWord", {"An", "x-ray", "image"}, 2, -1, "r\xF6ntgenkuva", 1, 0, 0, 0},
        {"PastForm", {"It", "x-rayed", "them"}, 2, -1, "r\xF6ntgenkuva", 1, 0, 1, 0},
        {"Plural", {"The", "x-rays", "came"}, 2, -1, "r\xF6ntgenkuva", 1, 1, 0, 0},
        {"Age", {"A", "5-year-old", "boy"}, 2, 1, "5 vuotias", 1, 0, 0, 0},
        {"Ages", {"The", "10-year-olds", "came"}, 2, 1, "10 vuotiaita", 1, 0, 0, 0},
        {"Seconds", {"A", "30-second", "pause"}, 2, 1, "30 sekuntia", 1, 0, 0, 0},
        {"PerYear", {"Pay", "2-a-year", "now"}, 2, 1, "2 vuosi", 1, 0, 0, 0},
        {"G8", {"The", "G-8", "met"}, 2, 1, "G-8", 1, 0, 0, 0},
    };
    for (const HyphenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishAnalyserEngine t(kDictionary);
        t.Place(c.words, c.index);
        Translate_English_Hyphen_Word(t.e);
        const AnalysedWord o = t.Result();
        if (c.found < 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, c.found);
        }
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, c.slot);
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.plural, c.plural);
        EXPECT_EQ(o.tense, c.tense);
        EXPECT_EQ(o.genitive, c.genitive);
        EXPECT_EQ(o.source_index, 3);
    }
}

// The word and the next word in its plural form a phrase: the phrase, and the next word is
// consumed. The same phrase found unchanged is left to the phrase look-ups.
TEST(EnglishHyphenWords, PhraseWithTheNextWord) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"Long", "t-shirt", "sleeves", "here"}, 2);
    Translate_English_Hyphen_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.Result().slot, "t-paidan hiha");
    EXPECT_EQ(t.e.PluralFlag, 1);
    EXPECT_EQ(t.e.SourceIndex, 5);

    EnglishAnalyserEngine u(kDictionary);
    u.Place({"Long", "t-shirt", "sleeve", "here"}, 2);
    Translate_English_Hyphen_Word(u.e);
    EXPECT_EQ(u.e.WordFound, 0);
    EXPECT_EQ(u.e.TargetIndex, u.start);
    EXPECT_EQ(u.e.SourceIndex, 3);
}

TEST(EnglishHyphenWords, WordsLeftWithoutATranslation) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        const char* token;
    };
    const Row rows[] = {
        // an "ex-" word the dictionary holds is the dictionary's own
        {"ExWordHeldWhole", {"His", "ex-wife", "came"}, "ex-wife"},
        {"EMail", {"An", "e-mail", "came"}, "email"},
        {"EMailed", {"He", "e-mailed", "me"}, "emailed"},
        // a number word has no number value: left to the later rules
        {"NumberWordAge", {"A", "five-year-old", "boy"}, "five-year-old"},
        {"Unknown", {"A", "frob-nob", "boy"}, "frob-nob"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishAnalyserEngine t(kDictionary);
        t.Place(r.words, 2);
        Translate_English_Hyphen_Word(t.e);
        EXPECT_EQ(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, t.start);
        EXPECT_EQ(t.e.SourceWords.get(3), r.token);
    }
}

// A word that ends the sentence has no next word to make a phrase with: it is looked up alone.
TEST(EnglishHyphenWords, LastWordOfTheSentence) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"An", "x-ray"}, 2);
    Translate_English_Hyphen_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.Result().slot, "r\xF6ntgenkuva");
}

} // namespace
} // namespace ombrix::testing
