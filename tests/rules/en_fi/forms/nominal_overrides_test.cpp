// The second and third stretches of the nominal override rules: one row per rule (a word that
// passes it and the slots both stretches leave), the rules that rewrite slots, and words that pass
// several rules.
#include "forms_fixture.h"
#include "rules/en_fi/forms/inflection_table.h"
#include "rules/en_fi/forms/nominal_overrides_1.h"
#include "rules/en_fi/forms/nominal_overrides_2.h"
#include "rules/en_fi/forms/nominal_overrides_3.h"
#include "rules/en_fi/forms/verb_corrections.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using finnish_forms::Apply_Nominal_Overrides_2;
using finnish_forms::Apply_Nominal_Overrides_3;
using finnish_forms::FillCall;

/// The tested text, the cut and slots 1 to 9 as the stretches leave them.
struct StretchRow {
    const char* word;
    int cut;
    const char* slots;
};

/// Runs both stretches on `word` over a table of "." in every slot (or `before`) and cut 9.
std::string Run_Stretches(FormsEngine& t, const std::string& word,
                          const std::vector<std::string>& before = {}) {
    t.e.InflectionTable.reset(0, 10);
    for (int k = 1; k <= 9; ++k)
        t.e.InflectionTable[k] = before.empty() ? "." : before[static_cast<size_t>(k - 1)];
    t.e.InflectionCut = 9;
    FillCall call;
    Apply_Nominal_Overrides_2(t.e, call, word);
    Apply_Nominal_Overrides_3(t.e, call, word);
    return t.Slots();
}

void Expect_Stretches(std::initializer_list<StretchRow> rows) {
    FormsEngine t;
    for (const StretchRow& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(Run_Stretches(t, r.word), r.slots);
        EXPECT_EQ(t.e.InflectionCut, r.cut);
    }
}

