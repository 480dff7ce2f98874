// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The flag is never cleared here. A numeral before a noun returns without it, so the caller
// joins numeral and noun; any other word is complete as it stands (no agreement yet).
void Agree_Adjective_With_Noun(Engine& e, int& FiredFlag) {
    bool numeral = false;
    attempt([&] { numeral = Mid(e.WordTags, e.TargetIndex - 2, 2) == "Nu"; });
    if (e.WordClass < 3 && EndsWith(e.ClassCodes, "05") && numeral) return;
    FiredFlag = 1;
}

} // namespace ombrix
