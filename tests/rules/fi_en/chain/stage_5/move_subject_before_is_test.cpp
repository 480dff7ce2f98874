// The subject moved before "is"/"are": the verb agrees, the word joins the verb's slot, and the
// fired flag is only ever set.
#include "rules/fi_en/chain/stage_5/stage_5.h"
#include "rules/fi_en/helpers/fien_rules_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// One move: the verb's slot and the word after it on entry, and the joined slot and flag expected
// afterwards.
struct MoveRow {
    const char* name;
    const char* verb_slot; // the previous slot
    const char* word;      // the current slot
    // 1 for a plural noun; it decides both the noun's form and the verb's, as in "cars are"
    // against "car is".
    int plural;
    // The flag's value before the call, since the function receives it by reference and may only
    // set it.
    int fired_in;
    const char* want; // the joined slot; empty: nothing moves
    int fired_out;
};

// Checks both outcomes: a row with an empty `want` must leave the engine as placed, the others
// must show the join.
void ExpectMoves(const std::vector<MoveRow>& rows) {
    for (const MoveRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        // Three words fill slots 1, 3 and 5, with "8803" as the codes of the first two. The tag
        // "pp" is there so that its clearing can be seen.
        t.Place({.source = {"a", "on", "auto"},
                 .english = {"x", r.verb_slot, r.word},
                 .codes = "8803",
                 .tags = {{2, "pp"}},
                 .plural = r.plural});
        int fired = r.fired_in;
        Move_Subject_Before_Is(t.e, fired);
        EXPECT_EQ(fired, r.fired_out);
        if (*r.want == '\0') {
            EXPECT_EQ(t.e.TargetIndex, 5);
            EXPECT_EQ(t.W(2), r.verb_slot);
            EXPECT_EQ(t.e.ClassCodes, "8803");
            // The blank between verb and word must survive when nothing moves.
            EXPECT_EQ(t.e.TargetWords.get(4), " ");
            continue;
        }
        EXPECT_EQ(t.e.TargetIndex, 3);
        EXPECT_EQ(t.W(2), r.want);
        // The verb slot's own code, "03", becomes "88"; the pair before it stays.
        EXPECT_EQ(t.e.ClassCodes, "8888");
        EXPECT_EQ(t.Tag(2), "  ");
        // `W` and `Tag` count words, `TargetWords` counts slots: this is the separator before the
        // verb's slot, now a comma.
        EXPECT_EQ(t.e.TargetWords.get(2), ", ");
    }
}

TEST(Stage5MoveSubjectBeforeIsTest, TheSubjectMovesAndTheVerbAgrees) {
    // The match is case-sensitive, so "Is" moves nothing.
    ExpectMoves({
        {"\"is\", a plural noun: \"are\"", "is ready", "car", 1, 0, "cars are ready", 1},
        {"\"are\", a singular noun: \"is\"", "are ready", "car", 0, 0, "car is ready", 1},
        {"\"is\", a singular noun: the verb stays", "is ready", "car", 0, 0, "car is ready", 1},
        {"every whole \"is \" agrees", "is ready and is here", "car", 1, 0, "cars are ready and are here", 1},
        {"a flag that enters set stays set", "is ready", "car", 0, 1, "car is ready", 1},
        {"\"Is\" with a capital: nothing", "Is ready", "car", 0, 0, "", 0},
        {"\"was\": nothing", "was ready", "car", 0, 0, "", 0},
        {"nothing, and the flag is not cleared", "was ready", "car", 0, 1, "", 1},
    });
}

// The verb agrees as a whole word: "this" keeps its "is" ("thare" was the old fault).
TEST(Stage5MoveSubjectBeforeIsTest, AgreementKeepsThisWhole) {
    ExpectMoves({
        {"\"is this ready\" with a plural noun", "is this ready", "car", 1, 0, "cars are this ready", 1},
        {"\"are these and this\" with a singular noun", "are those and this", "car", 0, 0,
         "car is those and this", 1},
    });
}

// With `TargetIndex` at 1, the verb's slot would be at -1, so nothing may be read or moved.
TEST(Stage5MoveSubjectBeforeIsTest, TheFirstWordHasNoVerbSlotBeforeIt) {
    RuleEngine t;
    t.Place({.source = {"auto"}, .english = {"car"}});
    int fired = 0;
    Move_Subject_Before_Is(t.e, fired);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.W(1), "car");
}

} // namespace
} // namespace ombrix::testing