// clang-format off
// Every rule of the second stretch, in list order; a later rule of either stretch that the word
// passes as well shows in its slots (-minta gets the -inta plural stem).
TEST(NominalOverrides, SecondStretchRuleByRule) {
    Expect_Stretches({
        {"zminta", 9, ".|.|.|.|inna|innoi|.|.|."},
        {"kaksi", 9, ".|.|.|.|.|.|.|.|ahdi"},
        {"viisi", 9, ".|iiteen|.|.|iide|iitei|iit\xE4|.|."},
        {"veli", 9, ".|.|.|.|velje|velji|.|.|."},
        {"zauste", 9, ".|.|.|usteita|.|.|.|.|."},
        {"zakka", 9, ".|akkojen|.|akkoja|.|.|.|.|."},
        {"zrtaus", 9, "tauden|tauksien|.|.|.|.|tautta|tauteen|."},
        {"zrjous", 9, "jouksen|.|.|.|.|.|.|.|."},
        {"zmutka", 9, ".|tkien|.|tkia|.|.|.|.|tkiin"},
        {"zmuovi", 9, "uovin|uovien|.|uoveja|.|.|uovia|uoviin|uoveihin"},
        {"zhiili", 9, "iilen|iilien|.|iilia|.|.|iilta|iileen|iiliin"},
        {"zkansleri", 9, ".|.|.|.|.|.|.|.|."},
        {"zuaari", 9, "aarin|aarien|.|aareja|.|.|aaria|aariin|aareihin"},
        {"isi", 9, "isin|isien|.|iseja|.|.|isia|isiin|iseihin"},
        {"muutama", 9, "taman|tamien|.|tamia|tama|tami|tamia|tamaan|tamiin"},
        {"zppula", 9, ".|puloiden|.|puloita|.|.|.|.|puloihin"},
        {"zyrkk\xE4", 9, "k\xE4n|kkien|.|kki\xE4|.|.|.|.|kkiin"},
        {"zirtaus", 9, "tauksen|tausten|.|.|.|.|tausta|taukseen|."},
        {"zapaus", 9, "pauksen|pausten|.|.|.|.|.|paukseen|pauksiin"},
        {"zkkaus", 9, "kauksen|kausten|kaukset|.|kaukse|.|kausta|kaukseen|."},
        {"zolari", 9, ".|.|.|areja|.|.|aria|.|."},
        {"zaketti", 9, ".|.|.|ettia|.|.|etteja|.|."},
        {"zurssi", 9, ".|.|.|rsseja|.|.|rssia|.|."},
        {"zselk\xE4", 9, ".|.|.|.|.|l\xF6i|.|.|."},
        {"zotelli", 9, ".|.|.|elleja|.|.|ellia|.|."},
        {"zteys", 9, ".|.|.|teyksi\xE4|teyde|.|teytt\xE4|.|."},
        {"zotinen", 9, ".|.|.|sia|.|.|sta|.|."},
        {"konferenssi", 9, ".|.|.|seja|.|.|sia|.|."},
        {"ministeri", 9, ".|.|.|tereit\xE4|.|.|.|.|."},
        {"zakkaus", 9, "kauden|kauksien|kaukset|.|kaude|.|kautta|kauteen|."},
        {"zprojekti", 9, ".|.|.|ekteja|.|.|ektia|.|."},
        {"zukki", 9, ".|.|.|kkeja|.|.|kkia|.|."},
        {"zankki", 9, ".|.|.|nkkeja|.|.|nkkia|.|."},
        {"zinikka", 9, ".|ikoiden|.|ikoita|.|.|.|.|."},
        {"zraaja", 9, ".|aajojen|.|aajoja|.|.|.|.|aajoihin"},
        {"ztaito", 9, ".|.|.|.|.|aidoi|.|.|."},
        {"ztava", 9, ".|.|.|.|.|.|.|.|taviin"},
        {"zt\xE4v\xE4", 9, ".|.|.|.|.|.|.|.|t\xE4viin"},
        {"zlusta", 9, ".|ustoiden|.|ustoita|.|.|ustaa|.|ustoihin"},
        {"zmunta", 9, ".|untojen|.|untoja|.|.|.|.|untoihin"},
        {"zmp\xE4ri", 9, "\xE4rin|.|.|\xE4rej\xE4|.|.|\xE4ri\xE4|\xE4riin|\xE4reihin"},
        {"zkkene", 9, "enteen|.|.|.|.|.|.|.|."},
        {"zston", 9, "toman|tomien|.|tomia|.|.|tonta|tomaan|tomiin"},
        {"zlava", 9, ".|avien|.|avia|.|.|.|.|aviin"},
        {"zneva", 9, ".|evien|.|evia|.|.|.|.|eviin"},
        {"ztuva", 9, ".|uvien|.|uvia|.|.|.|.|uviin"},
        {"zvalta", 9, ".|.|.|.|.|alloi|.|.|."},
        {"zjunta", 9, ".|untojen|.|untoja|.|.|.|.|untoihin"},
        {"zuhelin", 9, ".|.|.|elimia|.|.|elimeja|.|."},
        {"zanija", 9, ".|nijoiden|.|.|.|.|.|nijaan|nijoihin"},
        {"zalue", 9, ".|.|.|.|.|aluei|.|.|."},
        {"zeeraus", 9, "rauksen|rausten|.|.|.|.|rausta|raukseen|."},
        {"ziivaus", 9, "ivauksen|ivausten|.|.|.|.|ivausta|ivaukseen|."},
        {"zyt\xF6n", 9, "t\xF6m\xE4n|t\xF6mien|.|t\xF6mi\xE4|.|.|t\xF6nt\xE4|t\xF6m\xE4\xE4n|t\xF6miin"},
        {"zlakka", 9, ".|akoiden|.|akoita|.|.|.|.|."},
        {"zotesti", 9, ".|.|.|testeja|.|.|testia|.|."},
        {"zanssi", 9, ".|.|.|nsseja|.|.|nssia|.|."},
        {"zkydi", 9, ".|kydien|.|.|.|.|.|.|."},
        {"zrakka", 9, ".|akoiden|.|akoita|.|.|.|.|."},
        {"zatteri", 9, ".|.|.|ereita|.|.|eria|.|."},
        {"zruste", 9, ".|.|.|usteita|.|.|.|.|usteisiin"},
        {"zipale", 9, ".|.|.|.|.|.|.|.|paleisiin"},
        {"zkint\xE4", 9, ".|nt\xF6jen|.|nt\xF6j\xE4|.|.|.|.|nt\xF6ihin"},
        {"zvoima", 9, ".|.|.|.|.|.|oimaa|.|."},
        {"zkinta", 9, ".|.|.|.|.|innoi|.|.|intoihin"},
        {"zatinta", 9, "intan|.|.|.|.|innoi|.|.|."},
        {"zurkka", 9, ".|.|.|.|.|.|rkkaa|.|."},
        {"zoksa", 9, ".|.|.|.|.|.|ksaa|.|."},
        {"zluomi", 9, ".|.|.|.|.|.|uonta|.|."},
        {"zpakkaus", 9, "kauksen|kausten|kaukset|.|kaukse|.|kausta|kaukseen|."},
        {"zumppa", 9, ".|ppien|.|ppia|.|.|.|.|ppiin"},
        {"zyllis", 9, ".|llisten|.|.|.|.|.|.|."},
        {"zkuori", 9, ".|uorten|.|.|.|.|.|.|."},
        {"zlvaus", 9, ".|.|.|.|.|.|.|.|vauksiin"},
        {"zallis", 9, ".|llisten|.|lliita|.|.|.|.|."},
        {"zaperi", 9, ".|.|.|pereja|.|.|peria|.|."},
        {"zaines", 9, ".|inesten|.|.|.|.|.|.|."},
        {"ztorvi", 9, ".|.|.|orvia|.|.|orvea|orveen|orviin"},
        {"zarava", 9, ".|.|.|.|.|.|.|.|aviin"},
        {"zipuu", 9, ".|.|.|.|.|.|.|ipuuhun|ipuihin"},
        {"zunkki", 9, ".|.|.|nkkeja|.|.|nkkia|.|."},
        {"zutinen", 9, ".|.|.|sia|.|.|sta|.|."},
        {"ztuote", 9, ".|.|.|.|.|ottei|.|.|."},
        {"zaava", 9, ".|aavojen|.|aavoja|.|.|.|.|."},
        {"zraava", 9, ".|aavien|.|aavia|.|aavi|aavaa|.|."},
        {"zorvaus", 9, "vauksen|vausien|.|vauksia|vaukse|vauksi|vausta|vaukseen|vauksiin"},
        {"zs\xE4nky", 9, ".|.|.|.|.|\xE4ngyi|.|.|."},
        {"zsaava", 9, ".|aavien|.|aavia|.|.|.|.|aaviin"},
        {"zaisin", 9, "isimen|isimien|.|isimia|.|.|.|isimeen|isimiin"},
        {"zauppa", 9, ".|.|.|.|.|.|.|.|uppoihin"},
        {"zailma", 9, ".|ilmoiden|.|ilmoita|.|.|ilmaa|.|."},
        {"znormi", 9, "ormin|.|.|ormeja|.|.|ormia|ormiin|ormeihin"},
        {"ziikka", 9, ".|ikoiden|.|ikoita|.|.|.|.|."},
        {"zarssi", 9, ".|.|.|rsseja|.|.|rssia|.|."},
        {"zmiikka", 9, ".|ikkojen|.|ikkoja|.|.|.|.|."},
        {"ztiikka", 9, ".|ikkojen|.|ikkoja|.|.|.|.|."},
        {"zkil\xF6", 9, ".|.|.|.|.|.|il\xF6it\xE4|.|."},
        {"zoveri", 9, ".|.|.|vereja|.|.|.|.|."},
        {"zhkera", 9, ".|erien|.|eria|.|.|.|.|eriin"},
    });
}

