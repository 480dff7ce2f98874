// Stage 8's rules on pronouns, possessives, genitive and preposition merges and participles.
#include "rules/fi_en/chain/stage_8/stage_8.h"

namespace ombrix::stage_8 {

Flow Block_2_Pronouns_Possessives_And_Genitive_Merges(Engine& e, Locals& v) {
    (void)e;
    (void)v;
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
