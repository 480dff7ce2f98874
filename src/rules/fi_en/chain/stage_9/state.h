// State of stage 9 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage9State {};

/// Stage 9's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage9State& Stage9(Engine& e) { return *e.stage9_state; }
inline const Stage9State& Stage9(const Engine& e) { return *e.stage9_state; }

} // namespace ombrix
