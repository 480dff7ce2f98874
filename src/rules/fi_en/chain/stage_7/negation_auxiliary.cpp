// The negation auxiliary: the slot of the Finnish negation verb takes the English auxiliary the
// current verb's tense and subject ask for, followed by "not".
#include "core/engine.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "rules/vocabulary.h"

namespace ombrix::stage_7 {

using namespace fien_rules;

void Insert_Negation_Auxiliary(Engine& e, int& FiredFlag) {
    // The negation verb's slot: its code "78" at a code boundary.
    const int p = FirstCode(e, code::Negation);
    if (e.Tense == 0 && !e.PendingWord.empty()) {
        // A pending auxiliary of the caller's own stands as it is.
    } else if (e.Tense == 0 && e.PendingWord.empty()) {
        e.PendingWord = e.SubjectPlural > 0 ? "do" : "does";
    } else if (e.Tense == 1 && e.PendingWord.empty()) {
        e.PendingWord = "did";
    } else if (e.Tense == 2 && e.PendingWord.empty()) {
        Make_Past_Form(e);
        e.PendingWord = e.SubjectPlural > 0 ? "have" : "has";
    } else {
        return;
    }
    SetTgt(e, p, e.PendingWord + " not");
    SetCode(e, p, code::Consumed);
    EmitCode(e, code::Verb);
    FiredFlag = 1;
}

} // namespace ombrix::stage_7
