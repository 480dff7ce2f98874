// One fixed correction of a translated sentence, and the loop that applies a list of them.
#pragma once

#include <cstdint>
#include <initializer_list>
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

/// One or more row lists applied one after the other, as Apply_Correction_Rows applies each: the
/// rows are indexed once by two triples (three characters) of each find text, and only the rows
/// whose two triples occur in the sentence (as it stands or stood before a row changed it) are
/// searched for, so the work per sentence does not grow with the number of rows that cannot match.
class KeyedCorrectionRows {
  public:
    explicit KeyedCorrectionRows(std::initializer_list<std::span<const CorrectionRow>> lists);
    void Apply(std::string& sentence) const;

  private:
    std::vector<const CorrectionRow*> rows_;
    /// Per row: its second triple's hash, or none (a find text of one triple or under three
    /// characters).
    std::vector<uint32_t> second_;
    /// The rows whose find text is under three characters: always searched for.
    std::vector<uint32_t> unkeyed_;
    /// The rows keyed by each triple hash (its first triple), in list order: `keyed_` from
    /// `starts_[h]` to `starts_[h + 1]`.
    std::vector<uint32_t> starts_;
    std::vector<uint32_t> keyed_;
};

} // namespace ombrix
