// Articles and the existential "there is" through the whole Finnish-to-English chain on the
// generated data, as a reader meets them: a singular countable noun takes "the" as the sentence's
// first noun and in a place case, "a" or "an" as an object, a complement of "be" and what "have"
// has; names, amounts of mass nouns, plurals and determined phrases take none; a place phrase,
// "on" and an indefinite subject read "there is" or "there are".
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(ReaderArticlesTest, ASentencesFirstNounAsItsSubjectTakesThe) {
    ExpectRows({
        {"Ikkuna on auki.", {"the window is open"}, {}},
        {"Koira haukkuu.", {"the dog is barking"}, {}},
        {"Kirja on p\xF6yd\xE4ll\xE4.", {"the book is"}, {}},
        // a plural as well
        {"Koirat haukkuvat.", {"the dogs"}, {}},
        // names, words in capitals and a sentence-initial postposition phrase take none
        {"Matti tuli kotiin.", {"matti"}, {"the matti"}},
        {"Suomi on kaunis maa.", {}, {"the fin"}},
        {"NATO on liittouma.", {}, {"the "}},
        {"P\xF6yd\xE4n alla on kissa.", {"under the table"}, {"the under"}},
        // a label before a colon and a noun before a number are no subjects
        {"Varoitus: muisti loppui.", {"warning:"}, {"the warning"}},
        {"Luku 2 kertoo kaiken.", {"number 2"}, {"the number"}},
    });
}

// The sentence's first noun as its subject takes "the" also in the plural, coordinated, after an
// adjective, as the owner in a genitive, before its relative clause; a superlative makes its
// phrase definite. Names, possessives, numbers, words in capitals and phrases with no verb after
// them take none.
TEST(ReaderArticlesTest, TheFirstSubjectTakesTheInEveryShape) {
    ExpectRows({
        {"Kaupat sulkeutuvat kello yhdeks\xE4n.", {"the shops close"}, {}},
        {"Nainen ja h\xE4nen lapsensa istuivat.", {"the woman and her child sat."}, {}},
        {"Iso koira haukkuu.", {"the big dog"}, {}},
        {"Koko perhe oli kotona.", {"the whole family was"}, {}},
        {"L\xE4pp\xE4rin akku on tyhj\xE4.", {"the laptop's battery is empty."}, {}},
        {"Mies, joka asuu t\xE4\xE4ll\xE4, on opettaja.", {"the man who lives here"}, {}},
        {"Miss\xE4 on l\xE4hin apteekki?", {"where is the nearest pharmacy?"}, {}},
        // where it must not act
        {"Matti ja Liisa tulivat kotiin.", {"matti and"}, {"the matti"}},
        {"Vesi ja s\xE4hk\xF6 ovat kalliita.", {"water and electricity"}, {"the water"}},
        {"Is\xE4ni on l\xE4\xE4k\xE4ri.", {"my father"}, {"the my"}},
        {"Kolme koiraa haukkuu.", {"three dogs"}, {"the three"}},
        {"Suomen talous kasvoi.", {"finland's economy"}, {"the fin"}},
        {"HTTP-palvelimen arvoaluetuki on rikki.", {}, {"the http"}},
        {"Virheellinen merkkiluokan nimi.", {}, {"the "}},
        {"Hyv\xE4 idea!", {"good idea"}, {"the good"}},
        {"Talo on iso.", {"the house is big."}, {"the big"}},
    });
}

