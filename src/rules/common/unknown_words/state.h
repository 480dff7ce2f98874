// Working variables of the unknown-word fall-back; they keep their values from one call to the next.
#pragma once

#include <string>

namespace ombrix {

/// What `Split_Finnish_Compound` keeps between its stages (and, as the stages rely on, between
/// calls). The part search gives each of its variables a starting value for every word it takes.
struct UnknownWordState {
    /// A position found in a word, a slot text or a list (a hyphen, "ilais", a blank ...).
    int MatchPos = 0;
    /// The lower-case word at the whole-word look-up; later the remainder after the last part
    /// that the multi-part split took.
    std::string SavedWord;
    /// Counter of every split loop: the number of characters of the first part.
    int SplitPos = 0;
    /// A key kept while `LookupKey` is changed, or the translation of the longest first part.
    std::string WorkWord;
    /// `LookupKey` kept around the look-up of the part after "lais".
    std::string LaisSplitKey;
    /// A position found in a list or a slot text (the end of an item, a blank).
    int ListPos = 0;
    /// A number of characters to cut (a genitive "n" or "in" before the last part).
    int CutLength = 0;
    /// The slot of the word's translation in the part search, and `TargetIndex` when it began.
    int PartStartSlot = 0;
    int LoopTargetIndex = 0;
    /// The position of a blank in a slot text.
    int BlankPos = 0;
    /// The source letter, "S" Finnish or "E" English.
    std::string SourceLetter;
    /// Length of the text that the current pass of the part search scans.
    int WordLength = 0;
    /// The lower-case word (or, after a pass, the remainder) that the part search splits.
    std::string CompoundWord;
    /// The lower-case word that the two-part split cuts.
    std::string SplitWord;
    /// Translations of the parts taken so far, each after one blank.
    std::string PartsText;
    /// Translation of the part taken in the current pass.
    std::string TailTranslation;
    /// A word cut off the front of a translation.
    std::string SplitOffText;
    /// Length of the last part taken by the multi-part split.
    int MatchedSplitPos = 0;
    /// Length of the longest first part that the two-part split found (0: none).
    int HeadSplitPos = 0;
    /// Largest first-part length at which the current pass found a part.
    int LastHeadPos = 0;
    /// True once the multi-part split has its last part: the passes end.
    bool PartMatched = false;
    /// Characters cut from a capitalised genitive name (1 or 2).
    int GenitiveCut = 0;
    /// `CurrentEntryKey` kept over an inflection analysis.
    std::string SavedEntryKey;
};

} // namespace ombrix
