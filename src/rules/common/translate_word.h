// Word translation stage: the per-word rules of both directions and the look-up dispatcher.
#pragma once

namespace ombrix {

struct Engine;

/// Runs the word translation stage for the current word.
void Translate_Word(Engine& e);

} // namespace ombrix
