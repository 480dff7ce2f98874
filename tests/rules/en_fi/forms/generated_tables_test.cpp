// The inflection table and the form builders on the grammar tables of the generated resource
// file: real words, and the fill against the grammar tools' model of the list stage.
#include "forms_fixture.h"
#include "support/built_data.h"
#include "grammar_model.h"
#include "override_cuts.h"
#include "rules/en_fi/forms/nominal_overrides_1.h"
#include "rules/en_fi/forms/nominal_overrides_2.h"
#include "rules/en_fi/forms/nominal_overrides_3.h"
#include "rules/en_fi/forms/verb_corrections.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace ombrix::testing {
namespace {

struct Form {
    const char* word;
    int slot;
    const char* form;
};

void Expect_Forms(GeneratedFormsEngine& t, int form_class, std::initializer_list<Form> rows) {
    for (const Form& r : rows) {
        SCOPED_TRACE(r.word);
        const std::string word = t.Fill(r.word, form_class);
        EXPECT_EQ(t.Form(word, r.slot), r.form) << "slot " << r.slot;
    }
}

TEST(GeneratedTables, NominalParts) {
    GeneratedFormsEngine t;
    t.Fill("lupa");
    EXPECT_EQ(t.e.InflectionCut, 4);
    EXPECT_EQ(t.e.InflectionTable[1], "luvan");
    EXPECT_EQ(t.e.InflectionTable[9], "lupiin");
    EXPECT_EQ(t.e.InflectionTable[6], "luvi") << "lupa has a plural stem of its own";
    Expect_Forms(t, kNominalParts,
                 {{"talo", 1, "talon"},
                  {"talo", 8, "taloon"},
                  {"iso talo", 9, "iso taloihin"},
                  {"kauppa", 1, "kaupan"},
                  {"kansainv\xE4linen", 4, "kansainv\xE4lisi\xE4"},
                  {"kansainv\xE4linen", 7, "kansainv\xE4list\xE4"}});
}

TEST(GeneratedTables, VerbParts) {
    GeneratedFormsEngine t;
    Expect_Forms(t, kVerbParts,
                 {// the whole-word corrections meet the cut their tails are written for
                  {"tiet\xE4\xE4", 2, "tiesi"},
                  {"tiet\xE4\xE4", 7, "tiet\xE4isi"},
                  {"tiet\xE4\xE4", 3, "tiedetty"},
                  {"luvata", 1, "lupaa"},
                  {"tavata", 1, "tapaa"},
                  {"vaihtaa", 2, "vaihtoi"},
                  {"ruveta", 2, "rupesi"},
                  {"alkaa", 1, "ala"},
                  {"uhata", 1, "uhkaa"},
                  // -ttaa: the passive past in -tettiin
                  {"kirjoittaa", 6, "kirjoitettiin"},
                  {"puhua", 2, "puhui"},
                  {"sy\xF6"
                   "d\xE4",
                   4, "sy\xF6nyt"}});
}

TEST(GeneratedTables, PartitiveAndGenitive) {
    GeneratedFormsEngine t;
    const struct {
        const char* word;
        const char* partitive;
    } partitives[] = {{"kuolema", "kuollutta"},
                      {"yst\xE4vyys", "yst\xE4vyytt\xE4"},
                      {"vesi", "vett\xE4"},
                      // a consonant before -si: lapsi -> lasta (not laptta), veitsi -> veist\xE4
                      {"lapsi", "lasta"},
                      {"veitsi", "veist\xE4"},
                      {"vieras", "vierasta"},
                      {"uiminen", "uimista"}};
    for (const auto& r : partitives) {
        Put_Words(t.e, {r.word}, {"x"});
        Make_Partitive_Singular(t.e);
        EXPECT_EQ(t.e.TargetWords[1], r.partitive) << r.word;
    }
    const struct {
        const char* source;
        const char* word;
        const char* genitive;
    } genitives[] = {{"Oslo", "Oslo", "Oslon"},
                     {"Berlin", "Berlin", "Berlin:n"},
                     {"woman", "nainen", "naisen"},
                     {"house", "talo", "talon"}};
    for (const auto& r : genitives) {
        Put_Words(t.e, {r.word}, {r.source});
        t.e.ClassCodes.clear();
        Make_Genitive(t.e);
        EXPECT_EQ(t.e.TargetWords[1], r.genitive) << r.word;
    }
}

TEST(GeneratedTables, CaseEndingsAndFiniteVerbs) {
    GeneratedFormsEngine t;
    // in + a noun: the inessive on the noun's stem
    Put_Words(t.e, {"in", "talo"}, {"in", "house"});
    t.e.ClassCodes = "90";
    t.e.WordClass = 1;
    int fired = 0;
    Apply_Preposition_Case(t.e, fired);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.e.TargetWords[3], "talossa");
    // I have eaten: olen syönyt
    Put_Words(t.e,
              {"I", "have",
               "sy\xF6"
               "d\xE4"},
              {"I", "have", "eaten"});
    t.e.ClassCodes = "2995";
    t.e.WordClass = 3;
    t.e.Tense = 2;
    Translate_Have(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[3], "olen");
    EXPECT_EQ(t.e.TargetWords[5], "sy\xF6nyt");
    // to buy: ostamaan
    Put_Words(t.e, {"to", "ostaa"}, {"to", "buy"});
    t.e.ClassCodes = "90";
    t.e.Tense = 0;
    Translate_Have(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[3], "ostamaan");
    // the third infinitive on the strong present stem: the participle's stem lost letters
    // ("tulmaan", "tehm\xE4\xE4n", "avanmaan")
    const struct {
        const char* verb;
        const char* form;
    } thirds[] = {{"tulla", "tulemaan"},          {"menn\xE4", "menem\xE4\xE4n"},
                  {"tehd\xE4", "tekem\xE4\xE4n"}, {"avata", "avaamaan"},
                  {"nousta", "nousemaan"},        {"olla", "olemaan"}};
    for (const auto& row : thirds) {
        SCOPED_TRACE(row.verb);
        Put_Words(t.e, {"to", row.verb}, {"to", "x"});
        t.e.ClassCodes = "90";
        t.e.Tense = 0;
        t.e.WordClass = 3;
        Translate_Have(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[3], row.form);
    }
}

