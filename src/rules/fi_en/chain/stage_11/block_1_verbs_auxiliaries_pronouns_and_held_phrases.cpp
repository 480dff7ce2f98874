// The last stage's rules: rules still to come in this run go on.
#include "rules/fi_en/chain/stage_11/stage_11.h"

namespace ombrix::stage_11 {

Flow Run_1_Verbs_Auxiliaries_Pronouns_And_Held_Phrases(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_11
