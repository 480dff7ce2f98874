// Third block, second half: numerals, genitive chains, held verbs and participles in noun groups.
// The rules of this block are not built yet: every word goes on to the next block.
#include "rules/fi_en/stage_1/stage_1.h"

namespace ombrix::stage_1 {

Flow Noun_Groups_Genitive_Chains_And_Participles(Engine&, Locals&) {
    return Flow::GoOn;
}

} // namespace ombrix::stage_1
