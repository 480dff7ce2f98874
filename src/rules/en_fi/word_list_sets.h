// The data word lists that the English-to-Finnish rules test word after word, answered from sets
// of their words. Each set is built again when its list is not the one it was built from, so a
// list changed at run start (or by a test) is answered as it stands.
#pragma once

#include "core/engine.h"
#include "core/word_set.h"

#include <string_view>

namespace ombrix::enfi_lists {

/// InList(FinnishPostpositions, w).
inline bool Is_Postposition(Engine& e, std::string_view w) {
    thread_local WordSet postpositions;
    return postpositions.InList(e.FinnishPostpositions, w);
}

/// InList(NumberWords, w).
inline bool Is_Number_Word(Engine& e, std::string_view w) {
    thread_local WordSet number_words;
    return number_words.InList(e.NumberWords, w);
}

} // namespace ombrix::enfi_lists
