// One rule block of the third stage run alone on a placed word. The locals start empty, as at
// every call of the stage; the possessive is the translation's own "its" unless a row names one.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_3/stage_3.h"

#include <vector>

namespace ombrix::testing {

inline void ExpectBlockRows(stage_3::Block block, const std::vector<BlockRow>& rows,
                            const stage_3::Locals& start = {}) {
    ExpectStageRows<stage_3::Locals>(block, WithPossessive(rows), [&](const BlockRow&) { return start; });
}

} // namespace ombrix::testing
