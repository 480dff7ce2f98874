// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is cleared on entry; the question is left to the later rules.
void Make_Ko_Question(Engine&, int& FiredFlag) {
    FiredFlag = 0;
}

} // namespace ombrix
