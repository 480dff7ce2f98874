// Two-letter English words and abbreviations that the pass translates at once.
#pragma once

#include <string_view>

namespace ombrix::source_pass {

struct TwoLetterWord {
    std::string_view english; ///< the lower-case key
    std::string_view finnish;
    int word_class;
};

// "do" stands in the table, yet the rule for the forms of "do" finishes it before the table.
inline constexpr TwoLetterWord kTwoLetterWords[] = {
    {"ad", "mainos", 1}, {"ay", "TU", 2},       {"bc", "EKr", 2},
    {"co", "OY", 2},     {"do", "tehd\xE4", 3}, {"go", "menn\xE4", 3},
    {"if", "jos", 9},    {"mp", "kansanedustaja", 1},
    {"mr", "Herra", 2},  {"so", "niin", 5},     {"up", "yl\xF6s", 5},
    {"or", "tai", 9},
};

/// The entry of a lower-case key, or none.
inline constexpr const TwoLetterWord* Find_Two_Letter_Word(std::string_view key) {
    for (const TwoLetterWord& w : kTwoLetterWords)
        if (w.english == key) return &w;
    return nullptr;
}

} // namespace ombrix::source_pass