// Every rule of the third stretch, in list order; only the rows that say so set the cut.
TEST(NominalOverrides, ThirdStretchRuleByRule) {
    Expect_Stretches({
        {"zhnas", 9, "naan|.|.|naita|.|.|.|naaseen|naisiin"},
        {"zpyr\xE4", 9, ".|yr\xF6iden|.|yr\xF6it\xE4|.|.|.|.|yr\xF6ihin"},
        {"zhnaus", 9, "nauden|nauksien|.|.|.|.|nautta|nauteen|nauksiin"},
        {"zpakka", 9, ".|akoiden|.|akoita|.|.|.|.|."},
        {"zartneri", 9, ".|.|.|nereita|.|.|neria|.|."},
        {"zpila", 9, ".|iloiden|.|iloita|.|.|.|.|."},
        {"zvesi", 9, ".|.|.|.|.|.|.|.|esiin"},
        {"zdunta", 9, ".|untojen|.|untoja|.|.|.|.|untoihin"},
        {"zultti", 9, ".|.|.|ltteja|.|.|lttia|.|."},
        {"zperhe", 9, ".|.|.|.|.|erhei|.|.|."},
        {"zppale", 9, ".|.|.|.|.|.|.|.|paleisiin"},
        {"zumala", 9, ".|malien|.|malia|.|.|.|.|maliin"},
        {"zkulta", 9, ".|.|.|.|.|.|ultaa|.|."},
        {"zarjous", 9, "jouksen|.|joukset|.|joukse|.|.|.|."},
        {"zrve\xE4", 4, "rve\xE4n|rveiden|rve\xE4|rveit\xE4|rve\xE4|rvei|rve\xE4\xE4|rve\xE4\xE4n|rveihin"},
        {"zmuori", 9, "uorin|uorien|uorit|uoreja|uori|uorei|uoria|uoriin|uoreihin"},
        {"zaisa", 9, ".|aisojen|.|aisoja|.|.|.|.|aisoihin"},
        {"zleija", 9, ".|eijojen|.|eijoja|.|.|.|.|."},
        {"zapseli", 9, ".|.|.|seleja|.|.|selia|.|."},
        {"zuiske", 9, ".|.|.|iskeit\xE4|.|.|iskett\xE4|.|."},
        {"zrata", 9, "adan|.|.|.|.|.|.|.|."},
        {"zinta", 9, ".|.|.|.|.|innoi|.|.|."},
        {"palkka", 9, ".|.|.|.|.|lkoi|.|.|."},
        {"viisi", 9, ".|iiteen|.|.|iide|iitei|iit\xE4|.|."},
        {"zkohta", 9, ".|.|.|.|.|.|ohtaa|.|."},
        {"zainen", 9, "sen|.|.|.|.|.|.|.|."},
        {"z\xE4inen", 9, "sen|.|.|.|.|.|.|.|."},
        {"zpari", 9, "parin|parien|parit|pareja|pari|parei|paria|pariin|pareihin"},
        {"presidentti", 9, ".|.|.|.|.|.|nttia|.|."},
        {"\xE4\xE4ri", 9, ".|\xE4\xE4rten|.|.|.|.|.|.|."},
        {"vesi", 9, ".|.|.|.|.|.|.|.|vesiin"},
        {"sata", 9, "adan|.|.|.|ada|adoi|.|.|."},
        {"laaja", 9, ".|.|.|aajoja|.|.|.|.|."},
        {"suhde", 9, ".|.|.|hteita|.|.|hdetta|.|."},
        {"rae", 9, ".|.|.|rakeita|.|.|.|.|."},
        {"zasukas", 9, ".|.|.|.|.|kkai|.|.|."},
        {"zneet", 9, ".|.|.|.|nee|nei|.|.|."},
        {"zunto", 9, ".|.|.|.|.|nnoi|.|.|."},
        {"zpoika", 9, ".|.|.|.|.|oji|.|.|."},
        {"zlove", 9, "oven|ovien|.|.|.|.|.|.|."},
        {"zainti", 9, ".|.|.|inteja|.|.|intia|.|."},
        {"zutti", 9, ".|.|.|tteja|.|.|ttia|.|."},
        {"zointi", 9, ".|.|.|inteja|.|.|intia|.|."},
        {"zurismi", 9, ".|.|.|ismeja|.|.|ismia|.|."},
        {"zhuone", 9, ".|.|.|.|.|onei|.|.|."},
        {"ztoiminta", 9, "innan|.|.|.|inna|innoi|.|.|."},
        {"zkunta", 9, ".|.|.|.|.|unni|.|.|."},
        {"znite", 9, "itteen|itteiden|.|itett\xE4|ittee|ittei|itteit\xE4|itteeseen|itteisiin"},
        {"monta", 9, "onen|onein|onet|onia|one|oni|onta|oneen|oniin"},
        {"zlanko", 9, ".|.|.|.|anko|.|.|.|."},
        {"luku", 9, ".|.|.|.|.|luvui|.|.|."},
        {"zmpi", 9, ".|.|.|.|.|.|.|.|mpiin"},
        {"zampere", 9, ".|.|.|erea|eree|eree|.|.|."},
        {"zarkka", 9, ".|.|.|rkkoja|.|.|rkkaa|.|."},
        {"zkorea", 9, ".|rean|.|.|.|rea|.|.|."},
        {"zporras", 9, "rtaan|.|.|.|.|.|.|.|."},
        {"zurkki", 9, ".|.|.|rkkeja|.|.|rkkia|.|."},
        {"zosentti", 9, ".|.|.|nteja|.|.|ntia|.|."},
        {"zminen", 9, ".|.|.|si\xE4|.|.|st\xE4|.|."},
        {"z\xE4minen", 9, ".|.|.|si\xE4|.|.|st\xE4|.|."},
        {"henkil\xF6", 9, ".|.|.|il\xF6it\xE4|.|.|il\xF6it\xE4|.|."},
        {"piste", 9, ".|.|.|istett\xE4|.|.|.|.|."},
        {"meri", 9, ".|.|.|meri\xE4|.|.|mert\xE4|.|."},
        {"zrampi", 9, "amman|.|ammat|.|.|.|.|.|mpiin"},
        {"zmutteri", 9, ".|.|.|ereita|.|.|eria|.|."},
        {"zkev\xE4t", 9, ".|.|.|.|ev\xE4i|ev\xE4i|.|.|."},
        {"zvuosi", 9, ".|.|.|.|.|uotei|.|.|."},
        {"zllinen", 9, ".|.|.|si\xE4|.|.|st\xE4|.|."},
        {"zonen", 9, ".|.|.|sia|.|.|sta|.|."},
        {"zattinen", 9, ".|.|.|sia|.|.|sta|.|."},
        {"zunki", 9, ".|.|.|nkeja|.|.|nkia|.|."},
        {"zraide", 9, ".|.|.|.|.|aitei|.|.|."},
        {"zrata", 9, "adan|.|.|.|.|.|.|.|."},
        {"zskas", 9, "kaan|kaiden|kas|kaita|kaa|kai|kaista|kaaseen|kaasiin"},
        {"oma", 3, "oman|omien|.|.|oma|omi|.|omaan|omiin"},
        {"suuri", 9, ".|.|.|uuria|.|.|.|.|."},
        {"zkymmenen", 9, ".|.|net|ni\xE4|ne|ne|.|.|."},
        {"zyst\xE4v\xE4", 9, ".|.|.|.|.|.|.|.|\xE4viin"},
        {"zsuhde", 9, ".|.|.|hteita|.|.|hdetta|.|."},
        {"zantti", 9, ".|.|.|.|.|.|nttia|.|."},
        {"zbinetti", 9, ".|.|.|tteja|.|.|ttia|.|."},
        {"korut", 9, "rujen|rujen|.|.|.|.|.|.|."},
        {"zosti", 9, ".|.|.|steja|.|.|stia|.|."},
        {"zulppa", 9, ".|.|.|.|.|lpi|.|.|."},
        {"zluoto", 9, ".|.|.|.|.|uodoi|.|.|."},
        {"zmpi", 9, ".|.|.|.|.|.|.|.|mpiin"},
        {"poliisi", 9, ".|.|.|iiseja|.|.|iisia|.|."},
        {"lis\xE4", 9, ".|.|.|.|.|.|is\xE4\xE4|.|."},
        {"vantaa", 9, "taan|.|.|.|taa|taa|.|.|."},
        {"lis\xE4\xE4", 9, ".|.|.|is\xE4\xE4|.|.|is\xE4\xE4|.|."},
        {"zmuoto", 9, ".|.|.|.|.|uodoi|.|.|."},
        {"zantsi", 9, ".|.|.|antseja|.|.|antsia|.|."},
        {"lahti", 9, ".|.|.|.|ahde|ahti|.|.|."},
        {"zkoti", 9, ".|.|.|.|kodi|kodei|.|.|."},
        {"zpatsas", 9, "saan|saiden|sat|saita|saa|sai|sasta|saaseen|saisiin"},
        {"zaeli", 9, ".|.|.|eleja|.|.|elisia|.|."},
        {"znnite", 9, "itteen|itteiden|.|nniteit\xE4|ittee|ittei|nnitett\xE4|itteeseen|itteisiin"},
        {"zmatta", 4, "attaman|attamien|attamat|attamia|attama|attami|attamaa|attamaan|attamiin"},
        {"lupa", 9, ".|.|.|.|.|luvi|.|.|."},
        {"katu", 9, ".|.|.|.|.|adui|.|.|."},
        {"zaivas", 4, "ivaan|ivaiden|ivaat|ivaita|iva|ivai|ivasta|ivaaseen|ivaasiin"},
        {"zm\xE4tt\xE4", 4, "\xE4tt\xE4m\xE4n|\xE4tt\xE4mien|\xE4tt\xE4m\xE4t|\xE4tt\xE4mi\xE4|\xE4tt\xE4m\xE4|\xE4tt\xE4mi|\xE4tt\xE4m\xE4\xE4|\xE4tt\xE4m\xE4\xE4n|\xE4tt\xE4miin"},
    });
}

