// Hyphenated English words: the opening rules of their analysis.
#include "analysers_en_fixture.h"
#include "rules/common/analysers_en/hyphen_word_rules.h"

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

const std::vector<FixtureHeadword> kPartsDictionary = {
    {"attack", {{"hy\xF6kk\xE4ys", 1}}},
    {"child", {{"lapsi", 1}}},
    {"company", {{"yhti\xF6", 1}}},
    {"heat", {{"l\xE4mmitt\xE4\xE4", 3}}},
    {"house", {{"talo", 1}}},
    {"ice cream", {{"j\xE4\xE4tel\xF6", 1}}},
    {"modern", {{"moderni", 5}}},
    {"odd", {{"outo", 5}}},
    {"open", {{"avoin", 5}, {"avata", 3}}},
    {"united states", {{"Yhdysvallat", 2}}},
    {"war", {{"sota", 1}}},
    {"work", {{"ty\xF6", 1}}},
};

struct PartsCase {
    const char* name;
    std::vector<std::string> words;
    int index;
    int found; // -1: any hit
    const char* slot;
    int word_class; // -1: any class
};

/// Which rules a case runs: the whole analysis, the splits at the first hyphen alone, or the
/// rules after them (as a word reaches them when the earlier rules failed).
enum class From { Entry, FirstHyphenSplits, NumberRules };

void ExpectParts(const PartsCase& c, const std::vector<FixtureHeadword>& dictionary, From from = From::Entry) {
    SCOPED_TRACE(c.name);
    EnglishAnalyserEngine t(dictionary);
    t.Place(c.words, c.index);
    analysers_en::HyphenWord w;
    w.copy = t.e.LookupKey;
    if (from == From::Entry) Translate_English_Hyphen_Word(t.e);
    if (from == From::FirstHyphenSplits) analysers_en::Split_At_First_Hyphen(t.e, w);
    if (from == From::NumberRules) analysers_en::Apply_Hyphen_Part_Rules(t.e, w);
    const AnalysedWord o = t.Result();
    if (c.found < 0) {
        EXPECT_GT(o.found, 0);
    } else {
        EXPECT_EQ(o.found, c.found);
    }
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(o.slot, c.slot);
    if (c.word_class >= 0) {
        EXPECT_EQ(o.word_class, c.word_class);
    }
}

// Prefixes and suffixes written with a hyphen, and the first part put before a noun.
TEST(EnglishHyphenWords, PrefixAndSuffixRules) {
    const PartsCase cases[] = {
        {"Anti", {"An", "anti-war", "song"}, 2, -1, "anti-sota", 1},
        {"Ultra", {"An", "ultra-modern", "house"}, 2, -1, "huippu-moderni", 5},
        {"InterAfterTheRest", {"An", "inter-company", "deal"}, 2, -1, "yhti\xF6 kesken", 1},
        {"ReTakesTheVerbSense", {"They", "re-open", "it"}, 2, -1, "avata uudestaan", 3},
        {"Minded", {"An", "open-minded", "man"}, 2, -1, "avoin-mielinen", 5},
        {"LikeJoinsTheTranslation", {"A", "child-like", "smile"}, 2, -1, "lapsimainen", 5},
        {"PostWithoutALookUp", {"The", "post-war", "years"}, 2, -1, "j\xE4lki-sota", 1},
        {"CounterWithoutALookUp", {"A", "counter-attack", "came"}, 2, -1, "vasta-hy\xF6kk\xE4ys", 1},
        {"UnknownFirstPartAsTyped", {"The", "Xyz-house", "fell"}, 2, -1, "Xyz-talo", 1},
        {"PreBeforeANounIsTyped", {"The", "pre-war", "years"}, 2, -1, "pre-sota", 1},
    };
    for (const PartsCase& c : cases) {
        ExpectParts(c, kPartsDictionary);
        EnglishAnalyserEngine t(kPartsDictionary);
        t.Place(c.words, c.index);
        Translate_English_Hyphen_Word(t.e);
        EXPECT_EQ(t.e.PreferNominalSense, 0) << c.name;
        EXPECT_EQ(t.e.PreferVerbSense, 0) << c.name;
    }
}

// The prefix table, when the first part before a noun did not complete the word.
TEST(EnglishHyphenWords, PrefixTable) {
    const PartsCase cases[] = {
        {"PreIsEsi", {"We", "pre-heat", "it"}, 2, -1, "esi-l\xE4mmitt\xE4\xE4", 3},
        {"EuInCapitals", {"An", "eu-house", "law"}, 2, -1, "EU-talo", 1},
        {"EyIsEu", {"An", "ey-house", "law"}, 2, -1, "eu-talo", 1},
    };
    for (const PartsCase& c : cases)
        ExpectParts(c, kPartsDictionary, From::FirstHyphenSplits);
}

