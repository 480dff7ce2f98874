// State of nested block A that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct BlockAState {};

/// Nested block A's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline BlockAState& BlockA(Engine& e) { return *e.block_a_state; }
inline const BlockAState& BlockA(const Engine& e) { return *e.block_a_state; }

} // namespace ombrix
