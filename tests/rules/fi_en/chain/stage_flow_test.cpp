// The joins every stage of the Finnish-to-English chain shares: what goes between the two words,
// and that the marks of the source stay when the separator slot is given up (or, over a comma,
// that no words are joined).
#include "rules/fi_en/chain/stage_flow.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

TEST(StageFlowTest, JoinIntoPreviousKeepsTheMarksOfTheSeparator) {
    struct Row {
        const char* name;
        const char* separator;
        const char* joint;
        const char* joined; // slot 1 after the join; nullptr: nothing is joined
    };
    const Row rows[] = {
        {"a blank between: the joint", " ", " ", "big cat"},
        {"a closing bracket and a comma stay", "), ", " ", "big), cat"},
        {"a comma stays", ", ", " ", "big, cat"},
        {"an opening quote stays", " \"", " ", "big \"cat"},
        {"a dash goes: the dash joins join across it", " -", " ", "big cat"},
        {"an empty separator: the joint", "", " ", "big cat"},
        {"a joint of words over a blank", " ", "'s ", "big's cat"},
        {"a joint of words keeps an opening bracket after it", " (", "'s ", "big's (cat"},
        {"a joint of words keeps a closing bracket before it", ") ", "'s ", "big)'s cat"},
        {"a joint of words keeps an opening quote after it", " \"", " of ", "big of \"cat"},
        {"a joint that holds the separator's mark", " (", " (", "big (cat"},
        {"a joint of words over a dash", " -", " of ", "big of cat"},
        {"no joint of words over a comma", ", ", "'s ", nullptr},
        {"no joint of words over a bracket and a comma", "), ", " of ", nullptr},
        {"no joint of words over a colon", ": ", " of ", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"iso", "kissa"}, .english = {"big", "cat"}});
        t.e.TargetWords[2] = r.separator;
        stage_flow::JoinIntoPrevious(t.e, r.joint);
        EXPECT_EQ(t.e.TargetIndex, r.joined ? 1 : 3);
        EXPECT_EQ(t.e.TargetWords.get(1), r.joined ? r.joined : "big");
        if (!r.joined) EXPECT_EQ(t.e.TargetWords.get(3), "cat");
    }
}

TEST(StageFlowTest, TheFirstWordJoinsNothing) {
    RuleEngine t;
    t.Place({.source = {"kissa"}, .english = {"cat"}});
    stage_flow::JoinIntoPrevious(t.e, " ");
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "cat");
}

} // namespace
} // namespace ombrix::testing