// Numbers, storeys, phrases with a blank, the walk over found parts, leading numbers and rests
// after a typed first part, as a word reaches them when the splits at its first hyphen failed.
TEST(EnglishHyphenWords, NumbersAndRests) {
    const PartsCase cases[] = {
        {"NumberRange", {"In", "10-20", "days"}, 2, 1, "10-20", 1},
        {"Storey", {"The", "5th-floor", "flat"}, 2, 1, "5 kerros", 1},
        {"StoreyKeepsOtherOrdinalEndings", {"The", "1st-floor", "flat"}, 2, 1, "1st kerros", 1},
        {"PhraseWithABlank", {"An", "ice-cream", "cone"}, 2, -1, "j\xE4\xE4tel\xF6", 1},
        {"Bits", {"A", "32-bit", "machine"}, 2, 1, "32-bit", 2},
        {"NumberAndAnAdjective", {"The", "100-odd", "men"}, 2, -1, "100-outo", 5},
        {"DigitsAtBothEndsFirstInTheSentence", {"0-1", "was", "it"}, 1, 1, "0-1", 5},
        {"NumericRestAfterATypedFirstPart", {"A", "b-52", "flew"}, 2, -1, "b-52", 2},
        {"RestAfterALeadingHyphen", {"The", "-heat", "came"}, 2, -1, "-l\xE4mmitt\xE4\xE4", 3},
        {"AllPartsFound", {"A", "us-house", "deal"}, 2, 1, "US-talo", 1},
    };
    for (const PartsCase& c : cases)
        ExpectParts(c, kPartsDictionary, From::NumberRules);

    // The walk over found parts leaves its result in `CurrentEntry`.
    EnglishAnalyserEngine t(kPartsDictionary);
    t.Place({"A", "us-house", "deal"}, 2);
    analysers_en::HyphenWord w{t.e.LookupKey};
    analysers_en::Apply_Hyphen_Part_Rules(t.e, w);
    EXPECT_EQ(t.e.CurrentEntry, "1");
}

// A word that begins with "-" through the whole analysis: the empty first part leaves no slot.
TEST(EnglishHyphenWords, LeadingHyphenLeavesNoEmptySlot) {
    for (const char* word : {"-heat", "-house"}) {
        SCOPED_TRACE(word);
        EnglishAnalyserEngine t(kPartsDictionary);
        t.Place({"The", word, "came"}, 2);
        Translate_English_Hyphen_Word(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, t.start + 1);
        EXPECT_EQ(Left(t.Result().slot, 1), "-");
    }
}

// The last walk translates each part or copies it as typed, and uses the source word up.
TEST(EnglishHyphenWords, LastWalkAlwaysWrites) {
    const PartsCase cases[] = {
        {"NoPartFound", {"An", "Abc-def", "came"}, 2, 1, "Abc-def", -1},
        {"NumberWordAge", {"A", "five-year-old", "boy"}, 2, 1, "five-year-old", -1},
        {"UsIsTheUnitedStates", {"An", "us-abc", "deal"}, 2, 1, "Yhdysvallat-abc", 2},
        {"DoubledHyphenStays", {"An", "abc--def", "deal"}, 2, 1, "abc--def", -1},
        {"TrailingHyphen", {"An", "abc-def-", "deal"}, 2, 1, "abc-def", -1},
    };
    for (const PartsCase& c : cases) {
        ExpectParts(c, kPartsDictionary);
        EnglishAnalyserEngine t(kPartsDictionary);
        t.Place(c.words, c.index);
        Translate_English_Hyphen_Word(t.e);
        EXPECT_LE(Len(t.e.SourceWords.get(3)), 1) << c.name << ": the source word is used up";
        // Every part's own slot after the word's is emptied.
        EXPECT_EQ(t.e.TargetWords.get(4), "") << c.name;
    }
}

// A known first part with a rest that nothing finds gives the word up; the later rules do not
// run for it.
TEST(EnglishHyphenWords, KnownFirstPartWithUnknownRestIsGivenUp) {
    EnglishAnalyserEngine t(kPartsDictionary);
    t.Place({"A", "work-xyzzy", "came"}, 2);
    Translate_English_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
    EXPECT_EQ(t.e.SourceWords.get(3), "work-xyzzy");
}

// Source words that a rule rewrites: an abbreviation in capitals joins the previous word, a
// number before an unknown rest leaves the rest.
TEST(EnglishHyphenWords, RulesThatRewriteTheSource) {
    EnglishAnalyserEngine t(kPartsDictionary);
    t.Place({"The", "US-led", "group"}, 2);
    Translate_English_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetWords.get(1), "The US");
    EXPECT_EQ(t.e.SourceWords.get(3), "led");
    EXPECT_EQ(t.e.LookupKey, "led");

    EnglishAnalyserEngine n(kPartsDictionary);
    n.Place({"It", "3-0", "won"}, 2);
    Translate_English_Hyphen_Word(n.e);
    EXPECT_EQ(n.e.WordFound, 0);
    EXPECT_EQ(n.e.TargetIndex, n.start);
    EXPECT_EQ(n.e.SourceWords.get(3), "0");
    EXPECT_EQ(n.e.TargetWords.get(3), "3") << "the number's text stays beyond the index";
}

} // namespace
} // namespace ombrix::testing
