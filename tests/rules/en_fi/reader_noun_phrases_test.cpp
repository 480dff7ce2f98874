// English noun phrases and time adverbials through the main window's translation on the built
// data, as a Finnish reader meets them: the case after a preposition, the degree forms of
// adjectives and the Finnish time expressions.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace ombrix::testing {
namespace {

/// A sentence in, a fragment the Finnish (lower case) must hold, and a fragment it must not ("" for
/// none).
struct Row {
    const char* english;
    const char* contains;
    const char* absent;
};

void ExpectRows(std::span<const Row> rows) {
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = p.Translate("Ombrix_ES", r.english);
        EXPECT_NE(finnish.find(r.contains), std::string::npos) << finnish;
        if (*r.absent != '\0') EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish;
    }
}

// "It is cold in winter." gave "talvessa", "In the summer ..." "Kesässä": "in" before a season or
// a part of the day is the adessive; a place keeps the inessive.
TEST(ReaderNounPhrases, InBeforeASeasonOrAPartOfTheDayIsTheAdessive) {
    const Row rows[] = {
        {"It is cold in winter.", "talvella", "talvessa"},
        {"In the summer we go to the cottage.", "kes\xE4ll\xE4 ", "kes\xE4ss"},
        {"In autumn it rains.", "syksyll\xE4", "syksyss"},
        {"She works in the morning.", "aamulla", "aamussa"},
        {"We eat in the evening.", "illalla", "illassa"},
        {"I read in the afternoon.", "iltap\xE4iv\xE4ll\xE4", "iltap\xE4iv\xE4ss"},
        {"I was in the house.", "talossa", ""},
        {"We swam in the lake.", "j\xE4rvess\xE4", ""},
    };
    ExpectRows(rows);
}

// "bigger", "biggest" and the other -er and -est forms came out as the base form ("Tämä on iso
// talo."), "nearest" as the postposition "lähellä" ("Missä on apteekin lähellä?"): the Finnish
// comparative and superlative of the base's translation.
TEST(ReaderNounPhrases, ComparativesAndSuperlativesTakeTheirFinnishForms) {
    const Row rows[] = {
        {"Where is the nearest pharmacy?", "miss\xE4 on l\xE4hin apteekki", "l\xE4hell\xE4"},
        {"This is the biggest house.", "isoin talo", "iso talo"},
        {"This is the smallest room.", "pienin huone", "pieni huone"},
        {"This is the largest city.", "suurin kaupunki", ""},
        {"He is the oldest man.", "vanhin mies", ""},
        {"This is the newest car.", "uusin auto", ""},
        {"She is the happiest girl.", "iloisin tytt\xF6", ""},
        {"This is the longest road.", "pisin tie", "juoksutusliina"},
        {"This car is bigger.", "on isompi", "bigger"},
        {"This room is smaller.", "on pienempi", ""},
        {"He is older.", "on vanhempi", ""},
        {"It is warmer.", "on l\xE4mpim\xE4mpi", ""},
        {"This car is better.", "on parempi", ""},
        {"It is the best book.", "paras kirja", ""},
        // a superlative in -in inflects before its noun (vanhimman kirkon, isoimmassa talossa)
        {"We saw the oldest church.", "n\xE4imme vanhimman kirkon", "vanhin"},
        {"I bought the cheapest car.", "halvimman auton", ""},
        {"I live in the biggest house.", "asun isoimmassa talossa", "isoin"},
        {"She lives in the smallest house.", "pienimm\xE4ss\xE4 talossa", ""},
        {"I live in the largest city.", "suurimmassa kaupungissa", "suuremmassa"},
        {"I saw the most beautiful girl.", "kauneimman tyt\xF6n", ""},
        // "paras" inflects on its own stem parhaa-, not as rikas (parkaan)
        {"He bought the best car.", "osti parhaan auton", "parkaan"},
        {"I live in the best house.", "parhaassa talossa", "parka"},
        {"He is taller than me.", "pidempi", ""},
        // "more" and "the most" before an adjective
        {"This is more important.", "on t\xE4rke\xE4mpi", "enemm\xE4n"},
        {"He is more careful.", "on varovaisempi", "enemm\xE4n"},
        {"She is the most beautiful girl.", "kaunein tytt\xF6", "eritt\xE4in"},
        {"This is the most important thing.", "t\xE4rkein asia", "eritt\xE4in"},
        {"I bought a more expensive car.", "ostin kalliimman auton", "enemm\xE4n"},
        {"This is most important.", "eritt\xE4in t\xE4rke\xE4", ""},
        {"We need more people.", "enemm\xE4n ihmiset", ""},
    };
    ExpectRows(rows);
}

// "You are my best friend." gave "minun besttiini": the dictionary's colloquial "bestis" for
// "best friend" took the possessive suffix, and "friend" was lost.
TEST(ReaderNounPhrases, BestFriendIsTheAdjectiveAndTheNoun) {
    const Row rows[] = {
        {"You are my best friend.", "olet minun paras yst\xE4v\xE4ni", "bestis"},
        {"She is her best friend.", "paras yst\xE4v\xE4ns\xE4", "bestis"},
        {"My best friend lives here.", "minun paras yst\xE4v\xE4ni asuu", "bestis"},
    };
    ExpectRows(rows);
}

