// Look-ups of the Finnish analysers that can only miss: a text that begins with more of its key
// than any line of the key's bucket does is no headword, whatever ending follows it.
#pragma once

#include "core/engine.h"

#include <string>
#include <string_view>

namespace ombrix::base_forms {

/// The most characters of `key`'s beginning, three or more, that a line of the Finnish bucket of
/// its first three characters begins with; 2 when no line begins with those three. -1 when it
/// cannot be told: outside a translation run, for a key of fewer than three characters or one
/// holding a blank, ";" or a line end, and for a key whose bucket is not the current one unless
/// a key kept from earlier in the run tells it. The answers are kept for the run (the
/// dictionaries do not change while its sentences are translated).
int Headword_Reach(Engine& e, std::string_view key);

/// `Look_Up_Word(e, cut, ending)` can only miss: the Finnish dictionary is read from a Finnish
/// source, the stem (`LookupKey` less `cut` characters) has three characters or more and is
/// longer than the reach of the headwords into the key, so no headword begins with it (in either
/// vowel harmony of the ending, which follows the stem), no user word pair has either text, the
/// key is none of the fixed names the look-up writes and the text is neither "mui" nor "jao".
bool Look_Up_Cannot_Find(Engine& e, int cut, std::string_view ending);

/// The look-up of `LookupKey` less `cut` characters with `ending` appended. One that can only
/// miss is not made: what the look-up leaves after a miss is written without the search (its
/// yields, bucket fetches and sense preferences, `WordFound` 0, `CurrentEntry` empty,
/// `LookupText`).
void Look_Up_Unless_Missed(Engine& e, int cut, std::string ending);

} // namespace ombrix::base_forms
