// The English inflection retries: each ending's cuts and replacement endings, and the classes
// that a hit must have.
#include "analysers_en_fixture.h"
#include "rules/common/analysers_en/analyser_rules.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword> kDictionary = {
    {"apple", {{"omena", 1}}},
    {"be", {{"olla", 3}}},
    {"bee", {{"mehil\xE4inen", 1}}},
    {"child", {{"lapsi", 1}}},
    {"eat",
     {{"sy\xF6"
       "d\xE4",
       3}}},
    {"big", {{"iso", 5}}},
    {"happy", {{"onnellinen", 5}}},
    {"knife", {{"veitsi", 1}}},
    {"large", {{"suuri", 5}}},
    {"long", {{"pitk\xE4", 5}}},
    {"longe", {{"juoksutusliina", 1}}},
    {"make", {{"tehd\xE4", 3}}},
    {"mouse", {{"hiiri", 1}}},
    {"run", {{"juosta", 3}}},
    {"stop", {{"pys\xE4ytt\xE4\xE4", 3}}},
    {"try", {{"yritt\xE4\xE4", 3}}},
    {"woman", {{"nainen", 1}}},
};

/// The Finnish ending lists of the adjectives above, for the degree forms built on them.
void Use_Adjective_Lists(Engine& e) {
    e.ParadigmEndingsShort = "/inen/uuri/";
    e.InflectionParadigms[1] = "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    e.InflectionParadigms[2] = "#uuren#uurien#uuret#uuria#uure#uuri#uurta#uureen#uuriin#";
}

using Retry = void (*)(Engine&);

struct RetryCase {
    const char* name;
    Retry retry;
    std::vector<std::string> words;
    int index;
    int found; // -1: any hit, 0: none
    const char* slot;
    int plural;
    int tense;
    int ing;
};

TEST(EnglishInflectionRetries, FormsWithoutTheirEndings) {
    const RetryCase cases[] = {
        {"TriedIsTry", Look_Up_English_Past_Form, {"He", "tried"}, 2, -1, "yritt\xE4\xE4", 0, 1, 0},
        {"StoppedIsStop", Look_Up_English_Past_Form, {"He", "stopped"}, 2, -1, "pys\xE4ytt\xE4\xE4", 0, 1, 0},
        {"AteIsEat",
         Look_Up_English_Past_Form,
         {"He", "ate"},
         2,
         -1,
         "sy\xF6"
         "d\xE4",
         0,
         1,
         0},
        {"OverateIsEatTooMuch",
         Look_Up_English_Past_Form,
         {"We", "overate"},
         2,
         -1,
         "sy\xF6"
         "d\xE4 liikaa",
         0,
         1,
         0},
        {"WentIsMenna", Look_Up_English_Past_Form, {"They", "went"}, 2, 1, "menn\xE4", 0, 1, 0},
        {"DoneIsTehda", Look_Up_English_Past_Form, {"It", "done"}, 2, 1, "tehd\xE4", 0, 2, 0},
        {"UnknownPast", Look_Up_English_Past_Form, {"He", "frobbed"}, 2, 0, "", 0, 0, 0},
        {"Mice", Look_Up_English_Plural_Form, {"The", "mice"}, 2, -1, "hiiri", 1, 0, 0},
        {"Women", Look_Up_English_Plural_Form, {"The", "women"}, 2, -1, "nainen", 1, 0, 0},
        {"Children", Look_Up_English_Plural_Form, {"The", "children"}, 2, -1, "lapsi", 1, 0, 0},
        {"Knives", Look_Up_English_Plural_Form, {"The", "knives"}, 2, -1, "veitsi", 1, 0, 0},
        {"AfterNumber", Look_Up_English_Plural_Form, {"3", "apples"}, 2, -1, "omena", 1, 0, 0},
        // the plural stands for -men, -ice and -ren words, found or not
        {"UnknownMen", Look_Up_English_Plural_Form, {"The", "frobmen"}, 2, 0, "", 1, 0, 0},
        {"UnknownPlural", Look_Up_English_Plural_Form, {"The", "frobs"}, 2, 0, "", 0, 0, 0},
        // the degree forms of the base's translation
        {"Larger", Look_Up_English_Degree_Form, {"A", "larger"}, 2, -1, "suurempi", 0, 0, 0},
        {"Happiest", Look_Up_English_Degree_Form, {"The", "happiest"}, 2, -1, "onnellisin", 0, 0, 0},
        // a doubled consonant before -er; "longest" is "long", not the noun "longe"
        {"Bigger", Look_Up_English_Degree_Form, {"A", "bigger"}, 2, -1, "isompi", 0, 0, 0},
        {"Longest", Look_Up_English_Degree_Form, {"The", "longest"}, 2, -1, "pisin", 0, 0, 0},
        {"Making", Look_Up_English_Ing_Form, {"He", "making"}, 2, -1, "tehd\xE4", 0, 0, 1},
        {"Running", Look_Up_English_Ing_Form, {"He", "running"}, 2, -1, "juosta", 0, 0, 1},
        // "bee" is a noun: withdrawn before "be" is found
        {"BeingIsBe", Look_Up_English_Ing_Form, {"He", "being"}, 2, -1, "olla", 0, 0, 1},
        {"UnknownIng", Look_Up_English_Ing_Form, {"He", "frobbing"}, 2, 0, "", 0, 0, 0},
    };
    for (const RetryCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishAnalyserEngine t(kDictionary);
        Use_Adjective_Lists(t.e);
        t.Place(c.words, c.index);
        c.retry(t.e);
        const AnalysedWord o = t.Result();
        if (c.found < 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, c.found);
        }
        EXPECT_EQ(o.slots, c.found == 0 ? 0 : 1);
        if (c.found != 0) { EXPECT_EQ(o.slot, c.slot); }
        EXPECT_EQ(o.plural, c.plural);
        EXPECT_EQ(o.tense, c.tense);
        EXPECT_EQ(o.ing, c.ing);
    }
}

