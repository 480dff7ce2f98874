// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The capitalised words after the current one join its slot as typed; the source moves past them.
void Join_Proper_Name_Words(Engine& e) {
    if (e.SourceWords.get(e.SourceIndex + 1) != " ") return;
    if (e.SourceIndex + 2 >= e.SourceLast) return;
    while (e.SourceWords.get(e.SourceIndex + 1) == " ") {
        const std::string next = e.SourceWords.get(e.SourceIndex + 2);
        if (Val(next) > 0) break;
        if (Left(next, 1) != UCase(Left(next, 1))) break;
        attempt([&] { e.TargetWords[e.TargetIndex] += " " + next; });
        e.SourceIndex += 2;
    }
}

} // namespace ombrix
