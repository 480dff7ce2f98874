// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is always set: the caller ends the word, which keeps its infinitive.
void Make_Third_Infinitive_Illative(Engine&, int& FiredFlag) {
    FiredFlag = 1;
}

} // namespace ombrix
