// One group of the sixth inflection segment run on its own, as the segment runs it: a fresh run
// whose saved key is the key it is entered with. A row names the word, its context and what must
// come of it, and whether the group completed the word.
#pragma once

#include "data/word_lists.h"
#include "rules/common/base_forms/base_forms_fixture.h"
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_6/segment_6.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {

using Segment6Group = suffix_rules::Flow (*)(Engine&, inflection::Segment6Run&);

/// A row of a group table. `completes` -1 means: the group completes the word exactly when it
/// leaves a find.
struct GroupRow {
    const char* name;
    std::string key;
    WordContext context;
    WordOutcome want;
    int completes = -1;
};

/// The word lists of a Finnish source and the small ending rules of the base-form tests, with
/// the partitive plural in -uja that the possessive -jaan rule rebuilds.
inline void SetGroupLists(Engine& e) {
    Init_Finnish_Source_Lists(e);
    SetFixtureEndingRules(e);
    e.NounEndingRules.set(4, "/uja#u/");
}

/// Runs `group` on the word of `row` in a fresh engine; answers whether it completed the word.
inline bool RunGroup(InflectionEngine& t, Segment6Group group, const GroupRow& row) {
    SetGroupLists(t.e);
    t.Place(row.key, row.context);
    inflection::Segment6Run run;
    run.SavedKey = t.e.LookupKey;
    return group(t.e, run) == suffix_rules::Flow::Leave;
}

/// Runs every row on a fresh engine and compares the whole outcome, as `ExpectRows` does.
inline void ExpectGroup(Segment6Group group, const std::vector<GroupRow>& rows,
                        const std::vector<FixtureHeadword>& words) {
    for (const GroupRow& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(words);
        const bool completed = RunGroup(t, group, r);
        const WordOutcome got = t.Result();
        EXPECT_EQ(completed, r.completes < 0 ? r.want.found == 1 : r.completes == 1);
        EXPECT_EQ(got.slot, r.want.slot);
        EXPECT_EQ(got.found, r.want.found);
        if (r.want.found) { EXPECT_EQ(got.word_class, r.want.word_class); }
        EXPECT_EQ(got.pending, r.want.pending);
        EXPECT_EQ(got.tense, r.want.tense);
        EXPECT_EQ(got.plural, r.want.plural);
        EXPECT_EQ(got.genitive, r.want.genitive);
        EXPECT_EQ(got.ing, r.want.ing);
        EXPECT_EQ(got.key, r.want.key.empty() ? LCase(r.key) : r.want.key);
        EXPECT_EQ(got.source_step, r.want.source_step);
        if (r.want.target_index > 0) { EXPECT_EQ(got.target_index, r.want.target_index); }
    }
}

} // namespace ombrix::testing
