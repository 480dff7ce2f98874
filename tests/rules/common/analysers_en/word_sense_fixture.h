// The word-sense choice on one word of a sentence: a case table row, and the checks of what the
// choice (or one of its rule segments) left.
#pragma once

#include "analysers_en_fixture.h"
#include "rules/common/analysers_en/word_sense.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ombrix::testing {

inline constexpr int kAny = -99; // a field not checked

/// One word in its sentence, and what the choice must leave.
struct SenseCase {
    const char* name = "";
    std::vector<std::string> words{};
    int index = 1;              // the current word, from 1
    std::string codes{};        // class codes of the words before it
    int found = 1;              // 1: a hit stands, 0: none, kAny
    const char* slot = nullptr; // the current slot's text (nullptr: not checked)
    int word_class = kAny;
    int slots = kAny; // how far `TargetIndex` moved
    int consumed = 0; // words consumed after the current one
    int plural = kAny;
    int tense = kAny;
    int ing = kAny;
    const char* key = nullptr; // `LookupKey` afterwards
};

/// Runs `run` on the case's word and checks the row.
inline void CheckSense(const SenseCase& c, EnglishAnalyserEngine& t,
                       const std::function<void(Engine&)>& run) {
    SCOPED_TRACE(c.name);
    const int source = t.e.SourceIndex;
    run(t.e);
    const AnalysedWord o = t.Result();
    if (c.found != kAny) {
        if (c.found > 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, 0);
        }
    }
    if (c.slot) { EXPECT_EQ(o.slot, c.slot); }
    if (c.word_class != kAny) { EXPECT_EQ(o.word_class, c.word_class); }
    if (c.slots != kAny) { EXPECT_EQ(o.slots, c.slots); }
    EXPECT_EQ(o.source_index, source + 2 * c.consumed);
    if (c.plural != kAny) { EXPECT_EQ(o.plural, c.plural); }
    if (c.tense != kAny) { EXPECT_EQ(o.tense, c.tense); }
    if (c.ing != kAny) { EXPECT_EQ(o.ing, c.ing); }
    if (c.key) { EXPECT_EQ(o.key, c.key); }
}

/// The whole choice, as the dispatcher calls it (after its plain look-up missed).
inline void RunChoice(Engine& e) {
    Choose_English_Word_Sense(e);
}

/// One rule segment alone, with the per-call copies of the key taken as the entry takes them.
inline std::function<void(Engine&)> RunSegment(analysers_en::word_sense::Segment segment) {
    return [segment](Engine& e) {
        analysers_en::word_sense::SenseCall s;
        s.SavedKey = e.LookupKey;
        s.KeptKey = e.LookupKey;
        segment(e, s);
    };
}

/// Runs every row on a fresh engine over `dictionary`.
inline void RunTable(const std::vector<FixtureHeadword>& dictionary, const std::vector<SenseCase>& rows,
                     const std::function<void(Engine&)>& run) {
    for (const SenseCase& c : rows) {
        EnglishAnalyserEngine t(dictionary);
        t.Place(c.words, c.index, c.codes);
        CheckSense(c, t, run);
    }
}

} // namespace ombrix::testing
