// One segment of nested block B run alone on a placed word: what it left, how it left (fired,
// ended without the flag, or went on) and the flag it returned. The sentence's negation slot is
// the row's `negation`, as the block takes it at its entry.
#pragma once

#include "core/engine.h"
#include "core/text.h"
#include "data/first_names.h"
#include "rules/fi_en/chain/block_b/block_b_rules.h"
#include "rules/fi_en/chain/block_b/state.h"
#include "rules/fi_en/chain/block_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

struct SegmentRow {
    BlockRow row;
    int fired = 0;        // the flag afterwards: 1 when the rule fired
    int fired_before = 0; // the flag as the segment starts: set by a callee of an earlier rule
};

/// The first-name lists as the program builds them.
inline void UseFirstNames(Engine& e) {
    e.MaleFirstNames = LCase(first_names::kMale);
    e.FemaleFirstNames = LCase(first_names::kFemale);
}

inline void ExpectSegmentRows(block_b::Segment segment, const std::vector<SegmentRow>& rows) {
    for (const SegmentRow& r : rows) {
        SCOPED_TRACE(r.row.name);
        BlockRow row = r.row;
        row.setup = [&r](Engine& e) {
            UseFirstNames(e);
            BlockB(e).NegationCodePosition = r.row.negation > 0 ? r.row.negation : 0;
            if (r.row.setup) r.row.setup(e);
        };
        int flag = r.fired_before;
        ExpectStageRows<block_b::Locals>(segment, {row},
                                         [&](const BlockRow&) { return block_b::Locals(flag); });
        EXPECT_EQ(flag, r.fired);
    }
}

} // namespace ombrix::testing
