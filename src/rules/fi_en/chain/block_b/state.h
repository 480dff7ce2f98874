// State of nested block B that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/engine.h"

namespace ombrix {

struct BlockBState {
    /// The slot of the sentence's Finnish negative verb (the first word coded "78"), taken as the
    /// block starts for each word; 0 when there is none. The rules that write the negation into
    /// the verb group set it back to 0 once they have used it.
    int NegationCodePosition = 0;
    /// 1 while the current source word is a listed first name that has set `Possessive`; the
    /// possessive choice by name reads it during the same word.
    int FirstNameFound = 0;
};

/// Nested block B's state, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline BlockBState& BlockB(Engine& e) { return *e.block_b_state; }
inline const BlockBState& BlockB(const Engine& e) { return *e.block_b_state; }

} // namespace ombrix
