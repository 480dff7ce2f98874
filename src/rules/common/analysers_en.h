// English-to-Finnish word analysers: fall-backs for words the dictionary missed.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Looks up `LookupKey` forced to the word class of `ClassTag` (":1" noun, ":3" verb ...).
void Look_Up_Word_Of_Class(Engine& e, std::string& ClassTag);
/// Chooses the Finnish word for an English word by its context.
void Choose_English_Word_Sense(Engine& e);
/// Tries cut and rebuilt forms of `LookupKey` (plurals, past forms, affixes).
void Analyse_English_Affixes(Engine& e);
/// Renders a number, a clock time, an ordinal or an age in `LookupKey` in Finnish.
void Translate_English_Numbers_And_Times(Engine& e);

} // namespace ombrix
