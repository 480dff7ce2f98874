// State of stage 3 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage3State {};

/// Stage 3's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage3State& Stage3(Engine& e) { return *e.stage3_state; }
inline const Stage3State& Stage3(const Engine& e) { return *e.stage3_state; }

} // namespace ombrix
