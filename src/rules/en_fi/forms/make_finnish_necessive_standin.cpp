// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The verb and the auxiliary are left as they stand; the caller ends the word.
void Make_Finnish_Necessive(Engine&) {}

} // namespace ombrix
