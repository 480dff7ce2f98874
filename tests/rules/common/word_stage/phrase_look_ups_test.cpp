// The phrase search's look-ups that are not made: each is told apart from one that could find
// something, and the state it writes is the state the look-up itself leaves after a miss.
#include "data/look_up.h"
#include "rules/common/word_stage/phrase_look_ups.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using word_stage::PhraseLookUps;

// "iso" also begins a longer headword, "iso kala", while "talo" begins nothing but itself. The
// Finnish rows rest on that difference, so a new headword starting with "talo " or "iso t" would
// change what they expect.
const std::vector<FixtureHeadword> kFinnish = {
    {"iso", {{"big", 5}}},
    {"iso kala", {{"big fish", 1}}},
    {"kala", {{"fish", 1}}},
    {"talo", {{"house", 1}}},
};
// "pet organize" is spelled with z because one row asks for "pet organise" and must still count as
// findable. "dog" has no longer headword after it, unlike "pet", which is what separates the two
// rows that share the ending "y".
const std::vector<FixtureHeadword> kEnglish = {
    {"dog", {{"koira", 1}}},
    {"in", {{"-ssa", 9}}},
    {"in love", {{"rakastunut", 5}}},
    {"linus", {{"Linus", 2}}},
    {"pet", {{"lemmikki", 1}}},
    {"pet organize", {{"j\xE4rjest\xE4\xE4", 3}}},
};

// `cut` is the number of characters taken off the end of `key`, and `ending` is what is put in
// their place: "pet puppies" with cut 3 and "y" asks for "pet puppy". `cannot_find` is the answer
// expected from `CannotFind`. False means only that the look-up has to be made, not that it finds
// something.
struct Row {
    const char* name;
    const char* mode;          // "Ombrix_SE" Finnish source, "Ombrix_ES" English source
    std::vector<std::string> words; // the sentence; the first word is the current one
    const char* primed;        // looked up first: the bucket the search finds current
    const char* key;           // `LookupKey` when the search asks
    int cut;
    const char* ending;
    const char* pairs;         // the user word pairs (`TextParts` 2)
    int single_word_mode;
    bool cannot_find;
};

// The cut decides several rows: "iso kalan" less 1 is the headword "iso kala", "talo sen" less 2
// is "talo s", which begins no headword, and "talo x" less 3 is "tal", shorter than the word
// itself, so what is known of "talo" no longer settles it. The rows marked true are also the ones
// that the test of the written state runs, so a wrong true fails there against the real look-up.
const Row kRows[] = {
    {"no headword begins with the word", "Ombrix_SE", {"talo", "on"}, "talo", "talo on", 0, "", "", 0, true},
    {"the word begins headwords, the phrase none", "Ombrix_SE", {"iso", "talo"}, "iso", "iso talo", 0, "", "", 0, true},
    {"the phrase is a headword", "Ombrix_SE", {"iso", "kala"}, "iso", "iso kala", 0, "", "", 0, false},
    {"a headword begins with the phrase", "Ombrix_SE", {"iso", "ka"}, "iso", "iso ka", 0, "", "", 0, false},
    {"a cut back to the headword", "Ombrix_SE", {"iso", "kalan"}, "iso", "iso kalan", 1, "", "", 0, false},
    {"a cut of the phrase only", "Ombrix_SE", {"talo", "sen"}, "talo", "talo sen", 2, "", "", 0, true},
    {"a cut into the word itself", "Ombrix_SE", {"talo", "x"}, "talo", "talo x", 3, "", "", 0, false},
    {"a word pair begins with the phrase", "Ombrix_SE", {"talo", "on"}, "talo", "talo on", 0, "",
     "x\ntalo on iso{1}building\r\n", 0, false},
    {"a word pair after a CR", "Ombrix_SE", {"talo", "on"}, "talo", "talo on", 0, "",
     "x\rtalo on{1}b\r", 0, false},
    {"other word pairs", "Ombrix_SE", {"talo", "on"}, "talo", "talo on", 0, "",
     "x\ntalot{1}houses\r\n", 0, true},
    {"the bucket is another word's", "Ombrix_SE", {"talo", "on"}, "kala", "talo on", 0, "", "", 0, false},
    {"a single-word run fetches afresh", "Ombrix_SE", {"talo", "on"}, "talo", "talo on", 0, "", "", 1, false},
    {"a one-letter word", "Ombrix_SE", {"a", "talo"}, "a", "a talo", 0, "", "", 0, false},
    {"an English plural", "Ombrix_ES", {"dog", "houses"}, "dog", "dog houses", 1, "", "", 0, true},
    {"an ending, headwords after the word", "Ombrix_ES", {"pet", "puppies"}, "pet", "pet puppies", 3, "y", "", 0,
     false},
    {"an ending, none after the word", "Ombrix_ES", {"dog", "puppies"}, "dog", "dog puppies", 3, "y", "", 0, true},
    {"-ise looked up as -ize", "Ombrix_ES", {"pet", "organise"}, "pet", "pet organise", 0, "", "", 0, false},
    {"a case preposition across two entries", "Ombrix_ES", {"in", "on"}, "in xx", "in on", 0, "", "", 0, false},
    {"the fixed name", "Ombrix_ES", {"linus", "torvalds"}, "linus", "linus torvalds", 0, "", "", 0, false},
};

