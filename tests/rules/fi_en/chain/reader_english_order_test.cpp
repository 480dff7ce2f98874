// English word order and punctuation through the whole Finnish-to-English chain on the generated
// data: time and manner adverbs after the verb's object or place, no Finnish commas before "that"
// and before a restricting relative clause, "who" after a person, no comma after a postposition
// phrase inside the sentence, and the simple present of state verbs.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// A time or manner adverb between the verb and the one word that closes the clause, its object or
// place, goes after it. An adverb at the clause's end, one before the verb and one before a longer
// phrase stay where they are.
TEST(ReaderEnglishOrderTest, ATimeOrMannerAdverbGoesAfterTheObjectOrPlace) {
    ExpectRows({
        {"Me matkustamme huomenna Ouluun.", {"we travel to oulu tomorrow."}, {"tomorrow to"}},
        {"H\xE4n puhuu hyvin englantia.", {"english well."}, {"well english"}},
        {"H\xE4n l\xE4hti t\xE4n\xE4\xE4n Turkuun.", {"he left to turku today."}, {"today to"}},
        {"H\xE4n sy\xF6 usein kalaa.", {"fish often."}, {"often fish"}},
        {"Me sy\xF6mme aamulla leip\xE4\xE4.", {"bread in the morning."}, {"morning bread"}},
        {"Me matkustamme ensi viikolla Ouluun.", {"to oulu next week."}, {"week to"}},
        // The adverb already at the end, or first in the sentence: nothing moves.
        {"H\xE4n tuli eilen.", {"yesterday."}, {}},
        {"H\xE4n puhuu hyvin.", {"well."}, {}},
        {"Huomenna me matkustamme Ouluun.", {"tomorrow we travel to oulu."}, {"oulu tomorrow"}},
        // An adverb that is neither of time nor of manner stays, and so does one before a
        // relative clause of its object ("from that square, where ...").
        {"H\xE4n asuu my\xF6s Turussa.", {"also"}, {"turku also"}},
        // Nor does one before an adverb of manner, which is no place.
        {"Ulkoasua voi muokata hyvin laajalti.", {"well widely"}, {"widely well"}},
        {"H\xE4n katsoi aina ikkunasta, jossa oli valoa.", {"always"}, {"always,"}},
        // "sitten" orders the events: it stays before what follows it.
        {"H\xE4n avasi oven ja klikkasi sitten painiketta.", {"then"}, {"then."}},
    });
}

// "ett\xE4" joins its clause without a comma; a relative clause after a common noun restricts it
// and loses the comma before it, after a name it keeps its commas; a person takes "who", a thing
// "which". A clause of the sentence's first noun loses both where the main clause's verb and more
// words follow it.
TEST(ReaderEnglishOrderTest, ThatAndRestrictingRelativeClausesStandWithoutCommas) {
    ExpectRows({
        {"H\xE4n tiesi, ett\xE4 sin\xE4 tulit.", {"he knew that you came."}, {", that"}},
        {"N\xE4in miehen, joka asui t\xE4\xE4ll\xE4.", {"man who lived here."}, {"man,"}},
        {"Ostin kirjan, joka oli kallis.", {"book which was expensive."}, {"book,"}},
        // The sentence's first noun: "who", and no commas.
        {"Mies, joka asuu t\xE4\xE4ll\xE4, on opettaja.", {"the man who lives here is a teacher."}, {",", "which"}},
        {"Kirja, joka oli p\xF6yd\xE4ll\xE4, oli kallis.", {"the book which was on the table"}, {","}},
        // After a name the clause only adds to it: its commas stay.
        {"Matti, joka asuu t\xE4\xE4ll\xE4, on opettaja.", {"matti, who lives here,"}, {}},
        // A verb that ends the sentence, or "ja" adding a second subject, takes both away too.
        {"Mies, joka asuu t\xE4\xE4ll\xE4, nukkuu.", {"man who lives here is"}, {","}},
        {"Mies, joka asuu t\xE4\xE4ll\xE4, ja h\xE4nen vaimonsa tulivat.", {"man who lives here and"}, {","}},
    });
}

// A postposition phrase at the head of the sentence is set off by a comma; inside the sentence it
// takes none.
TEST(ReaderEnglishOrderTest, APostpositionPhraseTakesACommaOnlyAtTheSentenceHead) {
    ExpectRows({
        {"Mets\xE4n l\xE4pi k\xE4velimme j\xE4rvelle.", {"through the forest, we walked"}, {}},
        {"K\xE4velimme mets\xE4n l\xE4pi j\xE4rvelle.", {"through the forest to the lake"}, {"forest,"}},
    });
}

// A state verb takes the simple present for the Finnish present; an activity verb keeps the
// progressive the chain writes for it.
TEST(ReaderEnglishOrderTest, AStateVerbTakesTheSimplePresent) {
    ExpectRows({
        {"H\xE4n asuu Helsingiss\xE4.", {"he lives in helsinki."}, {"living"}},
        {"Kirja kuuluu minulle.", {"book belongs to me."}, {"belonging"}},
        {"Mies tiet\xE4\xE4 sen.", {"man knows"}, {"knowing"}},
        {"H\xE4n asuu nyt Tampereella.", {"he lives", "tampere now."}, {"living"}},
        // Activity verbs keep the progressive.
        {"Koira haukkuu.", {"dog is barking."}, {}},
        {"H\xE4n lukee kirjaa.", {"he is reading"}, {}},
    });
}

// A present of what is done as a rule or how, with an adverb of frequency or manner or a
// language's name as the object, is the simple present; without them, or with "nyt", the
// progressive stays.
TEST(ReaderEnglishOrderTest, AHabitualPresentTakesTheSimplePresent) {
    ExpectRows({
        {"H\xE4n puhuu englantia hyvin.", {"he speaks english well."}, {"speaking", "the english"}},
        {"H\xE4n puhuu hyvin englantia.", {"he speaks english well."}, {"speaking"}},
        {"H\xE4n lukee usein kirjoja.", {"he reads"}, {"reading"}},
        {"H\xE4n laulaa kauniisti.", {"he sings"}, {"singing"}},
        {"H\xE4n puhuu englantia.", {"he speaks english."}, {"speaking"}},
        // the action going on now, and an activity with neither, keep the progressive
        {"H\xE4n puhuu nyt englantia.", {"is now speaking"}, {}},
        {"Koira haukkuu pihalla.", {"is barking"}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
