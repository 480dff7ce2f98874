// The second chance for the longest first part: the rest tried harder, its leading words held
// back, and the fixed renderings of "ajan" and "bed".
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(UnknownWordLongestFirstPart, RestOfTheWordAfterTheFirstPart) {
    ExpectTranslatedWords({
        // An adverbial rest is no tail of the two-part split, but stands here.
        {"PrepositionOfTheRestIsHeldBackWithAnArticle",
         {{"kala", {{"fish", 1}}}, {"puussa", {{"in a tree", 8}}}},
         "kalapuussa",
         "in the fish tree",
         9,
         "in the"},
        {"PossessiveOfTheRestIsHeldBack",
         {{"kala", {{"fish", 1}}}, {"talonsa", {{"his house", 8}}}},
         "kalatalonsa",
         "his fish house",
         9,
         "his"},
        {"AjanIsTime", {{"kala", {{"fish", 1}}}}, "kalaajan", "fish time", 1},
        // The rest is a verb with a doubled last letter: the inflection analysis of the rest as
        // typed finds it whole (a long-vowel form) before the doubled letter is dropped.
        {"VerbRestWithALongVowelStaysTheVerb",
         {{"kala", {{"fish", 1}}}, {"vuodee", {{"lie", 3}}}, {"vuode", {{"bed", 1}}}},
         "kalavuodee",
         "fish lie",
         3},
    });
}

// Only the article that leads the rest's translation is taken off, not every "a " in it.
TEST(UnknownWordLongestFirstPart, RegressionArticleRemovalInsideAWord) {
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"puussa", {{"in a banana tree", 8}}}}, {});
    const Outcome o = t.Run({"kalapuussa"});
    EXPECT_EQ(o.slot, "in the fish banana tree");
}

} // namespace
} // namespace ombrix::testing
