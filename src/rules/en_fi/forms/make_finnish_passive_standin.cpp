// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is cleared on entry; no passive is built, so the caller goes on with the verb.
void Make_Finnish_Passive(Engine&, int& FiredFlag) {
    FiredFlag = 0;
}

} // namespace ombrix
