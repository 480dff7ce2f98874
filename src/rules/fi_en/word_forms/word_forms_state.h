// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

/// The word forms keep their position guards in the shared state; what is here is read by them
/// but owned by subsystems that have not declared it yet.
struct WordFormState {
    /// Class number the look-up gave the current word (2 proper noun, 3 verb, 4, 5 adjective ...);
    /// written by the look-up of the dictionary and language data.
    /// Words after the first word of a phrase held aside while the first word takes its ending;
    /// shared with the Finnish word-form generation, whose users set it before each use.
    std::string SplitTail;
};

} // namespace ombrix
