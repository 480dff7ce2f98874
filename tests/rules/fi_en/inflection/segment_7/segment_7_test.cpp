// The seventh inflection segment called directly on tiny dictionaries: the ending, its
// neighbours and codes in; the slot, the state and the key out. The compound splitter is kept
// out (the word counts as re-analysed) so that a word no rule takes stays unfound.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

void Seventh(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_7(e);
}

void ExpectSegment7(const std::vector<InflectionRow>& rows, const std::vector<FixtureHeadword>& words) {
    ExpectRows(rows, words, Seventh);
}

// Participle genitives in -van, genitives, -kin, possessives and person endings.
TEST(InflectionSegment7Test, FirstBlockGenitivesCliticsAndPersons) {
    const std::vector<FixtureHeadword> words = {
        {"juoda", {{"drink", 3}}},     {"tulkia", {{"interpret", 3}}},
        {"kirja", {{"book", 1}}},      {"kirjoittava", {{"writing", 5}}}, {"lukea", {{"read", 3}}},
        {"nopea", {{"fast", 5}}},      {"ostaa", {{"buy", 3}}},           {"talo", {{"house", 1}}},
        {"vahva", {{"strong", 5}}},
    };
    ExpectSegment7(
        {
            {"-van participle genitive: marked",
             "kirjoittavan",
             {},
             {.slot = "writing", .found = 1, .word_class = 5, .genitive = 1}},
            {"vahvan is no participle: the genitive rule takes it",
             "vahvan",
             {},
             {.slot = "strong", .found = 1, .word_class = 5, .genitive = 1}},
            {"-n genitive of a noun", "talon", {}, {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
            {"-kin on an adjective: also",
             "nopeakin",
             {},
             {.slot = "fast", .found = 1, .word_class = 5, .pending = "also"}},
            {"-kin read as a verb in -ia: i",
             "tulkin",
             {},
             {.slot = "interpret", .found = 1, .word_class = 3, .pending = "i"}},
            {"person ending -t: you",
             "juot",
             {.source = {"sin\xE4", "juot"}},
             {.slot = "drink", .found = 1, .word_class = 3, .pending = "you"}},
            {"a two-letter key in -t is no person ending", "ut", {}, {}},
        },
        words);
}

// Whole words and single endings of the second block.
TEST(InflectionSegment7Test, SecondBlockWholeWordsAndSurnames) {
    const std::vector<FixtureHeadword> words = {{"talo", {{"house", 1}}}};
    ExpectSegment7(
        {
            {"joudutaan: will be forced",
             "joudutaan",
             {},
             {.slot = "force", .found = 1, .word_class = 3, .pending = "will be", .tense = 2}},
            {"olleesta: be in the perfect",
             "olleesta",
             {},
             {.slot = "be", .found = 1, .word_class = 3, .tense = 2}},
            {"palkkaa after a genitive: salary",
             "palkkaa",
             {.source = {"h\xE4nen", "palkkaa"}, .previous_genitive = 1},
             {.slot = "salary", .found = 1, .word_class = 1}},
            {"a surname in -nen after a first name is copied",
             "Virtanen",
             {.source = {"Matti", "Virtanen"}},
             {.slot = "virtanen", .found = 1, .word_class = 2}},
        },
        words);
}

// The second infinitive with a possessive: "when he was reading", by the current possessive.
TEST(InflectionSegment7Test, SecondInfinitiveTakesThePossessive) {
    const struct {
        const char* possessive;
        const char* slot;
    } rows[] = {
        {"his", "when he was reading"},
        {"her", "when she was reading"},
        {"their", "when they were reading"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.possessive);
        InflectionEngine t({{"lukea", {{"read", 3}}}});
        t.Place("lukiessaan", {});
        t.e.Possessive = r.possessive;
        Seventh(t.e);
        EXPECT_EQ(t.e.WordFound > 0, true);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.WordClass, 81);
    }
}

// Third-person plurals in -vat: three verbs end the word found or not.
TEST(InflectionSegment7Test, FourthBlockPluralVerbsEndEvenWithoutAHit) {
    const std::vector<FixtureHeadword> words = {{"vied\xE4", {{"take", 3}}}};
    ExpectSegment7(
        {
            {"veisiv\xE4t: would take",
             "veisiv\xE4t",
             {.source = {"he", "veisiv\xE4t"}},
             {.slot = "take", .found = 1, .word_class = 3, .pending = "would"}},
            {"pitenev\xE4t ends unfound", "pitenev\xE4t", {.source = {"p\xE4iv\xE4t", "pitenev\xE4t"}}, {}},
            {"ehtiv\xE4t ends unfound", "ehtiv\xE4t", {.source = {"he", "ehtiv\xE4t"}}, {}},
        },
        words);
}

TEST(InflectionSegment7Test, PluralVerbsGoOnToTheLastSegment) {
    // At the first word there is no plural context: the word reaches the last segment, which
    // hands it to the compound splitter (a short word is copied as a name).
    InflectionEngine t(std::vector<FixtureHeadword>{});
    t.Place("pitenev\xE4t", {});
    t.e.InitialAnalysisWord = t.e.LookupKey;
    Analyse_Finnish_Inflection_7(t.e);
    EXPECT_EQ(t.e.WordFound > 0, true);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "pitenev\xE4t");
    EXPECT_EQ(t.e.WordClass, 2);
}

TEST(InflectionSegment7Test, ResidentsOfAPlace) {
    const std::vector<FixtureHeadword> words = {{"kotka", {{"eagle", 1}}}, {"turku", {{"Turku", 2}}}};
    ExpectSegment7(
        {
            {"kotkalaisia: the bird becomes the town",
             "kotkalaisia",
             {.source = {"tapasin", "kotkalaisia"}},
             {.slot = "Kotka resident", .found = 1, .word_class = 1, .plural = 1}},
        },
        words);
}

// The last segment receives the entry key, whatever the rules shortened on the way.
TEST(InflectionSegment7Test, TheLastSegmentGetsTheEntryKey) {
    const char* keys[] = {"taloissakinpa", "juoksevatkin", "sanottiinkaan", "kuukausikin"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        InflectionEngine t(std::vector<FixtureHeadword>{});
        t.Place(key, {.source = {"he", key}});
        t.e.CompoundReanalysis = true;
        t.e.InitialAnalysisWord = "unchanged";
        Analyse_Finnish_Inflection_7(t.e);
        EXPECT_EQ(t.e.WordFound, 0);
        // The last rule puts the first segment's word back for good.
        EXPECT_EQ(t.e.LookupKey, "unchanged");
    }
}

// "03" counts only where a class code begins: "1030" holds the text but no verb code.
TEST(InflectionSegment7Test, VerbCodeCountsAtCodeBoundariesOnly) {
    const std::vector<FixtureHeadword> words = {{"lentaa", {{"fly", 3}}}};
    ExpectSegment7(
        {
            {"no verb code yet: a first person",
             "lenan",
             {.source = {"x", "y", "lenan"}, .codes = "1030"},
             {.slot = "fly", .found = 1, .word_class = 3, .pending = "i"}},
            {"after a verb code the first-person rows of the last block take it",
             "lenan",
             {.source = {"x", "y", "lenan"}, .codes = "0301"},
             {.slot = "fly", .found = 1, .word_class = 3, .pending = "I"}},
        },
        words);
}

} // namespace
} // namespace ombrix::testing
