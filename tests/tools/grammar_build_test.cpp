// Building the sections from derived words: deterministic, sound on small word sets, and the
// committed files hold what the generator derives for sample words.
#include "grammar_model.h"

#include <gtest/gtest.h>

namespace ombrix::grammar {
namespace {

const std::vector<Word> kWords = {
    U"talo",   U"kerrostalo", U"kesätalo", U"omakotitalo", U"kauppa",  U"vähittäiskauppa",
    U"vesi",   U"merivesi",   U"kaunis",   U"ihminen",     U"hevonen", U"puhua",
    U"tietää", U"juosta",     U"tulla",    U"analysoida",  U"lupa",    U"ja"};

const Sections& Committed() {
    static Sections s = [] {
        std::vector<std::string> problems;
        return Read_Sections(std::string(OMBRIX_SOURCE_DIR) + "/resources/grammar", problems);
    }();
    return s;
}

TEST(GrammarBuild, SameSectionsWhateverTheThreads) {
    Sections one = Build_Sections(Derive_Entries(kWords, 1));
    Sections three = Build_Sections(Derive_Entries(kWords, 3));
    EXPECT_EQ(one, three);
    EXPECT_EQ(one, Build_Sections(Derive_Entries(kWords, 1)));
}

TEST(GrammarBuild, ASmallWordSetStillFillsEverySlot) {
    Sections s = Build_Sections(Derive_Entries(kWords, 2));
    auto problems = Validate_Sections(s);
    for (const auto& p : problems)
        ADD_FAILURE() << p;
    Tables t = Load_Tables(s);
    Composed c = Compose_Nominal(t, "kerrostalo");
    EXPECT_EQ(Form("kerrostalo", c, 9), "kerrostaloihin");
    EXPECT_EQ(Form("puhua", Compose_Verb(t, "puhua"), 2), "puhui");
}

// The committed paradigm of a word's ending is what the generator derives for that word now.
TEST(GrammarBuild, CommittedParadigmsMatchTheGeneratorOnSampleWords) {
    Analyser a;
    ASSERT_TRUE(a.ok());
    Tables t = Load_Tables(Committed());
    for (const char32_t* w : {U"talo", U"kauppa", U"vesi", U"hevonen", U"lupa", U"omena", U"kunta"}) {
        SCOPED_TRACE(To_Utf8(w));
        NominalForms derived = Derive_Nominal_Forms(a, w);
        std::string word = To_1252(w);
        Composed c = Compose_Nominal(t, word);
        for (int slot : {1, 2, 3, 4, 7, 8, 9}) {
            if (std::u32string(w) == U"kunta" && (slot == 2 || slot == 4 || slot == 9))
                continue; // built-in unta
            EXPECT_EQ(Form(word, c, slot), To_1252(derived[slot - 1])) << "slot " << slot;
        }
    }
    for (const char32_t* v : {U"puhua", U"tulla", U"analysoida", U"juosta", U"haluta"}) {
        SCOPED_TRACE(To_Utf8(v));
        VerbForms derived = Derive_Verb_Forms(a, v);
        std::string verb = To_1252(v);
        Composed c = Compose_Verb(t, verb);
        const int slot[6] = {1, 2, 7, 4, 5, 6};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Form(verb, c, slot[k]), To_1252(derived[k])) << "form " << k;
    }
}

// The program's override rules write their tails for one cut; the lists must give words with the
// endings they name that cut (vesi and huone by their last three letters, koti by four).
TEST(GrammarBuild, CommittedListsGiveTheCutsTheOverrideRulesAssume) {
    Tables t = Load_Tables(Committed());
    struct Row {
        const char* word;
        int cut;
    };
    const Row rows[] = {{"vesi", 3},  {"merivesi", 3}, {"huone", 3}, {"lava", 3},  {"koti", 4},
                        {"kaava", 4}, {"kunta", 4},    {"aines", 4}, {"kauppa", 4}};
    for (const auto& r : rows)
        EXPECT_EQ(Compose_Nominal(t, r.word).cut, r.cut) << r.word;
    // with cut 3 the forms still come out whole
    EXPECT_EQ(Form("merivesi", Compose_Nominal(t, "merivesi"), 1), "meriveden");
    // the corrections of the verb parts likewise: lentää by four letters, ajatella by five,
    // keskustella by six, kaivata by five (its corrections replace "ivata"); of the verbs they
    // name whole, tietää and alkaa by five letters, luvata, vaihtaa and ruveta by four
    const Row verbs[] = {{"lent\xE4\xE4", 4}, {"ajatella", 5}, {"keskustella", 6},  {"kaivata", 5},
                         {"l\xE4hte\xE4", 4}, {"parantaa", 4}, {"tiet\xE4\xE4", 5}, {"alkaa", 5},
                         {"luvata", 4},       {"vaihtaa", 4},  {"ruveta", 4},       {"uhata", 5}};
    for (const auto& r : verbs)
        EXPECT_EQ(Compose_Verb(t, r.word).cut, r.cut) << r.word;
}

// Only the dictionary bucket of the key's first three letters is searched, so forms such as vettä
// (vesi) are left to other analysers; the rows keep the first three letters.
TEST(GrammarBuild, CommittedRulesFindBaseFormsBack) {
    Tables t = Load_Tables(Committed());
    Dictionary d{{"kauppa", 1}, {"vesi", 1}, {"hevonen", 1}, {"puhua", 3}, {"tulla", 3}, {"juosta", 3}};
    struct Row {
        bool verb;
        int cls;
        const char* key;
        const char* base;
    };
    const Row rows[] = {
        {false, 1, "kaupan", "kauppa"},   {false, 2, "hevosten", "hevonen"},
        {false, 7, "hevosta", "hevonen"}, {false, 9, "kauppoihin", "kauppa"},
        {true, 2, "puhui", "puhua"},      {true, 4, "tullut", "tulla"},
        {true, 6, "juostiin", "juosta"},  {true, 3, "tulisi", "tulla"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.verb ? Find_Verb_Base(t, d, r.cls, r.key) : Find_Noun_Base(t, d, r.cls, r.key), r.base)
            << r.key;
}

// The most frequent words keep what they need however rarely the dictionary shows it: a verb's
// ending rule met once, a nominal's own paradigm where its ending's words mostly take another,
// and a nominal that is also a verb (panna) gets verb parts.
TEST(GrammarBuild, CommonWordsKeepTheirRulesAndParadigms) {
    const std::vector<Word> words = {U"menn\u00e4", U"tulla",   U"puhua",  U"panna",   U"veli",
                                     U"kirveli",    U"py\u00f6veli", U"puhveli", U"kartveli"};
    const std::vector<Entry> entries = Derive_Entries(words, 2);
    const Dictionary d{{"menn\xE4", 3}, {"tulla", 3}, {"puhua", 3}, {"panna", 3}};

    const Tables plain = Load_Tables(Build_Sections(entries));
    EXPECT_EQ(Find_Verb_Base(plain, d, 1, "mene"), "") << "a rule met once is dropped";
    EXPECT_EQ(Form("veli", Compose_Nominal(plain, "veli"), 1), "velin") << "the -veli words mostly take velin";

    const Sections common_sections = Build_Sections(entries, {U"menn\u00e4", U"panna"}, {U"veli"});
    for (const auto& p : Validate_Sections(common_sections))
        ADD_FAILURE() << p;
    const Tables common = Load_Tables(common_sections);
    EXPECT_EQ(Find_Verb_Base(common, d, 1, "mene"), "menn\xE4");
    EXPECT_EQ(Find_Verb_Base(common, d, 2, "meni"), "menn\xE4");
    EXPECT_EQ(Form("veli", Compose_Nominal(common, "veli"), 1), "veljen");
    EXPECT_EQ(Form("kirveli", Compose_Nominal(common, "kirveli"), 1), "kirvelin") << "the others keep theirs";
    const Composed panna = Compose_Verb(common, "panna");
    EXPECT_EQ(Form("panna", panna, 1), "pane");
    EXPECT_EQ(Form("panna", panna, 2), "pani");
}

} // namespace
} // namespace ombrix::grammar
