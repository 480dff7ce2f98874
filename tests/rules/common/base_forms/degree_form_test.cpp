// Comparatives and superlatives of Finnish adjectives on the shipped ending rules: the stem's
// dictionary form through its genitive (with the consonant gradation), the adjective sense of a
// headword whose first sense is another class, the stems of another word (pidempi, paras), the
// case forms with their preposition, number and genitive mark, and the words left alone.
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

std::vector<FixtureHeadword> DegreeWords() {
    return BaseFormWordsWith({
        {"halpa", {{"cheap", 5}}},
        {"halva", {{"halva", 1}}},
        {"hyv\xE4", {{"good", 5}}},
        {"kallis", {{"expensive", 5}}},
        {"lyhyt", {{"short", 5}}},
        {"nopea", {{"fast", 5}}},
        {"normaali", {{"normal", 5}}},
        {"nuori", {{"youth", 1}, {"young", 5}}},
        {"pitk\xE4", {{"icing", 1}, {"long", 5}}},
        {"suuri", {{"big", 5}}},
        {"tarkka", {{"exact", 5}}},
    });
}

struct DegreeRow {
    const char* key;
    int cut;
    int degree;
    const char* want; // "" for no find
};

TEST(DegreeFormTest, TheAdjectiveOfAComparativeOrSuperlativeStem) {
    const std::vector<DegreeRow> rows = {
        {"isompi", 3, 1, "bigger"},
        {"suurempi", 3, 1, "bigger"},
        {"halvempi", 3, 1, "cheaper"}, // not the sweet "halva" of the genitive "halvan"
        {"lyhyempi", 3, 1, "shorter"},
        {"kalliimpi", 3, 1, "more expensive"},
        {"kauniimpi", 3, 1, "more beautiful"},
        {"tarkempi", 3, 1, "more exact"},
        {"nuorempi", 3, 1, "younger"}, // the adjective sense, not "youth"
        {"pidempi", 3, 1, "longer"},
        {"suurin", 2, 2, "the biggest"},
        {"isoin", 2, 2, "the biggest"},
        {"pienin", 2, 2, "the smallest"},
        {"halvin", 2, 2, "the cheapest"},
        {"nopein", 2, 2, "the fastest"},
        {"kallein", 2, 2, "the most expensive"},
        {"kaunein", 2, 2, "the most beautiful"},
        {"pisin", 2, 2, "the longest"},
        // the genitive of an i-stem adjective is no superlative
        {"normaalin", 2, 2, ""},
        // a noun's stem is no comparative
        {"talompi", 3, 1, ""},
        {"zzzompi", 3, 1, ""},
    };
    for (const DegreeRow& r : rows) {
        SCOPED_TRACE(r.key);
        BaseFormEngine t(DegreeWords(), true);
        t.Place(r.key, {});
        t.e.PendingWord = "in";
        const int slot = t.e.TargetIndex;
        const bool found = Look_Up_Finnish_Degree_Form(t.e, r.cut, r.degree);
        EXPECT_EQ(found, *r.want != '\0');
        EXPECT_EQ(t.e.LookupKey, r.key);
        EXPECT_EQ(t.e.PendingWord, "in");
        if (found) {
            EXPECT_EQ(t.e.TargetIndex, slot + 1);
            EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
            EXPECT_EQ(t.e.WordClass, 5);
            EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), 0);
        } else {
            EXPECT_EQ(t.e.TargetIndex, slot);
            EXPECT_EQ(t.e.WordFound, 0);
        }
    }
}

TEST(DegreeFormTest, ASuperlativeAfterAnOwnerTakesNoThe) {
    BaseFormEngine t(DegreeWords(), true);
    t.Place("suurin", {.source = {"Suomen", "suurin"}, .targets = {"Finland"}});
    t.e.GenitiveMarks.set(1, 1);
    ASSERT_TRUE(Look_Up_Finnish_Degree_Form(t.e, 2, 2));
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "biggest");

    BaseFormEngine u(DegreeWords(), true);
    u.Place("suurin", {.source = {"minun", "suurin"}, .targets = {"my"}});
    ASSERT_TRUE(Look_Up_Finnish_Degree_Form(u.e, 2, 2));
    EXPECT_EQ(u.e.TargetWords.get(u.e.TargetIndex), "biggest");
}

struct CaseRow {
    const char* key;
    BaseFormOutcome want;
};

TEST(DegreeFormTest, CaseFormsOfComparativesAndSuperlatives) {
    const std::vector<CaseRow> rows = {
        {"isomman", {.slot = "bigger", .found = 1, .word_class = 5, .genitive = 1}},
        {"isommat", {.slot = "bigger", .found = 1, .word_class = 5, .plural = 1}},
        {"isommassa", {.slot = "bigger", .found = 1, .word_class = 5, .pending = "in"}},
        {"halvempia", {.slot = "cheaper", .found = 1, .word_class = 5, .plural = 1}},
        {"halvempaa", {.slot = "cheaper", .found = 1, .word_class = 5}},
        {"pienemm\xE4st\xE4", {.slot = "smaller", .found = 1, .word_class = 5, .pending = "from"}},
        {"suurimman", {.slot = "the biggest", .found = 1, .word_class = 5, .genitive = 1}},
        {"suurimmassa", {.slot = "the biggest", .found = 1, .word_class = 5, .pending = "in"}},
        {"kalleimmat", {.slot = "the most expensive", .found = 1, .word_class = 5, .plural = 1}},
        {"kalliimmat", {.slot = "more expensive", .found = 1, .word_class = 5, .plural = 1}},
        {"nopeammin", {.slot = "faster", .found = 1, .word_class = 5}},
        {"isommaksi", {.slot = "bigger", .found = 1, .word_class = 5, .pending = "to be"}},
        // cases of five letters (the cases are of four, five and six)
        {"halvempaan", {.slot = "cheaper", .found = 1, .word_class = 5, .pending = "to"}},
        {"halvempien", {.slot = "cheaper", .found = 1, .word_class = 5, .plural = 1, .genitive = 1}},
        {"paras", {.slot = "the best", .found = 1, .word_class = 5}},
        {"parhaat", {.slot = "the best", .found = 1, .word_class = 5, .plural = 1}},
        {"parhaan", {.slot = "the best", .found = 1, .word_class = 5, .genitive = 1}},
        {"parasta", {.slot = "the best", .found = 1, .word_class = 5}},
        // -inta: a superlative's partitive, never read as a comparative
        {"suurinta", {.slot = "the biggest", .found = 1, .word_class = 5}},
        {"pienint\xE4", {.slot = "the smallest", .found = 1, .word_class = 5}},
        // no adjective behind the stem
        {"talomman", {}},
        {"lampaan", {}},
        // an "m" that begins no case of the word's end
        {"halvemmxyz", {}},
        {"isompiaan", {}},
    };
    for (const CaseRow& r : rows) {
        SCOPED_TRACE(r.key);
        BaseFormEngine t(DegreeWords(), true);
        t.Place(r.key, {});
        const bool found = Analyse_Finnish_Degree_Case_Form(t.e);
        EXPECT_EQ(found, r.want.found == 1);
        ExpectOutcome(t.Result(), r.want, r.key);
    }
}

} // namespace
} // namespace ombrix::testing
