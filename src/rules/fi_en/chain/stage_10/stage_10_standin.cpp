// Stand-in until stage 10 is built: the least its callers rely on.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

namespace ombrix {

void Apply_FiEn_Rules_10(Engine& e) {
    if (stage_flow::Probed(e, 10)) return;
    Apply_FiEn_Rules_11(e);
}

} // namespace ombrix