// Words that pass several override rules, and the rules written as code, on real words.
TEST(GeneratedTables, OverrideRulesOnRealWords) {
    GeneratedFormsEngine t;
    Expect_Forms(t, kNominalParts,
                 {{"pakkaus", 1, "pakkauksen"},
                  {"pakkaus", 2, "pakkausten"},
                  {"pakkaus", 3, "pakkaukset"},
                  {"pakkaus", 7, "pakkausta"},
                  {"pakkaus", 8, "pakkaukseen"},
                  {"virtaus", 1, "virtauksen"},
                  {"virtaus", 7, "virtausta"},
                  {"tekeminen", 4, "tekemisi\xE4"},
                  {"tekeminen", 7, "tekemist\xE4"},
                  {"ottaminen", 4, "ottamisia"},
                  {"ottaminen", 7, "ottamista"},
                  {"taloudellinen", 7, "taloudellista"},
                  {"ihminen", 7, "ihmist\xE4"},
                  {"suomalainen", 1, "suomalaisen"},
                  {"hevonen", 1, "hevosen"},
                  {"hevonen", 4, "hevosia"},
                  {"hevonen", 7, "hevosta"},
                  {"nainen", 2, "naisten"},
                  {"kehityksellinen", 7, "kehityksellist\xE4"},
                  {"parempi", 5, "paremma"},
                  {"parempi", 6, "paremmi"},
                  {"parempi", 9, "parempiin"},
                  {"rata", 1, "radan"},
                  {"rata", 5, "rada"},
                  {"merivesi", 9, "merivesiin"},
                  {"koti", 5, "kodi"},
                  {"koti", 6, "kodei"},
                  {"kansleri", 1, "kanslerin"}});
}

