// Stand-in until this subsystem is built: the least its callers rely on.
#include "rules/common/analysers_fi.h"

#include "core/engine.h"

namespace ombrix {

void Apply_Finnish_Rescue_Rules(Engine& e, int& Result) {
    Result = 0;
    e.WordFound = 0;
}

void Translate_Finnish_Necessive(Engine&, int& Fired) {
    Fired = 0;
}

void Translate_Finnish_Word_Pair(Engine&, int&) {}

void Translate_Finnish_Abbreviation(Engine&) {}

void Translate_Finnish_Fixed_Phrase(Engine&, int&) {}

void Translate_Finnish_Clock_Time(Engine&) {}

// Find nothing: the caller goes on with its next rule.
void Analyse_Finnish_Comparative(Engine& e) {
    e.WordFound = 0;
}

void Analyse_Finnish_Passive(Engine& e) {
    e.WordFound = 0;
}

} // namespace ombrix
