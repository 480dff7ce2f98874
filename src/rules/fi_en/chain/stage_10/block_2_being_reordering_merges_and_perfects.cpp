/*
 * Holds no rules; the block returns GoOn and leaves the word unchanged.
 */
#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_2_Being_Reordering_Merges_And_Perfects(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_10
