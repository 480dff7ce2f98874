// Surnames that the suffix rules would take for inflected common words: the analysis leaves them
// untouched, for the name handling to keep, or writes them as names.
#pragma once

namespace ombrix::inflection {

/// Lower-case surnames, blank-delimited ("nieminen" would otherwise be read as niemi, cape).
inline constexpr const char* kSurnamesLeftWhole = " nieminen ";

/// Surnames as typed, with their capitals, blank-delimited: written unchanged as a name when no
/// suffix rule before them found the word ("Niinistö", not an inflected "niinistö").
inline constexpr const char* kCapitalisedSurnames = " Niinist\xF6 ";

} // namespace ombrix::inflection
