// The first-name lists asked about a translated slot, through their sets.
#pragma once

#include "core/engine.h"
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

/// The engine's first-name lists through its sets, each list checked once in a run: `w` as it
/// stands in the list (`InList`), and a text in the lower-cased list (`InNameList`).
inline bool IsMaleFirstName(Engine& e, std::string_view w) {
    return e.MaleFirstNameSet.InList(e.MaleFirstNames, w, e.FixedListsRun);
}
inline bool IsFemaleFirstName(Engine& e, std::string_view w) {
    return e.FemaleFirstNameSet.InList(e.FemaleFirstNames, w, e.FixedListsRun);
}
inline bool InMaleFirstNames(Engine& e, std::string_view text) {
    return InNameList(e.MaleFirstNameSet, e.MaleFirstNames, text, e.FixedListsRun);
}
inline bool InFemaleFirstNames(Engine& e, std::string_view text) {
    return InNameList(e.FemaleFirstNameSet, e.FemaleFirstNames, text, e.FixedListsRun);
}

} // namespace ombrix
