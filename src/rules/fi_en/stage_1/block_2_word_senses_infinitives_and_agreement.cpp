// Second block, second half: word senses, infinitives with "to" and "will", was/have agreement.
// The rules of this block are not built yet: every word goes on to the next block.
#include "rules/fi_en/stage_1/stage_1.h"

namespace ombrix::stage_1 {

Flow Word_Senses_Infinitives_And_Agreement(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
