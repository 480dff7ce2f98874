// Stand-in until nested block A is built: the least stage 4 relies on.
#include "core/engine.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

namespace ombrix {

void Apply_FiEn_Rules_4_Inner(Engine& e) {
    if (stage_flow::Probed(e, kBlockA)) return;
}

} // namespace ombrix
