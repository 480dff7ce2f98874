// State of stage 10 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage10State {};

/// Stage 10's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage10State& Stage10(Engine& e) { return *e.stage10_state; }
inline const Stage10State& Stage10(const Engine& e) { return *e.stage10_state; }

} // namespace ombrix