// The override rules that name a whole word write tails for one cut: on the generated lists every
// such word meets an ending of that cut, so its forms come out whole.
TEST(GeneratedTables, WholeWordOverridesMeetTheirCut) {
    GeneratedFormsEngine t;
    Expect_Forms(t, kNominalParts,
                 {{"nato", 1, "naton"},
                  {"nato", 8, "natoon"},
                  {"kaksi", 9, "kahdi"},
                  {"viisi", 2, "viiteen"},
                  {"viisi", 5, "viide"},
                  {"viisi", 6, "viitei"},
                  {"viisi", 7, "viit\xE4"},
                  {"veli", 5, "velje"},
                  {"veli", 6, "velji"},
                  {"isi", 1, "isin"},
                  {"isi", 4, "iseja"},
                  {"isi", 9, "iseihin"},
                  {"muutama", 1, "muutaman"},
                  {"muutama", 4, "muutamia"},
                  {"muutama", 8, "muutamaan"},
                  {"ministeri", 4, "ministereit\xE4"},
                  {"palkka", 6, "palkoi"},
                  {"presidentti", 7, "presidenttia"},
                  {"\xE4\xE4ri", 2, "\xE4\xE4rten"},
                  {"sata", 1, "sadan"},
                  {"sata", 5, "sada"},
                  {"sata", 6, "sadoi"},
                  {"laaja", 4, "laajoja"},
                  {"suhde", 4, "suhteita"},
                  {"suhde", 7, "suhdetta"},
                  {"rae", 4, "rakeita"},
                  {"monta", 1, "monen"},
                  {"monta", 4, "monia"},
                  {"monta", 8, "moneen"},
                  {"luku", 6, "luvui"},
                  {"henkil\xF6", 4, "henkil\xF6it\xE4"},
                  {"piste", 4, "pistett\xE4"},
                  {"meri", 4, "meri\xE4"},
                  {"meri", 7, "mert\xE4"},
                  {"oma", 1, "oman"},
                  {"oma", 8, "omaan"},
                  {"suuri", 4, "suuria"},
                  {"korut", 1, "korujen"},
                  {"poliisi", 4, "poliiseja"},
                  {"poliisi", 7, "poliisia"},
                  {"lis\xE4", 7, "lis\xE4\xE4"},
                  {"lahti", 5, "lahde"},
                  {"lahti", 6, "lahti"},
                  {"lupa", 6, "luvi"},
                  {"katu", 6, "kadui"},
                  // the superlative of "good" took the stem of rikas (parkaan)
                  {"paras", 1, "parhaan"},
                  {"paras", 5, "parhaa"},
                  {"paras", 6, "parhai"},
                  {"paras", 7, "parasta"},
                  {"paras", 9, "parhaisiin"}});
}

// Whole-word rows whose tails no cut of the lists fits: they stay as written. vesi takes the -vesi
// ending rule's cut 3, which its own illative tail does not fit; lisää has no four-letter entry
// to meet, as no nominal of the dictionary ends in -isää; konferenssi's tails replace two letters.
TEST(GeneratedTables, WholeWordRowsNoCutFits) {
    GeneratedFormsEngine t;
    Expect_Forms(t, kNominalParts,
                 {{"vesi", 9, "vvesiin"},
                  {"lis\xE4\xE4", 4, "liis\xE4\xE4"},
                  {"lis\xE4\xE4", 7, "liis\xE4\xE4"},
                  {"konferenssi", 4, "konfereseja"},
                  {"konferenssi", 7, "konferesia"}});
}

