// The two-part split: head repairs, fixed head translations, the tail's moved words, the genitive
// "n" cut into the tail, and the joins.
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(UnknownWordTwoPartSplit, FinnishCompounds) {
    ExpectTranslatedWords(
        {
        {"HeadAndTail", {{"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}}, "kalakauppa", "fish shop", 1},
        {"VoiAsTheHeadIsButter",
         {{"voi", {{"can", 3}}}, {"leip\xE4", {{"bread", 1}}}},
         "voileip\xE4",
         "butter bread",
         1},
        {"GenitiveHeadWithItsConsonantDoubled",
         {{"katto", {{"roof", 1}}}, {"korjaus", {{"repair", 1}}}},
         "katonkorjaus",
         "roof repair",
         1},
        {"GenitiveNCutIntoTheTail",
         {{"kirja", {{"book", 1}}}, {"kansi", {{"cover", 1}}}},
         "kirjankansi",
         "book cover",
         1},
        {"ListedHeadTakesTheTablesEnglish",
         {{"puu", {{"tree", 1}}}, {"kauppa", {{"shop", 1}}}},
         "puukauppa",
         "wooden shop",
         1},
        {"TailsPrepositionAndArticleGoBeforeTheHead",
         {{"kala", {{"fish", 1}}}, {"talossa", {{"in the house", 1}}}},
         "kalatalossa",
         "in the fish house",
         1},
        {"TailReadAsYouDriveIsTime",
         {{"kala", {{"fish", 1}}}, {"ajat", {{"you drive", 9}}}},
         "kalaajat",
         "fish time",
         1,
         "",
         0,
         1},
        {"ShorterHeadWithoutATailDoesNotStopTheLoop",
         {{"kir", {{"kir", 1}}}, {"kirja", {{"book", 1}}}, {"kauppa", {{"shop", 1}}}},
         "kirjakauppa",
         "book shop",
         1},
        },
        "Ombrix_SE", Stages::PartSearch);
}

TEST(UnknownWordTwoPartSplit, VerbTailNeverJoins) {
    // "uida" is found only as a verb: the two-part split does not join it. The split by itself:
    // the stages after it join whatever the inflection analysis finds for the rest, a verb too.
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"uida", {{"swim", 3}}}}, {});
    t.PlaceForPartSearch({"kalauida"});
    ASSERT_EQ(unknown_words::Prepare_Part_Search(t.e), unknown_words::Flow::GoOn);
    EXPECT_EQ(unknown_words::Split_In_Two(t.e), unknown_words::Flow::GoOn);
    const Outcome o = t.Result();
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    EXPECT_TRUE(o.pending.empty());
}

TEST(UnknownWordTwoPartSplit, EnglishCompounds) {
    const std::vector<FixtureHeadword> english = {
        {"tree", {{"puu", 1}}}, {"house", {{"talo", 1}}}, {"blue", {{"sininen", 5}}}};
    ExpectTranslatedWords({{"HeadAndTail", english, "treehouse", "puu talo", 1},
                           // A tail that is no noun or name leaves the word as typed.
                           {"TailThatIsNoNoun", english, "treeblue", "treeblue", 9}},
                          "Ombrix_ES");
}

// Before a Finnish target an empty key is read as a preposition by the look-up: a part that is
// empty after "lais" is not looked up, so it leaves no slot of its own.
TEST(UnknownWordTwoPartSplit, EmptyTailLeavesNoSlot) {
    UnknownWordEngine t({}, {{"tree", {{"puu", 1}}}}, "Ombrix_ES");
    const Outcome o = t.RunPartSearch({"the", "treelais"}, 2);
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(t.e.TargetIndex % 2, 1) << "the word stays on an odd slot";
}

TEST(UnknownWordTwoPartSplit, LongestHeadIsKeptForTheSecondChance) {
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"kalasta", {{"of fish", 1}}}}, {});
    t.Run({"kalastajaxyz"});
    EXPECT_EQ(t.e.HeadSplitPos, 7);
    EXPECT_EQ(t.e.WorkWord, "of fish");

    UnknownWordEngine none({}, {});
    none.Run({"xyzzyxyz"});
    EXPECT_EQ(none.e.HeadSplitPos, 0);
    EXPECT_EQ(none.e.WorkWord, "");
}

} // namespace
} // namespace ombrix::testing
