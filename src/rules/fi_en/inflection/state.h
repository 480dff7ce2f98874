// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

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
};

} // namespace ombrix
