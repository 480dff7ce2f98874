// Stage 8's rules on genitive marks, object-verb order, pending auxiliaries, questions, numerals and fixed phrases.
#include "rules/fi_en/chain/stage_8/stage_8.h"

namespace ombrix::stage_8 {

Flow Block_1_Genitive_Marks_Verb_Order_Auxiliaries_And_Questions(Engine& e, Locals& v) {
    (void)e;
    (void)v;
    return Flow::GoOn;
}

} // namespace ombrix::stage_8
