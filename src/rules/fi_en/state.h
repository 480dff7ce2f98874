// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

struct FiEnState {
    /// The key exactly as the inflection analysis received it, before any hyphen removal or
    /// rewrite; a later segment puts it back into `LookupKey`. Empty at run start.
    std::string InitialAnalysisWord;
};

} // namespace ombrix
