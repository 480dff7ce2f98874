// The seventh stage on a placed word: the whole stage (with the eighth stage watched, not run)
// or one of its blocks alone, and what it left.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_7/stage_7.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The whole stage as one block: it "ends the word" when the eighth stage was not reached. The
/// eighth stage is only counted, so the codes show what the seventh left; a watcher a row's
/// setup gave (a scripted nested block) keeps answering for the other stages and blocks.
inline stage_flow::Flow WholeStage7(Engine& e, stage_7::Locals&) {
    int reached = 0;
    const auto watcher = e.ChainProbe;
    e.ChainProbe = [&reached, watcher](Engine& en, int stage, int* fired) {
        if (stage == 8) {
            ++reached;
            return true;
        }
        return watcher && watcher(en, stage, fired);
    };
    Apply_FiEn_Rules_7(e);
    e.ChainProbe = watcher;
    EXPECT_LE(reached, 1) << "the eighth stage is reached once at most";
    return reached > 0 ? stage_flow::Flow::GoOn : stage_flow::Flow::Leave;
}

/// Each row through the whole stage.
inline void ExpectStage7Rows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_7::Locals>(WholeStage7, WithPossessive(rows));
}

/// Each row through one block of the stage, its locals empty. The nested block the word-fix block
/// calls is watched and does nothing but clear its flag, so the rows show the seventh stage's own
/// rules; a row's setup that scripts the nested block keeps its own watcher.
inline void ExpectBlock7Rows(stage_7::Block block, const std::vector<BlockRow>& rows) {
    const auto alone = [block](Engine& e, stage_7::Locals& v) {
        if (!e.ChainProbe)
            e.ChainProbe = [](Engine&, int stage, int* fired) {
                if (stage != kBlockB) return false;
                if (fired) *fired = 0;
                return true;
            };
        return block(e, v);
    };
    ExpectStageRows<stage_7::Locals>(alone, WithPossessive(rows));
}

} // namespace ombrix::testing
