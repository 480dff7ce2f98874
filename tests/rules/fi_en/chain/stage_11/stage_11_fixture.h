// The last stage on a placed word: the whole stage, or one of its runs alone under the stage's
// own failure end, and what it left.
#pragma once

#include "core/fault.h"
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_11/stage_11.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {

/// The whole stage as one block. It is the chain's last: it always ends the word.
inline stage_flow::Flow WholeStage11(Engine& e, stage_11::Locals&) {
    Apply_FiEn_Rules_11(e);
    return stage_flow::Flow::Leave;
}

/// The rows with the possessor a run starts with ("its") where a row names none.
inline std::vector<BlockRow> WithPossessive11(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows)
        if (r.possessive.empty()) r.possessive = "its";
    return rows;
}

/// Each row through the whole stage.
inline void ExpectStage11Rows(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_11::Locals>(WholeStage11, WithPossessive11(rows));
}

/// Each row through one run alone (or the closing), its locals empty, with the stage's common
/// end after it. The run's first failure ends it, as in the stage: a failed row "ends the word"
/// with what the run changed before it.
inline void ExpectRun11Rows(stage_11::Run run, const std::vector<BlockRow>& rows) {
    const auto guarded_run = [run](Engine& e, stage_11::Locals& v) {
        stage_flow::Flow flow = stage_flow::Flow::Leave;
        guarded([&] {
            flow = run(e, v);
            stage_11::RecordChosenCode(e, v);
        });
        return flow;
    };
    ExpectStageRows<stage_11::Locals>(guarded_run, WithPossessive11(rows));
}

} // namespace ombrix::testing
