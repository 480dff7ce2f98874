// The second chance for the longest first part: the rest tried harder, its leading words held
// back, and the fixed renderings of "ajan" and "bed".
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct Row {
    const char* name;
    std::vector<FixtureHeadword> dictionary;
    std::string word;
    std::string slot;
    int word_class;
    std::string pending;
};

TEST(UnknownWordLongestFirstPart, RestOfTheWordAfterTheFirstPart) {
    const Row rows[] = {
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
        {"AjanIsTime", {{"kala", {{"fish", 1}}}}, "kalaajan", "fish time", 1, ""},
        // The rest is a verb with a doubled last letter; without it, "bed" stands for a year.
        {"BedInACompoundIsAYear",
         {{"kala", {{"fish", 1}}}, {"vuodee", {{"lie", 3}}}, {"vuode", {{"bed", 1}}}},
         "kalavuodee",
         "fish year",
         1,
         ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t(r.dictionary, {});
        const Outcome o = t.Run({"Se", r.word}, 2);
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, r.word_class);
        EXPECT_EQ(o.pending, r.pending);
        EXPECT_TRUE(o.listed.empty());
    }
}

// Only the article that leads the rest's translation is taken off, not every "a " in it.
TEST(UnknownWordLongestFirstPart, RegressionArticleRemovalInsideAWord) {
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"puussa", {{"in a banana tree", 8}}}}, {});
    const Outcome o = t.Run({"kalapuussa"});
    EXPECT_EQ(o.slot, "in the fish banana tree");
}

} // namespace
} // namespace ombrix::testing
