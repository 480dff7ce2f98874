// Entry of the unknown-word fall-back: the short-word copy, the guards, the second whole-word
// look-up and the flags it raises.
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using Words = std::vector<std::string>;

// A Finnish name in the genitive stands before the lower-case word it belongs to ("Nokian
// puhelin"); before another name ("Ken Pizzini"), at the sentence's end ("Assaf Gordon"), or
// typed all in capitals, a name in "n" is a name of its own and stays whole.
TEST(UnknownWordEntry, ShortWordsAreCopiedAsNamesWithoutTheirGenitive) {
    struct Row {
        const char* mode;
        Words words;
        const char* slot;
        int genitive;
    };
    for (const Row& r : {Row{"Ombrix_SE", {"Sana", "Nokian", "puhelin"}, "nokia", 1},
                         Row{"Ombrix_SE", {"Sana", "Kalevin", "talo"}, "kalev", 1},
                         Row{"Ombrix_SE", {"Sana", "Tampere", "talo"}, "tampere", 0},
                         Row{"Ombrix_SE", {"Sana", "Ken", "Pizzini"}, "ken", 0},
                         Row{"Ombrix_SE", {"Sana", "Gordon"}, "gordon", 0},
                         Row{"Ombrix_SE", {"Sana", "JIRAN", "talo"}, "jiran", 0},
                         Row{"Ombrix_ES", {"Sana", "Station"}, "statio", 1}}) {
        SCOPED_TRACE(r.words[1]);
        UnknownWordEngine t({}, {}, r.mode);
        const Outcome o = t.Run(r.words, 2);
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(o.genitive, r.genitive);
        EXPECT_TRUE(o.listed.empty());
    }
}

// Only a name is in the genitive: a short lower-case word that no look-up found ("luen" of
// lukea, "töihin") is copied whole, never cut to a fragment such as "lue" or "töih".
TEST(UnknownWordEntry, LowerCaseShortWordIsCopiedWithoutCuttingAFinalN) {
    struct Row {
        const char* mode;
        const char* word;
    };
    for (const Row& r : {Row{"Ombrix_SE", "luen"}, Row{"Ombrix_SE", "t\xF6ihin"}, Row{"Ombrix_SE", "kalevin"},
                         Row{"Ombrix_SE", "2000n"}, Row{"Ombrix_ES", "station"}}) {
        SCOPED_TRACE(r.word);
        UnknownWordEngine t({}, {}, r.mode);
        const Outcome o = t.Run({"Sana", r.word}, 2);
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.word);
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(o.genitive, 0);
    }
}

TEST(UnknownWordEntry, EightLetterWordIsLookedUpWholeAgain) {
    UnknownWordEngine t({{"kalevala", {{"Kalevala epic", 1}}}}, {});
    const Outcome o = t.Run({"Kalevala"});
    EXPECT_GT(o.found, 0);
    EXPECT_EQ(o.slot, "Kalevala epic");
    EXPECT_EQ(o.slots, 1);
    EXPECT_FALSE(t.e.CompoundReanalysis) << "no flag is raised for a word found whole";
    EXPECT_EQ(t.e.CompoundAnalysisStarted, 0);
}

TEST(UnknownWordEntry, GuardsLeaveTheWordUntouched) {
    struct Row {
        const char* name;
        Words words;
        std::string key; // the caller's key; empty: the word in lower case
    };
    const Row rows[] = {
        {"KeyWithColon", {"Kalastaja:lle"}, ""},
        {"WordGroupWithABlank", {"iso talonpoika"}, ""},
        {"CallerShortenedTheKeyBelowSeven", {"kissa"}, "kissatalo"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t({{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}}, {});
        t.Place(r.words);
        if (!r.key.empty()) t.e.LookupKey = r.key;
        Split_Finnish_Compound(t.e);
        const Outcome o = t.Result();
        EXPECT_EQ(o.found, 0);
        EXPECT_EQ(o.slots, 0);
        EXPECT_TRUE(o.listed.empty());
    }
}

TEST(UnknownWordEntry, SecondCallForTheSameWordDoesNothing) {
    UnknownWordEngine t({}, {});
    Outcome o = t.Run({"Sana", "xyzzyxyzzy"}, 2);
    ASSERT_EQ(o.found, 1);
    // Copied; the sentence's end lists it (the word's rules list nothing).
    ASSERT_TRUE(o.listed.empty());
    // The driver calls again after the finishing step did.
    t.e.TargetIndex = t.start;
    t.e.WordFound = 0;
    t.e.LookupKey = "xyzzyxyzzy";
    Split_Finnish_Compound(t.e);
    o = t.Result();
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    EXPECT_TRUE(o.listed.empty());
}

TEST(UnknownWordEntry, ListedSurnameIsNotSplit) {
    UnknownWordEngine t({{"kivi", {{"stone", 1}}}, {"m\xE4ki", {{"hill", 1}}}}, {});
    const Outcome o = t.Run({"Matti", "Kivim\xE4ki"}, 2);
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    EXPECT_TRUE(t.e.CompoundReanalysis);
    EXPECT_TRUE(o.listed.empty());
}

// A word that only the part search splits (its first part is a genitive) raises every flag.
TEST(UnknownWordEntry, FlagsRiseForTheAnalysisOfTheParts) {
    UnknownWordEngine t({{"katto", {{"roof", 1}}}, {"korjaus", {{"repair", 1}}}}, {});
    const Outcome o = t.Run({"katonkorjaus"});
    EXPECT_EQ(o.slot, "roof repair");
    EXPECT_TRUE(t.e.CompoundReanalysis);
    EXPECT_EQ(t.e.CompoundAnalysisStarted, 1);
    EXPECT_EQ(t.e.CompoundSplitFlag, 1);
    EXPECT_EQ(t.e.LastSplitSourceIndex, 1);
}

TEST(UnknownWordEntry, GeneralAnalysisKeepsTheWordOnAnOddSlot) {
    UnknownWordEngine t({}, {});
    t.Place({"Sana", "xyzzyxyzzy"}, 2);
    t.e.TargetIndex = 3; // a rule before left the index on the word slot
    Split_Finnish_Compound(t.e);
    EXPECT_EQ(t.e.TargetWords.get(4), " ");
    EXPECT_EQ(t.e.TargetIndex, 5);
    EXPECT_EQ(t.e.TargetWords.get(5), "xyzzyxyzzy");
}

} // namespace
} // namespace ombrix::testing
