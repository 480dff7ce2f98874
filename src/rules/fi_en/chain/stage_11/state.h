// State of stage 11 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage11State {};

/// Stage 11's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage11State& Stage11(Engine& e) { return *e.stage11_state; }
inline const Stage11State& Stage11(const Engine& e) { return *e.stage11_state; }

} // namespace ombrix
