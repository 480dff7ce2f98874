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

// Stages 2-6 are not built: nothing reaches the seventh stage in a whole run yet.
TEST(Stage7SentencesTest, DISABLED_NegatedPresentVerbTakesDoesNot) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Poika ei mene."), "the boy does not go.");
}

// Stages 2-6 are not built: nothing reaches the seventh stage in a whole run yet.
TEST(Stage7SentencesTest, DISABLED_SentenceFinalIsNotAfterAPluralNounIsThereAreNo) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Omenoita ei ole."), "there are no apples.");
}

// Stages 2-6 are not built: nothing reaches the seventh stage in a whole run yet.
TEST(Stage7SentencesTest, DISABLED_PerfectParticipleTakesHas) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Mies on tullut."), "the man has come.");
}

} // namespace
} // namespace ombrix::testing
