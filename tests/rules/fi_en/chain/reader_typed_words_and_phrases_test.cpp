// Whole Finnish sentences through the program on the generated data: a word the analysis cannot
// find goes through as typed, never cut by a letter it reads as a genitive; an owner in the
// adessive of the third person has what "on" gives it, also where its object came first; the
// negation with "en\xE4\xE4" is "no longer"; and "tehd\xE4 ruokaa" is cooking.
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// An English word or a program's name in parts cited in Finnish text, and the head of a
// hyphenated word: every letter stays. A name whose base the analysis does not know keeps its
// genitive, and so does a word the dictionary finds.
TEST(ReaderTypedWordsTest, AWordTheAnalysisCannotFindKeepsItsLetters) {
    ExpectRows({
        {"Koska n\xE4m\xE4 paketit tarjoavat vaihtoehtoiset musiikit Frozen Bubble -peliin.",
         {"frozen bubble"},
         {"froze's", "froze "}},
        {"Jos esimerkiksi t\xE4m\xE4 on asetettu arvoon ShowHideDescription, n\xE4ytt\xF6" "alkio "
         "k\xE4ytt\xE4ytyy kuten tavallinen tietoalue.",
         {"showhidedescription"},
         {"showhidedescriptio ", "showhidedescriptio,", "descriptio's"}},
        {"Alkion vasen yl\xE4nurkka m\xE4\xE4r\xE4ytyy sille annettujen Row- ja "
         "Column-m\xE4\xE4ritysten mukaan.",
         {"column"},
         {"m\xE4\xE4rityste"}},
        {"M\xE4\xE4ritettiin v\xE4lipalvelin mutta ei komentotiedostoa kirjautumiseen, "
         "Acquire::ftp::ProxyLogin on tyhj\xE4.",
         {"acquire::ftp::proxylogin is empty."},
         {"proxylog ", "to be empty"}},
        // the genitive readings that stand
        {"Se on Matin talo.", {"matti's house."}, {}},
        {"Liisan kirja on tuolla.", {"liisa's book"}, {}},
        {"Pekan auto on punainen.", {"peka's car is red."}, {}},
        {"T\xE4m\xE4 on MacBookin akku.", {"macbook's battery."}, {}},
        {"Talon katto on punainen.", {"house's roof is red."}, {}},
        {"Suomen p\xE4\xE4kaupunki on Helsinki.", {"finland's capital"}, {}},
    });
}

// "-tolla/-t\xF6ll\xE4" before "on" is a noun's owner, the third person: "has"; a pronoun's keeps
// "have". The "on" closing the sentence after its owner, with the object before them, stays
// "has".
TEST(ReaderTypedWordsTest, AThirdPersonOwnerHas) {
    ExpectRows({
        {"Tyt\xF6ll\xE4 on koira.", {"irl has a dog."}, {"have"}},
        {"Tyt\xF6ll\xE4 on kaksi koiraa.", {"irl has two dogs."}, {"have"}},
        {"Pakettiluettelon ulkoasua voi muokata hyvinkin laajalti: miten paketit n\xE4ytet\xE4\xE4n, "
         "ja jopa mit\xE4 tietoa n\xE4yt\xF6ll\xE4 on.",
         {"screen has."},
         {"screen have"}},
        // the mends do not act
        {"Minulla on koira.", {"i have a dog."}, {"has"}},
        {"Pojalla on auto.", {"oy has a car."}, {}},
        {"Minulla oli koira.", {"i had a dog."}, {}},
    });
}

// The negation with "en\xE4\xE4" that the tokenizer joins with "ole": "no longer", in the person of
// the negation verb, and never "not longer" where it closes the sentence.
TEST(ReaderTypedWordsTest, TheNegationWithEnaaIsNoLonger) {
    ExpectRows({
        {"H\xE4n ei en\xE4\xE4 ole t\xE4\xE4ll\xE4.", {"he is no longer here."}, {"any longer"}},
        {"En en\xE4\xE4 ole v\xE4synyt.", {"i am no longer tired."}, {}},
        {"Ongelmia ei en\xE4\xE4 ole.", {"no longer."}, {"not longer", "any longer"}},
        {"H\xE4n ei ole en\xE4\xE4 t\xE4\xE4ll\xE4.", {"he is no longer here."}, {}},
        {"En ole v\xE4synyt.", {"i am not tired."}, {"longer"}},
    });
}

// "tehd\xE4 ruokaa" is the idiom of cooking; "tehd\xE4" with another object is still "do".
TEST(ReaderTypedWordsTest, TehdaRuokaaIsCooking) {
    ExpectRows({
        {"Tyt\xF6t tekev\xE4t ruokaa.", {"girls cook."}, {"food", " do"}},
        {"\xC4iti tekee ruokaa.", {"mother cooks."}, {"food"}},
        {"H\xE4n haluaa tehd\xE4 ruokaa.", {"wants to cook."}, {"food"}},
        {"He tekev\xE4t ty\xF6t\xE4.", {"do the work."}, {"cook"}},
    });
}

// "nimelt\xE4" after a noun is the adverb "named", not the ablative of "nimi".
TEST(ReaderTypedWordsTest, NimeltaIsNamed) {
    ExpectRows({
        {"Kirjoita tiedosto nimelt\xE4 raportti.txt ja l\xE4het\xE4 se.", {"file named raportti.txt"},
         {"from the name", "from a name"}},
        {"H\xE4nell\xE4 on koira nimelt\xE4 Musti.", {"dog named musti"}, {"the name", "from"}},
    });
}

} // namespace
} // namespace ombrix::testing
