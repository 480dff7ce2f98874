// One block of the chain's second segment on a hand-made word state, as the chain's own block
// tests run theirs (chain_fixture.h), with a small English dictionary loaded for the rules that
// look a following word up. The inflection tables are the generated ones.
#pragma once

#include "data/dictionary.h"
#include "rules/en_fi/chain/segment_1/chain_fixture.h"
#include "rules/en_fi/chain/segment_2/segment_rules.h"
#include "support/dictionary_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {

/// The English words the look-ups of the segment's rules find.
inline const std::vector<FixtureHeadword>& Segment_Dictionary() {
    static const std::vector<FixtureHeadword> words = {
        {"big", {{"iso", 5}}},
        {"blue", {{"sininen", 5}}},
        {"cat", {{"kissa", 1}}},
        {"dog", {{"koira", 1}}},
        {"go", {{"menn\xE4", 3}}},
        {"house", {{"talo", 1}}},
        {"light", {{"valo", 1}, {"kevyt", 5}}},
        {"make", {{"tehd\xE4", 3}}},
        {"move", {{"liikkua", 3}}},
        {"quickly", {{"nopeasti", 8}}},
        {"read", {{"lukea", 3}}},
        {"run", {{"juosta", 3}}},
        {"saw", {{"saha", 1}, {"sahata", 3}}},
        {"window", {{"ikkuna", 1}}},
        {"work", {{"tehd\xE4 ty\xF6t\xE4", 3}}},
    };
    return words;
}

/// A chain engine with `Segment_Dictionary` loaded and its word file open.
struct SegmentEngine : ChainEngine {
    SegmentEngine() {
        WriteDictionaryFixture(data.path(), "English.db", "finnish.wds", Segment_Dictionary());
        WriteDictionaryFixture(data.path(), "Finnish.db", "English.wds", {});
        Load_Bilingual_Dictionaries(e);
        Open_Target_Word_File(e);
    }
};

/// Runs `block` on each case, as `Expect_Block` does, on a `SegmentEngine`; `prepare` sets what
/// a table's cases share beyond the case's own values.
inline void Expect_Segment_Block(enfi_chain::Block block, std::initializer_list<Case> cases,
                                 const std::function<void(Engine&)>& prepare = nullptr) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SegmentEngine t;
        t.Set_Up(c);
        Engine& e = t.e;
        e.WordFound = 1; // the current word has its translation
        e.LookupKey = LCase(e.SourceWords.get(e.SourceIndex));
        if (prepare) prepare(e);
        const int target_index = e.TargetIndex, source_index = e.SourceIndex;
        ChainCall call;
        EXPECT_EQ(block(e, call), c.after.exit);
        const std::vector<std::string>& words = c.after.target ? *c.after.target : c.target;
        EXPECT_EQ(Odd_Slots(e, words.size()), words);
        EXPECT_EQ(e.ClassCodes, c.after.codes.value_or(c.codes));
        EXPECT_EQ(e.WordClass, c.after.word_class.value_or(c.before.word_class));
        EXPECT_EQ(e.Tense, c.after.tense.value_or(c.before.tense));
        const std::string tags_in = c.before.tags + std::string(2000, ' ');
        EXPECT_EQ(Mid(e.WordTags, target_index, 2), c.after.tag.value_or(Mid(tags_in, target_index, 2)));
        EXPECT_EQ(e.TargetIndex - target_index, c.after.target_step);
        EXPECT_EQ(e.SourceIndex - source_index, c.after.source_step);
        if (c.after.check) c.after.check(e);
    }
}

} // namespace ombrix::testing
