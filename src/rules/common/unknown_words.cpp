// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/unknown_words.h"

#include "core/engine.h"

namespace ombrix {

void Split_Finnish_Compound(Engine& e) { e.WordFound = 0; }

} // namespace ombrix
