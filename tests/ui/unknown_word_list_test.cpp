// The unknown-word list after a translation on the generated data, in both directions, and the
// word-pair editor's candidates taken from it.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/form2.h"
#include "ui/forms.h"
#include "ui/windows.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The main window on the generated data, started up once.
class UnknownWordListTest : public ::testing::Test {
  protected:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;

    void SetUp() override { Form_Activate(e); }
    /// Translates `text` (Windows-1252) in the direction of `mode` with the Translate button; the
    /// translation in lower case.
    std::string Translate(const std::string& mode, const std::string& text) {
        e.ModeString = mode;
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return LCase(forms.Form1.Text1[1].Text);
    }
    std::vector<std::string> Listed() const { return forms.Form1.Combo1.Items.to_vector(); }
};

bool Has(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// The list once held "on ollut", which the translation had made "has been", while words it left in
// Finnish were missing; in English to Finnish it held the rules' state lines and no word at all.
// Now it holds, in lower case and in the order of the source, the words the translation left
// untranslated: as typed, with a Finnish ending added to an English word, or cut short.
TEST_F(UnknownWordListTest, HoldsTheSourceWordsTheTranslationLeftUntranslated) {
    struct Row {
        const char* mode;
        const char* text;
        std::vector<std::string> listed;     // in this order, first selected
        std::vector<std::string> not_listed; // translated words
    };
    const Row rows[] = {
        {"Ombrix_SE", "Enk\xE4 ostanut viisi kiloa omenoita.", {"enk\xE4", "kiloa"}, {"ostanut", "viisi", "omenoita"}},
        {"Ombrix_SE", "H\xE4n on ollut t\xE4\xE4ll\xE4.", {}, {"on ollut", "on", "ollut", "H\xE4n"}},
        {"Ombrix_ES", "The ship is in the harbour.", {"harbour"}, {"The", "ship", "is", "in", "the"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string out = Translate(r.mode, r.text);
        const std::vector<std::string> listed = Listed();
        EXPECT_EQ(listed, r.listed) << out;
        for (const std::string& word : r.not_listed)
            EXPECT_FALSE(Has(listed, word)) << word << " in " << out;
        for (const std::string& word : listed)
            EXPECT_EQ(word.find('/'), std::string::npos) << word;
        EXPECT_EQ(forms.Form1.Combo1.ListIndex, r.listed.empty() ? -1 : 0);
    }
}

// Every word listed stays in the translation as the source has it, or in part: the list names no
// word the translation translated.
TEST_F(UnknownWordListTest, EveryListedWordStaysInTheTranslation) {
    struct Row {
        const char* mode;
        const char* text;
    };
    for (const Row& r : {Row{"Ombrix_SE", "Menemme t\xF6ihin. Laatikko on t\xE4ynn\xE4. Ostin kaksi kiloa."},
                         Row{"Ombrix_ES", "The harbour has many quays and a lighthouse."}}) {
        SCOPED_TRACE(r.text);
        const std::string out = Translate(r.mode, r.text);
        for (const std::string& word : Listed()) {
            const std::string key = LCase(word);
            EXPECT_NE(out.find(key.substr(0, std::min<size_t>(key.size(), 4))), std::string::npos)
                << word << " is not in " << out;
        }
    }
}

// The English words' state lines are kept in the engine, one a word, and the editor never offers
// them; it offers the words the translation left in English.
TEST_F(UnknownWordListTest, TheEditorOffersTheWordsAndNoStateLine) {
    Translate("Ombrix_ES", "The ship is in the harbour.");
    EXPECT_GE(e.WordStateLines.size(), 4u);
    EXPECT_EQ(e.WordStateLines[0].find("laiva/"), 0u) << e.WordStateLines[0];
    Show_Form(e, FormId::Form2);
    EXPECT_EQ(forms.Form2.Combo2.Items.to_vector(), std::vector<std::string>{"harbour"});
    EXPECT_EQ(forms.Form2.Combo2.ListIndex, 0);
    EXPECT_EQ(forms.Form1.Combo1.ListCount(), 0);
    form2::Combo2_Click(e);
    EXPECT_EQ(forms.Form2.Text1[0].Text, "harbour");
    Hide_Form(e, FormId::Form2);

    // Finnish to English: the words left in Finnish, the first of them selected.
    Translate("Ombrix_SE", "Enk\xE4 ostanut viisi kiloa omenoita.");
    Show_Form(e, FormId::Form2);
    EXPECT_EQ(forms.Form2.Combo2.Items.to_vector(), (std::vector<std::string>{"enk\xE4", "kiloa"}));
    EXPECT_EQ(forms.Form2.Combo2.Text, "enk\xE4");
}

} // namespace
} // namespace ombrix::testing
