// Nested block A on a placed word: one of its blocks alone, or the whole block as stage 4 calls
// it. Every row also checks the block's contract: it hands the word to no stage and no other
// nested block, whichever way it leaves.
#pragma once

#include "rules/fi_en/chain/block_a/block_a.h"
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/state.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// `run` on the engine with the chain's watcher on: any stage or other nested block entered is a
/// fault (the watcher stops it there).
template <class Run> stage_flow::Flow WithoutHandOn(Engine& e, Run run) {
    int entered = 0;
    e.ChainProbe = [&](Engine&, int stage, int*) {
        if (stage == kBlockA) return false;
        ++entered;
        return true;
    };
    const stage_flow::Flow flow = run();
    EXPECT_EQ(entered, 0) << "the block handed the word on";
    e.ChainProbe = nullptr;
    return flow;
}

/// One block of the rule list alone, on fresh locals; `ends_word` is whether it left.
inline void ExpectBlockARows(block_a::Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<block_a::Locals>(
        [block](Engine& e, block_a::Locals& v) { return WithoutHandOn(e, [&] { return block(e, v); }); },
        rows);
}

/// The whole block as stage 4 calls it; it never ends the word, so rows leave `ends_word` false.
inline void ExpectWholeBlockRows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<block_a::Locals>(
        [](Engine& e, block_a::Locals&) {
            return WithoutHandOn(e, [&] {
                Apply_FiEn_Rules_4_Inner(e);
                return stage_flow::Flow::GoOn;
            });
        },
        rows);
}

} // namespace ombrix::testing
