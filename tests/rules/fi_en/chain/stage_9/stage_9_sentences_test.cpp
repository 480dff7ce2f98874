// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the ninth stage's rules compare.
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
TEST(Stage9SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* finnish;
        const char* gloss;
    };
    const Row rows[] = {
        {"lasta", "child"},
        {"kesken", "between"},
        {"m\xE4\xE4r\xE4", "amount"},
        {"syyllinen", "guilty"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.gloss);
    }
}

// "kesken" read as "between" first: the adverb of "Työ jäi kesken." loses ("unfinished"), the
// postposition of "lähti kesken" wins, which the stage makes "in the middle of" when the word
// reaches it.
TEST(Stage9SentencesTest, WholeRuns) {
    struct Row {
        const char* finnish;
        const char* contains;
    };
    const Row rows[] = {
        {"Minulla on kaksi lasta.", "child"},
        {"Ty\xF6 j\xE4i kesken.", "between"},
        {"H\xE4n l\xE4hti kesken.", "between"},
        {"H\xE4n on syyllinen.", "guilty"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        const std::string english = p.TranslateFinnish(r.finnish);
        EXPECT_NE(english.find(r.contains), std::string::npos) << english;
    }
}

} // namespace
} // namespace ombrix::testing
