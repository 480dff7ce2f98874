// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the seventh stage's rules compare.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "support/built_program.h"
#include "support/test_engine.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

/// The first gloss the built dictionary gives a Finnish word.
class BuiltGlosses {
  public:
    BuiltGlosses() {
        Form_Activate(e);
        e.ModeString = "Ombrix_SE";
        forms.Form1.Text1[0].Text = "talo";
        Label1_Click(e, 4);
    }
    std::string Gloss(const std::string& word) {
        e.LookupKey = word;
        e.TargetIndex = 0;
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        return e.WordFound > 0 ? e.TargetWords.get(e.TargetIndex) : "";
    }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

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
