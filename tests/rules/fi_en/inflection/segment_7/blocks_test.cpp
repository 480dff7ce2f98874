// Rows of the second to fourth blocks of the seventh inflection segment, one table per block, on
// a fixture dictionary; the compound splitter is kept out so an unfound word stays unfound.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Place must come first, because the starting word is copied from the lookup key. The copy is
// taken before the rules run, and they may shorten the key: "ostahan" goes in and "osta" is left.
// The segment returns nothing, so the tests judge it by the state of the engine.
void Seventh(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_7(e);
}

// "lasta" is a noun here, class 1, although it ends like a verb such as "juosta". The -ten row
// relies on this: "lasten" must come out as a noun with the genitive mark.
const std::vector<FixtureHeadword>& Words() {
    static const std::vector<FixtureHeadword> words = {
        {"halpa", {{"cheap", 5}}},     {"hyv\xE4", {{"good", 5}}},     {"juosta", {{"run", 3}}},
        {"kaunis", {{"beautiful", 5}}}, {"kirja", {{"book", 1}}},      {"lasta", {{"splinter", 1}}}, {"lukea", {{"read", 3}}},
        {"maksaa", {{"pay", 3}}},      {"ostaa", {{"buy", 3}}},        {"puhua", {{"speak", 3}}},
        {"sanoa", {{"say", 3}}},       {"talo", {{"house", 1}}},       {"tehd\xE4", {{"do", 3}}},
        {"tulla", {{"come", 3}}},      {"vied\xE4", {{"take", 3}}},
    };
    return words;
}

TEST(InflectionSegment7BlocksTest, SecondBlockComparativesAndCliticStrips) {
    // A clitic that is cut stays cut: the key is expected back as "osta", and it is this shortened
    // form that the rule for a verb after "ei" completes.
    ExpectRows(
        {
            {"-mpaa: more", "halvempaa", {}, {}},
            {"-han stripped for the rules after it: the -ei verb",
             "ostahan",
             {.source = {"h\xE4n", "ei", "ostahan"}},
             {.slot = "buy", .found = 1, .word_class = 3, .key = "osta"}},
        },
        Words(), Seventh);
}

// -vat after "kaikki" marks a plural subject even when nothing is found.
TEST(InflectionSegment7BlocksTest, PluralSubjectStaysWithoutAHit) {
    InflectionEngine t(Words());
    // "xyzvat" matches no headword, so the plural mark can come only from the ending together with
    // "kaikki" before it.
    t.Place("xyzvat", {.source = {"kaikki", "xyzvat"}, .codes = "09"});
    Seventh(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.AgreementPlural, 1);
}

TEST(InflectionSegment7BlocksTest, ThirdBlockPassivesAndKin) {
    // Cutting -kin leaves "kirjaa", which is found as a plural, and the clitic comes back as the
    // pending "also". "tehtiin" keeps its key and takes "was" with tense 2.
    ExpectRows(
        {
            {"-tiin: was and the verb",
             "tehtiin",
             {.source = {"siit\xE4", "tehtiin"}},
             {.slot = "do", .found = 1, .word_class = 3, .pending = "was", .tense = 2}},
            {"-kin on a partitive found without it: also, plural",
             "kirjaakin",
             {.source = {"n\xE4in", "kirjaakin"}},
             {.slot = "book", .found = 1, .word_class = 1, .pending = "also", .plural = 1,
              .key = "kirjaa"}},
        },
        Words(), Seventh);
}

TEST(InflectionSegment7BlocksTest, FourthBlockPersonsAndImperatives) {
    ExpectRows(
        {
            {"-isin: I would", "ostaisin", {.source = {"min\xE4", "ostaisin"}},
             {.slot = "buy", .found = 1, .word_class = 3, .pending = "I would "}},
            {"-isinkin: I would also", "ostaisinkin", {.source = {"min\xE4", "ostaisinkin"}},
             {.slot = "buy", .found = 1, .word_class = 3, .pending = "I would also", .key = "ostaisin"}},
            {"a noun found for -ten stays until the first-person rows mark it",
             "lasten",
             {.source = {"x", "lasten"}},
             {.slot = "splinter", .found = 1, .word_class = 1, .genitive = 1}},
            {"-tta: without", "talotta", {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "without"}},
            {"-koon: should", "puhukoon", {.source = {"h\xE4n", "puhukoon"}},
             {.slot = "should speak", .found = 1, .word_class = 9}},
            {"-vatkin found as a plural verb: also", "puhuvatkin",
             {.source = {"he", "puhuvatkin"}},
             {.slot = "speak", .found = 1, .word_class = 3, .pending = " also", .key = "puhuvat"}},
        },
        Words(), Seventh);
}

} // namespace
} // namespace ombrix::testing
