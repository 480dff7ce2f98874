// Stand-in for the grammar-table loader so this branch links on its own; the real loader
// replaces it (this definition is weak).
#include "data/grammar_tables.h"

#include "core/engine.h"

namespace ombrix {

[[gnu::weak]] void Load_Grammar_Tables(Engine& e) {
    e.TablesLoaded = 1;
}

} // namespace ombrix
