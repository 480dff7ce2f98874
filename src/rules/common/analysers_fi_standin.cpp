// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/analysers_fi.h"

#include "core/engine.h"

namespace ombrix {

void Translate_Finnish_Hyphen_Word(Engine& e) {
    e.WordFound = 0;
}

void Analyse_Finnish_Word(Engine& e) {
    e.WordFound = 0;
}

} // namespace ombrix
