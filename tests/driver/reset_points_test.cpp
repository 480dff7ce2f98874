// The reset points: what a run, a sentence and a word start afresh with, and what survives.
#include "driver/driver.h"
#include "driver_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Dirties an engine, calls one reset and reads the fields back; the three tests differ in the
// reset they call and so in what has to survive it. The run's reset comes in two calls, checked
// one after the other on the same engine. The sentence and word tests check the kept values as
// well as the cleared ones, since clearing too much would lose what later words still read.
TEST(DriverResets, RunStartRecreatesContainersAndKeepsTranslationRunning) {
    TestEngine t;
    auto& e = t.e;
    e.TextParts.set(2, "pairs");
    // The smaller bound gives the later check on hi() its meaning: 2000 there shows that the array
    // got its own bounds back and was not merely emptied.
    e.SourceWords.reset(0, 1000);
    e.SourceWords.set(5, "old");
    e.TargetWords.set(5, "old");
    e.GenitiveMarks.set(5, 1);
    e.SlotEntryLists.set(5, "old");
    e.TargetIndex = 9;
    e.MentionedWords = "*a*";
    e.LastPluralNounIndex = 3;
    e.InterruptFlag = 1;
    e.UnknownWordKeys = "*b*";
    e.CapitalOnlyFlag = "x";
    e.TopicCode = 4;
    e.CurrentSentence = 6;
    e.TranslationRunning = 1;
    e.PreviousSentenceEnd = ",";
    e.PreviousTense = 2;
    e.PreviousEntryKey = "key";
    Reset_Run_State(e);
    EXPECT_EQ(e.TextParts.get(2), "");
    EXPECT_EQ(e.TextParts.hi(), 6);
    EXPECT_EQ(e.SourceWords.hi(), 2000);
    EXPECT_EQ(e.SourceWords.get(5), "");
    EXPECT_EQ(e.TargetWords.get(5), "");
    EXPECT_EQ(e.GenitiveMarks.get(5), 0);
    EXPECT_EQ(e.SlotEntryLists.get(5), "");
    EXPECT_EQ(e.TargetIndex, 0);
    // An empty list is a single "*", not an empty text: adding "a*" to it gives "*a*", the form of
    // a list with one entry.
    EXPECT_EQ(e.MentionedWords, "*");
    EXPECT_EQ(e.LastPluralNounIndex, 0);
    EXPECT_EQ(e.InterruptFlag, 0);
    EXPECT_EQ(e.UnknownWordKeys, "*");
    EXPECT_EQ(e.CapitalOnlyFlag, "");
    EXPECT_EQ(e.TopicCode, 0);
    // The sentence start adds one to this number, so -1 here gives the first sentence number 0.
    EXPECT_EQ(e.CurrentSentence, -1);
    // The window raised it for the whole run: clearing it would let a second request in and
    // make Esc leave the program instead of interrupting.
    EXPECT_EQ(e.TranslationRunning, 1);
    // How the last text ended means nothing to the next one.
    EXPECT_EQ(e.PreviousSentenceEnd, "");

    // Set after the first reset, so that the checks below speak for the second call alone.
    e.Possessive = "his";
    e.LastHighlightPos = 40;
    e.IndefiniteArticleWords = "*c*";
    Reset_Run_Values_After_Split(e);
    EXPECT_EQ(e.Possessive, "its");
    EXPECT_EQ(e.LastHighlightPos, 1);
    EXPECT_EQ(e.IndefiniteArticleWords, "*");
}