TEST(ReaderArticlesTest, AnObjectAComplementAndWhatHaveHasTakeAOrAn) {
    ExpectRows({
        {"Ostin uuden puhelimen.", {"i bought a new telephone"}, {}},
        {"H\xE4n kirjoitti pitk\xE4n kirjeen.", {"he wrote a long letter"}, {}},
        {"Ostin omenan.", {"i bought an apple"}, {}},
        {"Onko sinulla kyn\xE4\xE4?", {"do you have a pencil"}, {}},
        {"H\xE4n on l\xE4\xE4k\xE4rin\xE4 sairaalassa.", {"he is a doctor in the hospital"}, {"as a doctor"}},
        // an essive that is no complement keeps "as"
        {"H\xE4n ty\xF6skentelee opettajana.", {"as teacher"}, {}},
        // a determiner, a possessive or a number opens the phrase
        {"Ostin t\xE4m\xE4n uuden auton.", {"this new car"}, {"this a new"}},
        {"Ostin kolme uutta autoa.", {"three"}, {"a three"}},
        // a genitive object before a time phrase is still being read
        {"Ostin uuden auton viime viikolla.", {"new car"}, {"on the new car"}},
    });
}

// A nominative singular countable noun after "on" or "oli" is the complement of "be" and takes
// "a" or "an"; a name, a day's name, a mass noun, a plural, a possessive and a number take none.
TEST(ReaderArticlesTest, TheComplementOfBeTakesAOrAn) {
    ExpectRows({
        {"H\xE4n on opettaja.", {"he is a teacher."}, {}},
        {"Is\xE4ni on l\xE4\xE4k\xE4ri.", {"my father is a doctor."}, {}},
        {"Se on talo.", {"it is a house."}, {}},
        {"H\xE4n oli opettaja.", {"he was a teacher."}, {"the teacher"}},
        {"H\xE4n ei ole opettaja.", {"he is not a teacher."}, {}},
        {"Mies on insin\xF6\xF6ri.", {"the man is an engineer."}, {}},
        // none where the complement is determined, a name, an amount or more than one
        {"H\xE4n on Matti.", {"he is matti."}, {"a matti"}},
        {"T\xE4n\xE4\xE4n on maanantai.", {"today is monday."}, {"a monday"}},
        {"Se on vett\xE4.", {"it is water."}, {"a water"}},
        {"He ovat opettajia.", {"they are teachers."}, {"a teachers"}},
        {"H\xE4n on minun opettajani.", {"he is my teacher."}, {"a my"}},
        {"Kello on kaksi.", {"two"}, {"a two"}},
        // a Finnish adjective that the word file also has as a noun, and a sentence without a
        // subject after a phrase of place or time
        {"Talon katto on punainen.", {"is red."}, {"a red"}},
        {"Talvella on kylm\xE4.", {"it is cold."}, {"a cold"}},
        {"T\xE4\xE4ll\xE4 on kylm\xE4.", {}, {"a cold"}},
        // the complement after a relative clause of the subject
        {"Mies, joka asuu t\xE4\xE4ll\xE4, on opettaja.", {"is a teacher."}, {}},
    });
}

// An adjective and a noun after "be" are its complement as a lone noun is: "a" or "an"; an amount
// of a mass noun, a plural, a superlative and a sentence without a subject after a phrase of place
// take none.
TEST(ReaderArticlesTest, AnAdjectiveAndNounAfterBeTakeAOrAn) {
    ExpectRows({
        {"Suomi on pieni maa.", {"finland is a small country."}, {}},
        {"H\xE4n on hyv\xE4 opettaja.", {"he is a good teacher."}, {}},
        {"Se oli pitk\xE4 p\xE4iv\xE4.", {"it was a long day."}, {}},
        {"Se on iso omena.", {"it is a big apple."}, {"an big"}},
        {"Se on hyv\xE4\xE4 kahvia.", {"it is good coffee."}, {"a good"}},
        {"He ovat hyvi\xE4 opettajia.", {"they are good teachers."}, {"a good"}},
        {"H\xE4n on paras opettaja.", {"he is the best teacher."}, {"a best", "a the"}},
        {"T\xE4\xE4ll\xE4 on kylm\xE4 ilma.", {}, {"a cold"}},
    });
}

