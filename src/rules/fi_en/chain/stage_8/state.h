// State of stage 8 that outlives one call: what other words of the same sentence read.
#pragma once

#include <string>

namespace ombrix {

struct Stage8State {
    /// The current word's English, kept for the next word's comparison with its source word.
    std::string SavedTargetWord;
    /// The last three letters of the source of a noun with a pending word ("xxx" after a word of
    /// class above 2), kept for a later word.
    std::string SavedSourceEnding;
};

} // namespace ombrix
