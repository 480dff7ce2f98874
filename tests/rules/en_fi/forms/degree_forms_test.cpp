// The comparative and superlative of a Finnish adjective, built on its genitive stem.
#include "forms_fixture.h"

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

} // namespace
} // namespace ombrix::testing
