// One fixed correction of a translated sentence, and the loop that applies a list of them.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ombrix {

/// Where a find text may match.
enum class Match : unsigned char {
    Anywhere,   ///< every occurrence, also inside a longer word
    WholeWords, ///< only where it is bounded by the text's ends or a blank
};

/// A find text and its replacement; every occurrence is replaced, left to right, without the
/// inserted text being searched again.
struct CorrectionRow {
    std::string_view find;
    std::string_view replacement;
    Match match = Match::Anywhere;
};

/// Applies the rows in their order, each to the result of the one before.
void Apply_Correction_Rows(std::string& sentence, std::span<const CorrectionRow> rows);

} // namespace ombrix
