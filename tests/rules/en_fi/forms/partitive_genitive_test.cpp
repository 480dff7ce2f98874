// The partitive singular and the genitive of the current target word.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Ending entries whose partitive plural tails end in the words' harmony vowels.
const std::vector<ListEntry> kLists = {
    {"inen", "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#"},
    {"eras", "#eraan#eraiden#eraat#eraita#eraa#erai#erasta#eraaseen#eraisiin#"},
    {"vyys", "#vyyden#vyyksien#vyydet#vyyksi\xE4#vyyde#vyyksi#vyytt\xE4#vyyteen#vyyksiin#"},
    {"vesi", "#veden#vesien#vedet#vesi\xE4#vede#vesi#vett\xE4#veteen#vesiin#"},
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
    {"aous", "#aouden#aouksien#aoudet#aouksia#aoude#aouksi#aoutta#aouteen#aouksiin#"},
    {"asti", "#astin#astien#astit#asteja#asti#astei#astia#astiin#asteihin#"},
};

struct Partitive {
    const char* word;
    const char* codes;
    const char* partitive;
};

TEST(Partitive, FromTheTableAndTheEndingRows) {
    const Partitive rows[] = {
        {"kerrostalo", "", "kerrostaloa"},
        // words that stay, and an adverb in -sti
        {"paljon", "", "paljon"},
        {"usein", "", "usein"},
        {"nyt", "", "nyt"},
        {"nopeasti", "05", "nopeasti"},
        {"nopeasti", "01", "nopeastia"},
        {"kuolema", "", "kuollutta"},
        // -minen, -linen: every nen becomes st and the word's vowel
        {"uiminen", "", "uimista"},
        {"kansainv\xE4linen", "", "kansainv\xE4list\xE4"},
        // -s appends t and the vowel; -yys, -ous, -si cut into the word
        {"vieras", "", "vierasta"},
        {"yst\xE4vyys", "", "yst\xE4vyytt\xE4"},
        {"jaous", "", "jaoutta"},
        {"vesi", "", "vett\xE4"},
        // a word shorter than the cut stays
        {"i", "", "i"},
    };
    for (const Partitive& r : rows) {
        SCOPED_TRACE(r.word);
        FormsEngine t;
        t.Use_Nominal_Lists(kLists);
        Put_Words(t.e, {r.word}, {"x"});
        t.e.ClassCodes = r.codes;
        Make_Partitive_Singular(t.e);
        EXPECT_EQ(t.e.TargetWords[1], r.partitive);
    }
}

// A partitive made only where the word was longer than the cut left every word of the length of
// its listed ending as it was (talo, maa, puu).
TEST(Partitive, AWordAsLongAsItsCutTakesThePartitive) {
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    Put_Words(t.e, {"talo"}, {"house"});
    Make_Partitive_Singular(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "taloa");
    GeneratedFormsEngine g;
    for (const auto& [word, partitive] : std::vector<std::pair<std::string, std::string>>{
             {"talo", "taloa"},
             {"maa", "maata"},
             {"puu", "puuta"},
             {"katu", "katua"},
             {"koti", "kotia"},
             // the quality nouns in -eus, -eys like those in -uus
             {"oikeus", "oikeutta"},
             {"korkeus", "korkeutta"},
             {"yhteys", "yhteytt\xE4"},
             // a word in -aus keeps its s
             {"korvaus", "korvausta"},
             // the -si rows are for the consonant stems; an i-stem keeps its table's partitive
             {"vesi", "vett\xE4"},
             {"k\xE4si", "k\xE4tt\xE4"},
             {"lapsi", "lasta"},
             {"veitsi", "veist\xE4"},
             {"ruotsi", "ruotsia"},
             {"bussi", "bussia"},
             {"lasi", "lasia"},
             {"taksi", "taksia"}}) {
        Put_Words(g.e, {word}, {"x"});
        Make_Partitive_Singular(g.e);
        EXPECT_EQ(g.e.TargetWords[1], partitive) << word;
    }
}

// The partitive keeps a short list of uninflected words of its own. Were it to put that list in
// place of the run's, a genitive after it would inflect words of the run's list that it left
// alone before ("koko" after a verb).
TEST(Partitive, LeavesTheRunsListOfUninflectedWordsAsItWas) {
    FormsEngine t;
    const std::string run_list = t.e.IndeclinableWords;
    auto genitive_of_koko = [&] {
        Put_Words(t.e, {"sy\xF6", "koko"}, {"eat", "whole"});
        t.e.ClassCodes = "03";
        t.e.WordClass = 5;
        Make_Genitive(t.e);
        return t.e.TargetWords[3];
    };
    EXPECT_EQ(genitive_of_koko(), "koko");
    Put_Words(t.e, {"talo"}, {"house"});
    Make_Partitive_Singular(t.e);
    EXPECT_EQ(t.e.IndeclinableWords, run_list);
    EXPECT_EQ(genitive_of_koko(), "koko");
}

