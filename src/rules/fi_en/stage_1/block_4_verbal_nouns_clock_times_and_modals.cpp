// Fourth block, second half: verbal nouns, clock times, month and number phrases, modals.
// The rules of this block are not built yet: every word goes on to the next block.
#include "rules/fi_en/stage_1/stage_1.h"

namespace ombrix::stage_1 {

Flow Verbal_Nouns_Clock_Times_And_Modals(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
