// The first stages of the unknown-word fall-back: -laiskone, -laisen, English words and the
// prefix "vale".
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(UnknownWordEarlyFallbacks, FinnishWholeWordRules) {
    ExpectTranslatedWords({
        {"LaiskoneIsAPlaneOfTheOrigin",
         {{"suomalainen", {{"Finnish", 5}}}},
         "suomalaiskone",
         "Finnish plane",
         1},
        // Not looked up: the place stays as it is written.
        {"LaisenIsThePlaceInTheGenitive",
         {{"helsinki", {{"Helsinki", 2}}}},
         "helsinkil\xE4isen",
         "helsinki",
         1,
         "",
         1},
        {"FakePrefix", {{"uutinen", {{"news", 1}}}}, "valeuutinen", "fake news", 1},
    });
}

TEST(UnknownWordEarlyFallbacks, EnglishWords) {
    ExpectTranslatedWords(
        {
            {"LaisenInThisDirectionToo", {}, "helsinkil\xE4isen", "helsinki", 1, "", 1},
            {"GTypedForC", {{"confused", {{"h\xE4mmentynyt", 5}}}}, "gonfused", "h\xE4mmentynyt", 5},
            {"CapitalisedWordIsAName", {}, "Wellington", "Wellington", 2},
            {"LowerCaseWordGoesOnToTheSplits",
             {{"tree", {{"puu", 1}}}, {"house", {{"talo", 1}}}},
             "treehouse",
             "puu talo",
             1},
        },
        "Ombrix_ES");
}

TEST(UnknownWordEarlyFallbacks, LaiskoneWithoutTheAdjectiveGoesOn) {
    UnknownWordEngine t({}, {});
    const Outcome o = t.Run({"suomalaiskone"});
    EXPECT_EQ(o.slot, "suomalaiskone") << "copied at the last resort";
    // Listed at the sentence's end (where the translation still holds it), not by the word's rules.
    EXPECT_TRUE(o.listed.empty());
}

} // namespace
} // namespace ombrix::testing
