// The tenth stage on a placed word: the whole stage (with the last stage watched, not run) or one
// of its blocks alone, and what it left.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_10/stage_10.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The whole stage as one block: it "ends the word" when the last stage was not reached. The
/// last stage is only counted, so the codes show what the tenth left.
inline stage_flow::Flow WholeStage10(Engine& e, stage_10::Locals&) {
    int reached = 0;
    const auto watcher = e.ChainProbe;
    e.ChainProbe = [&reached, watcher](Engine& en, int stage, int* fired) {
        if (stage == 11) {
            ++reached;
            return true;
        }
        return watcher && watcher(en, stage, fired);
    };
    Apply_FiEn_Rules_10(e);
    e.ChainProbe = watcher;
    EXPECT_LE(reached, 1) << "the last stage is reached once at most";
    return reached > 0 ? stage_flow::Flow::GoOn : stage_flow::Flow::Leave;
}

/// The rows with the possessor a run starts with ("its") where a row names none, so that no
/// rule takes an empty possessor for one of the rows' own.
inline std::vector<BlockRow> WithPossessive10(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows)
        if (r.possessive.empty()) r.possessive = "its";
    return rows;
}

/// Each row through the whole stage.
inline void ExpectStage10Rows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_10::Locals>(WholeStage10, WithPossessive10(rows));
}

/// Each row through one block of the stage, its locals empty.
inline void ExpectBlock10Rows(stage_10::Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_10::Locals>(block, WithPossessive10(rows));
}

} // namespace ombrix::testing
