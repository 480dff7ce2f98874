// The multi-part split: parts taken pass by pass, the end of a pass and the word-specific results.
#include "rules/common/unknown_words/stages.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(UnknownWordMultiPartSplit, WordsOfSeveralParts) {
    ExpectTranslatedWords(
        {
        {"ThreeKnownParts",
         {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}, {"kauppa", {{"shop", 1}}}},
         "kalatalokauppa",
         " fish house shop",
         1},
        // The part search itself writes a part that ends in a hyphen as typed (in a sentence the
        // hyphenated-word analysis takes such a word first, part by part: "abc shop").
        {"PartEndingInAHyphenIsWrittenAsTyped", {{"kauppa", {{"shop", 1}}}}, "ABC-kauppa", " ABC- shop", 1},
        {"VuodenAfterAPartIsAYearInTheGenitive",
         {{"kala", {{"fish", 1}}}},
         "kalavuoden",
         "fish year",
         1,
         "",
         1},
        {"GenitiveBaseFormOfALaterPart",
         {{"kala", {{"fish", 1}}}, {"ihminen", {{"human", 1}}}, {"kauppa", {{"shop", 1}}}},
         "kalaihmisenkauppa",
         " fish human shop",
         1},
        {"GenitiveNOfThePreviousPartBeforeTheLast",
         {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}, {"kauppa", {{"shop", 1}}}},
         "kalataloinkauppa",
         " fish house shop",
         1},
        },
        "Ombrix_SE", Stages::PartSearch);
}

TEST(UnknownWordMultiPartSplit, GiveUps) {
    struct GiveUp {
        const char* name;
        std::vector<FixtureHeadword> dictionary;
        std::string word;
    };
    const GiveUp rows[] = {
        // "kala" is found first, but "kalasta" leaves only "ja".
        {"FirstPartLeavingThreeCharactersOrFewer",
         {{"kala", {{"fish", 1}}}, {"kalasta", {{"of fish", 1}}}},
         "kalastaja"},
        {"LaterPartReadAsManure", {{"kala", {{"fish", 1}}}, {"lanta", {{"manure", 1}}}}, "kalalantaxyz"},
    };
    for (const GiveUp& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t(r.dictionary, {});
        const Outcome o = t.Run({"Se", r.word}, 2);
        EXPECT_EQ(o.found, 0);
        EXPECT_EQ(o.slots, 0);
        EXPECT_TRUE(o.listed.empty());
    }
}

// The scan's candidate in a later pass is written as the characters it has in the typed word.
TEST(UnknownWordMultiPartSplit, RegressionHyphenPartOfALaterPassWritesItsOwnCharacters) {
    UnknownWordEngine t({{"kauppa", {{"shop", 1}}}}, {});
    t.Place({"KalaABC-kauppa"});
    t.e.SourceLetter = "S";
    t.e.SplitWord = "kalaabc-kauppa";
    t.e.CompoundWord = "abc-kauppa";
    t.e.PartsText = " fish";
    t.e.PartStartSlot = 1;
    ASSERT_EQ(unknown_words::Split_In_Parts(t.e), unknown_words::Stage::Leave);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), " fish ABC- shop");
}

// A capitalised name in the genitive "-lan" after a later part: the name as typed without its "n".
// The end of the pass by itself: in a whole split the inflection analysis reads the remainder
// "kauppalan" as the genitive of a place "kauppala" before a pass gets that far.
TEST(UnknownWordMultiPartSplit, LanAfterALaterPartIsANameInTheGenitive) {
    UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}}, {});
    t.Place({"se", "Kalakauppalan"}, 2);
    t.e.SourceLetter = "S";
    t.e.PartsText = " fish";
    t.e.TailTranslation = "shop";
    t.e.LookupKey = "kauppalan";
    t.e.MatchedSplitPos = 6;
    t.e.LastHeadPos = 6;
    t.e.WordLength = 9;
    EXPECT_EQ(unknown_words::Finish_Part_Pass(t.e), unknown_words::PassEnd::Leave);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.e.TargetIndex, t.start + 1);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "Kalakauppala");
    EXPECT_EQ(t.e.WordClass, 2);
    EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), 1);
}

// A pass that takes no part, whose whole rest is the last part, writes the collected word.
TEST(UnknownWordMultiPartSplit, RestFoundWholeAfterAnEmptyPassIsWritten) {
    UnknownWordEngine t({{"talo", {{"house", 1}}}}, {});
    t.Place({"kalatalo"});
    t.e.SourceLetter = "S";
    t.e.PartsText = " fish";
    t.e.SavedWord = "talo";
    t.e.CompoundWord = "talo";
    t.e.MatchedSplitPos = 4;
    t.e.WordLength = 4;
    t.e.PartStartSlot = 1;
    EXPECT_EQ(unknown_words::Finish_Part_Pass(t.e), unknown_words::PassEnd::Leave);
    EXPECT_EQ(t.e.WordFound, 1);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), " fish house");
}

} // namespace
} // namespace ombrix::testing
