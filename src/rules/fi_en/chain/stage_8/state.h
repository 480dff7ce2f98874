// State of stage 8 that outlives one call: what other words of the same sentence read.
#pragma once

#include "core/engine.h"

#include <string>

namespace ombrix {

struct Stage8State {
    /// The current word's English, kept for the next word's comparison with its source word.
    std::string SavedTargetWord;
    /// The last three letters of the source of a noun with a pending word ("xxx" after a word of
    /// class above 2), kept for a later word.
    std::string SavedSourceEnding;
};

/// Stage 8's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage8State& Stage8(Engine& e) { return *e.stage8_state; }
inline const Stage8State& Stage8(const Engine& e) { return *e.stage8_state; }

} // namespace ombrix