// Person and possessor forms on real words.
TEST(GeneratedTables, PersonAndPossessorForms) {
    GeneratedFormsEngine t;
    int fired = 0;
    // we eat: me syömme; they eat: he syövät
    Put_Words(t.e,
              {"we", "sy\xF6"
                     "d\xE4"},
              {"we", "eat"});
    t.e.ClassCodes = "29";
    t.e.WordClass = 3;
    t.e.Tense = 0;
    Translate_Subject_Pronoun(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[1], "me sy\xF6mme");
    Put_Words(t.e, {"they", "puhua"}, {"they", "speak"});
    t.e.ClassCodes = "29";
    Translate_Subject_Pronoun(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[1], "he puhuvat");
    // they went, they eat, they spoke: the plural ending follows the verb's vowels
    struct Plural {
        const char* verb;
        int tense;
        const char* form;
    } plurals[] = {{"menn\xE4", 1, "meniv\xE4t"}, {"sy\xF6"
                                                        "d\xE4",
                                                        0, "sy\xF6v\xE4t"},
                   {"puhua", 1, "puhuivat"}};
    for (const auto& p : plurals) {
        SCOPED_TRACE(p.verb);
        Put_Words(t.e, {"they", p.verb}, {"they", "x"});
        t.e.ClassCodes = "29";
        t.e.WordClass = 3;
        t.e.Tense = p.tense;
        t.e.PluralFlag = 0;
        Translate_Have(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[1], "he");
        EXPECT_EQ(t.e.TargetWords[3], p.form);
    }
    // my house: minun taloni; in his house: hänen talossaan
    Put_Words(t.e, {"my", "talo"}, {"my", "house"});
    t.e.ClassCodes = "98";
    t.e.WordClass = 1;
    Attach_Possessive_Suffix(t.e, fired);
    Expect_Target_Words(t.e, {"minun", "taloni"});
    Put_Words(t.e, {"in", "his", "kauppa"}, {"in", "his", "shop"});
    t.e.ClassCodes = "9098";
    Attach_Possessive_In_Phrase(t.e, fired);
    Expect_Target_Words(t.e, {"", "h\xE4nen", "kaupassaan"});
    // the roof of the house.: talon katto
    Put_Words(t.e, {"katto", "of", "talo"}, {"roof", "of", "house"});
    t.e.ClassCodes = "0191";
    Agree_Noun_And_Noun(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[1], "talon katto");
}

// The fill against the grammar tools' model of the list stage, for made-up words with every listed
// ending (and the last three letters of every four-letter one), where no rule of the fill names the
// word's end. The prefix keeps whole-word rules out.
std::vector<std::string> Oracle_Words(const std::string& list, int width) {
    std::vector<std::string> words;
    for (size_t at = 1; at + width <= list.size(); at += width) {
        const std::string ending = list.substr(at, width - 1);
        if (ending.find('*') != std::string::npos) continue;
        words.push_back("zq" + ending);
        if (width == 5) words.push_back("zq" + ending.substr(1));
        if (width == 5) words.push_back(ending.substr(1));
    }
    return words;
}

bool Named_By_A_Rule(const std::string& word) {
    for (const auto& o : grammar::kOverrideCuts)
        if (EndsWith(word, grammar::To_1252(o.ending))) return true;
    using namespace finnish_forms;
    const std::span<const Row> tables[] = {
        kNominalOverrides1,       kNominalOverrides2ToKansleri, kNominalOverrides2AfterKansleri,
        kNominalOverrides3ToMpi,  kNominalOverrides3ToMinen,    kNominalOverrides3ToLlinen,
        kNominalOverrides3ToRata, kNominalOverrides3ToMatta,    kNominalOverrides3FromMatta,
    };
    for (std::span<const Row> rows : tables)
        for (const Row& row : rows)
            if (EndsWith(word, row.text) || LCase(word) == row.text) return true;
    // the override rules written as code, the chain end's rules, and the special words of the fill
    for (const char* end : {"kansleri", "mpi", "minen", "llinen", "rata", "p\xE4ilty", "p\xE4in", "vanha",
                            "vantaa", "\xE4rke\xE4", "uma", "vasti", "v\xE4sti", "it\xE4", " y\xF6"})
        if (EndsWith(word, end)) return true;
    static const std::set<std::string> kSpecialWords = {"yli",    "ja", "tai", "eri",    "tuo",
                                                        "h\xE4n", "yy", "usa", "it\xE4", "sy\xF6"};
    return kSpecialWords.count(word) > 0;
}