TEST(ReaderArticlesTest, MassNounsAndPlaceNamesTakeNoArticle) {
    ExpectRows({
        {"Me sy\xF6mme leip\xE4\xE4 ja juustoa aamulla.",
         {"we eat bread and cheese in the morning"},
         {"the bread"}},
        {"Joimme teet\xE4 keitti\xF6ss\xE4.", {"we drank tea in the kitchen"}, {"the tea"}},
        {"P\xE4\xE4ministeri matkusti Norjaan.", {"to norway"}, {"the norway"}},
        {"K\xE4vin eilen Tampereella.", {"tampere"}, {"on tampere"}},
        {"Olin eilen Tampereella.", {"in tampere"}, {"on tampere"}},
        {"H\xE4n asuu Tampereella.", {"in tampere"}, {"on tampere"}},
        // a capitalised word that is no place name keeps "on"
        {"Pitk\xE4n k\xE4\xE4nn\xF6ksen voi keskeytt\xE4\xE4 Esc-n\xE4pp\xE4imell\xE4.",
         {"on esc"},
         {"in esc"}},
        // a common noun in a place case keeps "the"
        {"Mies matkusti kaupunkiin.", {"to the city"}, {}},
        {"H\xE4n istuu p\xF6yd\xE4ll\xE4.", {"on the table"}, {}},
    });
}

TEST(ReaderArticlesTest, APlaceOnAndAnIndefiniteSubjectReadThereIsOrThereAre) {
    ExpectRows({
        {"Puistossa on monta lasta.", {"there are many children in the park"}, {"is many"}},
        {"Kaupungissa on monta kirkkoa.", {"there are many churches in the city"}, {}},
        {"Puistossa oli monta lasta.", {"there were many children in the park"}, {}},
        {"Kaupungissa on useita kirkkoja.", {"there are several churches in the city"}, {}},
        {"Keitti\xF6ss\xE4 on maitoa.", {"there is milk in the kitchen"}, {}},
        // a singular noun in its dictionary form after a phrase of place, a case form or a
        // postposition
        {"Puistossa on koira.", {"there is a dog in the park"}, {}},
        {"Kaupungissa on kirkko.", {"there is a church in the city"}, {}},
        {"P\xF6yd\xE4n alla on kissa.", {"there is a cat under the table"}, {}},
        {"Huoneessa oli ikkuna.", {"there was a window in the room"}, {}},
        // but not after a time phrase, nor a subject that a rule of possession takes
        {"Talvella on kylm\xE4.", {"it is cold"}, {"there"}},
        {"Minulla on auto.", {"i have a car"}, {"there"}},
        // a definite subject, a name and a clause that goes on keep the Finnish order
        {"Puistossa on Matti.", {}, {"there"}},
        {"Puistossa lapset leikkiv\xE4t.", {}, {"there"}},
        // the negated form stays as it was
        {"Rahaa ei ole.", {"there is no money"}, {}},
    });
}

// An open place in the adessive (a yard, a street, a field: Finnish is on it, English in it) says
// where a thing is, never who has it; a person, a pronoun, a name and any other noun still own.
TEST(ReaderArticlesTest, AnOpenPlaceInTheAdessiveIsWhereThereIsSomething) {
    ExpectRows({
        {"Pihalla on koira.", {"there is a dog in the yard."}, {"has"}},
        {"Pihalla oli koira.", {"there was a dog in the yard."}, {"had"}},
        {"Kadulla on paljon autoja.", {"in the street"}, {"has", "have"}},
        {"Py\xF6r\xE4ni on pihalla.", {"my bicycle is in the yard."}, {"on the yard"}},
        {"Lapset leikkiv\xE4t pihalla.", {"in the yard"}, {"on the yard"}},
        // owners keep "have", and a surface keeps "on"
        {"Minulla on koira.", {"i have a dog."}, {"there"}},
        {"Pojalla on kirja.", {"boy has a book."}, {"there"}},
        {"Matilla on koira.", {"matti has a dog."}, {"there"}},
        {"Talolla on katto.", {"house has a roof."}, {"there"}},
        {"H\xE4n istuu p\xF6yd\xE4ll\xE4.", {"on the table"}, {"in the table"}},
    });
}

} // namespace
} // namespace ombrix::testing
