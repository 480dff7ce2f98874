// The English affix analysis: plurals, possessives, past forms, derivations and prefixes, and
// the Finnish forms built from the stem's translation.
#include "analysers_en_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Mostly base forms, so a hit on "books" or "wolves" has to come through an affix rule.
// "organization" is held only with a z and "crowded" whole, while "go" is absent on purpose of the
// "went" cases. The literal for "eat" is split because a hex escape takes every hex digit after
// it, and the "d" would be read as part of the character.
const std::vector<FixtureHeadword> kDictionary = {
    {"book", {{"kirja", 1}}},
    {"boy", {{"poika", 1}}},
    {"care", {{"huoli", 1}}},
    {"child", {{"lapsi", 1}}},
    {"crowded", {{"t\xE4ynn\xE4", 5}}},
    {"eat",
     {{"sy\xF6"
       "d\xE4",
       3}}},
    {"elect", {{"valita", 3}}},
    {"hand", {{"k\xE4si", 1}}},
    {"happy", {{"onnellinen", 5}}},
    {"honest", {{"rehellinen", 5}}},
    {"organization", {{"j\xE4rjest\xF6", 1}}},
    {"play", {{"leikki\xE4", 3}}},
    {"tree", {{"puu", 1}}},
    {"without", {{"ilman", 9}}},
    {"wolf", {{"susi", 1}}},
    {"woman", {{"nainen", 1}}},
    {"year", {{"vuosi", 1}}},
};

// One word in its sentence and the state expected after its analysis. `index` counts words from 1.
// `word_class` is what the analyser leaves, which can differ from the stem's own class: "boys'"
// ends as 71 though "boy" is 1, and "careless" as 9, the class of "without".
struct AffixCase {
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

// The word before can decide the result: "2010" becomes "ennen 2010" after "by" but is copied
// after "in". A translation of several words, such as "ilman huoli", still fills a single slot.
TEST(EnglishAffixes, WordsThroughTheirAffixes) {
    const AffixCase cases[] = {
        {"Plural", {"The", "books"}, 2, -1, "kirja", 1, 1, 0, 0},
        {"PluralInVes", {"The", "wolves"}, 2, -1, "susi", 1, 1, 0, 0},
        {"PastInEd", {"They", "played"}, 2, -1, "leikki\xE4", 3, 0, 1, 0},
        {"WithoutInOneSlot", {"He", "careless"}, 2, -1, "ilman huoli", 9, 0, 0, 0},
        {"PluralPossessive", {"The", "women's"}, 2, -1, "nainen", 1, 1, 0, 1},
        {"PluralPossessiveApostropheLast", {"The", "boys'"}, 2, -1, "poika", 71, 1, 0, 1},
        {"OverAsYli", {"It", "overcrowded"}, 2, -1, "yli-t\xE4ynn\xE4", 5, 0, 0, 0},
        {"LikeAfterBackVowels", {"It", "childlike"}, 2, -1, "lapsimainen", 5, 0, 0, 0},
        {"LikeAfterFrontVowels", {"It", "handlike"}, 2, -1, "k\xE4sim\xE4inen", 5, 0, 0, 0},
        {"ByYear", {"by", "2010"}, 2, 9, "ennen 2010", 2, 0, 0, 0},
        {"NumberCopied", {"in", "2010"}, 2, 9, "2010", 2, 0, 0, 0},
        {"FulMeasure", {"a", "handful"}, 2, -1, "k\xE4si t\xE4ynn\xE4", 5, 0, 0, 0},
        {"UnAsEi", {"He", "unhappy"}, 2, -1, "ei-onnellinen", 5, 0, 0, 0},
        {"DisAsEpa", {"He", "dishonest"}, 2, -1, "ep\xE4rehellinen", 5, 0, 0, 0},
        {"SationAsZation", {"An", "organisation"}, 2, -1, "j\xE4rjest\xF6", 1, 0, 0, 0},
        {"OverAteToo",
         {"We", "overate"},
         2,
         -1,
         "sy\xF6"
         "d\xE4 liikaa",
         3,
         0,
         1,
         0},
        {"WentWithoutLookUp", {"They", "went"}, 2, 1, "menn\xE4", 3, 0, 1, 0},
        {"StreetName", {"at", "Abbey", "road"}, 2, 1, "Abbey tie", 2, 0, 0, 0},
    };
    for (const AffixCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, since an analysis can rewrite the source tokens, the key and
        // the indexes.
        EnglishAnalyserEngine t(kDictionary);
        t.Place(c.words, c.index);
        Analyse_English_Affixes(t.e);
        const AnalysedWord o = t.Result();
        if (c.found < 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, c.found);
        }
        // `Result` reads the slot at `TargetIndex`, so without this check a word that wrote
        // nothing would be compared through a slot that `Place` had filled.
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, c.slot);
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.plural, c.plural);
        EXPECT_EQ(o.tense, c.tense);
        EXPECT_EQ(o.genitive, c.genitive);
    }
}