// Words that pass several rules: each slot keeps the tail of the last rule that writes it.
TEST(NominalOverrides, LaterRulesWin) {
    Expect_Stretches({
        {"pakkaus", 9, "kauksen|kausten|kaukset|.|kaukse|.|kausta|kaukseen|."},
        {"takkaus", 9, "kauden|kauksien|kaukset|.|kaude|.|kautta|kauteen|."},
        {"virtaus", 9, "tauksen|tausten|.|.|.|.|tausta|taukseen|."},
        {"muumiikka", 9, ".|ikkojen|.|ikkoja|.|.|.|.|."},
        {"mustiikka", 9, ".|ikkojen|.|ikkoja|.|.|.|.|."},
        {"kriikka", 9, ".|ikoiden|.|ikoita|.|.|.|.|."},
        {"raava", 9, ".|aavien|.|aavia|.|aavi|aavaa|.|."},
        {"saava", 9, ".|aavien|.|aavia|.|.|.|.|aaviin"},
        {"kaava", 9, ".|aavojen|.|aavoja|.|.|.|.|."},
        {"lakka", 9, ".|akoiden|.|akoita|.|.|.|.|."},
        {"rakka", 9, ".|akoiden|.|akoita|.|.|.|.|."},
        {"vesi", 9, ".|.|.|.|.|.|.|.|vesiin"},
        {"merivesi", 9, ".|.|.|.|.|.|.|.|esiin"},
        {"koti", 9, ".|.|.|.|kodi|kodei|.|.|."},
        // the whole-word rules compare with case or without it as each says
        {"Kaksi", 9, ".|.|.|.|.|.|.|.|ahdi"},
        {"KAKSI", 9, ".|.|.|.|.|.|.|.|ahdi"},
        {"Konferenssi", 9, ".|.|.|.|.|.|.|.|."},
        {"Ministeri", 9, ".|.|.|.|.|.|.|.|."},
        {"MUOVI", 9, ".|.|.|.|.|.|.|.|."},
        {"Pari", 9, ".|.|.|.|.|.|.|.|."},
        {"PALKKA", 9, ".|.|.|.|.|lkoi|.|.|."},
        // Henkilö passes -kilö, but not the exact henkilö
        {"Henkil\xF6", 9, ".|.|.|.|.|.|il\xF6it\xE4|.|."},
        {"Korut", 9, ".|.|.|.|.|.|.|.|."},
        {"ISI", 9, "isin|isien|.|iseja|.|.|isia|isiin|iseihin"},
        // a four-letter word that is its own ending; the other short words pass nothing
        {"ukki", 9, ".|.|.|kkeja|.|.|kkia|.|."},
        {"isa", 9, ".|.|.|.|.|.|.|.|."},
        {"", 9, ".|.|.|.|.|.|.|.|."},
    });
}
// clang-format on

