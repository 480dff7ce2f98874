// A Finnish sentence read as English through the whole Finnish-to-English chain on the generated
// data: the commas and the pronoun of a relative clause in every case of "joka", the article of
// an adessive owner, "at home", a season before a quantified subject, and the adessive of a shore
// or a surface as the place where something is.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// A clause that restricts the sentence's first noun loses both commas also where the main clause
// is its verb alone or "ja" adds a second subject to the noun. After a name, and before "ja" that
// opens a clause of its own, the commas stay.
TEST(ReaderEnglishAsEnglishTest, ARestrictingClauseOfTheFirstNounLosesItsCommas) {
    ExpectRows({
        {"Mies, joka asuu t\xE4\xE4ll\xE4, nukkuu.", {"the man who lives here is sleeping."}, {","}},
        {"Lapset, jotka leikkiv\xE4t, nauroivat.", {"the children who play laughed."}, {","}},
        {"Mies, joka asuu t\xE4\xE4ll\xE4, ja h\xE4nen vaimonsa tulivat.",
         {"the man who lives here and his wife came."}, {","}},
        // where it must not act
        {"Matti, joka asuu t\xE4\xE4ll\xE4, nukkuu.", {"matti, who lives here, is sleeping."}, {}},
        {"Matti, joka asuu t\xE4\xE4ll\xE4, ja Liisa tulivat.", {"matti, who lives here, and liisa"}, {}},
        {"Mies, joka asuu t\xE4\xE4ll\xE4, ja h\xE4n l\xE4hti.", {"man, who lives here, and he left."}, {}},
    });
}

// The genitive "jonka" is "whose" before the noun it owns; before a subject or a verb it is the
// object, as "jota" and "joita" are: "which", "whom" for a person. "jossa" after its noun is "in
// which". The sentence's first noun before the clause takes "the".
TEST(ReaderEnglishAsEnglishTest, EveryCaseOfTheRelativePronounReadsAsEnglish) {
    ExpectRows({
        {"Kirja, jonka ostin, on hyv\xE4.", {"the book which i bought is good."}, {"whose", ","}},
        {"Mies, jonka auto on punainen, asuu t\xE4\xE4ll\xE4.", {"the man whose car is red lives here."}, {","}},
        {"Kirja, jota luen, on hyv\xE4.", {"the book which i read is good."}, {","}},
        {"Kirjat, joita luen, ovat hyvi\xE4.", {"the books which i read are good."}, {","}},
        {"Ihmiset, jotka asuvat t\xE4\xE4ll\xE4, ovat yst\xE4v\xE4llisi\xE4.", {"who live here are friendly."}, {"which"}},
        {"Nainen, jonka n\xE4in, on opettaja.", {"the woman whom"}, {"whose"}},
        {"Talo, jossa asumme, on vanha.", {"the house in which we live is"}, {"where is", ","}},
        {"Ostin kirjan, jonka h\xE4n kirjoitti.", {"i bought a book which he wrote."}, {"whose"}},
        // where it must not act: after a name the commas stay, "whose" before its noun stays, and
        // "jossa" opening the sentence is "where"
        {"Matti, jonka auto on punainen, asuu t\xE4\xE4ll\xE4.", {"matti, whose car is red, lives here."}, {}},
        {"N\xE4in naisen, jonka auto oli punainen.", {"whose car was red."}, {"whom"}},
        {"Jossa on savua, siell\xE4 on tulta.", {"where is smoke"}, {"in which"}},
    });
}

// An adessive owner opening the sentence is the subject of "have": a common noun takes "the",
// also in the plural; a pronoun, a name and a determined phrase take none.
TEST(ReaderEnglishAsEnglishTest, AnAdessiveOwnerTakesTheSubjectsArticle) {
    ExpectRows({
        {"Pojalla on kirja.", {"the boy has a book."}, {}},
        {"Kissalla on pentuja.", {"the cat has puppies."}, {}},
        {"Pojilla on kirjoja.", {"the boys have books."}, {}},
        {"Opettajalla ei ole autoa.", {"the teacher"}, {}},
        // where it must not act
        {"Minulla on kirja.", {"i have a book."}, {"the"}},
        {"H\xE4nell\xE4 on koira.", {"he has a dog."}, {"the"}},
        {"Matilla on kirja.", {"matti has a book."}, {"the"}},
        {"Helsingill\xE4 on satama.", {"helsinki has"}, {"the"}},
        {"T\xE4ll\xE4 pojalla on kirja.", {"this boy has a book."}, {"the"}},
        {"Minulla on aikaa.", {"i have time."}, {"the"}},
    });
}

// "kotona" is where one is: "at home"; "kotiin", where one goes, stays "home".
TEST(ReaderEnglishAsEnglishTest, KotonaIsAtHome) {
    ExpectRows({
        {"Koko perhe oli kotona.", {"the whole family was at home."}, {}},
        {"Olen kotona.", {"i am at home."}, {}},
        {"Miksi et ole kotona?", {"why are you not at home?"}, {}},
        // where it must not act
        {"Tulin kotiin.", {"i came home."}, {"at home"}},
    });
}

// A season or a time of the day before the verb and a quantified subject: the subject goes first
// and the present is habitual, as after a place. "olla" after it keeps its "it is" and "there
// is".
TEST(ReaderEnglishAsEnglishTest, ASeasonBeforeTheVerbLetsAQuantifiedSubjectGoFirst) {
    ExpectRows({
        {"Talvella nukkuu monta el\xE4int\xE4.", {"many animals sleep in winter."}, {"is sleeping"}},
        {"Mets\xE4ss\xE4 el\xE4\xE4 monta el\xE4int\xE4.", {"many animals live in the forest."}, {}},
        // where it must not act
        {"Talvella on kylm\xE4.", {"in winter it is cold."}, {}},
        {"Kes\xE4ll\xE4 on monta turistia.", {"there are many tourists in summer."}, {}},
        {"Aamulla h\xE4n juo kahvia.", {"in the morning he drinks coffee."}, {}},
    });
}

// The adessive of a shore, an island or a surface things stand on before "on" and an indefinite
// subject is where there is something, also after a genitive; an owner, a postposition phrase and
// a genitive that owns the subject keep their readings.
TEST(ReaderEnglishAsEnglishTest, AShoreOrASurfaceInTheAdessiveIsWhereThereIsSomething) {
    ExpectRows({
        {"Joen rannalla on talo.", {"there is a house on the river shore."}, {"has"}},
        {"J\xE4rven rannalla on monta taloa.", {"there are many houses on the lake shore."}, {"has"}},
        {"Rannalla on vene.", {"there is a boat on the shore."}, {"has"}},
        {"Saarella on majakka.", {"there is a lighthouse on the island."}, {"has"}},
        {"P\xF6yd\xE4ll\xE4 on kirja.", {"there is a book on the table."}, {"has"}},
        {"Talon pihalla on koira.", {"there is a dog in the house yard."}, {"has"}},
        // where it must not act
        {"Talo on joen rannalla.", {"the house is on the river shore."}, {}},
        {"P\xF6yd\xE4n alla on kissa.", {"there is a cat under the table."}, {}},
        {"L\xE4pp\xE4rin akku on tyhj\xE4.", {"the laptop's battery is empty."}, {}},
        {"Talolla on katto.", {"the house has a roof."}, {"there"}},
    });
}

} // namespace
} // namespace ombrix::testing
