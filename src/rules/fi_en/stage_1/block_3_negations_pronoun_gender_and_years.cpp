// Third block, first half: negations and auxiliaries consumed, pronoun gender, years and times.
// The rules of this block are not built yet: every word goes on to the next block.
#include "rules/fi_en/stage_1/stage_1.h"

namespace ombrix::stage_1 {

Flow Negations_Pronoun_Gender_And_Years(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
