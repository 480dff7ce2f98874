#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_3_Names_Merges_Negation_And_Held_Phrases(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_10
