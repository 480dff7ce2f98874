// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/fi_en/word_forms.h"

#include "core/engine.h"

namespace ombrix {

void Make_Ing_Form(Engine&) {}
void Make_Past_Form(Engine&) {}
void Make_Plural_Form(Engine&) {}

} // namespace ombrix
