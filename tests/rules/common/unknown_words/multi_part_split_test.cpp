// The multi-part split: parts taken pass by pass, the end of a pass and the word-specific results;
// the parts not looked up in a run.
#include "rules/common/unknown_words/stages.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    ASSERT_EQ(unknown_words::Split_In_Parts(t.e), unknown_words::Flow::Leave);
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

// ---------------------------------------------------------------------------------------------
// The look-ups of parts that the splits leave out in a translation run (a part longer than the
// headwords' reach into the word is no headword), against the same splits outside a run, where
// every look-up is made.

struct PartLookUpRow {
    const char* name;
    std::vector<FixtureHeadword> dictionary;
    std::string word;
    Stages stages = Stages::All;
};

const PartLookUpRow kPartLookUpSplits[] = {
    {"two known parts", {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}}, "kalatalo"},
    {"three known parts",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}, {"kauppa", {{"shop", 1}}}},
     "kalatalokauppa",
     Stages::PartSearch},
    {"a first part that a longer headword begins",
     {{"kala", {{"fish", 1}}}, {"kalastaja", {{"fisherman", 1}}}, {"vene", {{"boat", 1}}}},
     "kalastajavene"},
    {"the longer headword in the part search",
     {{"kala", {{"fish", 1}}}, {"kalastaja", {{"fisherman", 1}}}, {"vene", {{"boat", 1}}}},
     "kalastajavene",
     Stages::PartSearch},
    {"no part known", {{"kala", {{"fish", 1}}}}, "xyzzyplugh"},
    {"no part known, the part search", {{"kala", {{"fish", 1}}}}, "xyzzyplugh", Stages::PartSearch},
    {"only the first part known", {{"kala", {{"fish", 1}}}}, "kalaxyzzyq"},
    {"only the first part known, the part search", {{"kala", {{"fish", 1}}}}, "kalaxyzzyq", Stages::PartSearch},
    {"a part of three letters", {{"uni", {{"sleep", 1}}}, {"kauppa", {{"shop", 1}}}}, "unikauppa"},
    {"a fixed name's letters", {{"kivi", {{"stone", 1}}}, {"talo", {{"house", 1}}}}, "kivitalo"},
    {"a genitive first part",
     {{"kala", {{"fish", 1}}}, {"ihminen", {{"human", 1}}}, {"kauppa", {{"shop", 1}}}},
     "kalaihmisenkauppa",
     Stages::PartSearch},
    {"a verbal noun stem", {{"kirjoittaminen", {{"writing", 1}}}, {"kone", {{"machine", 1}}}}, "kirjoittamiskone"},
    {"a long compound",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}, {"vene", {{"boat", 1}}}, {"kauppa", {{"shop", 1}}}},
     "kalatalovenekauppa"},
    {"a long compound, the part search",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}, {"vene", {{"boat", 1}}}, {"kauppa", {{"shop", 1}}}},
     "kalatalovenekauppa",
     Stages::PartSearch},
    // The last part is a word only in an inflected form that the dictionary lists.
    {"a last part only inflected", {{"kala", {{"fish", 1}}}, {"puussa", {{"in a tree", 8}}}}, "kalapuussa"},
    {"a last part only inflected, the part search",
     {{"kala", {{"fish", 1}}}, {"puussa", {{"in a tree", 8}}}},
     "kalapuussa",
     Stages::PartSearch},
    // The last part is an inflected form that the inflection analysis takes to its headword.
    {"a last part in the inessive", {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}}, "kalatalossa"},
    {"a last part in the partitive, the part search",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}},
     "kalataloa",
     Stages::PartSearch},
    {"later parts inflected, the part search",
     {{"kala", {{"fish", 1}}}, {"vene", {{"boat", 1}}}, {"talo", {{"house", 1}}}},
     "kalaveneentaloissa",
     Stages::PartSearch},
    // The rest after the longest first part is tried as typed and in lower case.
    {"a capitalised word", {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}}, "Kalatalo"},
    {"a capital inside the word, the part search",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}},
     "kalaTaloxyz",
     Stages::PartSearch},
    {"a word in capitals, the part search",
     {{"kala", {{"fish", 1}}}, {"talo", {{"house", 1}}}},
     "KALATALOXYZ",
     Stages::PartSearch},
    {"a hyphen", {{"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}}, "kala-kauppa"},
    {"a part ending in a hyphen, the part search", {{"kauppa", {{"shop", 1}}}}, "ABC-kauppa", Stages::PartSearch},
    {"a -lais- first part", {{"kiinalainen", {{"Chinese", 5}}}, {"talo", {{"house", 1}}}}, "kiinalaistalo"},
    {"a -lainen derivative", {{"oulu", {{"Oulu", 2}}}}, "oululainen"},
    {"a -lais- word, the part search",
     {{"kiinalainen", {{"Chinese", 5}}}, {"talo", {{"house", 1}}}},
     "kiinalaistaloxyz",
     Stages::PartSearch},
    {"a first part that leaves three characters", {{"kala", {{"fish", 1}}}, {"kalasta", {{"of fish", 1}}}}, "kalastaja"},
    {"a long word with no split", {{"kala", {{"fish", 1}}}}, "qwertyuiopasdfgh"},
    {"a long word with no split, the part search", {{"kala", {{"fish", 1}}}}, "qwertyuiopasdfgh", Stages::PartSearch},
};

struct PartSplitState {
    Outcome outcome;
    std::string lookup_key, lookup_text, current_entry, bucket_key, entry_key;
    int yields = 0;
    int plural = 0, tense = 0;
    std::vector<std::string> slots;
    std::vector<int> genitives;
};

PartSplitState Split_In_Or_Out_Of_Run(const PartLookUpRow& row, unsigned run) {
    UnknownWordEngine t(row.dictionary, {});
    t.e.FixedListsRun = run;
    t.rt.yields = 0;
    PartSplitState s;
    s.outcome = row.stages == Stages::All ? t.Run({"se", row.word}, 2) : t.RunPartSearch({"se", row.word}, 2);
    s.lookup_key = t.e.LookupKey;
    s.lookup_text = t.e.LookupText;
    s.current_entry = t.e.CurrentEntry;
    s.bucket_key = t.e.BucketKey;
    s.yields = t.rt.yields;
    s.entry_key = t.e.CurrentEntryKey;
    s.plural = t.e.PluralFlag;
    s.tense = t.e.Tense;
    // Every slot the splits may have written or given up, the word's own and those after it.
    for (int k = 0; k <= 8; ++k) {
        s.slots.push_back(t.e.TargetWords.get(k));
        s.genitives.push_back(t.e.GenitiveMarks.get(k));
    }
    return s;
}

TEST(UnknownWordPartLookUps, SplitsInARunLeaveWhatTheyLeaveOutsideOne) {
    for (const PartLookUpRow& row : kPartLookUpSplits) {
        SCOPED_TRACE(row.name);
        const PartSplitState plain = Split_In_Or_Out_Of_Run(row, 0);
        const PartSplitState fast = Split_In_Or_Out_Of_Run(row, 1);
        EXPECT_EQ(fast.outcome.found, plain.outcome.found);
        EXPECT_EQ(fast.outcome.slots, plain.outcome.slots);
        EXPECT_EQ(fast.outcome.slot, plain.outcome.slot);
        EXPECT_EQ(fast.outcome.word_class, plain.outcome.word_class);
        EXPECT_EQ(fast.outcome.genitive, plain.outcome.genitive);
        EXPECT_EQ(fast.outcome.pending, plain.outcome.pending);
        EXPECT_EQ(fast.outcome.listed, plain.outcome.listed);
        EXPECT_EQ(fast.lookup_key, plain.lookup_key);
        EXPECT_EQ(fast.lookup_text, plain.lookup_text);
        EXPECT_EQ(fast.current_entry, plain.current_entry);
        EXPECT_EQ(fast.bucket_key, plain.bucket_key);
        EXPECT_EQ(fast.yields, plain.yields);
        EXPECT_EQ(fast.entry_key, plain.entry_key);
        EXPECT_EQ(fast.plural, plain.plural);
        EXPECT_EQ(fast.tense, plain.tense);
        EXPECT_EQ(fast.slots, plain.slots);
        EXPECT_EQ(fast.genitives, plain.genitives);
    }
}

} // namespace
} // namespace ombrix::testing
