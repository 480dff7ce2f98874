// Word look-up: the user word pairs first, then the dictionary.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Looks up `LookupKey` less `Cut` final characters with `Ending` appended ("0" is empty).
/// On success advances `TargetIndex`, writes the translation there and sets `WordClass`, `WordFound`.
void Look_Up_Word(Engine& e, int& Cut, std::string& Ending);

} // namespace ombrix
