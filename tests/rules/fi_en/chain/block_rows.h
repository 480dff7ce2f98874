// One rule block of any stage of the Finnish-to-English chain run alone on a placed word: what
// it left, and whether it ended the word. A stage's own block_rows.h (or its test) says how its
// locals start from a row.
#pragma once

#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {

struct BlockRow {
    const char* name;
    RuleContext context;
    std::string want;     // the slot at `TargetIndex` afterwards
    std::string codes;    // `ClassCodes` afterwards
    bool ends_word;       // the block ended the word
    int target_index = 0; // `TargetIndex` afterwards (a slot); 0: unchanged
    std::vector<std::pair<int, std::string>> words; // other slots afterwards, by slot number
    std::vector<std::pair<int, std::string>> tags;  // tags afterwards, by slot number
    int source_index = 0;                           // `SourceIndex` afterwards; 0: unchanged
    int word_class = -1;                            // `WordClass` afterwards; -1 unchecked
    int negation = -1;      // the sentence's negation slot as the block starts; -1: none
    int auxiliary = -1;     // the sentence's auxiliary slot as the block starts; -1: none
    std::string possessive; // `Possessive` as the block starts
    bool no_slot = false;   // the block gave the word up: `TargetIndex` -1, the "no slot" state
    std::function<void(Engine&)> setup = nullptr;       // more state before the block runs
    std::function<void(const Engine&)> check = nullptr; // more expectations afterwards
};

/// The rows with the possessor a run starts with ("its") where a row names none, so that no
/// rule takes an empty pending word for the possessive.
inline std::vector<BlockRow> WithPossessive(std::vector<BlockRow> rows) {
    for (BlockRow& r : rows)
        if (r.possessive.empty()) r.possessive = "its";
    return rows;
}

/// Runs `block` (a function of the engine and the stage's locals answering a `stage_flow::Flow`)
/// on each row: a fresh engine, the row's word placed, the locals made by `start(row)`.
template <class Locals, class Block, class Start>
void ExpectStageRows(Block block, const std::vector<BlockRow>& rows, Start start) {
    for (const BlockRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        t.e.Possessive = r.possessive;
        if (r.setup) r.setup(t.e);
        const int i = t.e.TargetIndex;
        const int j = t.e.SourceIndex;
        Locals v = start(r);
        const stage_flow::Flow flow = block(t.e, v);
        EXPECT_EQ(flow == stage_flow::Flow::Leave, r.ends_word);
        if (r.no_slot) {
            EXPECT_EQ(t.e.TargetIndex, -1);
        } else {
            EXPECT_EQ(t.e.TargetIndex, r.target_index > 0 ? r.target_index : i);
            EXPECT_GE(t.e.TargetIndex, 1);
        }
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        for (const auto& [n, text] : r.words)
            EXPECT_EQ(t.e.TargetWords.get(n), text) << "slot " << n;
        for (const auto& [n, tag] : r.tags)
            EXPECT_EQ(Mid(t.e.WordTags, n, 2), tag) << "tag of slot " << n;
        EXPECT_EQ(t.e.SourceIndex, r.source_index > 0 ? r.source_index : j);
        if (r.word_class >= 0) { EXPECT_EQ(t.e.WordClass, r.word_class); }
        if (r.check) r.check(t.e);
    }
}

/// The same with locals that start empty.
template <class Locals, class Block>
void ExpectStageRows(Block block, const std::vector<BlockRow>& rows) {
    ExpectStageRows<Locals>(block, rows, [](const BlockRow&) { return Locals{}; });
}

} // namespace ombrix::testing
