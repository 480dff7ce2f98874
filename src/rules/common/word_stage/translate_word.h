// Word translation stage: the per-word rules of both directions and the look-up dispatcher.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

/// Runs the word translation stage for the current word.
void Translate_Word(Engine& e);

/// The ordinary look-up of a word no rule translated, with the analysers and fall-backs of the
/// direction. Writes 1 (the word is complete) or 2 (the finishing step must run) into
/// `DispatchResult`, or leaves it untouched when nothing handled the word.
void Look_Up_Or_Analyse_Word(Engine& e, int& DispatchResult);

/// Completes a word after the stage: multi-word dictionary phrases, plurals and genitives of
/// phrases, names, slot parity, and the copy of a word nothing found.
void Finish_Word_Translation(Engine& e, std::string& CurrentEntry);

} // namespace ombrix
