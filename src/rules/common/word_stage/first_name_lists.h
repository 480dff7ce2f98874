// The first-name lists asked about a translated slot, through their sets.
#pragma once

#include "core/word_set.h"

#include <string>
#include <string_view>

namespace ombrix {

/// `set.InLowerCasedList(list, text)` for a slot's text. A text of several words stands in the
/// list only where its first word stands too (" anna maria " holds " anna "), so that word is
/// asked of the set first and the list itself is searched only when it is there. `run` is the
/// engine's `FixedListsRun` for an engine's own set and list (word_set.h), else 0.
inline bool InNameList(WordSet& set, const std::string& list, std::string_view text, unsigned run = 0) {
    const size_t blank = text.find(' ');
    if (blank != std::string_view::npos && blank > 0 && !set.InLowerCasedList(list, text.substr(0, blank), run))
        return false;
    return set.InLowerCasedList(list, text, run);
}
inline bool InNameList(WordSet& set, const std::string&& list, std::string_view text, unsigned run) = delete;

} // namespace ombrix
