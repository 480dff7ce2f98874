// The joins every stage of the Finnish-to-English chain shares: what goes between the two words,
// and that the marks of the source stay when the separator slot is given up.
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
        const char* joined;
    };
    const Row rows[] = {
        {"a blank between: the joint", " ", " ", "big cat"},
        {"a closing bracket and a comma stay", "), ", " ", "big), cat"},
        {"a comma stays", ", ", " ", "big, cat"},
        {"an opening quote stays", " \"", " ", "big \"cat"},
        {"a dash goes: the dash joins join across it", " -", " ", "big cat"},
        {"an empty separator: the joint", "", " ", "big cat"},
        {"a joint of words is kept, whatever the separator", "), ", " and ", "big and cat"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"iso", "kissa"}, .english = {"big", "cat"}});
        t.e.TargetWords[2] = r.separator;
        stage_flow::JoinIntoPrevious(t.e, r.joint);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.joined);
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
