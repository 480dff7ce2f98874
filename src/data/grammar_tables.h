// Grammar tables of the resource file: inflection paradigms, irregular verbs, name lists.
#pragma once

namespace ombrix {

struct Engine;

/// Reads the scrambled grammar-tables part of the resource file into the engine and sets
/// `TablesLoaded`.
void Load_Grammar_Tables(Engine& e);

} // namespace ombrix