TEST(GeneratedTables, NominalFillAgreesWithTheModelOfTheListStage) {
    std::vector<std::string> problems;
    const grammar::Tables model = grammar::Load_Tables(
        grammar::Read_Sections(std::string(OMBRIX_SOURCE_DIR) + "/resources/grammar", problems));
    ASSERT_TRUE(problems.empty());
    GeneratedFormsEngine t;
    std::vector<std::string> words = Oracle_Words(t.e.ParadigmEndingsShort, 5);
    for (const std::string& w : Oracle_Words(t.e.ParadigmEndingsLong, 6))
        words.push_back(w);
    int compared = 0;
    for (const std::string& word : words) {
        if (Named_By_A_Rule(word)) continue;
        const grammar::Composed expected = grammar::Compose_Nominal(model, word);
        EXPECT_EQ(t.Fill(word), word);
        ++compared;
        ASSERT_EQ(t.e.InflectionCut, expected.cut) << word;
        for (int k = 1; k <= 9; ++k)
            ASSERT_EQ(t.e.InflectionTable[k], expected.slot[k]) << word << " slot " << k;
    }
    EXPECT_GT(compared, 3000);
}

TEST(GeneratedTables, VerbFillAgreesWithTheModelOfTheListStage) {
    std::vector<std::string> problems;
    const grammar::Tables model = grammar::Load_Tables(
        grammar::Read_Sections(std::string(OMBRIX_SOURCE_DIR) + "/resources/grammar", problems));
    GeneratedFormsEngine t;
    const std::string& list = t.e.VerbParadigms[2];
    ASSERT_EQ(list, model.verb_paradigms);
    int compared = 0;
    for (size_t at = list.find('/'); at != std::string::npos; at = list.find('/', at + 1)) {
        const size_t hash = list.find('#', at);
        const std::string word = "zq" + list.substr(at + 1, hash - at - 1);
        if (word.find('*') != std::string::npos) continue;
        const grammar::Composed expected = grammar::Compose_Verb(model, word);
        // the verb corrections and the -oida verbs of the special words change what the list gave
        bool corrected = EndsWith(word, "oida");
        auto corrects = [&](std::span<const finnish_forms::Row> rows) {
            for (const auto& row : rows)
                corrected |= (row.test == finnish_forms::WordTest::Ends && EndsWith(word, row.text)) ||
                             (row.test == finnish_forms::WordTest::PassiveIs && expected.slot[6] == row.text);
        };
        corrects(finnish_forms::kVerbCorrections1);
        corrects(finnish_forms::kVerbCorrections2);
        corrects(finnish_forms::kVerbCorrections3);
        if (corrected) continue;
        t.Fill(word, kVerbParts);
        ++compared;
        ASSERT_EQ(t.e.InflectionCut, expected.cut) << word;
        for (int k = 1; k <= 9; ++k)
            ASSERT_EQ(t.e.InflectionTable[k], expected.slot[k]) << word << " slot " << k;
    }
    EXPECT_GT(compared, 300);
}

// The common words whose endings the tables once lacked or shared with other words: the verbs'
// parts, veli, the -ere place name, and a word of front and neutral vowels that shares its
// ending's back-vowel tails.
TEST(GeneratedTables, CommonWordsGetFormsOfTheirOwn) {
    GeneratedFormsEngine t;
    Use_Built_Data(t, "Ombrix_ES"); // the dictionary tells the compound rauta-tie
    Expect_Forms(t, kVerbParts,
                 {{"k\xE4yd\xE4", 1, "k\xE4y"},
                  {"k\xE4yd\xE4", 2, "k\xE4vi"},
                  {"k\xE4yd\xE4", 7, "k\xE4visi"},
                  {"panna", 1, "pane"},
                  {"panna", 2, "pani"},
                  {"n\xE4hd\xE4", 1, "n\xE4"
                                     "e"},
                  {"n\xE4hd\xE4", 2, "n\xE4ki"},
                  {"tehd\xE4", 2, "teki"},
                  {"menn\xE4", 1, "mene"}});
    Expect_Forms(t, kNominalParts,
                 {{"veli", 1, "veljen"},
                  {"veli", 6, "velji"},
                  {"pikkuveli", 1, "pikkuveljen"},
                  {"Tampere", 1, "Tampereen"},
                  {"Tampere", 5, "Tamperee"},
                  {"Helsinki", 1, "Helsingin"},
                  {"Helsinki", 4, "Helsinkej\xE4"},
                  {"Helsinki", 7, "Helsinki\xE4"},
                  {"messinki", 7, "messinki\xE4"},
                  {"maininki", 7, "maininkia"},
                  {"rautatie", 7, "rautatiet\xE4"}});
}

