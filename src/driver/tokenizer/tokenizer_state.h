// State of the sentence tokenizer that outlives one call: the marks the driver resets.
#pragma once

#include "core/engine.h"

namespace ombrix {

/// Marks of the tokenizer that stay set after the sentence until its next call clears them.
/// (`PitaaTokenIndex`, the third such mark, is shared state: the driver resets it too.)
struct TokenizerState {
    int EikaTokenIndex = 0; // slot of "eikä", waiting for the verb it negates
    int SekaTokenIndex = 0; // slot of "sekä", waiting for "että"
};

/// The tokenizer's marks, held apart from the engine's bases (core/engine.h):
/// only the files that read it include this header, and only they are rebuilt when it changes.
inline TokenizerState& Tokenizer(Engine& e) { return *e.tokenizer_state; }
inline const TokenizerState& Tokenizer(const Engine& e) { return *e.tokenizer_state; }

} // namespace ombrix
