// Stand-in until this builder is built: the least its callers rely on.
#include "core/engine.h"
#include "core/fault.h"
#include "core/text.h"
#include "rules/en_fi/forms/forms.h"

namespace ombrix {

// The first word of the slot becomes its present stem in slot 1; the rest of the phrase follows.
void Inflect_First_Word(Engine& e, int&) {
    std::string rest;
    attempt([&] {
        std::string& w = e.TargetWords[e.TargetIndex];
        const int p = InStr(w, " ");
        if (p > 0) {
            rest = " " + Right(w, Len(w) - p);
            w = Left(w, p - 1);
        }
    });
    attempt([&] {
        std::string& w = e.TargetWords[e.TargetIndex];
        int kind = kVerbParts;
        Fill_Finnish_Inflection_Table(e, kind, w);
        e.TargetWords[1] = Left(w, Len(w) - e.InflectionCut) + e.InflectionTable.get(1) + rest;
    });
}

} // namespace ombrix
