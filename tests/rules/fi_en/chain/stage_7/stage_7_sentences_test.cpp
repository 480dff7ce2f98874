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

// A negated present verb takes "does not" also where it ends the sentence (the first noun of a
// sentence takes no article).
TEST(Stage7SentencesTest, NegatedPresentVerbTakesDoesNot) {
    struct Row {
        const char* finnish;
        const char* english;
    };
    const Row rows[] = {
        {"Poika ei mene.", "the boy does not go."},
        {"H\xE4n ei tule.", "he does not come."},
        {"Poika ei mene kotiin.", "the boy does not go home."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(p.TranslateFinnish(r.finnish), r.english);
    }
}

// A clause-final "ei ole" after a noun made plural: "there are no".
TEST(Stage7SentencesTest, APluralNounBeforeClauseFinalEiOleTakesThereAreNo) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Omenoita ei ole."), "there are no apples.");
    EXPECT_EQ(p.TranslateFinnish("Rahaa ei ole."), "there is no money.");
}

// The first noun of a sentence takes no article from the second stage.
TEST(Stage7SentencesTest, PerfectParticipleTakesHas) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Mies on tullut."), "the man has come.");
}

} // namespace
} // namespace ombrix::testing