// "This book is very interesting." gave "sama mielenkiintoinen": "very" before a word is the
// adverb; the adjective "sama" only after an article or a demonstrative ("the very end").
TEST(ReaderNounPhrases, VeryBeforeAWordIsTheAdverb) {
    const Row rows[] = {
        {"This book is very interesting.", "on hyvin mielenkiintoinen", "sama"},
        {"She is very happy.", "on hyvin iloinen", "sama"},
        {"It is a very big house.", "hyvin iso talo", "sama"},
        {"She is very tired.", "hyvin v\xE4synyt", "sama"},
        // a phrase of the dictionary keeps its translation
        {"I like it very much.", "eritt\xE4in paljon", ""},
    };
    ExpectRows(rows);
}

// The time adverbials of a determiner and a time noun came out word for word: "jokainen aamu",
// "koko" with the noun lost, "lestin viikon", "eilen ilta". Finnish says "joka aamu", "koko
// yön", "viime viikolla", "ensi kesänä", "eilen illalla".
TEST(ReaderNounPhrases, DeterminerAndTimeNounAreAnAdverbialOfTime) {
    const Row rows[] = {
        {"I drink coffee every morning.", "joka aamu", "jokainen"},
        {"I work every day.", "joka p\xE4iv\xE4", "jokainen"},
        {"Every day is a gift.", "joka p\xE4iv\xE4 on", "jokainen"},
        {"The child cried all night.", "itki koko y\xF6n", ""},
        {"It rained all day.", "koko p\xE4iv\xE4n", ""},
        {"He slept all night long.", "nukkui koko y\xF6n", "pitk\xE4"},
        {"We work all week.", "koko viikon", "kaikkensa"},
        {"I bought a new car last week.", "viime viikolla", "lesti"},
        {"We will meet next week.", "tapaamme ensi viikolla", "seuraava"},
        {"Next summer we go to Finland.", "ensi kes\xE4n\xE4", "viett\xE4\xE4"},
        {"Last winter was cold.", "viime talvena", ""},
        // a pair the dictionary holds as a phrase keeps it
        {"We met last year.", "viime vuonna", ""},
        {"I will see you next year.", "ensi vuonna", ""},
        {"He called me yesterday evening.", "eilen illalla", "eilen ilta."},
        {"He came yesterday morning.", "eilen aamulla", ""},
        {"I will call you tomorrow evening.", "huomenna illalla", ""},
        // after a determiner "last" and "next" are adjectives
        {"It was the last week of June.", "viikko", "viime viikolla"},
        {"The next week was hard.", "viikko", "ensi viikolla"},
        // "every" and "all" before another noun keep their own words
        {"Every child likes it.", "jokainen lapsi", ""},
        {"This is the last day.", "viimeinen p\xE4iv\xE4", ""},
    };
    ExpectRows(rows);
}

// "I bought a new car." gave "uuden auto": the object's adjective took the genitive and its noun
// stayed in the nominative.
TEST(ReaderNounPhrases, ObjectNounAfterItsAdjectiveTakesTheSameCase) {
    const Row rows[] = {
        {"I bought a new car last week.", "ostin uuden auton viime viikolla", ""},
        {"I saw a big dog.", "n\xE4in ison koiran", ""},
        {"He bought an old house.", "vanhan talon", ""},
        {"I bought a bigger car.", "isomman auton", ""},
        // a noun after an adjective as the predicate keeps the nominative
        {"I have a new car.", "uusi auto", "uuden"},
    };
    ExpectRows(rows);
}

// A heading or a button's name in capitals kept its words after the first as typed ("SUUNTA AND
// LANGUAGE", "Avaa OWN DATABASE"): a word of capitals beside another is an everyday word. A short
// abbreviation, a name and a word of capitals alone stay as they were.
TEST(ReaderNounPhrases, WordsOfAHeadingInCapitalsAreTranslated) {
    static constexpr Row rows[] = {
        {"DIRECTION AND LANGUAGE", "suunta ja kieli", "and"},
        {"Open OWN DATABASE now.", "avaa oma tietokanta", "database"},
        // must not act
        {"NATO and EU meet.", "nato ja eu", ""},
        {"We use CC BY-SA texts.", "cc", ""},
        {"Press FIND to go on.", "find", ""},
    };
    ExpectRows(rows);
}

// "switch" after a plural noun took an adjective sense whose gloss is the English word ("liput
// switch kieli"), and "the lower one" the verb laskea with a case ending ("laskeelle"): the verb
// vaihtaa and the adjective alempi. The verb laskea and the noun kytkin stay.
TEST(ReaderNounPhrases, SwitchAndLowerTakeTheirEverydaySenses) {
    static constexpr Row rows[] = {
        {"The small flags switch the language of the menus.", "liput vaihtavat", "switch"},
        {"The upper language is translated into the lower one.", "alemmalle", "laskee"},
        {"The lower box is empty.", "alempi laatikko", ""},
        // must not act
        {"Lower the flag.", "laske lippu", ""},
        {"They lower the prices.", "laskevat", ""},
        {"The switch is broken.", "kytkin on", ""},
    };
    ExpectRows(rows);
}

} // namespace
} // namespace ombrix::testing
