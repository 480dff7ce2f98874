// The built-in word lists: set for the direction of the translation that follows.
#pragma once

namespace ombrix {

struct Engine;

/// Sets every word list for the direction in `ModeString` (character 8 is the source letter);
/// the first call also has the grammar tables loaded.
void Init_Word_Lists(Engine& e);
/// The lists whose contents are those of an English source.
void Init_English_Source_Lists(Engine& e);
/// The lists whose contents are those of a Finnish source; replaces the English-source values
/// that `Init_Word_Lists` set first.
void Init_Finnish_Source_Lists(Engine& e);

} // namespace ombrix
