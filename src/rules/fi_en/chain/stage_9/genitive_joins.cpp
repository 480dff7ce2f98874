// The joins of the ninth stage that more than one of its blocks makes.
#include "core/engine.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"

namespace ombrix::stage_9 {

using namespace fien_rules;

void JoinAsOfTheGenitive(Engine& e) {
    const int i = e.TargetIndex;
    if (i <= 4) return;
    Fix_Target_Case_And_Number(e);
    TakeIntoSlot(e, i - 4, Tgt(e, i - 2) + Tgt(e, i - 1) + e.TargetWords.get(i) + " of the " + Tgt(e, i - 4));
    DropCodes(e, 2);
    ClearTag(e, e.TargetIndex);
    SetG(e, e.TargetIndex, 0);
}

} // namespace ombrix::stage_9
