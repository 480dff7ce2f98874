// Vowel harmony of a derived suffix: -mainen after the Finnish word's back or front vowels, the
// inflection table left as it was.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tails cover the whole four-letter ending, so the fill decides by slot 4 alone.
const std::vector<ListEntry> kNouns = {
    {"koti", "#kodin#kotien#kodit#koteja#kodi#kodei#kotia#kotiin#koteihin#"},
    {"kyl\xE4", "#kyl\xE4n#kylien#kyl\xE4t#kyli\xE4#kyl\xE4#kyli#kyl\xE4\xE4#kyl\xE4\xE4n#kyliin#"},
    // a front-vowel tail on a word whose last part has back vowels (a compound)
    {"tala", "#talan#talojen#talat#tal\xE4#tala#taloi#talaa#talaan#taloihin#"},
    // equal plural endings: the word's own vowels decide
    {"sama", "#saman#samojen#samat#samat#sama#samoi#samaa#samaan#samoihin#"},
    {"essi", "#essin#essien#essit#essej\xE4#essi#essei#essi\xE4#essiin#esseihin#"},
};

struct HarmonyCase {
    const char* what;
    std::string word;
    std::string suffix;
    std::string result;
};

void Expect_Harmony(std::initializer_list<HarmonyCase> cases) {
    for (const HarmonyCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        // the table of the word filled before: it must neither decide nor change
        t.Fill("kyl\xE4");
        const std::string before = t.Slots();
        Put_Words(t.e, {c.word}, {"x"});
        int index = 1;
        int nominal = kNominalParts;
        std::string suffix = c.suffix;
        Fix_Inflection_Vowel_Harmony(t.e, index, suffix, nominal);
        EXPECT_EQ(suffix, c.result);
        EXPECT_EQ(t.Slots(), before);
    }
}

TEST(SuffixHarmony, TheWordsTableDecides) {
    Expect_Harmony({
        {"back", "koti", "mainen", "mainen"},
        {"front", "kyl\xE4", "mainen", "m\xE4inen"},
        {"front suffix after back", "koti", "m\xE4inen", "mainen"},
        // a compound whose last part has back vowels
        {"compound", "kyl\xE4tala", "mainen", "mainen"},
        {"kongressi", "KONGRESSI", "mainen", "mainen"},
    });
}

// A word with only front or neutral vowels shares its ending's tails with back-vowel words
// (Helsinki with pankki), and the table's back mark gave it back vowels.
TEST(SuffixHarmony, WordWithoutBackVowelsTakesFrontVowels) {
    const struct {
        const char* word;
        const char* suffix;
        const char* result;
    } rows[] = {
        {"Helsinki", "mainen", "m\xE4inen"},
        {"Helsinki", "ssa", "ss\xE4"},
        {"pankki", "ssa", "ssa"},
        {"HELSINKI", "lla", "ll\xE4"},
        {"TALO", "lla", "lla"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        GeneratedFormsEngine t;
        std::string word = r.word, suffix = r.suffix;
        Harmonise_Suffix_With_Word(t.e, word, suffix, kNominalParts);
        EXPECT_EQ(suffix, r.result);
    }
}

TEST(SuffixHarmony, WordsInLinenAndNenDecideByTheirOwnLetters) {
    Expect_Harmony({
        // decided without a table: the previous word's front table is neither read nor marked
        {"-linen, back", "koulinen", "mainen", "mainen"},
        {"-linen, front", "k\xE4silinen", "mainen", "m\xE4inen"},
        {"-nen, back", "kotoinen", "mainen", "mainen"},
        {"-nen, front", "p\xE4iv\xE4nen", "mainen", "m\xE4inen"},
        // only e and i before -nen: the word's own table decides (koti's back vowels)
        {"-nen undecided", "kotinen", "mainen", "mainen"},
    });
}

TEST(SuffixHarmony, DecidedWordNeverChangesAnotherWordsTable) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    t.Fill("koti");
    const std::string before = t.Slots();
    const int cut = t.e.InflectionCut;
    Put_Words(t.e, {"k\xE4silinen"}, {"x"});
    int index = 1;
    int nominal = kNominalParts;
    std::string suffix = "mainen";
    Fix_Inflection_Vowel_Harmony(t.e, index, suffix, nominal);
    EXPECT_EQ(suffix, "m\xE4inen");
    EXPECT_EQ(t.Slots(), before);
    EXPECT_EQ(t.e.InflectionCut, cut);
}

TEST(SuffixHarmony, DecidedWordIgnoresThePreviousWordsTable) {
    // before the word: no table at all, and a table with equal plural endings; the word's letters
    // before -linen are front, its first letter back
    for (const std::string previous : {"", "sama"}) {
        SCOPED_TRACE(previous);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        if (!previous.empty()) t.Fill(previous);
        Put_Words(t.e, {"asy\xF6linen"}, {"x"});
        int index = 1;
        int nominal = kNominalParts;
        std::string suffix = "mainen";
        Fix_Inflection_Vowel_Harmony(t.e, index, suffix, nominal);
        EXPECT_EQ(suffix, "m\xE4inen");
    }
}

} // namespace
} // namespace ombrix::testing
