// Words written in capitals, as headings and the names of buttons and menus are.
#pragma once

#include "core/text.h"

#include <string_view>

namespace ombrix {

/// A word of three letters or more, all of them capitals (an abbreviation of two letters, or one
/// with a hyphen or a digit, is none).
inline bool Is_Capitals_Word(std::string_view word) {
    if (word.size() < 3) return false;
    for (const char c : word)
        if (LCaseChar(c) == c || UCaseChar(c) != c) return false;
    return true;
}

} // namespace ombrix
