// The comparative and superlative of a Finnish adjective, built on its genitive stem.
#include "forms_fixture.h"
#include "rules/en_fi/forms/inflection_table.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Ending entries of the kinds of adjective the stem rules tell apart.
const std::vector<ListEntry> kLists = {
    {"inen", "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#"},
    {"anha", "#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#"},
    {"ieni", "#ienen#ienien#ienet#ieni\xE4#iene#ieni#ient\xE4#ieneen#ieniin#"},
    {"uusi", "#uuden#uusien#uudet#uusia#uude#uusi#uutta#uuteen#uusiin#"},
    {"unis", "#uniin#uniiden#uniit#uniita#unii#unii#unista#uniiseen#uniisiin#"},
    {"opea", "#opean#opeiden#opeat#opeita#opea#opei#opeaa#opeaan#opeisiin#"},
    {"lppo", "#lpon#lppojen#lpot#lppoja#lpo#lpoi#lppoa#lppoon#lppoihin#"},
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
};

struct Degree {
    const char* word;
    int word_class;
    const char* comparative;
    const char* superlative;
};

// "bigger" and "biggest" came out as the base form (iso): an English -er or -est form takes the
// Finnish comparative and superlative of its base's translation.
TEST(DegreeForms, ComparativeAndSuperlativeOnTheGenitiveStem) {
    const Degree rows[] = {
        // a word of two syllables in -a turns it into e; the superlative drops it
        {"vanha", 5, "vanhempi", "vanhin"},
        // a word in -i keeps its strong grade in the superlative
        {"pieni", 5, "pienempi", "pienin"},
        {"uusi", 5, "uudempi", "uusin"},
        {"iloinen", 5, "iloisempi", "iloisin"},
        // a stem in -ii: kaunein
        {"kaunis", 5, "kauniimpi", "kaunein"},
        // a longer word and a vowel pair keep their a
        {"nopea", 5, "nopeampi", "nopein"},
        // a stem in o keeps it before -in
        {"helppo", 5, "helpompi", "helpoin"},
        // the words with forms of their own, whatever their class
        {"hyv\xE4", 5, "parempi", "paras"},
        {"pitk\xE4", 5, "pidempi", "pisin"},
        {"l\xE4hell\xE4", 9, "l\xE4hempi", "l\xE4hin"},
        {"l\xE4mmin", 5, "l\xE4mpim\xE4mpi", "l\xE4mpimin"},
        // a word in a consonant whose genitive the lists do not give (here the word and "in")
        // comes back as it is, not as "avoinimpi"
        {"avoin", 5, "avoin", "avoin"},
        // a noun, and a phrase of several words, come back as they are
        {"talo", 1, "talo", "talo"},
        {"hyvin vanha", 5, "hyvin vanha", "hyvin vanha"},
    };
    for (const Degree& r : rows) {
        SCOPED_TRACE(r.word);
        FormsEngine t;
        t.Use_Nominal_Lists(kLists);
        EXPECT_EQ(Finnish_Comparative(t.e, r.word, r.word_class), r.comparative);
        EXPECT_EQ(Finnish_Superlative(t.e, r.word, r.word_class), r.superlative);
    }
}

// "the oldest church" as an object gave "vanhin kirkon": an adjective in a consonant took no
// case, and the lists give an -in word the stems of puhelin (puhelimen). A superlative the degree
// forms built takes the stems -imma-/-impa- in the word's vowel harmony; another -in word keeps
// the lists' table.
TEST(DegreeForms, BuiltSuperlativeInflectsOnItsOwnStems) {
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    ASSERT_EQ(Finnish_Superlative(t.e, "vanha", 5), "vanhin");
    ASSERT_EQ(Finnish_Superlative(t.e, "pieni", 5), "pienin");
    const struct {
        const char* word;
        int slot;
        const char* form;
    } rows[] = {
        {"vanhin", 1, "vanhimman"},   {"vanhin", 4, "vanhimpia"},  {"vanhin", 5, "vanhimma"},
        {"vanhin", 7, "vanhinta"},    {"vanhin", 8, "vanhimpaan"}, {"pienin", 1, "pienimm\xE4n"},
        {"pienin", 7, "pienint\xE4"}, {"pienin", 6, "pienimmi"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.word) + " " + std::to_string(r.slot));
        std::string word = r.word;
        int nominal = kNominalParts;
        Fill_Finnish_Inflection_Table(t.e, nominal, word);
        EXPECT_EQ(t.e.InflectionCut, 2);
        EXPECT_EQ(Left(word, Len(word) - t.e.InflectionCut) + t.e.InflectionTable.get(r.slot), r.form);
    }
    EXPECT_TRUE(finnish_forms::Is_Built_Superlative(t.e, "Vanhin"));
    // an -in word the degree forms did not build keeps the lists' table
    EXPECT_FALSE(finnish_forms::Is_Built_Superlative(t.e, "puhelin"));
    // a new run forgets the superlatives of the last one
    t.e.FixedListsRun += 1;
    EXPECT_FALSE(finnish_forms::Is_Built_Superlative(t.e, "vanhin"));
}

// The test of a built superlative answers as the search of the run's set does, in any letter case,
// for words too short for -in and words that end otherwise.
TEST(DegreeForms, BuiltSuperlativeTestAnswersAsTheSetSearch) {
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    ASSERT_EQ(Finnish_Superlative(t.e, "vanha", 5), "vanhin");
    ASSERT_EQ(Finnish_Superlative(t.e, "pieni", 5), "pienin");
    const char* words[] = {"vanhin", "VANHIN", "VanhIN", "vanhiN", "pienin", "vanhi", "vanhinn", "in", "IN", "n",
                           "", "puhelin", "vanhin ", " vanhin", "pienimmän"};
    for (const char* w : words) {
        SCOPED_TRACE(w);
        const bool searched = t.e.BuiltSuperlatives.find(LCase(w)) != t.e.BuiltSuperlatives.end();
        EXPECT_EQ(finnish_forms::Is_Built_Superlative(t.e, w), searched);
    }
}

} // namespace
} // namespace ombrix::testing
