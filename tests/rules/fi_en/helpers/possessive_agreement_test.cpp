// A third-person possessive inside the current slot follows the current possessor.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Replaces a third-person possessive inside the current slot with the engine's `Possessive`, using
// one slot of text per row. Place loads the text, the possessor is set by hand, and the call edits
// the slot where it stands.
TEST(PossessiveAgreementTest, TheFirstPossessiveFoundFollowsThePossessor) {
    struct Row {
        const char* name;
        const char* word;
        const char* possessive;
        const char* want;
    };
    // Only one pronoun is handled per call, at all its places: "their" changes twice in the second
    // row, but in "his and her" the "her" stays. The search needs a blank before the pronoun and
    // the exact small letters, so "his house" and "in His house" come back unchanged.
    const Row rows[] = {
        {"\"their\" with \"his\"", "in their house", "his", "in his house"},
        {"every occurrence of the pronoun", "in their house and their car", "her",
         "in her house and her car"},
        {"\"their\" with \"their\": only the first pronoun's row is used", "in their his house", "their",
         "in their his house"},
        {"\"his\" and \"her\": only \"his\" is handled", "in his and her house", "its",
         "in its and her house"},
        {"\"her\" with \"their\"", "in her house", "their", "in their house"},
        {"\"its\" with \"their\"", "in its house", "their", "in their house"},
        {"a possessive at the start has no blank before it", "his house", "her", "his house"},
        {"a capitalised possessive is not found", "in His house", "her", "in His house"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"talossaan"}, .english = {r.word}});
        t.e.Possessive = r.possessive;
        Match_Possessive_Pronoun(t.e);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want);
    }
}

} // namespace
} // namespace ombrix::testing