// A comparative's stem must be an adjective: a noun "large" is withdrawn.
TEST(EnglishInflectionRetries, ComparativeNeedsAnAdjective) {
    EnglishAnalyserEngine t({{"large", {{"iso osa", 1}}}});
    t.Place({"A", "larger"}, 2);
    Look_Up_English_Degree_Form(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

TEST(EnglishInflectionRetries, IrregularBaseFormReplacesTheToken) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"He", "ate"}, 2);
    Look_Up_English_Past_Form(t.e);
    EXPECT_EQ(t.e.LookupKey, "eat");
    EXPECT_EQ(t.e.SourceWords.get(3), "eat");
    EXPECT_EQ(t.e.VerbSenseHint, 1);
    EXPECT_EQ(t.e.PreferVerbSense, 1);
}

// The over-word is "liikaa", too much; the stem's translation keeps its slot.
TEST(EnglishInflectionRetries, RegressionOverWordIsLiikaa) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"We", "overeat"}, 2);
    Look_Up_English_Past_Form(t.e);
    EXPECT_EQ(t.Result().slot, "sy\xF6"
                               "d\xE4 liikaa");
    EXPECT_EQ(t.Result().slots, 1);
}

TEST(EnglishInflectionRetries, EnglishTargetHasNoFixedVerbs) {
    EnglishAnalyserEngine t({}, "Ombrix_SE", {{"go", {{"go", 3}}}});
    t.Place({"They", "went"}, 2);
    Look_Up_English_Past_Form(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.Result().slot, "go");
}

// The index answers as a search of the list: the first record, a past form before a participle,
// and a list that changed is indexed again.
TEST(EnglishInflectionRetries, IrregularVerbIndexAnswersAsTheList) {
    EnglishAnalyserEngine t({});
    t.e.IrregularVerbs = "*lie#lay,lain%*lay#laid,laid%*sing#sang,sung%*lie#lied,lied%";
    struct Row {
        const char* form;
        int tense;
        const char* base;
    };
    const Row rows[] = {{"lay", 1, "lie"},   {"laid", 1, "lay"}, {"lain", 2, "lie"},
                        {"sung", 2, "sing"}, {"lied", 1, "lie"}, {"sin", 0, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.form);
        std::string base;
        EXPECT_EQ(analysers_en::Find_Irregular_Verb(t.e, r.form, base), r.tense);
        if (r.tense > 0) { EXPECT_EQ(base, r.base); }
    }
    t.e.IrregularVerbs = "*sink#sank,sunk%";
    std::string base;
    EXPECT_EQ(analysers_en::Find_Irregular_Verb(t.e, "sang", base), 0);
    EXPECT_EQ(analysers_en::Find_Irregular_Verb(t.e, "sunk", base), 2);
    EXPECT_EQ(base, "sink");
}

} // namespace
} // namespace ombrix::testing
