// The ninth stage on a placed word: the whole stage (with the tenth stage watched, not run) or
// one of its blocks alone, and what it left.
#pragma once

#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_9/stage_9.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The whole stage as one block: it "ends the word" when the tenth stage was not reached. The
/// tenth stage is only counted, so the codes show what the ninth left.
inline stage_flow::Flow WholeStage9(Engine& e, stage_9::Locals&) {
    int reached = 0;
    const auto watcher = e.ChainProbe;
    e.ChainProbe = [&reached, watcher](Engine& en, int stage, int* fired) {
        if (stage == 10) {
            ++reached;
            return true;
        }
        return watcher && watcher(en, stage, fired);
    };
    Apply_FiEn_Rules_9(e);
    e.ChainProbe = watcher;
    EXPECT_LE(reached, 1) << "the tenth stage is reached once at most";
    return reached > 0 ? stage_flow::Flow::GoOn : stage_flow::Flow::Leave;
}

/// The rows with the possessor a run starts with ("its") where a row names none, so that no
/// rule takes an empty pending word for the possessive.
inline std::vector<BlockRow> WithRunPossessive(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows)
        if (r.possessive.empty()) r.possessive = "its";
    return rows;
}

/// Each row through the whole stage.
inline void ExpectStage9Rows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_9::Locals>(WholeStage9, WithRunPossessive(rows));
}

/// The rows with one more check: a row that ends the word and starts with one code per earlier
/// slot ends with one code per slot, the current one's included.
inline std::vector<BlockRow> WithAlignedCodes(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows) {
        const RuleContext& c = r.context;
        const int index = c.index > 0 ? c.index : static_cast<int>(c.source.size());
        const int slot = c.slot > 0 ? c.slot : 2 * index - 1;
        if (!r.ends_word || Len(c.codes) != slot - 1) continue;
        r.check = [check = r.check](const Engine& e) {
            EXPECT_EQ(Len(e.ClassCodes), e.TargetIndex + 1) << "one code per slot";
            if (check) check(e);
        };
    }
    return rows;
}

/// Each row through one block of the stage, its locals empty.
inline void ExpectBlock9Rows(stage_9::Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_9::Locals>(block, WithRunPossessive(rows));
}

} // namespace ombrix::testing
