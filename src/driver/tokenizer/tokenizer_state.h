// State of the sentence tokenizer that outlives one call: the marks the driver resets.
#pragma once

namespace ombrix {

/// Marks of the tokenizer that stay set after the sentence until its next call clears them.
/// (`PitaaTokenIndex`, the third such mark, is shared state: the driver resets it too.)
struct TokenizerState {
    int EikaTokenIndex = 0; // slot of "eikä", waiting for the verb it negates
    int SekaTokenIndex = 0; // slot of "sekä", waiting for "että"
};

} // namespace ombrix
