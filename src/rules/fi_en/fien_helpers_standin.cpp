// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/fi_en/fien_helpers.h"

#include "core/engine.h"
#include "core/text.h"

namespace ombrix {

void Detach_Leading_Preposition(Engine& e) {
    std::string& slot = e.TargetWords[e.TargetIndex];
    const int blank = InStr(slot, " ");
    if (blank == 0 || !InList(e.EnglishCasePrepositions, Left(slot, blank - 1))) return;
    e.PendingWord = LCase(Left(slot, blank - 1));
    slot = Mid(slot, blank + 1);
}

} // namespace ombrix
