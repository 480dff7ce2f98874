// Stand-in until the comparative and passive analysers are built: they find nothing.
#include "rules/common/base_forms/comparative_and_passive.h"

#include "core/engine.h"

namespace ombrix {

void Analyse_Finnish_Comparative(Engine& e) {
    e.WordFound = 0;
}

void Analyse_Finnish_Passive(Engine& e) {
    e.WordFound = 0;
}

} // namespace ombrix
