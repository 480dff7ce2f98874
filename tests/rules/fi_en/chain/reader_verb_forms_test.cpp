// Verb and adjective forms whose dictionary form the inflection analysis must rebuild, through
// the whole Finnish-to-English chain on the generated data: the past of verbs in -sta/-stä
// (nousi, pesi, juoksi), the stem juokse- of juosta, the past of monosyllabic -da/-dä verbs
// (söimme), and the e-stem of adjectives in -i (suuressa, pienet).
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// The past in -si of a verb in -sta/-stä keeps the verb's stem: it is read before the -taa past
// ("noutaa" of nousi) and the -siä verb ("pesiä", to nest, of pesi). -ksi is the past of juosta
// and piestä, not a translative.
TEST(ReaderVerbFormsTest, ThePastOfAVerbInStaKeepsItsStem) {
    ExpectRows({
        {"H\xE4n nousi aikaisin.", {"he rose early"}, {"fetch"}},
        {"He nousivat.", {"they rose"}, {"fetch"}},
        {"Min\xE4 nousin.", {"i rose"}, {}},
        {"H\xE4n pesi auton.", {"he washed"}, {"nest"}},
        {"H\xE4n potkaisi palloa.", {"he kicked"}, {}},
        {"Koira juoksi mets\xE4\xE4n.", {"dog ran", "forest"}, {"yoke"}},
        {"H\xE4n juoksi kotiin.", {"he ran home"}, {"yoke"}},
        {"H\xE4n pieksi maton.", {"he whipped"}, {}},
        // the -taa past and the possessive -si stay as they were
        {"H\xE4n huusi.", {"he shouted"}, {}},
        {"H\xE4n tiesi sen.", {"he knew it"}, {}},
        {"H\xE4n pyysi apua.", {"he requested help"}, {}},
        {"Kirjasi on p\xF6yd\xE4ll\xE4.", {"your book is on the table"}, {}},
    });
}

// The stem juokse-, juoksi- of juosta: the ending rules learnt from front-vowel verbs (piestä)
// serve it in its own vowel harmony. A past with a person ending in -ksimme is no translative
// with a possessive (that is -ksemme).
TEST(ReaderVerbFormsTest, TheStemOfJuostaIsReadInItsOwnVowelHarmony) {
    ExpectRows({
        {"Pojat juoksevat.", {"boys run"}, {"juoksevat"}},
        {"Min\xE4 juoksin.", {"i ran"}, {"juoksin"}},
        {"Juoksin kotiin.", {"i ran home"}, {}},
        {"Me juoksimme.", {"we ran"}, {"yoke"}},
        {"Juoksimme kotiin.", {"we ran home"}, {}},
        {"Sin\xE4 juokset.", {"you run"}, {"juokset"}},
        {"He juoksivat.", {"they ran"}, {}},
        {"H\xE4n juoksee.", {"he runs"}, {}},
    });
}

// The past of a monosyllabic -da/-dä verb (söi- of syödä, joi- of juoda, toi- of tuoda) is not
// the past of an -ata verb: "sata" (hundred) is no verb.
TEST(ReaderVerbFormsTest, ThePastOfAMonosyllabicDaVerb) {
    ExpectRows({
        {"Me s\xF6imme illallista ravintolassa.",
         {"we ate", "in the restaurant"},
         {"hundred", "restaurants"}},
        {"Me s\xF6imme.", {"we ate"}, {"hundred"}},
        {"Me joimme maitoa.", {"we drank"}, {}},
        {"Me toimme kirjan.", {"we brought"}, {}},
        {"Min\xE4 s\xF6in.", {"i ate"}, {}},
        {"H\xE4n s\xF6i omenan.", {"he ate an apple"}, {}},
        {"H\xE4n joi maitoa.", {"he drank"}, {}},
        {"H\xE4n toi kirjan.", {"he brought"}, {}},
    });
}

// An adjective in -i with an e-stem (suuri suure-, pieni piene-): its case forms are the
// adjective's, not those of the dictionary's rare noun "suure" nor of a verb in -eta.
TEST(ReaderVerbFormsTest, TheEStemOfAnAdjectiveInI) {
    ExpectRows({
        {"He asuvat suuressa talossa.", {"they live in a big house"}, {"quantity"}},
        {"H\xE4n asuu suuressa kaupungissa.", {"big city"}, {"quantity"}},
        {"H\xE4n istui suuren talon edess\xE4.", {"big house"}, {"quantity"}},
        {"Suuret talot ovat kalliita.", {"houses are expensive"}, {"quantit", "grow"}},
        {"Pienet talot ovat kalliita.", {"small houses are expensive"}, {"decrease"}},
        {"He asuvat pieness\xE4 talossa.", {"small house"}, {}},
        {"He asuvat uudessa talossa.", {"new house"}, {}},
        // an imperative opening the sentence is still read as the verb
        {"Puhu hitaasti!", {"speak slowly"}, {}},
        {"Istu alas.", {"sit down"}, {}},
    });
}

