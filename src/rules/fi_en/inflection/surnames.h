// Surnames that the suffix rules would take for inflected common words: the analysis leaves them
// untouched, for the name handling to keep.
#pragma once

namespace ombrix::inflection {

/// Lower-case surnames, blank-delimited ("nieminen" would otherwise be read as niemi, cape).
inline constexpr const char* kSurnamesLeftWhole = " nieminen ";

} // namespace ombrix::inflection