// "in" is no headword here, so the hit and class 90 do not depend on the dictionary.
TEST(EnglishAffixes, PrepositionIsKeptAsItIs) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"He", "in"}, 2);
    Analyse_English_Affixes(t.e);
    const AnalysedWord o = t.Result();
    EXPECT_EQ(o.found, 1);
    EXPECT_EQ(o.slot, "in");
    EXPECT_EQ(o.word_class, 90);
}

TEST(EnglishAffixes, WentIsGoAndTheSourceTokenToo) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"They", "went", "home"}, 2);
    Analyse_English_Affixes(t.e);
    EXPECT_EQ(t.e.CurrentEntryKey, "go");
    // Words stand at odd source positions, word n at 2n - 1, so token 3 is "went", now replaced by
    // its base form.
    EXPECT_EQ(t.e.SourceWords.get(3), "go");
    EXPECT_EQ(t.e.LookupKey, "go");
}

TEST(EnglishAffixes, StreetNameConsumesTheStreetWord) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"at", "Abbey", "road", "now"}, 2);
    Analyse_English_Affixes(t.e);
    // "Abbey" is token 3 and "road" token 5; the index stops on the consumed word, which leaves
    // "now" at 7 as the next one.
    EXPECT_EQ(t.e.SourceIndex, 5);
    // "Road" with a capital is part of the name, not a street word
    EnglishAnalyserEngine u(kDictionary);
    u.Place({"at", "Abbey", "Road"}, 2);
    Analyse_English_Affixes(u.e);
    EXPECT_EQ(u.e.WordFound, 0);
    EXPECT_EQ(u.e.SourceIndex, 3);
}

// A number before a hyphen goes into a slot of its own, then the rest of the word is looked up.
TEST(EnglishAffixes, NumberLedWordSpreadsOverThreeSlots) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"A", "25-year"}, 2, "09");
    Analyse_English_Affixes(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    // The start is 2 here, so the number, the blank and the noun take slots 3, 4 and 5.
    EXPECT_EQ(t.e.TargetIndex, t.start + 3);
    EXPECT_EQ(t.e.TargetWords.get(t.start + 1), "25");
    EXPECT_EQ(t.e.TargetWords.get(t.start + 2), " ");
    EXPECT_EQ(t.e.TargetWords.get(t.start + 3), "vuosi");
    // Class codes are two digits each: the "09" given to `Place` stays in front and just one code
    // is added, although three slots were written.
    EXPECT_EQ(t.e.ClassCodes, "0901");
    EXPECT_EQ(t.e.SourceWords.get(3), "year");
}

// "re-" writes "uudestaan" and a blank, then the later rules work on the rest of the word; a
// rest that no rule translates leaves those slots behind.
TEST(EnglishAffixes, ReHyphenWritesUudestaanFirst) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"They", "re-elect"}, 2, "29");
    Analyse_English_Affixes(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.start + 1), "uudestaan");
    EXPECT_EQ(t.e.TargetWords.get(t.start + 2), " ");
    EXPECT_EQ(t.e.ClassCodes, "2999");
    EXPECT_EQ(t.e.SourceWords.get(3), "elect");
    // "elect" is a headword, yet the analysis ends without a hit. A zero here therefore does not
    // mean that the target slots are untouched, and the key still holds the whole word while the
    // source token holds the rest.
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.LookupKey, "re-elect");
}

TEST(EnglishAffixes, UnknownWordLeavesTheKeyAsItWas) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"A", "frobnicator"}, 2);
    Analyse_English_Affixes(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    // Unlike the "re-" case, a word that no rule matches must give back its slot.
    EXPECT_EQ(t.e.TargetIndex, t.start);
    EXPECT_EQ(t.e.LookupKey, "frobnicator");
}

// For an English target the negated word gets "non-", never whatever the work text held.
TEST(EnglishAffixes, RegressionNonForAnEnglishTarget) {
    const std::vector<FixtureHeadword> finnish = {{"smoker", {{"tobacco user", 1}}}};
    for (const char* word : {"non-smoker", "nonsmoker"}) {
        SCOPED_TRACE(word);
        // In this mode the headwords come from the third argument, and the English dictionary
        // stays empty.
        EnglishAnalyserEngine t({}, "Ombrix_SE", finnish);
        // Leftover work text, planted so that a rule that used it as the prefix would show
        // "mainen" in the slot.
        t.e.ExtraText = "mainen";
        t.Place({"A", word}, 2);
        Analyse_English_Affixes(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.Result().slot, "non-tobacco user");
    }
}

} // namespace
} // namespace ombrix::testing
