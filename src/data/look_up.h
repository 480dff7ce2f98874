// Word look-up: the user word pairs first, then the dictionary.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Looks up `LookupKey` less `Cut` final characters with `Ending` appended ("0" is empty; for a
/// Finnish source the ending of the other vowel harmony is tried too, and the caller's `Ending`
/// is left switched). On success advances `TargetIndex`, writes the translation there and sets
/// `WordClass`, `WordFound`, `CurrentEntry` and `CurrentEntryKey`.
void Look_Up_Word(Engine& e, int& Cut, std::string& Ending);

/// The sense preferences every look-up sets before it searches: a verb after "to" that follows a
/// verb and a preposition, a noun after a genitive (English source).
void Set_Sense_Preferences(Engine& e);

/// Position of the user word-pair line of `key` in the user word-pair text (`TextParts` 2): a
/// line feed, the key and "{"; 0 when there is none. The look-up finds a pair only there, so
/// this is also the test of whether a pair can be found.
int Find_User_Pair_Line(Engine& e, const std::string& key);

/// Whether a line of the user word-pair text that follows a line end (LF or CR) begins with
/// `prefix`: what a search of the text for LF & prefix and for CR & prefix answers.
bool User_Pair_Line_Starts_With(Engine& e, std::string_view prefix);

/// Switches an ending to the other vowel harmony: a, o, u become ä, ö, y; only an ending with
/// none of them has ä, ö, y turned into a, o, u.
std::string Switch_Vowel_Harmony(const std::string& ending);

} // namespace ombrix