// The first a-ending of each tail of a -kansleri word: only the first ä of a slot changes.
TEST(NominalOverrides, KansleriTurnsTheFirstAOfEachSlot) {
    FormsEngine t;
    EXPECT_EQ(
        Run_Stretches(t, "valtakansleri", {"\xE4n", "\xE4\xE4", "a", "", "x\xE4y", ".", ".", ".", "\xE4"}),
        "an|a\xE4|a||xay|.|.|.|a");
}

// -mpi: the stems from the genitive singular, and the illative plural in -mpiin; a genitive of one
// letter leaves the stems.
TEST(NominalOverrides, MpiStemsFromTheGenitive) {
    FormsEngine t;
    EXPECT_EQ(Run_Stretches(t, "parempi", {"mman", ".", ".", ".", "S", "P", ".", ".", "."}),
              "mman|.|.|.|mma|mmi|.|.|mpiin");
    EXPECT_EQ(Run_Stretches(t, "parempi", {"n", ".", ".", ".", "S", "P", ".", ".", "."}),
              "n|.|.|.|S|P|.|.|mpiin");
    // rampi: rammat as well
    EXPECT_EQ(Run_Stretches(t, "rampi", {"mman", ".", ".", ".", "S", "P", ".", ".", "."}),
              "amman|.|ammat|.|mma|mmi|.|.|mpiin");
}

