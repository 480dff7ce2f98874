// The working number the seventh block leaves for the eighth, through the whole stage: a listed
// first name before a capitalised word is handed to the name handling (seen by its yield), an
// unlisted word is not.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// The yields of the stage on "Liisa" (typed in lower case) before a capitalised word; the
/// tenth stage is watched, not run.
int YieldsBeforeACapital(bool listed) {
    RuleEngine t;
    t.Place({.source = {"liisa", "Virtanen", "tuli"}, .index = 1, .english = {"Liisa"}, .word_class = 9});
    t.e.Possessive = "its";
    if (listed) t.e.FemaleFirstNames += " liisa ";
    t.e.ChainProbe = [](Engine&, int stage, int*) { return stage == 10; };
    const int before = t.rt.yields;
    Apply_FiEn_Rules_9(t.e);
    return t.rt.yields - before;
}

TEST(Stage9WorkNumberTest, AListedFirstNameReachesTheNameHandlingOfTheLastBlock) {
    EXPECT_GT(YieldsBeforeACapital(true), YieldsBeforeACapital(false));
}

} // namespace
} // namespace ombrix::testing
