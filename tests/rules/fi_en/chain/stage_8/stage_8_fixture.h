// The eighth stage on a placed word: the whole stage (with the ninth stage watched, not run) or
// one of its blocks alone, and what it left.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_8/stage_8.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ombrix::testing {

/// The whole stage as one block: it "ends the word" when the ninth stage was not reached. The
/// ninth stage is only counted, so the codes show what the eighth left; a watcher a row's setup
/// gave keeps answering for the other stages and blocks.
inline stage_flow::Flow WholeStage8(Engine& e, stage_8::Locals&) {
    int reached = 0;
    const auto watcher = e.ChainProbe;
    e.ChainProbe = [&reached, watcher](Engine& en, int stage, int* fired) {
        if (stage == 9) {
            ++reached;
            return true;
        }
        return watcher && watcher(en, stage, fired);
    };
    Apply_FiEn_Rules_8(e);
    e.ChainProbe = watcher;
    EXPECT_LE(reached, 1) << "the ninth stage is reached once at most";
    return reached > 0 ? stage_flow::Flow::GoOn : stage_flow::Flow::Leave;
}

/// Each row through the whole stage.
inline void ExpectStage8Rows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_8::Locals>(WholeStage8, WithPossessive(rows));
}

/// Every slot up to the current one has its code once the word has ended.
inline void ExpectCodeForEverySlot(const Engine& e) {
    EXPECT_EQ(static_cast<int>(e.ClassCodes.size()), e.TargetIndex + 1) << e.ClassCodes;
}

/// Each row through one block of the stage, its locals empty. A row that ends the word has left
/// a code for every slot, unless `codes_follow_slots` is false (a final verb joined into its
/// object's slot keeps the codes of the joined slots).
inline void ExpectBlock8Rows(stage_8::Block block, std::vector<BlockRow> rows, bool codes_follow_slots = true) {
    if (codes_follow_slots)
        for (BlockRow& r : rows)
            if (r.ends_word)
                r.check = [check = r.check](const Engine& e) {
                    ExpectCodeForEverySlot(e);
                    if (check) check(e);
                };
    ExpectStageRows<stage_8::Locals>(block, WithPossessive(std::move(rows)));
}

} // namespace ombrix::testing
