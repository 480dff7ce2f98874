// Loading the grammar tables from the resource file's scrambled tables part.
#pragma once

#include "data/data_checks.h"

namespace ombrix {

struct Engine;

/// Fills the grammar tables from the tables part of "Ombrix.mph" (unscrambled line by line),
/// adds the built-in entries, builds the first-name lists and the multi-word prepositions,
/// records `SynonymSectionPos` (the 1-based byte position of the synonym part's first line, 0
/// when the file cannot be read) and sets `TablesLoaded`. A file that cannot be read adds one
/// line to `LoadErrors`; the built-in entries are still made.
void Load_Grammar_Tables(Engine& e);
/// The same, keeping the bytes of "Ombrix.mph" it read (or took) in `read` for the start-up checks.
void Load_Grammar_Tables(Engine& e, DataFileBytes& read);

} // namespace ombrix
