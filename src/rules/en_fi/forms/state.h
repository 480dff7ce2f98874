// State of the Finnish word-form generation that lives beyond one call of its procedures.
#pragma once

#include <string>

namespace ombrix {

/// The inflection table itself (`InflectionTable`, `InflectionCut`) is shared state: the
/// tokenizer reads it too.
struct FinnishFormState {
    /// A work text that each user sets before use: the rest of a multiword verb while its first
    /// word is inflected, or a suffix handed over to have its vowel harmony set.
    std::string ExtraText;
};

} // namespace ombrix
