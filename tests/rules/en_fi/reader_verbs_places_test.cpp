// English sentences through the main window's translation on the built data, as a Finnish reader
// meets their verbs and places: a request with "Please", the object of an imperative, where one
// goes to, the conditional, giving and playing, existential clauses.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// A sentence in, a part the Finnish must hold, and a part it must not (empty: none); lower case.
struct Row {
    const char* english;
    const char* contains;
    const char* absent;
};

void ExpectRows(BuiltProgram& p, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = LCase(p.Translate("Ombrix_ES", r.english));
        EXPECT_NE(finnish.find(r.contains), std::string::npos) << finnish;
        if (*r.absent != '\0') EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish;
    }
}

// The word after an opening "Please" took its first dictionary sense ("Ole hyvä ja umpikuja
// ovi."): it is the verb of the request, in the imperative; a verb that opens a dictionary phrase
// with the next word keeps the phrase.
TEST(ReaderVerbsPlaces, TheWordAfterPleaseIsTheImperative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Please close the door.", "ole hyv\xE4 ja sulje ovi.", "umpikuja"},
                      {"Please open the window.", "ole hyv\xE4 ja avaa ikkuna.", "katkos"},
                      {"Please wait here.", "ole hyv\xE4 ja odota t\xE4\xE4ll\xE4.", ""},
                      {"Please sit down.", "ole hyv\xE4 ja istuudu.", ""},
                  });
}

// The object of an imperative was the genitive ("Sulje oven."): the nominative, singular or
// plural; the object of a verb in a person keeps its genitive.
TEST(ReaderVerbsPlaces, TheObjectOfAnImperativeIsTheNominative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"Close the door.", "sulje ovi.", "oven"},
                      {"Close the doors.", "sulje ovet.", "ovien"},
                      {"Buy the book.", "osta kirja.", ""},
                      {"Buy the books.", "osta kirjat.", ""},
                      {"Open the big window.", "avaa iso ikkuna.", ""},
                      {"Buy books.", "osta kirjoja.", ""},
                      {"He opened the window.", "h\xE4n avasi ikkunan.", ""},
                  });
}

// "to" and a place after a verb of going was the verb of the word's other sense ("H�n menee
// kouluttamaan.") or the allative ("elokuvateatterille"): a building or an institution one goes
// into is the illative; a word whose noun is no such place stays the verb (menee uimaan), and
// other places keep the allative (asemalle).
TEST(ReaderVerbsPlaces, ToAPlaceOneGoesIntoIsTheIllative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"He goes to school.", "h\xE4n menee kouluun.", "kouluttamaan"},
                      {"He went to school.", "h\xE4n meni kouluun.", ""},
                      {"We went to the cinema yesterday.", "menimme elokuvateatteriin eilen.", "lle"},
                      {"They went to church.", "he meniv\xE4t kirkkoon.", ""},
                      {"I go to the bank.", "menen pankkiin.", ""},
                      {"She went to the shop.", "h\xE4n meni kauppaan.", ""},
                      {"He went to the park.", "h\xE4n meni puistoon.", ""},
                      {"They go to schools.", "he menev\xE4t kouluihin.", ""},
                      {"He goes to swim.", "h\xE4n menee uimaan.", ""},
                      {"We came to help.", "tulimme auttamaan.", ""},
                      {"She walked to the station.", "h\xE4n k\xE4veli asemalle.", ""},
                      {"He is at school.", "h\xE4n on koulussa.", ""},
                  });
}

// "to" and a verb was always the third infinitive illative ("Pidän lukemaan kirjoja.", "Haluan
// lukemaan"): after want, like, try, decide ... it is the first infinitive, and "like" before it
// is "tykätä" (pitää would ask the elative); after a verb of going it stays the illative.
TEST(ReaderVerbsPlaces, ToAndAVerbAfterWantOrLikeIsTheFirstInfinitive) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I like to read books.", "tykk\xE4\xE4n lukea kirjoja.", "lukemaan"},
                      {"She likes to swim.", "h\xE4n tykk\xE4\xE4 uida.", ""},
                      {"They liked to play.", "he tykk\xE4siv\xE4t", ""},
                      {"The children like to play.", "lapset tykk\xE4\xE4v\xE4t", ""},
                      {"I want to read books.", "haluan lukea kirjoja.", "lukemaan"},
                      {"He tried to help.", "h\xE4n yritti auttaa.", ""},
                      {"We decided to go.", "p\xE4\xE4timme menn\xE4.", ""},
                      {"I love to sing.", "rakastan laulaa.", ""},
                      {"I would like to go home.", "haluaisin menn\xE4 kotiin.", ""},
                      {"He goes to swim.", "h\xE4n menee uimaan.", ""},
                      {"We came to help.", "tulimme auttamaan.", ""},
                  });
}

