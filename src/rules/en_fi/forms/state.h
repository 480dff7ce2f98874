// State of the Finnish word-form generation that lives beyond one call of its procedures.
#pragma once

#include <string>
#include <unordered_map>

namespace ombrix {

/// Where each key that the inflection-table fill looks up first occurs in one ending list, so the
/// fill finds a word's ending without searching the list. Built from the list as loaded; built
/// again when the list is not the one it was built from.
struct EndingListIndex {
    std::string list;
    std::unordered_map<std::string, int> first;
};

/// The inflection table itself (`InflectionTable`, `InflectionCut`) is shared state: the
/// tokenizer reads it too.
struct FinnishFormState {
    /// A work text that each user sets before use: the rest of a multiword verb while its first
    /// word is inflected, or a suffix handed over to have its vowel harmony set.
    std::string ExtraText;

    EndingListIndex ShortEndingIndex;
    EndingListIndex LongEndingIndex;
    EndingListIndex VerbEndingIndex;
};

} // namespace ombrix
