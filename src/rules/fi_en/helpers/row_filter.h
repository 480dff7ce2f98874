// A filter of the texts a rule table's rows are keyed on, worked out when the program is built: a
// walk over the rows that fires only on a row's own text is skipped for a text no row names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace ombrix::fien_rules {

/// The lengths of a table's keys by their first character. A text whose length is no key's of its
/// first character is no key. An empty text and one of 64 characters or more may always be one.
class RowKeyFilter {
public:
    constexpr void Note(std::string_view key) {
        if (key.empty() || key.size() >= 64) return;
        lengths_[static_cast<unsigned char>(key.front())] |= std::uint64_t{1} << key.size();
    }
    /// False only where `w` is none of the noted keys.
    constexpr bool MayHold(std::string_view w) const {
        if (w.empty() || w.size() >= 64) return true;
        return ((lengths_[static_cast<unsigned char>(w.front())] >> w.size()) & 1) != 0;
    }

private:
    std::uint64_t lengths_[256] = {};
};

/// The filter of the texts the member `Key` gives for the rows of `Rows`, or of the rows
/// themselves when they are texts (no `Key`).
template <const auto& Rows, auto Key = nullptr> inline constexpr RowKeyFilter kRowFilter = [] {
    RowKeyFilter filter;
    for (const auto& row : Rows) {
        if constexpr (std::is_same_v<decltype(Key), std::nullptr_t>)
            filter.Note(row);
        else
            filter.Note(row.*Key);
    }
    return filter;
}();

} // namespace ombrix::fien_rules