struct Genitive {
    std::vector<std::string> target;
    std::vector<std::string> source;
    std::string codes;
    int word_class;
    int plural;
    std::string genitive;
    int source_step; // how far SourceIndex moved
    std::string codes_after;
};

TEST(Genitive, FromTheTableNamesAndConjunctions) {
    const Genitive rows[] = {
        {{"talo"}, {"house"}, "", 1, 0, "talon", 0, ""},
        {{"talo"}, {"houses"}, "", 1, 1, "talojen", 0, ""},
        // a capitalised source word capitalises its translation
        {{"kerrostalo"}, {"Building"}, "", 1, 0, "Kerrostalon", 0, ""},
        // untranslated names: n after a, e, i, o, u; :n otherwise
        {{"Oslo"}, {"Oslo"}, "", 2, 0, "Oslon", 0, ""},
        {{"Berlin"}, {"Berlin"}, "", 2, 0, "Berlin:n", 0, ""},
        {{"Jyv\xE4skyl\xE4"}, {"Jyv\xE4skyl\xE4"}, "", 2, 0, "Jyv\xE4skyl\xE4:n", 0, ""},
        {{"oslo"}, {"OSLO"}, "", 2, 0, "Oslon", 0, ""},
        // an untranslated lower-case word is no name
        {{"talo"}, {"talo"}, "", 1, 0, "talon", 0, ""},
        // -nen: sen in either number
        {{"nainen"}, {"women"}, "", 1, 1, "naisen", 0, ""},
        // what takes no genitive
        {{"nopeasti"}, {"quickly"}, "", 5, 0, "nopeasti", 0, ""},
        {{"avoin"}, {"open"}, "", 5, 0, "avoin", 0, ""},
        {{"sy\xF6", "paljon"}, {"eat", "much"}, "03", 9, 0, "paljon", 0, "03"},
        {{"talo"}, {"more"}, "", 1, 0, "talo", 0, ""},
        {{"talo"}, {"and"}, "", 1, 0, "talo", 0, ""},
        // a preposition and a noun before: the preposition's code becomes 08
        {{"in", "talo", "talo"}, {"in", "house", "house"}, "9001", 1, 0, "talon", 0, "0801"},
        {{"in", "talo", "talo"}, {"in", "house", "if"}, "9001", 1, 0, "talo", 0, "0801"},
        // a following and/or joins the possessor phrase
        {{"talo"}, {"house", "and", "garden"}, "", 1, 0, "talon ja", 2, ""},
        {{"talo"}, {"house", "or", "garden"}, "", 1, 0, "talon tai", 2, ""},
        {{"talo"}, {"house", "And", "garden"}, "", 1, 0, "talon", 0, ""},
        {{"talo ja puu"}, {"house", "and", "garden"}, "", 1, 0, "talo ja puun", 0, ""},
    };
    for (const Genitive& r : rows) {
        SCOPED_TRACE(r.target.back() + " / " + r.source.front());
        FormsEngine t;
        t.Use_Nominal_Lists(kLists);
        const int current = static_cast<int>(r.target.size());
        Put_Words(t.e, r.target, r.source, current);
        const int source_index = t.e.SourceIndex;
        t.e.ClassCodes = r.codes;
        t.e.WordClass = r.word_class;
        t.e.PluralFlag = r.plural;
        Make_Genitive(t.e);
        EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], r.genitive);
        EXPECT_EQ(t.e.SourceIndex - source_index, r.source_step);
        EXPECT_EQ(t.e.ClassCodes, r.codes_after);
    }
}

// The mark between the possessor and the conjunction stays with the possessor.
TEST(Genitive, MarkBeforeTheConjunctionStays) {
    for (const auto& [separator, genitive] : std::vector<std::pair<std::string, std::string>>{
             {" ", "talon ja"}, {", ", "talon, ja"}, {"\" ", "talon\" ja"}}) {
        SCOPED_TRACE("'" + separator + "'");
        FormsEngine t;
        t.Use_Nominal_Lists(kLists);
        Put_Words(t.e, {"talo"}, {"house", "and", "garden"}, 1);
        t.e.SourceWords.set(t.e.SourceIndex + 1, separator);
        t.e.WordClass = 1;
        Make_Genitive(t.e);
        EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], genitive);
    }
}

} // namespace
} // namespace ombrix::testing
