// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <array>
#include <cstddef>
#include <string>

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
};

} // namespace ombrix
