// Stage 8's rules on numerals, partitives, held words, merges and agreement.
#include "rules/fi_en/chain/stage_8/stage_8.h"

namespace ombrix::stage_8 {

Flow Block_3_Numerals_Partitives_Held_Words_And_Agreement(Engine& e, Locals& v) {
    (void)e;
    (void)v;
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
