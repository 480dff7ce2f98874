// The two-part split: head repairs, fixed head translations, the tail's moved words, the genitive
// "n" cut into the tail, and the joins.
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
    std::string pending = {};
    int plural = 0;
};

TEST(UnknownWordTwoPartSplit, FinnishCompounds) {
    const Row rows[] = {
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
         1},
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
        EXPECT_EQ(t.e.PluralFlag, r.plural);
        EXPECT_TRUE(o.listed.empty());
    }
}

TEST(UnknownWordTwoPartSplit, ShorterHeadWithoutATailDoesNotStopTheLoop) {
    UnknownWordEngine t({{"kir", {{"kir", 1}}}, {"kirja", {{"book", 1}}}, {"kauppa", {{"shop", 1}}}}, {});
    const Outcome o = t.Run({"kirjakauppa"});
    EXPECT_EQ(o.slot, "book shop");
    EXPECT_EQ(o.slots, 1);
}

TEST(UnknownWordTwoPartSplit, VerbTailNeverJoins) {
    // "uida" is found only as a verb: no split takes it, and the multi-part split gives up.
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"uida", {{"swim", 3}}}}, {});
    const Outcome o = t.Run({"kalauida"});
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    EXPECT_TRUE(o.pending.empty());
}

TEST(UnknownWordTwoPartSplit, EnglishCompounds) {
    const std::vector<FixtureHeadword> english = {
        {"tree", {{"puu", 1}}}, {"house", {{"talo", 1}}}, {"blue", {{"sininen", 5}}}};
    struct EnglishRow {
        const char* word;
        const char* slot;
        int word_class;
    };
    // A tail that is no noun or name leaves the word as typed.
    for (const EnglishRow& r :
         {EnglishRow{"treehouse", "puu talo", 1}, EnglishRow{"treeblue", "treeblue", 9}}) {
        SCOPED_TRACE(r.word);
        UnknownWordEngine t({}, english, "Ombrix_ES");
        const Outcome o = t.Run({"the", r.word}, 2);
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, r.word_class);
    }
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
