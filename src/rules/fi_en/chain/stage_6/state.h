// State of stage 6 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage6State {};

/// Stage 6's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage6State& Stage6(Engine& e) { return *e.stage6_state; }
inline const Stage6State& Stage6(const Engine& e) { return *e.stage6_state; }

} // namespace ombrix