// The past plural of a verb in -sta/-stä (nousimme, pesimme): "we" and the past, not the present
// of the -siä verb "pesiä" (to nest); the past plural in -oivat of a monosyllabic verb (söivät,
// joivat), not "saa" (may) or the particle "jaa".
TEST(ReaderVerbFormsTest, ThePastPluralsOfStaAndMonosyllabicVerbs) {
    ExpectRows({
        {"Me pesimme astiat.", {"we washed"}, {"nest"}},
        {"Me nousimme.", {"we rose"}, {"rise."}},
        {"Me potkaisimme palloa.", {"we kicked"}, {}},
        {"He s\xF6iv\xE4t.", {"they ate"}, {"may"}},
        {"He joivat maitoa.", {"they drank"}, {"aye"}},
        {"He toivat kirjan.", {"they brought"}, {}},
        {"He maksoivat laskun.", {"they paid"}, {}},
        {"Me haluamme kotiin.", {"we want"}, {}},
    });
}

// "ui", the present (and past) of uida, is a two-letter word: it is read as the verb's stem
// before the analysis gives up on a key that short.
TEST(ReaderVerbFormsTest, TheTwoLetterFormOfUida) {
    ExpectRows({
        {"Poika ui j\xE4rvess\xE4.", {"swim", "in the lake"}, {" ui "}},
        {"H\xE4n ei ui.", {"does not swim"}, {}},
        {"Me uimme.", {"we swim"}, {}},
        {"He uivat.", {"they swim"}, {}},
        // a two-letter word that is no verb stays as it was
        {"Se on ok.", {"it is ok"}, {}},
    });
}

// A word in -in opening the sentence that the past rules make a verb is the first person past
// (the subject pronoun left out): the genitive of "tuli" (fire) is "tulen". A genitive of a noun
// that is no past stays the genitive.
TEST(ReaderVerbFormsTest, AnOpeningPastInInIsTheFirstPerson) {
    ExpectRows({
        {"Tulin eilen.", {"i came yesterday"}, {"fire"}},
        {"Tulin kotiin.", {"i came home"}, {"fire"}},
        {"S\xF6in omenan.", {"i ate"}, {}},
        {"Join maitoa.", {"i drank"}, {"already"}},
        {"K\xE4vin kaupassa.", {"i visited"}, {}},
        {"Luin kirjan.", {"i read"}, {}},
        {"Juoksin kotiin.", {"i ran home"}, {}},
        {"Taksin kuljettaja.", {"taxi's driver"}, {}},
        {"Paperin v\xE4ri on valkoinen.", {"paper's color is white"}, {}},
        // the present in -en stays as it was: "tulen" is also the fire's genitive
        {"Min\xE4 tulen huomenna.", {"i come tomorrow"}, {}},
    });
}

// The past of viedä (vei-): the verb search reads a three-letter past by its longer tails first,
// and -imme is the past of a verb in -ttaa only after a t, so neither gives "vetää" (pull); the
// fixed word "vei" is the simple past, not the perfect ("is taken").
TEST(ReaderVerbFormsTest, ThePastOfVieda) {
    ExpectRows({
        // "vei" itself is a fixed word of the look-up: the simple past
        {"H\xE4n vei kirjan.", {"he took a book"}, {"taken"}},
        {"Se vei aikaa.", {"it took"}, {"taken"}},
        {"Me veimme kirjan.", {"we ", "book"}, {"pull"}},
        {"He veiv\xE4t kirjan.", {"they ", "book"}, {"pull"}},
        {"Vein sen.", {"i "}, {"pull"}},
        {"Me otimme kirjan.", {"we took"}, {}},
        {"Me autimme h\xE4nt\xE4.", {"we helped"}, {}},
        {"Me saimme kirjan.", {"we got"}, {"rain"}},
        {"H\xE4n sai kirjan.", {"he got"}, {}},
        {"H\xE4n loi taideteoksen.", {"he created"}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