// The defaulted comparison takes in each field, so a field added here is compared without further
// code, and must then also be filled in `Take` at the same place in the order.
struct Snapshot {
    int WordFound, TargetIndex, WordClass, PreferVerbSense, PreferNominalSense, BucketNumber;
    std::string CurrentEntry, LookupText, BucketKey, BucketLanguage, Bucket, Written;
    long yields;
    bool operator==(const Snapshot&) const = default;
};

// The slot after `TargetIndex` is read as well, so text written ahead without moving the index
// still shows up as a difference.
Snapshot Take(LookUpEngine& t) {
    Engine& e = t.e;
    return {e.WordFound,         e.TargetIndex,       e.WordClass,   e.PreferVerbSense,
            e.PreferNominalSense, e.BucketNumber,     e.CurrentEntry, e.LookupText,
            e.BucketKey,         e.BucketLanguage,    e.DictBucket.get(1), e.TargetWords.get(e.TargetIndex + 1),
            static_cast<long>(t.rt.yields)};
}

// Brings an engine to the moment when the phrase search asks. The order matters: the mode, word
// pairs and sentence are in place before the priming look-up fetches the bucket, and the state
// that look-up may have changed is set again after it.
void Prepare(LookUpEngine& t, const Row& row) {
    Engine& e = t.e;
    t.SetMode(row.mode);
    e.EnglishCasePrepositions = " in on at ";
    e.TextParts.set(2, row.pairs);
    // A genitive before the word and "to" after a verb and a preposition: both sense preferences.
    std::vector<std::string> words = {"John's"};
    words.insert(words.end(), row.words.begin(), row.words.end());
    t.Sentence(words, 2);
    // The codes have two digits each: 03 is the verb and 90 the preposition. "to" stands in slot
    // 4, just before the `TargetIndex` of 5 that the look-up starts from.
    e.ClassCodes = "0390";
    e.TargetWords.set(4, "to");
    std::string primed = row.primed;
    e.LookupKey = primed;
    e.TargetIndex = 5;
    word_stage::LookUp(e, 0);
    // Set only after the priming look-up, so that the mode acts on the look-up under test and not
    // on the fetching of its bucket.
    e.SingleWordMode = row.single_word_mode;
    e.LookupKey = row.key;
    e.TargetIndex = 5;
    // 7 and "kept" are marks that a miss does not produce by itself: a field still holding one
    // afterwards was left alone, and a field holding something else was written. With 0 here, a
    // look-up that forgot to clear `WordFound` would pass unnoticed.
    e.WordFound = 7;
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;
    e.CurrentEntry = "kept";
    t.rt.yields = 0;
}

TEST(PhraseLookUps, LookUpsThatCannotFindAreToldApart) {
    for (const Row& row : kRows) {
        LookUpEngine t(kFinnish, kEnglish);
        Prepare(t, row);
        PhraseLookUps phrase(t.e, row.words[0]);
        EXPECT_EQ(phrase.CannotFind(t.e, row.cut, row.ending), row.cannot_find) << row.name;
    }
}

