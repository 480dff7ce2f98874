// Word look-up: the user word pairs first, then the dictionary.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Looks up `LookupKey` less `Cut` final characters with `Ending` appended ("0" is empty; for a
/// Finnish source the ending of the other vowel harmony is tried too, and the caller's `Ending`
/// is left switched). On success advances `TargetIndex`, writes the translation there and sets
/// `WordClass`, `WordFound`, `CurrentEntry` and `CurrentEntryKey`.
void Look_Up_Word(Engine& e, int& Cut, std::string& Ending);

/// Switches an ending to the other vowel harmony: a, o, u become ä, ö, y; only an ending with
/// none of them has ä, ö, y turned into a, o, u.
std::string Switch_Vowel_Harmony(const std::string& ending);

} // namespace ombrix
