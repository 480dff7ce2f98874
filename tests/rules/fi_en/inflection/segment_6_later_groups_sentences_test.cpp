// Whole sentences through the main window's translation on the built data, as the command line
// runs them: words that the later groups of the sixth inflection segment translate.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

/// The program on the built data: started up once, then one translation per call.
class BuiltProgram {
  public:
    BuiltProgram() { Form_Activate(e); }
    std::string TranslateFinnish(const std::string& text) {
        e.ModeString = "Ombrix_SE";
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return LCase(forms.Form1.Text1[1].Text);
    }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

TEST(InflectionSegment6LaterGroupsSentencesTest, BuiltDataTranslateTheLaterGroupsEndings) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Ensi vuonna talo on valmis.", "next year house"},
        {"Se oli painavahko laukku.", "heavish bag"},
        {"H\xE4n tuli maanantaihin asti.", "monday until"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

} // namespace
} // namespace ombrix::testing