// "would not" was left word for word ("He olisi ei tule."): the negation verb in the person and
// the conditional stem; a plural noun subject's person reached neither the conditional
// ("Koirat juoksisi.") nor the verb of a do-question ("Haukkuuko koirat?").
TEST(ReaderVerbsPlaces, ANegatedConditionalAndAPluralNounSubject) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"They would not come.", "he eiv\xE4t tulisi.", "olisi"},
                      {"I would not go.", "en menisi.", "olisi"},
                      {"She would not eat.", "h\xE4n ei s\xF6isi.", ""},
                      {"We would not know.", "emme tiet\xE4isi.", ""},
                      {"The dogs would not run.", "koirat eiv\xE4t juoksisi.", ""},
                      {"The dog would not run.", "koira ei juoksisi.", ""},
                      {"The dogs would run.", "koirat juoksisivat.", ""},
                      {"The girls would sing.", "tyt\xF6t laulaisivat.", ""},
                      {"Two dogs would run.", "kaksi koiraa juoksisi.", ""},
                      {"They would come.", "he tulisivat.", ""},
                      {"Do the dogs bark?", "haukkuvatko koirat?", ""},
                      {"Do the children sleep?", "nukkuvatko lapset?", ""},
                      {"Do the girls know?", "tiet\xE4v\xE4tk\xF6 tyt\xF6t?", ""},
                      {"Does the dog bark?", "haukkuuko koira?", ""},
                      {"Do the dogs eat meat?", "sy\xF6v\xE4tk\xF6 koirat lihaa?", ""},
                      // the object of the negated conditional is the partitive, as after any negation
                      {"They would not buy a car.", "he eiv\xE4t ostaisi autoa.", ""},
                      {"We would not see the house.", "emme n\xE4kisi taloa.", ""},
                      {"They would buy a car.", "he ostaisivat auton.", ""},
                  });
}

// "He gave me a book." was "Hän sais kirjan." (the dictionary phrase "give me", "saisinko"):
// give is antaa, the person the allative, and the object after the person takes its case as
// after the verb; a definite plural object is the nominative plural, not the genitive plural
// ("Hän osti kirjojen.").
TEST(ReaderVerbsPlaces, GiveAPersonAnObject) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"He gave me a book.", "h\xE4n antoi minulle kirjan.", "sais"},
                      {"Give me the book.", "anna minulle kirja.", "sais"},
                      {"She gave him a letter.", "h\xE4n antoi h\xE4nelle kirjeen.", ""},
                      {"He gives us money.", "h\xE4n antaa meille rahaa.", ""},
                      {"I gave them the keys.", "annoin heille avaimet.", ""},
                      {"He told me a story.", "h\xE4n kertoi minulle tarinan.", ""},
                      {"He bought the books.", "h\xE4n osti kirjat.", "kirjojen"},
                      {"I saw the dogs.", "n\xE4in koirat.", "koirien"},
                      {"He bought a car.", "h\xE4n osti auton.", ""},
                  });
}

// "play" with a game was the children's "leikkiä" with the genitive ("He leikkivät jalkapallon
// puistossa."): a game is played, "pelata", with the partitive; play without a game stays
// "leikkiä".
TEST(ReaderVerbsPlaces, PlayAGameIsPelataWithThePartitive) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"They are playing football in the park.", "he pelaavat jalkapalloa puistossa.", "leikki"},
                      {"They play tennis.", "he pelaavat tennist\xE4.", ""},
                      {"He plays chess.", "h\xE4n pelaa shakkia.", ""},
                      {"We played cards.", "pelasimme kortteja.", ""},
                      {"The boys played football yesterday.", "pojat pelasivat jalkapalloa eilen.", ""},
                      {"Do the boys play football?", "pelaavatko pojat jalkapalloa?", ""},
                      {"I like to play football.", "tykk\xE4\xE4n pelata jalkapalloa.", ""},
                      {"They have played tennis.", "he ovat pelanneet tennist\xE4.", ""},
                      {"The children play in the garden.", "lapset leikkiv\xE4t puutarhassa.", ""},
                      {"The children are playing.", "lapset leikkiv\xE4t.", ""},
                  });
}

// "There is a cat in the garden." lost its verb ("kissa puutarhassa.": the be-form's "on" opened
// the sentence and was taken for the English preposition) and "There was" was "Tuolla oli": the
// place goes first, before "on"/"oli", what there is after it, an indefinite plural in the
// partitive; "many" before a noun is "paljon", and a street or a yard is a place one is on.
TEST(ReaderVerbsPlaces, ThereIsSomethingSomewhere) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"There is a cat in the garden.", "puutarhassa on kissa.", ""},
                      {"There are many cars in the street.", "kadulla on paljon autoja.", "moni"},
                      {"There was a man at the door.", "ovella oli mies.", "tuolla"},
                      {"There is a book on the table.", "p\xF6yd\xE4ll\xE4 on kirja.", ""},
                      {"There are cats in the garden.", "puutarhassa on kissoja.", ""},
                      {"There are two dogs in the park.", "puistossa on kaksi koiraa.", ""},
                      {"There is a cat.", "on kissa.", ""},
                      {"There are cats.", "on kissoja.", ""},
                      {"There was no time.", "ei ollut aika", "tuolla"},
                      {"On Monday we went home.", "maanantailla menimme kotiin.", "on maanantai"},
                      {"The children play in the yard.", "lapset leikkiv\xE4t pihalla.", ""},
                      {"I am in the house.", "olen talossa.", ""},
                      {"I have many books.", "minulla on paljon kirjoja.", "moni"},
                      {"It will attract many visitors.", "paljon vierailijoita.", ""},
                      {"Many were late.", "moni", ""},
                  });
}

} // namespace
} // namespace ombrix::testing
