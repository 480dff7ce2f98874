// State of stage 7 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage7State {};

/// Stage 7's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage7State& Stage7(Engine& e) { return *e.stage7_state; }
inline const Stage7State& Stage7(const Engine& e) { return *e.stage7_state; }

} // namespace ombrix
