// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is cleared on entry; the nouns are left as they stand.
void Agree_Noun_And_Noun(Engine&, int& FiredFlag) {
    FiredFlag = 0;
}

} // namespace ombrix
