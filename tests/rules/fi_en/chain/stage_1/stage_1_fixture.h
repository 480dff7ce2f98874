// A word through the first Finnish-to-English stage, and what the stage left: the slot it ended on,
// the codes, the tags and the source index. A word the stage hands on is closed at the second
// stage's entry with its class code, so the rows show the first stage alone.
#pragma once

#include "rules/fi_en/helpers/fien_rules_fixture.h"
#include "rules/fi_en/chain/chain.h"
#include "rules/fi_en/chain/stage_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {

struct StageRow {
    const char* name;
    RuleContext context;
    std::string want;     // the slot at `TargetIndex` afterwards
    std::string codes;    // `ClassCodes` afterwards
    int target_index = 0; // `TargetIndex` afterwards, as a word number; 0: unchanged
    std::vector<std::pair<int, std::string>> words; // other words afterwards, by word number
    std::vector<std::pair<int, std::string>> tags;  // tags afterwards, by word number
    int source_index = 0;                           // `SourceIndex` afterwards; 0: unchanged
};

/// A word the first stage hands on is closed at the second stage's entry with its class code.
inline void CloseAtSecondStage(Engine& e) {
    e.ChainProbe = [](Engine& en, int stage, int*) {
        if (stage != 2) return false;
        en.ClassCodes += stage_flow::ClassCode(en.WordClass);
        return true;
    };
}

inline void ExpectStageRows(const std::vector<StageRow>& rows) {
    for (const StageRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        const int i = t.e.TargetIndex;
        const int j = t.e.SourceIndex;
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.e.TargetIndex, r.target_index > 0 ? RuleEngine::Slot(r.target_index) : i);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        for (const auto& [n, text] : r.words)
            EXPECT_EQ(t.W(n), text) << "word " << n;
        for (const auto& [n, tag] : r.tags)
            EXPECT_EQ(t.Tag(n), tag) << "tag of word " << n;
        EXPECT_EQ(t.e.SourceIndex, r.source_index > 0 ? r.source_index : j);
    }
}

} // namespace ombrix::testing
