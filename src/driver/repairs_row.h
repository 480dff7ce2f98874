// One fixed correction of a translated sentence, and the loop that applies a list of them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// A key for each row of a list, worked out once per list: three characters of its find text, or
/// none for a find text of under three characters.
std::vector<uint32_t> Correction_Row_Keys(std::span<const CorrectionRow> rows);

/// What Apply_Correction_Rows does, given the rows' keys: a row is searched for only while its
/// key occurs in the sentence as it stands after the rows before it, so the work per sentence
/// does not grow with the number of rows that cannot match.
void Apply_Keyed_Correction_Rows(std::string& sentence, std::span<const CorrectionRow> rows,
                                 std::span<const uint32_t> keys);

} // namespace ombrix
