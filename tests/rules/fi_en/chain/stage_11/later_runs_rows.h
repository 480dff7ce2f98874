// The rows of the later rule runs of the last stage: a word that a run completed leaves the codes
// aligned with the slots.
#pragma once

#include "core/text.h"
#include "rules/fi_en/chain/block_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The rows, each that ends the word also checked for the alignment: one code per word slot up
/// to the current one (`ClassCodes` holds TargetIndex + 1 characters). Rows that end at a failure
/// are run without it: the frame, not the run, gives their code.
inline std::vector<BlockRow> Aligned(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows) {
        if (!r.ends_word) continue;
        r.check = [inner = r.check](const Engine& e) {
            if (inner) inner(e);
            EXPECT_EQ(Len(e.ClassCodes), e.TargetIndex + 1) << "the codes are aligned with the slots";
        };
    }
    return rows;
}

} // namespace ombrix::testing
