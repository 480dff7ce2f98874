// State of the Finnish word-form generation that lives beyond one call of its procedures.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

namespace ombrix {

/// Where each key that the inflection-table fill looks up first occurs in one ending list, so the
/// fill finds a word's ending without searching the list. Built from the list as loaded; built
/// again when the list is not the one it was built from.
struct EndingListIndex {
    std::string list;
    std::unordered_map<std::string, int> first;
    /// The translation run in which the list was last compared with `list` (see
    /// `FinnishFormState::FixedListsRun`).
    unsigned checked_run = 0;
};

/// What one fill of the inflection table left: its forms 0 to 10, the cut, the word as the fill gave
/// it back, and whether a fault was left raised.
struct FilledTable {
    std::array<std::string, 11> forms;
    int cut = 0;
    std::string word;
    bool faulted = false;
};

/// The fills made in one translation run (`run`), by form class, number (for a verb) and word:
/// within a run the ending lists and paradigms the fill reads stay as they are, so a word filled
/// again gets the table it got before.
struct FilledTables {
    unsigned run = 0;
    std::unordered_map<std::string, FilledTable> tables;
    /// The key being asked about, in storage kept from one fill to the next.
    std::string key;
};

/// The inflection table itself (`InflectionTable`, `InflectionCut`) is shared state: the
/// tokenizer reads it too.
struct FinnishFormState {
    /// A work text that each user sets before use: the rest of a multiword verb while its first
    /// word is inflected, or a suffix handed over to have its vowel harmony set.
    std::string ExtraText;

    /// Nonzero while a translation runs its sentences, a different number for every run. Nothing
    /// writes the ending lists then (only the table loading does, which comes before), so an index
    /// compares its list with the one it was built from once per run instead of at every look-up.
    unsigned FixedListsRun = 0;
    unsigned LastRun = 0;

    /// The superlatives in -in that the degree forms built in the run `BuiltSuperlativesRun`
    /// (isoin, pienin): the fill gives them the stems -imma-/-impa- (isoimman), which no ending
    /// list tells apart from those of an -in noun (puhelimen).
    std::set<std::string, std::less<>> BuiltSuperlatives;
    unsigned BuiltSuperlativesRun = 0;

    /// The fills of the current run (see `Fill_Finnish_Inflection_Table`).
    FilledTables FilledInflectionTables;

    EndingListIndex ShortEndingIndex;
    EndingListIndex LongEndingIndex;
    EndingListIndex VerbEndingIndex;
};

} // namespace ombrix
