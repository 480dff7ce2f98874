// One rule block of the sixth stage run alone on a placed word. The possessive starts as at a
// translation's start ("its") unless a row names another.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_6/stage_6.h"

#include <vector>

namespace ombrix::testing {

inline void ExpectBlockRows(stage_6::Block block, std::vector<BlockRow> rows) {
    for (BlockRow& r : rows)
        if (r.possessive.empty()) r.possessive = "its";
    ExpectStageRows<stage_6::Locals>(block, rows);
}

} // namespace ombrix::testing
