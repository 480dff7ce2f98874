// The later blocks of the tenth stage on a placed word, with the codes' alignment checked: a
// block that ends the word leaves one code for every word up to the current one.
#pragma once

#include "rules/fi_en/chain/stage_10/later_block_halves.h"
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The rows through one block (or half) of the stage; a row that ends the word also checks
/// Len(`ClassCodes`) = `TargetIndex` + 1.
inline void ExpectLaterRows(stage_10::Block block, std::vector<BlockRow> rows) {
    for (BlockRow& r : rows) {
        if (!r.ends_word) continue;
        auto more = r.check;
        r.check = [more](const Engine& e) {
            EXPECT_EQ(Len(e.ClassCodes), e.TargetIndex + 1) << "one code for every word";
            if (more) more(e);
        };
    }
    ExpectBlock10Rows(block, rows);
}

} // namespace ombrix::testing
