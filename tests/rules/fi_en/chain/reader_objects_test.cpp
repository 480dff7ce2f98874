// Objects and their articles and prepositions through the whole Finnish-to-English chain on the
// generated data, as a reader meets them: a genitive object takes no preposition of the word after
// it, a first mention takes "a", an amount of a mass noun none, "joka" before a noun is "every",
// a clock time is "at ... o'clock", a measure noun's genitive is "a cup of".
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// A genitive object before a time phrase ("viime viikolla") or before a word with the third
// person's possessive suffix ("\xE4idilleen") is no owner of that word: the preposition of the
// word after it stays off the object ("I bought on the new car", "wrote to the letter mother").
TEST(ReaderObjectsTest, AGenitiveObjectTakesNoPrepositionOfTheWordAfterIt) {
    ExpectRows({
        {"Ostin uuden auton viime viikolla.", {"i bought new car"}, {"on the new car"}},
        {"Ostin auton viime viikolla.", {"i bought", "car last week"}, {"on the car"}},
        {"Ostin auton ensi viikolla.", {"i bought", "car next week"}, {"on the car"}},
        {"H\xE4n kirjoitti kirjeen \xE4idilleen.", {"wrote letter to the mother"}, {"to the letter"}},
        // a genitive owner keeps its preposition
        {"Istuin talon katolla.", {"on the"}, {}},
    });
}

// The subject pronoun a verb's person ending writes in front of the verb makes no verb group:
// the object after it takes its article as after the verb alone.
TEST(ReaderObjectsTest, AnObjectAfterAVerbWithItsPersonEndingTakesItsArticle) {
    ExpectRows({
        {"Kirjoitin kirjeen.", {"i wrote a letter"}, {}},
        {"Luin kirjan.", {"i read a book"}, {}},
        {"Ostimme talon.", {"we bought a house"}, {}},
        {"Min\xE4 luin kirjan.", {"i read a book"}, {}},
    });
}

// An amount of a mass noun (its partitive) takes no article; "joka" before a noun in its
// dictionary form is "every", after a comma it stays the relative pronoun.
TEST(ReaderObjectsTest, AMassAmountTakesNoArticleAndJokaBeforeANounIsEvery) {
    ExpectRows({
        {"Min\xE4 juon kahvia joka aamu.", {"i drink coffee every morning"}, {"the coffee", "which"}},
        {"H\xE4n sy\xF6 leip\xE4\xE4 joka p\xE4iv\xE4.", {"every day"}, {"which"}},
        // a countable noun's partitive keeps its article
        {"Luen kirjaa.", {"the book"}, {}},
        {"Mies, joka tuli, on t\xE4\xE4ll\xE4.", {"who"}, {"every"}},
    });
}

// "kello" and a number word: "at ... o'clock", also at the sentence's end.
TEST(ReaderObjectsTest, KelloAndANumberIsAClockTime) {
    ExpectRows({
        {"Bussi l\xE4htee kello kahdeksan.", {"at eight o'clock"}, {"clock eight", "a clock"}},
        {"L\xE4hden kello viisi kotiin.", {"at five o'clock"}, {}},
        {"Bussi l\xE4htee kello 8.", {"at 08:00"}, {"o'clock"}},
    });
}

// A measure noun's genitive before a partitive is the amount: "a cup of tea", not "cup's tea".
TEST(ReaderObjectsTest, AMeasureNounsGenitiveBeforeAPartitiveIsAnAmount) {
    ExpectRows({
        {"Haluaisin kupin teet\xE4.", {"a cup of tea"}, {"cup's"}},
        {"Ostin pullon maitoa.", {"a bottle of milk"}, {"bottle's"}},
        {"H\xE4n joi lasin vett\xE4.", {"a glass of water"}, {"glass'"}},
        // a genitive owner of another noun keeps its "'s"
        {"Talon katto on punainen.", {"house's roof"}, {}},
    });
}

// "paras" is "best".
TEST(ReaderObjectsTest, ParasIsBest) {
    ExpectRows({
        {"H\xE4n on paras.", {"best"}, {"paras"}},
        {"Sin\xE4 olet minun paras yst\xE4v\xE4ni.", {"my best", "friend"}, {"paras"}},
    });
}

} // namespace
} // namespace ombrix::testing
