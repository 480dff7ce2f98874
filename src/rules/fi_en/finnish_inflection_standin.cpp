// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/fi_en/finnish_inflection.h"

#include "core/engine.h"

namespace ombrix {

void Analyse_Finnish_Inflection_1(Engine& e) {
    e.WordFound = 0;
    e.SubjectPlural = e.SavedPluralFlag;
}

} // namespace ombrix
