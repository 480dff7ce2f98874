// One run of the fourth stage, or its word-choice block, alone on a placed word: what it left and
// whether it ended the word.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_4/stage_4.h"

#include <vector>

namespace ombrix::testing {

/// The run on each row, its working values empty as at the stage's entry.
inline void ExpectRunRows(stage_4::Run run, const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_4::Locals>(run, rows);
}

/// The word-choice block on each row: "ends the word" is its flag coming back 1.
inline void ExpectWordChoiceRows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<int>(
        [](Engine& e, int& flag) {
            flag = 7; // the block sets it itself on entry
            Apply_FiEn_Word_Choice_Rules(e, flag);
            EXPECT_TRUE(flag == 0 || flag == 1) << flag;
            return flag > 0 ? stage_flow::Flow::Leave : stage_flow::Flow::GoOn;
        },
        rows);
}

} // namespace ombrix::testing