TEST(DriverResets, SentenceStartResetsItsValuesOnly) {
    TestEngine t;
    auto& e = t.e;
    // Pointers into the engine let one loop dirty the fields and another check them. An int field
    // that a sentence start has to zero needs only an entry here to get both.
    int* zeroed[] = {
        &e.SourceLast,           &e.TargetIndex,         &e.SubjectPlural,         &e.PreviousWordClass,
        &e.SavedPluralFlag,      &e.SavedSubjectPlural,  &e.AgreementPlural,       &e.PreferVerbSense,
        &e.PreferNominalSense,   &e.ClassChosenFlag,     &e.SenseChosenSlot,       &e.MarkedSlotIndex,
        &e.ThatConjunctionIndex, &e.PluralisedWordIndex, &e.NumeralAdjectiveIndex, &e.IngLastSourceIndex,
        &e.PastFormTense,        &e.PastFormIndex,       &e.PitaaTokenIndex,       &e.LastAnalysedIndex};
    for (int* v : zeroed)
        *v = 7;
    std::string* emptied[] = {&e.CurrentEntry, &e.PreviousPendingWord, &e.HeldVerb,
                              &e.HeldPhrase,   &e.ClassCodes,          &e.LastAnalysedWord};
    for (auto* v : emptied)
        *v = "x";
    e.PluralisedIndexList = "*3*";
    e.WordTags[4] = 'g';
    e.CurrentSentence = 2;
    // From here to the slot lists the values must outlive a sentence start: a possessive or a
    // topic found in one sentence still holds in the next.
    e.Possessive = "her";
    e.MentionedWords = "*talo*";
    e.TopicCode = 3;
    e.GenitiveMarks.set(3, 1);
    e.SlotEntryLists.set(3, "entry");
    e.PreviousTense = 1;
    e.PreviousEntryKey = "k";
    e.DashSeparatorIndex = 5;

    Reset_Sentence_State(e);
    for (int* v : zeroed)
        EXPECT_EQ(*v, 0);
    for (auto* v : emptied)
        EXPECT_EQ(*v, "");
    EXPECT_EQ(e.PluralisedIndexList, "*");
    // Comparing the whole text checks its length too: 2000 blanks, with the 'g' at position 4
    // gone.
    EXPECT_EQ(e.WordTags, std::string(2000, ' '));
    // Counted up from 2, not set to a fixed value.
    EXPECT_EQ(e.CurrentSentence, 3);
    EXPECT_EQ(e.Possessive, "her");
    EXPECT_EQ(e.MentionedWords, "*talo*");
    EXPECT_EQ(e.TopicCode, 3);
    EXPECT_EQ(e.GenitiveMarks.get(3), 1);
    EXPECT_EQ(e.SlotEntryLists.get(3), "entry");
    // The previous sentence's last word is no previous word of this sentence's first.
    EXPECT_EQ(e.PreviousTense, 0);
    EXPECT_EQ(e.PreviousEntryKey, "");
}

TEST(DriverResets, WordStartResetsThePerWordValues) {
    TestEngine t;
    auto& e = t.e;
    e.SourceIndex = 3;
    // With the target index at 4, the next translation goes to slot 5, so the word start clears
    // the mark of slot 5 only.
    e.TargetIndex = 4;
    e.WordFound = 2;
    e.CompoundReanalysis = true;
    e.IngFlag = e.Tense = e.WordClass = e.PluralFlag = 1;
    e.CurrentEntry = e.PendingWord = e.CurrentEntryKey = "x";
    e.GenitiveMarks.set(4, 1);
    e.GenitiveMarks.set(5, 1);
    e.CompoundSplitFlag = e.PreferVerbSense = e.PreferNominalSense = e.CompoundAnalysisStarted = 1;
    e.VerbSenseHint = e.NounContextCheck = e.ClassChosenFlag = 1;
    e.DashSeparatorIndex = 9;
    e.PreviousWordClass = 3;
    Reset_Word_State(e);
    EXPECT_EQ(e.WordFound, 0);
    EXPECT_FALSE(e.CompoundReanalysis);
    // Each was set to 1, so a sum above 0 counts the fields left uncleared.
    EXPECT_EQ(e.IngFlag + e.Tense + e.WordClass + e.PluralFlag, 0);
    EXPECT_EQ(e.CurrentEntry + e.PendingWord + e.CurrentEntryKey, "");
    EXPECT_EQ(e.GenitiveMarks.get(5), 0) << "the slot the translation will take";
    EXPECT_EQ(e.GenitiveMarks.get(4), 1) << "the previous slot keeps its mark";
    EXPECT_EQ(e.CompoundSplitFlag + e.PreferVerbSense + e.PreferNominalSense + e.CompoundAnalysisStarted, 0);
    // Not per-word values: the word class choice keeps them.
    EXPECT_EQ(e.VerbSenseHint + e.NounContextCheck + e.ClassChosenFlag, 3);
    EXPECT_EQ(e.DashSeparatorIndex, 9) << "no dash after the word";
    EXPECT_EQ(e.PreviousWordClass, 3);

    // Slot 4 is the separator after the word in slot 3. With a dash there the word start records
    // the slot's number; without one it left the old 9 alone.
    e.SourceWords.set(4, "- ");
    Reset_Word_State(e);
    EXPECT_EQ(e.DashSeparatorIndex, 4);
}

} // namespace
} // namespace ombrix::testing
