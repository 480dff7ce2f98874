// The last stage's rules: rules still to come in this run go on.
#include "rules/fi_en/chain/stage_11/stage_11.h"

namespace ombrix::stage_11 {

Flow Run_2_Perfect_Forms_Titles_And_Possessive_Joins(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_11
