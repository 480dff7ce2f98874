// A Finnish (or English) word in a sentence for the late word analysers: the base-form fixture's
// engine with a few more headwords, the previous words' slots and codes, and what the analyser
// left behind.
#pragma once

#include "../base_forms/base_forms_fixture.h"
#include "rules/common/analysers_fi/analysers_fi.h"

#include <functional>
#include <string>
#include <vector>

namespace ombrix::testing {

/// Headwords the late analysers look up, beside the base-form fixture's.
inline std::vector<FixtureHeadword> LateWords(const std::vector<FixtureHeadword>& extra = {}) {
    std::vector<FixtureHeadword> words = {
        {"ja", {{"and", 8}}},
        {"rahaton", {{"penniless", 5}}},
        {"k\xE4ytt\xE4\xE4", {{"use", 3}}},
        {"on sopiva", {{"is suitable", 5}}},
        {"presidentti", {{"president", 1}}},
        {"tulla", {{"come", 3}}},
        {"tuleva", {{"future", 5}}},
        {"sopia", {{"agree", 3}}},
    };
    words.insert(words.end(), extra.begin(), extra.end());
    return BaseFormWordsWith(words);
}

/// What the analyser left: the slot it wrote (or "" when nothing was found), the word state,
/// where the source index ended and the fired flag.
struct LateOutcome {
    std::string slot;
    int found = 0;
    int word_class = 0; // checked when a word was found
    std::string pending;
    int genitive = 0; // the mark of the slot after the previous word's separator
    int plural = 0;
    int tense = 0;
    int source_index = 0; // 0 in a row: unchanged
    int fired = 0;
};

inline void ExpectLate(const LateOutcome& got, const LateOutcome& want, int source_index_in) {
    EXPECT_EQ(got.slot, want.slot);
    EXPECT_EQ(got.found, want.found);
    if (want.found) { EXPECT_EQ(got.word_class, want.word_class); }
    EXPECT_EQ(got.pending, want.pending);
    EXPECT_EQ(got.genitive, want.genitive);
    EXPECT_EQ(got.plural, want.plural);
    EXPECT_EQ(got.tense, want.tense);
    EXPECT_EQ(got.source_index, want.source_index == 0 ? source_index_in : want.source_index);
    EXPECT_EQ(got.fired, want.fired);
}

/// An engine for one row: the fixture words, the sentence placed, the analyser run.
struct LateEngine : BaseFormEngine {
    explicit LateEngine(const std::vector<FixtureHeadword>& words = LateWords(), bool real_tables = false)
        : BaseFormEngine(words, real_tables) {}

    /// The target slot the current word's translation takes.
    int own_slot = 0;

    void Put(const std::string& key, const BaseFormContext& c) {
        Place(key, c);
        own_slot = e.TargetIndex + 1;
    }

    LateOutcome Outcome(int fired = 0) const {
        LateOutcome o;
        o.found = e.WordFound > 0 ? 1 : 0;
        o.slot = o.found ? e.TargetWords.get(e.TargetIndex) : "";
        o.word_class = e.WordClass;
        o.pending = e.PendingWord;
        o.genitive = e.GenitiveMarks.get(own_slot);
        o.plural = e.PluralFlag;
        o.tense = e.Tense;
        o.source_index = e.SourceIndex;
        o.fired = fired;
        return o;
    }
};

/// A translation that an earlier rule found for the current word.
inline void Write_Found(Engine& e, const std::string& slot, int word_class) {
    e.TargetIndex += 1;
    e.TargetWords.set(e.TargetIndex, slot);
    e.WordClass = word_class;
    e.WordFound = 1;
}

} // namespace ombrix::testing
