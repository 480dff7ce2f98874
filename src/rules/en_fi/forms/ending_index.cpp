// Indexes of the ending lists: a key found in a list always stands at an entry's end ("talo/") or
// is a whole entry's ending ("/puhua#"), so every key's first position is known from one pass.
#include "rules/en_fi/forms/ending_index.h"

#include "core/text.h"

#include <string>
#include <string_view>

namespace ombrix::finnish_forms {

namespace {

/// Every end of every entry between two slashes, with the slash after it (the empty end too),
/// at the position where it first occurs.
void Index_Entry_Ends(EndingListIndex& index) {
    index.first.clear();
    const std::string& list = index.list;
    // Room for every end at once (at most one for each character and slash), so the map is not
    // rehashed while it fills.
    index.first.reserve(list.size());
    size_t entry = 0; // where the entry before the next slash begins
    for (size_t slash = list.find('/'); slash != std::string::npos; slash = list.find('/', slash + 1)) {
        for (size_t start = entry; start <= slash; ++start)
            index.first.try_emplace(list.substr(start, slash - start + 1), static_cast<int>(start) + 1);
        entry = slash + 1;
    }
}

/// Every "/" & ending & "#" that opens an entry, at its first position.
void Index_Entry_Openings(EndingListIndex& index) {
    index.first.clear();
    const std::string& list = index.list;
    for (size_t slash = list.find('/'); slash != std::string::npos; slash = list.find('/', slash + 1)) {
        const size_t hash = list.find_first_of("/#", slash + 1);
        if (hash == std::string::npos || list[hash] != '#') continue;
        index.first.try_emplace(list.substr(slash, hash - slash + 1), static_cast<int>(slash) + 1);
    }
}

template <class Build>
int Find_In_Index(EndingListIndex& index, const std::string& list, const std::string& key,
                  std::string_view inner, Build build, unsigned run) {
    // A key with a separator inside could straddle two entries: only a search answers it.
    if (inner.find_first_of("/#") != std::string_view::npos) return InStr(list, key);
    if (run == 0 || index.checked_run != run) {
        if (index.list != list || (index.first.empty() && !list.empty())) {
            index.list = list;
            build(index);
        }
        index.checked_run = run;
    }
    const auto it = index.first.find(key);
    return it == index.first.end() ? 0 : it->second;
}

} // namespace

int Find_Paradigm_Key(EndingListIndex& index, const std::string& list, const std::string& key, unsigned run) {
    const std::string_view inner = std::string_view(key).substr(0, key.empty() ? 0 : key.size() - 1);
    return Find_In_Index(index, list, key, inner, Index_Entry_Ends, run);
}

int Find_Verb_Key(EndingListIndex& index, const std::string& list, const std::string& key, unsigned run) {
    const std::string_view inner = key.size() >= 2 ? std::string_view(key).substr(1, key.size() - 2) : "";
    return Find_In_Index(index, list, key, inner, Index_Entry_Openings, run);
}

} // namespace ombrix::finnish_forms
