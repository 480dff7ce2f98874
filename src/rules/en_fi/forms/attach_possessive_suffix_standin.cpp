// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is never cleared here; the noun is left without a suffix.
void Attach_Possessive_Suffix(Engine&, int&) {}

} // namespace ombrix
