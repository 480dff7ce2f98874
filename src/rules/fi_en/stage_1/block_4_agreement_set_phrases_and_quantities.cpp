// Fourth block, first half: verb agreement, set phrases, year phrases and quantities.
// The rules of this block are not built yet: every word goes on to the next block.
#include "rules/fi_en/stage_1/stage_1.h"

namespace ombrix::stage_1 {

Flow Agreement_Set_Phrases_And_Quantities(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
