// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace ombrix {

/// How far the headwords of the Finnish dictionary reach into the keys the analysis looked up
/// last in one translation run (rules/common/base_forms/headword_reach.h): for each key, the most
/// characters of its beginning that a line of its bucket begins with.
struct HeadwordReaches {
    struct Known {
        std::string key;
        int reach = 0;
    };
    static constexpr std::size_t kKept = 4;
    /// The run the answers belong to; none is kept outside a run (run 0).
    unsigned Run = 0;
    std::array<Known, kKept> Kept{};
    std::size_t Count = 0;  ///< answers kept, at most kKept
    std::size_t Newest = 0; ///< the place of the answer kept last
};

/// The base-form searches of one translation run in which no candidate was listed
/// (rules/common/base_forms/stem_search.cpp): such a search comes out the same whenever it is
/// made again in the run with no user word pairs, so it is answered from here. By the search's
/// text, rule string and tail range; what it did: its yields, whether it set the key back, how
/// it ended.
struct UnlistedSearches {
    struct Done {
        int yields = 0;
        bool key_set = false;
        std::uint8_t end = 0;
    };
    unsigned Run = 0;
    std::unordered_map<std::string, Done> Searches;
};

struct FiEnState {
    /// The key exactly as the inflection analysis received it, before any hyphen removal or
    /// rewrite; a later segment puts it back into `LookupKey`. Empty at run start.
    std::string InitialAnalysisWord;
    /// The key as the third segment of the inflection analysis had it after its hyphen rule; the
    /// fourth segment takes it back when its analysis of a shortened key finds nothing.
    std::string SavedAnalysisWord;
    /// Set while the participle restructuring runs the inflection list for the next word (a
    /// look-ahead): the last segment's rules that build from the typed current word, and its
    /// name genitive, do not act then, and the word stays not found.
    bool LookAheadAnalysis = false;
    /// The reach of the headwords into the keys looked up last in this run.
    HeadwordReaches Reaches;
    /// The base-form searches of this run that listed no candidate.
    UnlistedSearches Unlisted;
};

} // namespace ombrix
