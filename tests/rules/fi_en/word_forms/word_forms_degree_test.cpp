// The comparative and superlative of English adjectives: the suffix with its spelling, the
// irregular words, and "more"/"most" before long words, participles, adverbs and phrases.
#include "rules/fi_en/word_forms/word_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix {
namespace {

struct DegreeRow {
    const char* word;
    const char* comparative;
    const char* superlative;
};

TEST(EnglishDegreeFormTest, FormsOfAdjectivesAndAdverbs) {
    const std::vector<DegreeRow> rows = {
        // one syllable: -er/-est, a final consonant after one vowel doubled
        {"big", "bigger", "biggest"},
        {"hot", "hotter", "hottest"},
        {"thin", "thinner", "thinnest"},
        {"fast", "faster", "fastest"},
        {"cheap", "cheaper", "cheapest"},
        {"young", "younger", "youngest"},
        {"new", "newer", "newest"},
        {"slow", "slower", "slowest"},
        {"old", "older", "oldest"},
        // a final "e" takes the suffix without its own "e"
        {"nice", "nicer", "nicest"},
        {"large", "larger", "largest"},
        {"free", "freer", "freest"},
        // two syllables in -y, -le, -ow
        {"happy", "happier", "happiest"},
        {"easy", "easier", "easiest"},
        {"simple", "simpler", "simplest"},
        {"narrow", "narrower", "narrowest"},
        // irregular
        {"good", "better", "best"},
        {"bad", "worse", "worst"},
        {"far", "further", "furthest"},
        {"little", "less", "least"},
        {"many", "more", "most"},
        {"early", "earlier", "earliest"},
        // long words, participles, adverbs in -ly and phrases
        {"beautiful", "more beautiful", "most beautiful"},
        {"expensive", "more expensive", "most expensive"},
        {"exact", "more exact", "most exact"},
        {"tired", "more tired", "most tired"},
        {"boring", "more boring", "most boring"},
        {"quickly", "more quickly", "most quickly"},
        {"well known", "more well known", "most well known"},
    };
    for (const DegreeRow& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(English_Degree_Form(r.word, 1), r.comparative);
        EXPECT_EQ(English_Degree_Form(r.word, 2), r.superlative);
    }
}

TEST(EnglishDegreeFormTest, ACapitalisedWordTakesTheSuffixInLowerCase) {
    EXPECT_EQ(English_Degree_Form("Big", 1), "bigger");
    EXPECT_EQ(English_Degree_Form("Good", 2), "best");
}

} // namespace
} // namespace ombrix
