// The subject moved before "is"/"are": a noun that follows "is ready" becomes "cars are ready",
// the verb agreeing with the noun's number.
#include "core/engine.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/vocabulary.h"

namespace ombrix {

using namespace std::literals;
using namespace fien_rules;

void Move_Subject_Before_Is(Engine& e, int& Fired) {
    int& i = e.TargetIndex;
    // The verb's slot is the one before the word; the sentence's first word has none.
    if (i <= 2) return;
    int IsAreChoice = 0;
    if (FirstChars(Tgt(e, i - 2), 3) == "is "sv) IsAreChoice = 1;
    if (FirstChars(Tgt(e, i - 2), 4) == "are "sv) IsAreChoice = 2;
    if (IsAreChoice == 0) return;
    // The verb agrees with the noun, as whole words ("this" keeps its "is").
    if (e.PluralFlag == 0 && IsAreChoice == 2) SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), "are ", "is "));
    if (e.PluralFlag > 0 && IsAreChoice == 1) SetTgt(e, i - 2, ReplaceWords(Tgt(e, i - 2), "is ", "are "));
    Fix_Target_Case_And_Number(e);
    SetTgt(e, i - 2, e.TargetWords.get(i) + " " + Tgt(e, i - 2));
    i -= 2;
    SetCode(e, i, code::Consumed);
    ClearTag(e, i);
    SetTgt(e, i - 1, ", ");
    Fired = 1;
}

} // namespace ombrix
