// The translation driver: one run from the source text to the translated text.
#pragma once

namespace ombrix {

struct Engine;

/// Translates `SourceText` (or, in single-word mode, looks up the one word).
void Translate_Text(Engine& e);
/// Writes the translated text into the target box.
void Write_Translation_To_Box(Engine& e);

} // namespace ombrix
