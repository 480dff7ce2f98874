// Stand-in until nested block B is built: the least stage 7 and stage 2 rely on.
#include "core/engine.h"
#include "rules/fi_en/chain/block_b/block_b.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

namespace ombrix {

void Apply_FiEn_Rules_7_Inner(Engine& e, int& FiredFlag) {
    FiredFlag = 0;
    if (stage_flow::Probed(e, kBlockB, &FiredFlag)) return;
}

void Place_Still_Already_Adverb(Engine& e, int& Fired) {}

} // namespace ombrix
