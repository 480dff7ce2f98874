// Whole sentences through the main window's translation on the generated data, as the command
// line runs them, and the glosses that the rules of nested block B compare.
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

/// The first gloss the look-up gives a Finnish word on the generated data.
class BuiltGlosses {
  public:
    BuiltGlosses() { Form_Activate(e); }
    std::string Gloss(const std::string& word) {
        e.ModeString = "Ombrix_SE";
        forms.Form1.Text1[0].Text = word;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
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

// The rules compare these glosses; the lexicon gives them first.
TEST(BlockBSentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"alle", "under"},     {"l\xE4pi", "through"},          {"\xE4\xE4ress\xE4", "beside"},
        {"kuluttua", "after"}, {"ulottuvilla", "within reach"}, {"tilalle", "to the place"},
        {"kasvaa", "grow"},    {"m\xE4\xE4r\xE4", "amount"},
    };
    BuiltGlosses p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(p.Gloss(r.word), r.gloss);
    }
}

// "voi" in a question that opens with a question word: "what can he", the "voi" itself emptied.
TEST(BlockBSentencesTest, DISABLED_BuiltDataPutCanAfterTheQuestionWord) {
    // Waits for stages 2 to 7 of the chain: until they land, no word reaches the block.
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("Tied\xE4tk\xF6, mit\xE4 h\xE4n voi tehd\xE4?").find("what can he"),
              std::string::npos);
}

} // namespace
} // namespace ombrix::testing
