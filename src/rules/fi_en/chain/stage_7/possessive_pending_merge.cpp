// A pending preposition and possessive ("with their") whose preposition already heads the
// previous slot: the current word joins that slot.
#include "core/engine.h"
#include "core/text.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"
#include "rules/fi_en/helpers/fien_helpers.h"
#include "rules/fi_en/helpers/rule_terms.h"

namespace ombrix::stage_7 {

using namespace fien_rules;

void Merge_Possessive_Pending(Engine& e, int& FiredFlag) {
    FiredFlag = 0;
    const std::string& pending = e.PendingWord;
    // The first blank of the pending words, and what follows it (all of them without a blank).
    const int p = PositionOf(pending, ' ');
    const std::string tail = Right(pending, Len(pending) - p);
    if (!InWords<" their his her its ">(tail)) return;
    // The preposition with its blank heads the previous slot (two empty texts for a possessive
    // alone).
    if (!holds([&] { return Left(Tgt(e, e.TargetIndex - 2), p) == Left(pending, p); })) return;
    Fix_Target_Case_And_Number(e);
    JoinWithSeparator(e);
    FiredFlag = 1;
}

} // namespace ombrix::stage_7
