/*
 * A pass-through block: engine and locals stay untouched, and GoOn ends nothing.
 */
#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_2_Joins_Verb_Forms_And_Pronouns(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_10
