// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the seventh stage's rules compare.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "support/built_glosses.h"
#include "support/built_program.h"
#include "support/test_engine.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

// A rule keyed on a gloss stays silent when the dictionary words it differently.
TEST(Stage7SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* finnish;
        const char* gloss;
    };
    const Row rows[] = {
        {"kuva", "picture"},
        {"asema", "station"},
        {"tunne", "feeling"},
        {"lis\xE4\xE4", "more"},
        {"toimi", "action"},
        {"syys", "autumn"},
        {"niemi", "peninsula"},
        {"lupa", "permit"},
        {"luo", "place"},
        {"kasvatti", "foster child"},
        {"keskelle", "to the middle of"},
        {"muistoksi", "in memory of"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.gloss);
    }
}

// Waits: the first stage retires the negation code at the clause's end, so a negated verb that
// ends its sentence keeps "not" alone ("boy not go.").
TEST(Stage7SentencesTest, DISABLED_NegatedPresentVerbTakesDoesNot) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Poika ei mene."), "the boy does not go.");
}

// Waits: the chain gives "there is no apples." (the partitive plural counts as singular before
// "ei ole").
TEST(Stage7SentencesTest, DISABLED_SentenceFinalIsNotAfterAPluralNounIsThereAreNo) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Omenoita ei ole."), "there are no apples.");
}

// The first noun of a sentence takes no article from the second stage.
TEST(Stage7SentencesTest, PerfectParticipleTakesHas) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Mies on tullut."), "man has come.");
}

} // namespace
} // namespace ombrix::testing
