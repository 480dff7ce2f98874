// The translation state that every subsystem reads: token layout, per-word and run values.
#pragma once

#include "core/slots.h"
#include "data/word_file.h"
#include "forms/item_list.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace ombrix {

/// State shared by the whole rule system; each subsystem keeps what only it uses in its own header.
/// Defaults are the values at program start; the driver's reset points set them per run,
/// sentence and word.
struct SharedState {
    // Direction: "Ombrix_" & source letter & target letter (S Finnish, E English).
    std::string ModeString = "Ombrix_SE";

    // Token layout of the current sentence: words on odd slots, separators between.
    StringSlots SourceWords{0, 2000};
    StringSlots TargetWords{0, 2000};
    Slots<int> GenitiveMarks{0, 2000};
    StringSlots SlotEntryLists{0, 2000};
    int SourceLast = 0;
    int SourceIndex = 0;
    int TargetIndex = 0;
    std::string ClassCodes;
    std::string WordTags = std::string(2000, ' ');

    // Working texts of a run: 1 the marked source text, 2 the user word pairs, 4 the output template.
    StringSlots TextParts{0, 6};
    StringSlots SourceSentences{0, 0};
    StringSlots TranslatedSentences{0, 0};
    int LastSentenceIndex = 0;
    int CurrentSentence = -1;
    std::string TranslatedSentence;
    std::string PreviousSentenceEnd;

    // Callers of the driver.
    std::string SourceText;
    int SingleWordMode = 0;
    int DoubleClickMode = 0;
    int SourceBoxIndex = 0;
    int TargetBoxIndex = 1;
    int InterruptFlag = 0;
    int TranslationRunning = 0;

    // Per-word state.
    int WordClass = 0;
    int Tense = 0;
    int PluralFlag = 0;
    int IngFlag = 0;
    std::string PendingWord;
    std::string HeldPhrase;
    std::string HeldVerb;
    int WordFound = 0;
    std::string LookupKey;
    std::string CurrentSourceWord;
    int WordStartTargetIndex = 0;
    std::string CurrentEntryKey;
    std::string CurrentEntry;
    std::string LookupText;
    std::string ClassSelector;
    int PreferVerbSense = 0;
    int PreferNominalSense = 0;
    int VerbSenseHint = 0;
    int NounContextCheck = 0;
    int ClassChosenFlag = 0;
    std::string ClassChoiceWord;

    // Previous-word state, carried forward by the word loop.
    std::string PreviousPendingWord;
    int PreviousWordClass = 0;
    int PreviousTense = 0;
    int SubjectPlural = 0;
    std::string PreviousEntryKey;

    // Run values.
    std::string Possessive = "its";
    std::string MentionedWords = "*";
    int LastPluralNounIndex = 0;
    std::string UnknownWordKeys = "*";
    /// The texts between two "*" of `UnknownWordKeys`, sorted, and how much of the list they
    /// cover: a word is found listed without searching the whole list (driver/word_fallbacks.cpp).
    std::set<std::string, std::less<>> UnknownWordKeyTexts;
    size_t UnknownWordKeysIndexed = 0;
    /// The English-to-Finnish rules' state line of each word of the last translation (rendering,
    /// codes, tags, class, number, tense, -ing mark and the two indices), kept apart from the
    /// unknown-word list for a later look: they are no unknown words. The lines of the last few
    /// thousand words are kept, so a long text's lines do not grow with it (a megabyte of English
    /// without a sentence end held 22 MB of them).
    static constexpr size_t kKeptStateLines = 4096;
    RecentItems WordStateLines{kKeptStateLines};
    std::string CapitalOnlyFlag;
    int TopicCode = 0;
    int LastHighlightPos = 1;
    std::string IndefiniteArticleWords = "*";
    std::string AuxiliaryVerbs;
    std::string UserDbFile;
    int NumberWordSourceIndex = 0;

    // Sentence values.
    int SavedPluralFlag = 0;
    int SavedSubjectPlural = 0;
    int AgreementPlural = 0;
    int SenseChosenSlot = 0;
    int MarkedSlotIndex = 0;
    int ThatConjunctionIndex = 0;
    int PluralisedWordIndex = 0;
    int NumeralAdjectiveIndex = 0;
    int IngLastSourceIndex = 0;
    int PastFormTense = 0;
    int PastFormIndex = 0;
    int PitaaTokenIndex = 0;
    int LastAnalysedIndex = 0;
    std::string LastAnalysedWord;
    std::string PluralisedIndexList = "*";
    int DashSeparatorIndex = 0;

    // Look-up and dictionary cache.
    ShownStringSlots DictBucket{0, 1};
    std::string FinnishKeyIndex;
    StringSlots Messages{0, 1500};
    long long SynonymSectionPos = 0;
    /// The target word file of the run, open from its start until the next run closes it.
    WordFile TargetWordFile;
    /// What failed while loading the data files: one clear line each (file and folder).
    std::vector<std::string> LoadErrors;
    /// What could not be read but leaves the translation going (a word-pair file of the user, the
    /// list of common verbs): one clear line each, never the same line twice.
    std::vector<std::string> LoadWarnings;
    /// How many of `LoadWarnings` the window has shown.
    size_t LoadWarningsShown = 0;

    // Finnish word forms (read by the tokenizer and the English-to-Finnish rules).
    int InflectionCut = 0;
    StringSlots InflectionTable{0, 10};
    int CompoundSplitFlag = 0;
};

} // namespace ombrix
