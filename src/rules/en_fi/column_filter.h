// What a column of a constant rule table can hold, worked out when the program is built.
//
// A rule that walks a table of words and tests each row against a slot reads the slot again for
// every row. A word that no row names passes no row's test, so the walk can be left out for it:
// the column's words are put in a word list and read through the list's filter (ListFilter).
#pragma once

#include "core/literal_lists.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace ombrix {

namespace column_filter_detail {

/// The characters of the column's words written as a word list: a blank, then each word and a
/// blank after it.
template <const auto& kRows, auto Column> consteval size_t ListChars() {
    size_t n = 1;
    for (const auto& row : kRows)
        n += std::string_view(row.*Column).size() + 1;
    return n;
}

template <const auto& kRows, auto Column> consteval std::array<char, ListChars<kRows, Column>()> ListText() {
    std::array<char, ListChars<kRows, Column>()> text{};
    size_t at = 0;
    text[at++] = ' ';
    for (const auto& row : kRows) {
        for (const char c : std::string_view(row.*Column))
            text[at++] = c;
        text[at++] = ' ';
    }
    return text;
}

} // namespace column_filter_detail

/// The filter of the words of column `Column` (a member pointer) of the constant table `kRows`:
/// `MayHold(w)` is false only where `w` is no row's word, `MayHoldLower(w)` only where `LCase(w)`
/// is none. A word of 64 characters or more, or an empty one, is always let through.
template <const auto& kRows, auto Column>
inline constexpr ListFilter kColumnFilter = [] {
    constexpr auto text = column_filter_detail::ListText<kRows, Column>();
    return ListFilter(std::string_view(text.data(), text.size()));
}();

/// False only where neither `w` nor `LCase(w)` is a word of the column: for a walk whose rows
/// compare some words as they stand and others in lower case.
template <const auto& kRows, auto Column> inline bool ColumnMayHoldAnyCase(std::string_view w) {
    constexpr const ListFilter& filter = kColumnFilter<kRows, Column>;
    return filter.MayHold(w) || filter.MayHoldLower(w);
}

} // namespace ombrix
