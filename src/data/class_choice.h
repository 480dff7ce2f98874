// Word class choice from context: verb sense or nominal sense of a many-class dictionary line.
#pragma once

namespace ombrix {

struct Engine;

/// Sets `PreferVerbSense` or `PreferNominalSense` (or one of `NounContextCheck`, `VerbSenseHint`,
/// `ClassChosenFlag`) from the context of the current word, for the line in `DictionaryLine`.
void Choose_Word_Class_From_Context(Engine& e);

/// The later rows of the class choice, with the checkpoint that stores the word's entry list and
/// sets the default verb hint. Called by `Choose_Word_Class_From_Context` only.
void Choose_Word_Class_Later_Rules(Engine& e);

} // namespace ombrix