// -minen and -llinen: the partitive endings after the word's back vowels; -äminen always front.
TEST(NominalOverrides, MinenAndLlinenPartitivesFollowTheVowels) {
    FormsEngine t;
    const struct {
        const char* word;
        const char* partitive_plural;
        const char* partitive;
    } rows[] = {
        {"tekeminen", "si\xE4", "st\xE4"},
        {"ottaminen", "sia", "sta"},
        {"kehityksellinen", "si\xE4", "st\xE4"},
        {"taloudellinen", "sia", "sta"},
        {"k\xE4ym\xE4minen", "si\xE4", "st\xE4"},
        // a back vowel elsewhere in the word does not outweigh -äminen
        {"kasvattam\xE4minen", "si\xE4", "st\xE4"},
        // capitals do not count
        {"TEKEMAminen", "si\xE4", "st\xE4"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        Run_Stretches(t, r.word);
        EXPECT_EQ(t.e.InflectionTable[4], r.partitive_plural);
        EXPECT_EQ(t.e.InflectionTable[7], r.partitive);
    }
}

// -rata: the singular stem with d; a stem of one letter stays.
TEST(NominalOverrides, RataStemWithD) {
    FormsEngine t;
    EXPECT_EQ(Run_Stretches(t, "rata", {".", ".", ".", ".", "ata", ".", ".", ".", "."}),
              "adan|.|.|.|ada|.|.|.|.");
    EXPECT_EQ(Run_Stretches(t, "rata", {".", ".", ".", ".", "a", ".", ".", ".", "."}),
              "adan|.|.|.|a|.|.|.|.");
}

// The partitive harmony of the chain end starts afresh whatever the call set before.
TEST(NominalOverrides, TheHarmonyFlagIsClearedBeforeTheLastRows) {
    FormsEngine t;
    FillCall call;
    call.HarmonyFlag = 1;
    Apply_Nominal_Overrides_3(t.e, call, "talo");
    EXPECT_EQ(call.HarmonyFlag, 0);
}

// Through the whole fill: the rules see only the part after the first blank, and the head is put
// back afterwards.
TEST(NominalOverrides, AWordOfSeveralPartsIsTestedOnItsLastPart) {
    FormsEngine t;
    // a made-up plural stem, so that the list's differs from the rule's
    t.Use_Nominal_Lists({{"veli", "#veljen#veljien#veljet#veljia#velje#velje#velje\xE4#veljeen#veljein#"}});
    EXPECT_EQ(t.Fill("iso veli"), "iso veli");
    EXPECT_EQ(t.e.InflectionTable[5], "velje");
    EXPECT_EQ(t.e.InflectionTable[6], "velji") << "the plural stem of veljiss\xE4";
    EXPECT_EQ(t.Fill("isoveli"), "isoveli");
    EXPECT_EQ(t.e.InflectionTable[6], "velje") << "veli as a whole word only";
}

// The row tests on their edge cases, each row against the plain test it stands for: an empty
// ending holds for every word, an ending longer than the word or ending in another letter never
// holds, a word in any case is lowered for every row of the list, and the passive test reads
// the table as the rows before it left it.
TEST(NominalOverrideRows, EachRowTestHoldsAsItsPlainTest) {
    using finnish_forms::Apply_Rows;
    using finnish_forms::Row;
    using finnish_forms::WordTest;
    static constexpr std::array<Row, 8> rows{{
        {WordTest::Ends, "", {{{1, "any"}}}},
        {WordTest::Ends, "talo", {{{2, "ends"}}}},
        {WordTest::Ends, "o", {{{3, "o"}}}},
        {WordTest::IsAnyCase, "talo", {{{4, "lower"}}}},
        {WordTest::IsAnyCase, "TALO", {{{5, "never"}}}},
        {WordTest::IsExactly, "Talo", {{{6, "ohi"}}}},
        {WordTest::PassiveIs, "ohi", {{{7, "passive"}}}},
        {WordTest::IsAnyCase, "vanhatalo", {{{8, "lower again"}}}},
    }};
    const char* words[] = {"", "o", "talo", "Talo", "TALO", "vanhatalo", "VanhaTalo", "tal", "alo", "talot"};
    FormsEngine t;
    for (const char* w : words) {
        SCOPED_TRACE(w);
        const std::string word = w;
        t.e.InflectionTable.reset(0, 10);
        FillCall call;
        Apply_Rows(t.e, call, word, rows);
        std::string expected[10];
        for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
            const Row& r = rows[static_cast<size_t>(k)];
            bool holds = false;
            switch (r.test) {
            case WordTest::Ends: holds = EndsWith(word, r.text); break;
            case WordTest::IsExactly: holds = word == r.text; break;
            case WordTest::IsAnyCase: holds = LCase(word) == r.text; break;
            case WordTest::PassiveIs: holds = expected[6] == r.text; break;
            }
            if (holds) expected[r.tails[0].slot] = std::string(r.tails[0].text);
        }
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(t.e.InflectionTable.get(k), expected[k]) << "slot " << k;
    }
}