// Person forms: the first and second persons of the past take the weak grade of the past stem,
// the third persons of the present the strong grade, whose short last vowel the singular
// lengthens.
TEST(GeneratedTables, PersonFormsTakeTheirGrade) {
    GeneratedFormsEngine t;
    const struct {
        const char* pronoun;
        const char* verb;
        int tense;
        const char* form;
    } rows[] = {
        {"I", "n\xE4hd\xE4", 1, "min\xE4 n\xE4in"},
        {"we", "tehd\xE4", 1, "me teimme"},
        {"he", "tehd\xE4", 1, "h\xE4n teki"},
        {"he", "tehd\xE4", 0, "h\xE4n tekee"},
        {"they", "tehd\xE4", 0, "he tekev\xE4t"},
        {"I", "tehd\xE4", 0, "min\xE4 teen"},
        {"I", "ottaa", 1, "min\xE4 otin"},
        {"they", "ottaa", 1, "he ottivat"},
        {"we", "kertoa", 1, "me kerroimme"},
        {"you", "lukea", 1, "sin\xE4 luit"},
        {"they", "lukea", 0, "he lukevat"},
        {"we", "k\xE4yd\xE4", 1, "me k\xE4vimme"},
        {"he", "k\xE4yd\xE4", 0, "h\xE4n k\xE4y"},
        {"he", "saada", 0, "h\xE4n saa"},
        {"he", "haluta", 0, "h\xE4n haluaa"},
        {"he", "tulla", 0, "h\xE4n tulee"},
        {"we", "menn\xE4", 1, "me menimme"},
        {"I", "tiet\xE4\xE4", 1, "min\xE4 tiesin"},
        {"he", "tiet\xE4\xE4", 0, "h\xE4n tiet\xE4\xE4"},
        {"I", "ostaa", 1, "min\xE4 ostin"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.pronoun) + " " + r.verb);
        Put_Words(t.e, {r.pronoun, r.verb}, {r.pronoun, "x"});
        t.e.ClassCodes = "29";
        t.e.WordClass = 3;
        t.e.Tense = r.tense;
        t.e.PluralFlag = 0;
        int fired = 0;
        Translate_Subject_Pronoun(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[1], r.form);
    }
}

// The case of a preposition in the harmony of the word: a compound whose last part is tie keeps
// tie's front vowels, a word of front and neutral vowels takes front ones.
// A compound takes the harmony of its last part, a single word that of its back vowels, whatever
// the word that gave its ending's tails takes.
TEST(GeneratedTables, PrepositionCasesOfTieCompoundsAndFrontWords) {
    GeneratedFormsEngine t;
    Use_Built_Data(t, "Ombrix_ES"); // the dictionary tells a compound's last part
    const struct {
        const char* preposition;
        const char* noun;
        const char* form;
    } rows[] = {{"in", "rautatie", "rautatiess\xE4"},
                {"from", "maantie", "maantielt\xE4"},
                {"in", "Helsinki", "Helsingiss\xE4"},
                {"in", "talo", "talossa"},
                // back vowels, then e and i of the same word: back endings
                {"in", "kaapeli", "kaapelissa"},
                {"on", "painike", "painikkeella"},
                {"in", "paperi", "paperissa"},
                // e and i that are a compound's last part: front endings
                {"in", "tietokonepeli", "tietokonepeliss\xE4"},
                {"in", "tasapeli", "tasapeliss\xE4"},
                {"on", "opintopiste", "opintopisteell\xE4"},
                // front vowels, or both kinds: the tails as they were
                {"in", "kyl\xE4", "kyl\xE4ss\xE4"},
                {"in", "ty\xF6kalupalkki", "ty\xF6kalupalkissa"}};
    for (const auto& r : rows) {
        Put_Words(t.e, {r.preposition, r.noun}, {r.preposition, "house"});
        t.e.ClassCodes = "90";
        t.e.WordClass = 1;
        t.e.PluralFlag = 0;
        int fired = 0;
        Apply_Preposition_Case(t.e, fired);
        EXPECT_EQ(t.e.TargetWords[3], r.form) << r.noun;
    }
}

} // namespace
} // namespace ombrix::testing
