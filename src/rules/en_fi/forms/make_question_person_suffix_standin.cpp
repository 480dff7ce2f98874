// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is never cleared here; the question verb is left to the later rules.
void Make_Question_Person_Suffix(Engine&, int&) {}

} // namespace ombrix
