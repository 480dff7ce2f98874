// The direction switch (one owner: the mode string) and the interface-language switch.
#include "core/files.h"
#include "ui/form13.h"
#include "ui/form2.h"
#include "ui/forms.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"
#include "ui_fixture.h"

namespace ombrix::testing {
namespace {

using DirectionTest = UiTest;

// Checks that a direction switch reaches everything that shows the direction: the mode string, the
// flags and names, the menu ticks, the dictionary window and the word-pair editor. The mode string
// holds the direction in its last two letters, and the tests compare the windows against it after
// each handler call. They also cover where a saved pair goes, how a switch is refused while a
// translation runs, and the separate switch of the interface language.
void ExpectEnglishToFinnish(const Engine& e) {
    const auto& f = e.ui.Form1;
    EXPECT_EQ(e.ModeString.substr(7), "ES");
    EXPECT_EQ(f.Image1.get(0).Left, 360);
    EXPECT_EQ(f.Image1.get(0).Top, 400);
    EXPECT_EQ(f.Image1.get(1).Left, 480);
    EXPECT_EQ(f.Image1.get(1).Top, 720);
    EXPECT_TRUE(f.Menu_6.get(1).Checked);
    EXPECT_FALSE(f.Menu_6.get(2).Checked);
    // The name indexes run opposite to the flag indexes: name 1 belongs to flag 0. Each name
    // stands 400 to the right of its flag, so 360 gives 760 and 480 gives 880.
    EXPECT_EQ(f.Label3.get(1).Left, 760);
    EXPECT_EQ(f.Label3.get(1).Top, 400);
    EXPECT_EQ(f.Label3.get(0).Left, 880);
    EXPECT_EQ(f.Label3.get(0).Top, 720);
}

// The triggers toggle and do not select: either flag, either name and even the menu item already
// ticked must all lead from SE to ES.
TEST_F(DirectionTest, EveryTriggerSwitchesTheDirection) {
    struct Case {
        const char* name;
        void (*act)(Engine&);
    } cases[] = {
        {"British flag", [](Engine& x) { Image1_Click(x, 0); }},
        {"Finnish flag", [](Engine& x) { Image1_Click(x, 1); }},
        {"Finnish name", [](Engine& x) { Label3_Click(x, 0); }},
        {"English name", [](Engine& x) { Label3_Click(x, 1); }},
        {"menu item English-Finnish", [](Engine& x) { Menu_6_Click(x, 1); }},
        {"checked menu item", [](Engine& x) { Menu_6_Click(x, 2); }},
        {"Ctrl+K", [](Engine& x) { Text1_KeyUp(x, 0, 'K', kShiftCtrl); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts each case back to SE, so that a trigger that does nothing fails instead of passing
        // on the previous case's result.
        e.ModeString = "Ombrix_SE";
        Set_Direction(e, "SE");
        c.act(e);
        ExpectEnglishToFinnish(e);
        EXPECT_EQ(e.ModeString, "Ombrix_ES");
    }
}

// Clicking the same flag twice must come back to SE, with the Finnish flag in the upper place
// (360, 400) and the British one in the lower (480, 720).
TEST_F(DirectionTest, TwoSwitchesRestoreTheDirectionAtTheSwitchPositions) {
    Image1_Click(e, 0);
    Image1_Click(e, 0);
    const auto& f = ui.Form1;
    EXPECT_EQ(e.ModeString, "Ombrix_SE");
    EXPECT_EQ(f.Image1[1].Left, 360);
    EXPECT_EQ(f.Image1[1].Top, 400);
    EXPECT_EQ(f.Image1[0].Left, 480);
    EXPECT_EQ(f.Image1[0].Top, 720);
    EXPECT_TRUE(f.Menu_6[2].Checked);
    EXPECT_FALSE(f.Menu_6[1].Checked);
}

TEST_F(DirectionTest, DictionaryFlagsSetTheDirectionForEveryWindow) {
    struct Case {
        bool left_flag;
        int index;
        const char* letters;
    } cases[] = {
        {true, 1, "ES"},
        {true, 0, "SE"},
        {false, 0, "ES"},
        {false, 1, "SE"},
    };
    // The editor is opened before the clicks, so the checks show that an open window follows the
    // change.
    Show_Form(e, FormId::Form2);
    // The order makes each click change the direction: starting from SE, the cases give ES, SE,
    // ES, SE. A click that was ignored would therefore be noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left_flag ? "left " : "right ") + std::to_string(c.index));
        if (c.left_flag)
            form13::Image1_Click(e, c.index);
        else
            form13::Image8_Click(e, c.index);
        const bool english_source = std::string(c.letters) == "ES";
        EXPECT_EQ(e.ModeString, std::string("Ombrix_") + c.letters);
        // The main window shows the same direction ...
        EXPECT_EQ(ui.Form1.Menu_6[1].Checked, english_source);
        // The flag of the source language is the upper one, so a smaller Top for flag 0 means
        // English is the source.
        EXPECT_EQ(ui.Form1.Image1[0].Top < ui.Form1.Image1[1].Top, english_source);
        // ... and so do the dictionary window's own flags and the editor.
        EXPECT_EQ(ui.Form13.Image1[0].Visible, english_source);
        EXPECT_EQ(ui.Form13.Image8[1].Visible, english_source);
        EXPECT_EQ(ui.Form2.Image1[0].Visible, english_source);
        EXPECT_EQ(ui.Form2.Check1[0].Caption, ui.Form1.Menu_6[english_source ? 1 : 2].Caption);
    }
}

TEST_F(DirectionTest, PairSavedAfterADictionaryFlagClickGoesIntoTheShownDirectionsFile) {
    Show_Form(e, FormId::Form2);
    form13::Image1_Click(e, 1); // English to Finnish
    ui.Form2.Text1[0].Text = "house";
    ui.Form2.Text1[1].Text = "talo";
    ui.Form2.Check1[1].Value = 0;
    Save_Word_Pair(e);
    // Both files are read, because the pair must be in the English one and also absent from the
    // Finnish one, which holds just a line break.
    std::string english, finnish;
    ReadWholeFile(t.user.path() / "English.oma", english);
    ReadWholeFile(t.user.path() / "Finnish.oma", finnish);
    EXPECT_EQ(english, "\r\nhouse{1}talo\r\n");
    EXPECT_EQ(finnish, "\r\n");
    EXPECT_TRUE(ui.Form2.Image1[0].Visible); // British flag beside the source box
}

// Every way to switch the direction waits while a translation runs (it reads the direction at
// every word) and says why, rather than dropping the click without a word.
TEST_F(DirectionTest, SwitchDuringATranslationSaysWhyItWaits) {
    struct Case {
        const char* name;
        void (*act)(Engine&);
    } cases[] = {
        {"British flag", [](Engine& x) { Image1_Click(x, 0); }},
        {"Finnish flag", [](Engine& x) { Image1_Click(x, 1); }},
        {"language name", [](Engine& x) { Label3_Click(x, 0); }},
        {"Source menu", [](Engine& x) { Menu_6_Click(x, 1); }},
        {"Ctrl+K", [](Engine& x) { Text1_KeyUp(x, 0, 'K', kShiftCtrl); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.Form1.Text1[0].SetText("Talo on iso.");
        ui.Form1.Text1[1].SetText("");
        rt.shown.clear();
        bool acted = false;
        // The hook runs whenever the engine yields, so it waits for a running translation and acts
        // once. The flag is set before the call, so a yield inside the action cannot start it
        // again.
        rt.on_yield = [&] {
            if (acted || WindowState(e).ActiveRun != RunKind::Translation) return;
            acted = true;
            c.act(e);
        };
        Label1_Click(e, 4);
        // The hook refers to a variable of this loop pass, so it is removed before that variable
        // goes away and before the action is repeated below.
        rt.on_yield = nullptr;
        // Without this, a translation that never yielded would leave the mode string unchanged and
        // seem to prove the refusal.
        ASSERT_TRUE(acted);
        EXPECT_EQ(e.ModeString, "Ombrix_SE");
        ASSERT_EQ(shown_texts().size(), 1u);
        EXPECT_EQ(shown_texts()[0], std::string(kBusyText.finnish));
        // After the run the same request switches.
        c.act(e);
        EXPECT_EQ(e.ModeString, "Ombrix_ES");
        // Switches back to SE, which the next case expects at its start.
        Image1_Click(e, 0);
    }
}

using InterfaceLanguageTest = UiTest;

// Clicking the visible flag or label hides it and shows the one with the other index, so the
// clicks go 0, 1, 0 and end on index 1. The box text stays Finnish even then.
TEST_F(InterfaceLanguageTest, LabelsAndFlagsToggleTheLanguage) {
    const auto& f = ui.Form1;
    Label8_Click(e, 0);
    EXPECT_TRUE(f.Image4[1].Visible);
    EXPECT_TRUE(f.Label8[1].Visible);
    EXPECT_FALSE(f.Image4[0].Visible);
    EXPECT_FALSE(f.Label8[0].Visible);
    Image4_Click(e, 1);
    EXPECT_TRUE(f.Image4[0].Visible);
    EXPECT_TRUE(f.Label8[0].Visible);
    EXPECT_FALSE(f.Image4[1].Visible);
    Image4_Click(e, 0);
    EXPECT_TRUE(f.Image4[1].Visible);
    // The placeholder is not rewritten by the switch.
    EXPECT_EQ(f.Text1[0].Text, "Liit\xE4 tai kirjoita tekstinne t\xE4h\xE4n");
}

} // namespace
} // namespace ombrix::testing