// The indexed rows write what testing every row writes, on every list of the fill: for each row's
// own text as a word (and with a letter before it, and in capitals), for the empty word, one
// letter and words no row takes, with and without an ending match, and with a passive slot that
// the passive rows test.
TEST(NominalOverrideRows, IndexedRowsWriteWhatEveryRowWrites) {
    using finnish_forms::Apply_Indexed_Rows;
    using finnish_forms::Apply_Rows;
    using finnish_forms::Index_Rows;
    using finnish_forms::Row;
    const std::span<const Row> lists[] = {
        finnish_forms::kNominalOverrides1,          finnish_forms::kNominalOverrides2ToKansleri,
        finnish_forms::kNominalOverrides2AfterKansleri, finnish_forms::kNominalOverrides3ToMpi,
        finnish_forms::kNominalOverrides3ToMinen,   finnish_forms::kNominalOverrides3ToLlinen,
        finnish_forms::kNominalOverrides3ToRata,    finnish_forms::kNominalOverrides3ToMatta,
        finnish_forms::kNominalOverrides3FromMatta, finnish_forms::kVerbCorrections1,
        finnish_forms::kVerbCorrections2,           finnish_forms::kVerbCorrections3,
    };
    FormsEngine t;
    auto run = [&](std::span<const Row> rows, const std::string& word, int match, const std::string& passive,
                   const finnish_forms::RowIndex* index) {
        t.e.InflectionTable.reset(0, 10);
        for (int k = 1; k <= 9; ++k)
            t.e.InflectionTable[k] = ".";
        t.e.InflectionTable[6] = passive;
        t.e.InflectionCut = 9;
        FillCall call;
        call.EndingMatch = match;
        if (index)
            Apply_Indexed_Rows(t.e, call, word, rows, *index);
        else
            Apply_Rows(t.e, call, word, rows);
        return t.Slots() + " cut " + std::to_string(t.e.InflectionCut) + " match " + std::to_string(call.EndingMatch);
    };
    for (const std::span<const Row> rows : lists) {
        const finnish_forms::RowIndex index = Index_Rows(rows);
        std::vector<std::string> words = {"", "a", "\xE4", "talo", "TALO", "kissa", "x y"};
        std::vector<std::string> passives = {"."};
        for (const Row& r : rows) {
            const std::string text(r.text);
            words.insert(words.end(), {text, "k" + text, UCase(text), text + "x"});
            passives.push_back(text);
        }
        for (const std::string& word : words)
            for (int match : {0, 7})
                for (const std::string& passive : {passives.front(), passives.back()}) {
                    SCOPED_TRACE(word + " / " + passive + " / " + std::to_string(match));
                    ASSERT_EQ(run(rows, word, match, passive, &index), run(rows, word, match, passive, nullptr));
                }
    }
}

} // namespace
} // namespace ombrix::testing
