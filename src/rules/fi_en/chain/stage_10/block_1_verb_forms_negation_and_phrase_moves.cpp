#include "rules/fi_en/chain/stage_10/stage_10.h"

namespace ombrix::stage_10 {

Flow Block_1_Verb_Forms_Negation_And_Phrase_Moves(Engine&, Locals&) { return Flow::GoOn; }

} // namespace ombrix::stage_10