// Compares two engines prepared alike, one running the real look-up and one only writing the state
// of a miss.
TEST(PhraseLookUps, AFailedLookUpIsWrittenAsTheLookUpLeavesIt) {
    for (const Row& row : kRows) {
        if (!row.cannot_find) continue;
        LookUpEngine looked(kFinnish, kEnglish);
        Prepare(looked, row);
        int cut = row.cut;
        std::string ending = row.ending;
        Look_Up_Word(looked.e, cut, ending);
        // The 7 set in `Prepare` has to have become 0, which proves by the real look-up that the
        // row's `cannot_find` is true. A failure here ends the whole test, so the rows after it
        // are not run.
        ASSERT_EQ(looked.e.WordFound, 0) << row.name;

        // With the bucket fetched as the look-up fetches it, and known to be kept.
        for (const bool kept : {false, true}) {
            LookUpEngine written(kFinnish, kEnglish);
            Prepare(written, row);
            word_stage::Write_Failed_Look_Up(written.e, row.cut, row.ending, kept);
            EXPECT_TRUE(Take(written) == Take(looked)) << row.name << " kept " << kept;
            // Both values are already part of the snapshot, but that comparison reports only true
            // or false. Compared singly, they are printed when they differ.
            EXPECT_EQ(written.e.LookupText, looked.e.LookupText) << row.name;
            EXPECT_EQ(written.rt.yields, looked.rt.yields) << row.name;
        }
    }
}

TEST(PhraseLookUps, TheLookUpsMadeAndNotMadeLeaveOneState) {
    // Through the helper: every row ends as the look-up itself ends, found or not.
    for (const Row& row : kRows) {
        LookUpEngine looked(kFinnish, kEnglish);
        Prepare(looked, row);
        word_stage::LookUp(looked.e, row.cut, row.ending);

        LookUpEngine asked(kFinnish, kEnglish);
        Prepare(asked, row);
        PhraseLookUps phrase(asked.e, row.words[0]);
        phrase.LookUp(asked.e, row.cut, row.ending);
        EXPECT_TRUE(Take(asked) == Take(looked)) << row.name;
    }
}

// `InBucket` may answer from what it was told before, so it is checked text by text against the
// plain search of the bucket. If no line starts with "iso talo", none starts with "iso talo;"
// either, but a yes for "iso " settles nothing about the longer texts.
TEST(PhraseLookUps, BucketLinesAskedInPlaceOfTheBucketSearch) {
    const char* texts[] = {"iso ", "iso k", "iso kala;", "iso kala ", "iso talo", "iso talo;", "iso kalat"};
    LookUpEngine t(kFinnish, kEnglish);
    std::string primed = "iso";
    t.e.LookupKey = primed;
    word_stage::LookUp(t.e, 0);
    PhraseLookUps phrase(t.e, "iso");
    // The answers kept for earlier texts serve the later ones.
    for (const char* text : texts)
        EXPECT_EQ(phrase.InBucket(t.e, text), Bucket_Has_Line_Starting(t.e, text)) << text;
    // `CannotFind` asks about the bucket through the same object, so the texts are gone through
    // again to show that the answers still agree after it.
    t.e.LookupKey = "iso talo";
    EXPECT_TRUE(phrase.CannotFind(t.e, 0, ""));
    for (const char* text : texts)
        EXPECT_EQ(phrase.InBucket(t.e, text), Bucket_Has_Line_Starting(t.e, text)) << text;
}

// The Finnish pass comes first and its answer is that "talo on" cannot be found. Were that answer
// reused for English, the second pass would wrongly skip a headword that exists. The
// `PhraseLookUps` object is new in each pass, so only something kept outside it could carry the
// answer over.
TEST(PhraseLookUps, AnswersKeptInARunAreTheLanguagesOwn) {
    // "talo on" begins no Finnish headword but is an English one; one run asks both.
    std::vector<FixtureHeadword> english = kEnglish;
    english.insert(english.begin(), {"talo on", {{"x", 1}}});
    LookUpEngine t(kFinnish, english);
    t.e.FixedListsRun = 7;
    for (const char* mode : {"Ombrix_SE", "Ombrix_ES"}) {
        t.SetMode(mode);
        t.e.TextParts.set(2, "");
        t.e.EnglishCasePrepositions = " in ";
        t.Sentence({"talo", "on"}, 1);
        word_stage::LookUp(t.e, 0);
        PhraseLookUps phrase(t.e, "talo");
        t.e.LookupKey = "talo on";
        EXPECT_EQ(phrase.CannotFind(t.e, 0, ""), std::string(mode) == "Ombrix_SE") << mode;
    }
}

} // namespace
} // namespace ombrix::testing
