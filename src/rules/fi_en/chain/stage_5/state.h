// State of stage 5 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct Stage5State {};

/// Stage 5's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline Stage5State& Stage5(Engine& e) { return *e.stage5_state; }
inline const Stage5State& Stage5(const Engine& e) { return *e.stage5_state; }

} // namespace ombrix
