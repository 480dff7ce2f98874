// One rule block of the second stage run alone on a placed word, with the locals the stage's
// set-up takes: the sentence's negation slot (a row's `negation`; none when it names none) and
// the first blank of the current word.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_2/stage_2.h"

#include <vector>

namespace ombrix::testing {

inline void ExpectBlockRows(stage_2::Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_2::Locals>(block, rows, [](const BlockRow& r) {
        stage_2::Locals v;
        v.NegationPos = r.negation > 0 ? r.negation : 0;
        if (!r.context.english.empty()) v.BlankPos = InStr(r.context.english.back(), " ");
        return v;
    });
}

} // namespace ombrix::testing
