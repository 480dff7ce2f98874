// Comparisons through the whole Finnish-to-English chain on the generated data: comparatives
// and superlatives of adjectives the dictionary has only in their base form, their case forms
// and adverbs, "paras", "kuin tuo" as "than that", and "I" after "than".
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// A comparative in -mpi of an adjective that is no headword itself: the English comparative.
TEST(ReaderComparisonTest, AComparativeOfABaseFormAdjective) {
    ExpectRows({
        {"Se on isompi.", {"it is bigger"}, {"isompi"}},
        {"Se on suurempi.", {"it is bigger"}, {}},
        {"Se on kalliimpi.", {"more expensive"}, {"kalliimpi"}},
        {"Se on halvempi.", {"cheaper"}, {"halv"}},
        {"Se on kauniimpi.", {"more beautiful"}, {"kauniimpi"}},
        {"Se on pidempi.", {"longer"}, {"pidempi", "icing"}},
        {"Se on lyhyempi.", {"shorter"}, {"lyhyempi"}},
        {"H\xE4n on nuorempi.", {"he is younger"}, {"youth"}},
        {"Se on huonompi.", {"it is worse"}, {"huonompi"}},
        {"S\xE4\xE4 on huonompi t\xE4n\xE4\xE4n.", {"is worse today"}, {"huonompi"}},
        {"Se on kylmempi.", {"colder"}, {}},
        // a headword keeps the dictionary's sense
        {"H\xE4n on vanhempi.", {"parent"}, {}},
    });
}

// "kuin" after a comparative is "than"; "tuo" after it is the pronoun, and "minä" is "I".
TEST(ReaderComparisonTest, TheSecondTermOfAComparison) {
    ExpectRows({
        {"T\xE4m\xE4 talo on isompi kuin tuo.", {"this house is bigger than that."}, {"bring"}},
        {"H\xE4n on pidempi kuin min\xE4.", {"he is longer than i."}, {"pidempi"}},
        // "tuo" elsewhere is still the verb's imperative
        {"Tuo kirja.", {"bring"}, {}},
    });
    BuiltProgram p;
    EXPECT_NE(p.TranslateAsWritten("Ombrix_SE", "H\xE4n on pidempi kuin min\xE4.").find("than I."),
              std::string::npos);
    EXPECT_NE(p.TranslateAsWritten("Ombrix_SE", "H\xE4n juoksee nopeammin kuin min\xE4.").find("faster than I."),
              std::string::npos);
}

// A superlative in -in: "the" and the English superlative; after a genitive no "the".
TEST(ReaderComparisonTest, ASuperlativeOfABaseFormAdjective) {
    ExpectRows({
        {"Se on suurin.", {"it is the biggest"}, {"big."}},
        {"Se on isoin.", {"the biggest"}, {}},
        {"Se on pienin.", {"the smallest"}, {}},
        {"Se on kaunein.", {"the most beautiful"}, {"kaunein"}},
        {"Se on halvin.", {"the cheapest"}, {"halva"}},
        {"Se on nopein.", {"the fastest"}, {"nopein"}},
        {"H\xE4n on nuorin.", {"the youngest"}, {}},
        {"Helsinki on Suomen suurin kaupunki.", {"biggest city"}, {"big city", "the biggest"}},
        {"T\xE4m\xE4 on suurin talo.", {"this is the biggest house"}, {}},
        {"T\xE4m\xE4 on paras p\xE4iv\xE4.", {"this is the best day"}, {"paras"}},
        {"Se on paras.", {"it is the best"}, {}},
        // a verb's first person past in -in stays the verb
        {"Tulin kotiin.", {"i came home"}, {}},
        {"Sanoin sen.", {"i said it"}, {}},
    });
}

// Case forms of comparatives and superlatives, and the comparative adverb in -mmin.
TEST(ReaderComparisonTest, CaseFormsAndAdverbs) {
    ExpectRows({
        {"Ostin isomman talon.", {"bigger house"}, {"most"}},
        {"Ostin suuremman talon.", {"bigger house"}, {}},
        {"Asun suuremmassa talossa.", {"in a bigger house"}, {}},
        {"Kalleimmat autot ovat t\xE4\xE4ll\xE4.", {"the most expensive cars are here"}, {"kalleimmat"}},
        {"Me asumme suurimmassa kaupungissa.", {"in the biggest city"}, {"big in"}},
        {"Haluan halvempaa kahvia.", {"cheaper coffee"}, {}},
        {"Haluan isompia autoja.", {"bigger cars"}, {}},
        {"Parhaat autot ovat t\xE4\xE4ll\xE4.", {"the best cars are here"}, {}},
        {"H\xE4n juoksee nopeammin kuin min\xE4.", {"he runs faster than"}, {"fast than"}},
        {"Tule useammin.", {"come more often"}, {"several"}},
        // the translative: "to be" + the comparative, "more" once
        {"Kaupunki kasvoi isommaksi kuin ennen.", {"to be bigger than before"}, {"isommaksi"}},
        {"Hinta nousi suuremmaksi.", {"to be bigger"}, {"more bigger"}},
    });
}

} // namespace
} // namespace ombrix::testing
