// The grammar tables read the way the program reads them: loading, paradigm composition, verb parts,
// base-form rule search.
#include "grammar_model.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix::grammar {
namespace {

// A small set of sections: one four-letter ending, one five-letter ending, one verb ending, a few rules.
Sections Fixture() {
    Sections s;
    s[1] = {"#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#", "**", "--"};
    s[7] = {"/", "talo/", "****/", "--"};
    s[2] = {"#talon#taloiden#talot#taloita#talo#taloi#taloa#taloon#taloihin#", "***", "--"};
    s[8] = {"/", "stalo/", "*****/", "--"};
    s[3] = {"/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#", "***", "--"};
    s[9] = {"/", "pan#ppa/", "an#a/", "on#o/", "***", "--"};
    s[19 + 1] = {"/", "ui#ua/", "***", "--"};
    return s;
}

std::string Forms(const std::string& word, const Composed& c) {
    std::string out;
    for (int k = 1; k <= 9; ++k)
        out += Form(word, c, k) + (k < 9 ? " " : "");
    return out;
}

TEST(GrammarModel, LoadingAddsTheBuiltInEntries) {
    Tables t = Load_Tables(Fixture());
    EXPECT_EQ(t.short_endings, "/talo/****/unta/uste/unti/ulli/");
    EXPECT_EQ(t.paradigms[2], "**") << "the terminator is stored in the slot after the last paradigm";
    EXPECT_EQ(t.paradigms[1431], "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#");
    EXPECT_EQ(t.paradigms[1951].substr(0, 15), "#talon#taloiden");
    EXPECT_EQ(t.verb_paradigms.rfind("/iet\xE4\xE4#", 0), 0u) << "the built-in verb entry comes first";
    EXPECT_EQ(t.noun_rules[1].rfind("/on#ko", 0), 0u) << "built-in rules stand in front of the file's";
    EXPECT_NE(t.noun_rules[1].find("/pan#ppa/"), std::string::npos);
    EXPECT_EQ(t.verb_rules[7], "/oisi#oa");
    EXPECT_EQ(t.noun_rules[10], "") << "no tenth section in the fixture, no built-in rules for it";
}

TEST(GrammarModel, ParadigmCompositionByEndingLength) {
    Tables t = Load_Tables(Fixture());
    struct Row {
        const char* word;
        int cut;
        const char* forms;
    };
    const Row rows[] = {
        // the four-letter ending
        {"kes\xE4talo", 4,
         "kes\xE4talon kes\xE4talojen kes\xE4talot kes\xE4taloja kes\xE4talo kes\xE4taloi kes\xE4taloa "
         "kes\xE4taloon kes\xE4taloihin"},
        // the five-letter ending wins over the four-letter one, and its tails still replace four letters
        {"kerrostalo", 4,
         "kerrostalon kerrostaloiden kerrostalot kerrostaloita kerrostalo kerrostaloi kerrostaloa "
         "kerrostaloon "
         "kerrostaloihin"},
        // only the last three letters match: the first letter of every tail is dropped
        {"jalo", 3, "jalon jalojen jalot jaloja jalo jaloi jaloa jaloon jaloihin"},
        // nothing matches: the default forms of a consonant-final word
        {"Berlin", 2, "Berlinin Berlinin Berlin Berlin Berlini Berlini Berlin Berliniin Berlineihin"},
        // vowel-final default: the last vowel again in the illative
        {"kissa", 2, "kissan kissan kissa kissa kissa kissa kissa kissaan kissaan"},
    };
    for (const auto& r : rows) {
        Composed c = Compose_Nominal(t, r.word);
        EXPECT_EQ(c.cut, r.cut) << r.word;
        EXPECT_EQ(Forms(r.word, c), r.forms) << r.word;
    }
    // a paradigm copy derives the plural stem from the illative plural
    EXPECT_EQ(Compose_Nominal(t, "kes\xE4talo").slot[6], "taloi");
}

TEST(GrammarModel, PartitiveHarmonyOfNenWords) {
    Sections s = Fixture();
    s[1][0] = "#isen#isten#iset#isia#ise#isi#ista#iseen#isiin#";
    s[7][1] = "inen/";
    Tables t = Load_Tables(s);
    EXPECT_EQ(Form("kansainv\xE4linen", Compose_Nominal(t, "kansainv\xE4linen"), 7), "kansainv\xE4list\xE4");
    EXPECT_EQ(Form("hevoinen", Compose_Nominal(t, "hevoinen"), 4), "hevoisia");
    // no vowel among the examined letters: a word of front and neutral vowels only takes front
    // tails (ihmistä) whatever the list holds
    EXPECT_EQ(Form("ihminen", Compose_Nominal(t, "ihminen"), 7), "ihmist\xE4");
}

TEST(GrammarModel, VerbPartsFromTheListAndTheBuiltInEntry) {
    Tables t = Load_Tables(Fixture());
    Composed c = Compose_Verb(t, "puhua");
    EXPECT_EQ(c.cut, 4);
    EXPECT_EQ(Form("puhua", c, 1), "puhu");
    EXPECT_EQ(Form("puhua", c, 2), "puhui");
    EXPECT_EQ(Form("puhua", c, 7), "puhuisi") << "the conditional moves to slot 7";
    EXPECT_EQ(Form("puhua", c, 3), "puhuttu") << "the passive participle comes from the passive past";
    EXPECT_EQ(Form("puhua", c, 6), "puhuttiin");
    Composed tietaa = Compose_Verb(t, "tiet\xE4\xE4");
    EXPECT_EQ(tietaa.cut, 5);
    EXPECT_EQ(Form("tiet\xE4\xE4", tietaa, 7), "tiet\xE4isi");
    EXPECT_EQ(Form("tiet\xE4\xE4", tietaa, 3), "tiedetty");
    Composed none = Compose_Verb(t, "juosta");
    EXPECT_FALSE(none.matched);
    EXPECT_EQ(none.cut, 4);
    EXPECT_EQ(Form("juosta", none, 1), "ju");
}

TEST(GrammarModel, BaseFormSearchTakesOnlyFittingDictionaryWords) {
    Tables t = Load_Tables(Fixture());
    Dictionary d{{"kauppa", 1}, {"talo", 1}, {"puhua", 3}, {"kaupa", 3}, {"luku", 1}};
    struct Row {
        const char* key;
        const char* base;
    };
    const Row rows[] = {
        {"kaupan", "kauppa"}, // "/an#a" gives kaupa, a verb: a noun search passes it by
        {"talon", "talo"},
        {"talo", "talo"}, // a key that is itself a word is taken as it is
        {"lukan", ""},    // luka is no word
        {"x", ""},        // too short to search
    };
    for (const auto& r : rows)
        EXPECT_EQ(Find_Noun_Base(t, d, 1, r.key), r.base) << r.key;
    EXPECT_EQ(Find_Verb_Base(t, d, 2, "puhui"), "puhua");
    EXPECT_EQ(Find_Verb_Base(t, d, 2, "talo"), "") << "a noun is no verb";
    // only the dictionary bucket of the key's first three letters is in memory
    Dictionary other{{"kaupaa", 1}};
    EXPECT_EQ(Find_Noun_Base(t, other, 1, "kaupan"), "");
}

} // namespace
} // namespace ombrix::grammar
