// The reset points of a translation: what a run, a sentence and a word start afresh with.
#include "core/engine.h"
#include "driver/driver.h"
#include "driver/tokenizer/tokenizer_state.h"
#include "rules/en_fi/chain/state.h"
#include "rules/fi_en/chain/stage_1/state.h"
#include "rules/fi_en/chain/stage_8/state.h"
#include "rules/vocabulary.h"

namespace ombrix {

namespace {

/// Per-word values that the tokenizer (`SekaTokenIndex`, `EikaTokenIndex`) and the look-up
/// (`LookupSpacePos`, `VerbSenseLock`) declare in their own state; the word start resets them
/// wherever the engine has them.
template <class E> void ResetTokenizerMarks(E& e) {
    Tokenizer(e).SekaTokenIndex = 0;
    Tokenizer(e).EikaTokenIndex = 0;
}
template <class E> void ResetLookUpWordValues(E& e) {
    e.LookupSpacePos = 0;
    e.VerbSenseLock = 0;
}

} // namespace

void Reset_Run_State(Engine& e) {
    // The working texts and the token arrays hold nothing of an earlier run.
    e.TextParts.reset(0, 6);
    e.SplitOffMarks.clear();
    e.SourceWords.reset(0, 2000);
    e.GenitiveMarks.reset(0, 2000);
    e.TargetWords.reset(0, 2000);
    e.SlotEntryLists.reset(0, 1000);

    e.TargetIndex = 0;
    e.MentionedWords = "*";
    e.LastPluralNounIndex = 0;
    e.InterruptFlag = 0;
    e.UnknownWordKeys = "*";
    e.UnknownWordKeyTexts.clear();
    e.UnknownWordKeysIndexed = 0;
    e.CapitalOnlyFlag.clear();
    e.TopicCode = 0;
    e.PossessiveStripFlag = 0;
    e.InitialAnalysisWord.clear();
    e.LookAheadAnalysis = false;
    // Indices of the Finnish-to-English rules that point into a sentence; the list of mentioned
    // nouns is indexed afresh with it.
    e.NumberFollowerIndex = 0;
    Stage1(e).GenitiveAttributeIndex = 0;
    e.NumberWordIndex = 0;
    e.MovableAdverbSlot = 0;
    Stage1(e).MentionedIndex = {};
    // The words stage 8 keeps for a later word compare within one sentence only.
    Stage8(e).SavedTargetWord.clear();
    Stage8(e).SavedSourceEnding.clear();
    // How the previous sentence ended matters within a text only.
    e.PreviousSentenceEnd.clear();
    // A do-question's step back and an "a"/"an" phrase belong to their sentence.
    EnFiChain(e).QuestionRewindIndex = 0;
    EnFiChain(e).ArticledWordIndex = 0;
    e.SavedAnalysisWord.clear();
    // `TranslationRunning` stays as the caller raised it: the main window refuses a second
    // translate request while it is set, and Esc interrupts the run only while it is set.
    e.CurrentSentence = -1;
}

void Reset_Run_Values_After_Split(Engine& e) {
    e.LastHighlightPos = 1;
    e.Possessive = "its";
    e.IndefiniteArticleWords = "*";
}

void Reset_Sentence_State(Engine& e) {
    e.SourceLast = 0;
    e.TargetIndex = 0;
    // No word of an earlier sentence waits in a target slot for a rule that reads ahead.
    e.TargetWords.clear();
    e.SubjectPlural = 0;
    e.PreviousWordClass = cls::None;
    e.SavedPluralFlag = 0;
    e.SavedSubjectPlural = 0;
    e.AgreementPlural = 0;
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;
    e.ClassChosenFlag = 0;
    e.SenseChosenSlot = 0;
    e.MarkedSlotIndex = 0;
    e.ThatConjunctionIndex = 0;
    e.PluralisedWordIndex = 0;
    e.NumeralAdjectiveIndex = 0;
    e.IngLastSourceIndex = 0;
    e.PastFormTense = 0;
    e.PastFormIndex = 0;
    e.PitaaTokenIndex = 0;
    e.LastAnalysedIndex = 0;

    e.CurrentEntry.clear();
    e.PreviousPendingWord.clear();
    e.HeldVerb.clear();
    e.HeldPhrase.clear();
    e.ClassCodes.clear();
    e.LastAnalysedWord.clear();

    e.PluralisedIndexList = "*";
    e.WordTags.assign(2000, ' ');
    // The class choice's repeat guards name a word of this sentence only: the same word in the
    // next sentence or run is chosen for afresh.
    e.ClassChoiceStartKey.clear();
    e.ClassChoiceLateKey.clear();
    e.ClassChoiceWord.clear();
    // Working values of the look-up, the word stage and the unknown-word fall-back that the
    // previous sentence's last word left: no rule of this sentence may read them.
    e.LookupKey.clear();
    e.LookupText.clear();
    e.CurrentSourceWord.clear();
    e.WordStartTargetIndex = 0;
    e.ClassSelector.clear();
    e.VerbSenseHint = 0;
    e.NounContextCheck = 0;
    e.PreviousTense = 0;
    e.PreviousEntryKey.clear();
    e.NumberWordSourceIndex = 0;
    e.DictionaryLine.clear();
    e.EntryLineCopy.clear();
    e.FoundHeadword.clear();
    e.EntryList.clear();
    e.LastEntryList.clear();
    e.LookupClass = 0;
    e.EntrySlotIndex = 0;
    e.BaseFormVerbFlag = 0;
    e.PluralVerbEndingFlag = 0;
    e.DispatchSavedTense = 0;
    e.ExtraText.clear();
    e.SplitTail.clear();
    static_cast<UnknownWordState&>(e) = UnknownWordState{};
    EnFiChain(e).QuestionRewindIndex = 0;
    EnFiChain(e).ArticledWordIndex = 0;
    EnFiChain(e).ToRereadPositions.clear();
    e.CurrentSentence += 1;
    // Slots of an earlier sentence: a number word's follower, a genitive attribute, a number
    // word.
    e.NumberFollowerIndex = 0;
    Stage1(e).GenitiveAttributeIndex = 0;
    e.NumberWordIndex = 0;
    e.MovableAdverbSlot = 0;
    Stage8(e).SavedTargetWord.clear();
    Stage8(e).SavedSourceEnding.clear();
}

void Reset_Word_State(Engine& e) {
    // A "- " after the word marks a dash separator that later rules look back to.
    if (e.SourceWords.get(e.SourceIndex + 1) == "- ") e.DashSeparatorIndex = e.SourceIndex + 1;
    e.WordFound = 0;
    e.CompoundReanalysis = false;
    e.IngFlag = 0;
    e.Tense = 0;
    e.WordClass = cls::None;
    e.PluralFlag = 0;
    ResetTokenizerMarks(e);
    e.CurrentEntry.clear();
    e.PendingWord.clear();
    // The slot the word's translation will take starts without a genitive mark.
    e.GenitiveMarks.set(e.TargetIndex + 1, 0);
    e.CompoundSplitFlag = 0;
    // The unknown-word fall-back takes up each word afresh, in either direction and whatever
    // word stood at the same position in an earlier sentence or translation.
    e.LastSplitSourceIndex = 0;
    // The verb sense that a stripped "'s" asks of the look-up holds for that word only.
    e.PossessiveStripFlag = 0;
    ResetLookUpWordValues(e);
    e.CurrentEntryKey.clear();
    // The word's dictionary line is its own look-up's: an earlier word's line is never read as it.
    e.DictionaryLine.clear();
    e.PreferVerbSense = 0;
    e.PreferNominalSense = 0;
    e.CompoundAnalysisStarted = 0;
}

} // namespace ombrix
