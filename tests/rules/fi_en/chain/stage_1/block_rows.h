// One rule block of the first stage run alone on a placed word, with the negation and auxiliary
// slots the stage takes at its second block.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"

#include <vector>

namespace ombrix::testing {

inline void ExpectBlockRows(stage_1::Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_1::Locals>(block, rows, [](const BlockRow& r) {
        stage_1::Locals v;
        v.NegationPos = r.negation > 0 ? r.negation : 0;
        v.AuxiliaryPos = r.auxiliary > 0 ? r.auxiliary : 0;
        return v;
    });
}

} // namespace ombrix::testing
