// Stand-in until stage 4 is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

namespace ombrix {

void Apply_FiEn_Rules_4(Engine& e) {
    if (stage_flow::Probed(e, 4)) return;
    // The chain records the code of a word that no rule completed: its class in two digits.
    e.ClassCodes += stage_flow::ClassCode(e.WordClass);
}

} // namespace ombrix
