// One rule block of the first stage run alone on a placed word: what it left, and whether it
// ended the word.
#pragma once

#include "rules/fi_en/helpers/fien_rules_fixture.h"
#include "rules/fi_en/chain/stage_1/stage_1.h"

#include <gtest/gtest.h>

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
    int target_index = 0; // `TargetIndex` afterwards, as a word number; 0: unchanged
    std::vector<std::pair<int, std::string>> words; // other words afterwards, by word number
    std::vector<std::pair<int, std::string>> tags;  // tags afterwards, by word number
    int source_index = 0;                           // `SourceIndex` afterwards; 0: unchanged
    int word_class = -1;                            // `WordClass` afterwards; -1 unchecked
    int negation = -1;      // the sentence's negation slot as the block starts; -1: none
    int auxiliary = -1;     // the sentence's auxiliary slot as the block starts; -1: none
    std::string possessive; // `Possessive` as the block starts
};

inline void ExpectBlockRows(stage_1::Block block, const std::vector<BlockRow>& rows) {
    for (const BlockRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        t.e.Possessive = r.possessive;
        const int i = t.e.TargetIndex;
        const int j = t.e.SourceIndex;
        stage_1::Locals v;
        v.NegationPos = r.negation > 0 ? r.negation : 0;
        v.AuxiliaryPos = r.auxiliary > 0 ? r.auxiliary : 0;
        const stage_1::Flow flow = block(t.e, v);
        EXPECT_EQ(flow == stage_1::Flow::EndsWord, r.ends_word);
        EXPECT_EQ(t.e.TargetIndex, r.target_index > 0 ? r.target_index : i);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        for (const auto& [n, text] : r.words)
            EXPECT_EQ(t.e.TargetWords.get(n), text) << "slot " << n;
        for (const auto& [n, tag] : r.tags)
            EXPECT_EQ(Mid(t.e.WordTags, n, 2), tag) << "tag of slot " << n;
        EXPECT_EQ(t.e.SourceIndex, r.source_index > 0 ? r.source_index : j);
        if (r.word_class >= 0) { EXPECT_EQ(t.e.WordClass, r.word_class); }
        EXPECT_GE(t.e.TargetIndex, 1);
    }
}

} // namespace ombrix::testing
