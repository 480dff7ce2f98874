// The find/replace window and the help window.
#include "ui/form4.h"
#include "ui/forms.h"
#include "ui/state.h"
#include "ui/windows.h"
#include "ui_fixture.h"

namespace ombrix::testing {
namespace {

// Drives the find/replace window against the main window's text boxes by calling the event
// handlers directly, then checks the resulting text, selection, focus and undo count. The set-up
// order matters: the fixture starts the main window, the source box is filled, its focus handler
// runs so that the window has a box to search, and then the window is opened. A search carries
// state from one press to the next, so the steps within a test build on each other. The last test
// covers the help window and needs none of this set-up.
class FindTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        ui.Form1.Text1[0].SetText("the cat and the dog");
        Text1_GotFocus(e, 0);
        Show_Form(e, FormId::Form4);
    }
    void find(const char* text) {
        ui.Form4.Text1[0].Text = text;
        form4::Command1_Click(e, 0);
    }
    // Reads main box 0 only, so a test that searches box 1 has to look at that box itself.
    std::pair<int, int> selection() const {
        return {ui.Form1.Text1[0].SelStart, ui.Form1.Text1[0].SelLength};
    }
};

// The third "the" stays at 12 because nothing follows it and the search does not go back to 0.
// After "dog" at 16, "the" is found at 0 again, since a changed find text starts from the
// beginning. "The" leaves the selection as it was.
TEST_F(FindTest, FindNextStepsThroughOccurrencesWithoutWrapping) {
    struct Step {
        const char* find;
        std::pair<int, int> selected;
    } steps[] = {
        {"the", {0, 3}},  {"the", {12, 3}}, {"the", {12, 3}},
        {"The", {12, 3}}, {"dog", {16, 3}}, {"the", {0, 3}},
    };
    for (const auto& s : steps) {
        find(s.find);
        EXPECT_EQ(selection(), s.selected) << s.find;
    }
    EXPECT_TRUE(ui.Form1.Text1[0].HasFocus());
}

// The second press must look from one character after the last start, not after the last end: in
// "aaa" the match at 0 ends at 2, and continuing there would miss the one at 1.
TEST_F(FindTest, OverlappingOccurrencesAreAllFound) {
    ui.Form1.Text1[0].SetText("aaa");
    find("aa");
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    find("aa");
    EXPECT_EQ(selection(), std::make_pair(1, 2));
}

// Replace acts on the occurrence the user sees selected and then selects the next one, so the
// highlight always stands on the text that the next press replaces; with none selected it first
// finds one. Each replacement is one step of the box's undo, Replace all too.
TEST_F(FindTest, ReplaceActsOnTheSelectedOccurrenceAndSelectsTheNext) {
    struct Step {
        const char* press; // "find" or "replace"
        const char* text;  // the box afterwards
        std::pair<int, int> selected;
    };
    struct Case {
        const char* name;
        const char *box, *find, *replacement;
        std::vector<Step> steps;
    } cases[] = {
        {"replace from the start",
         "the cat and the dog",
         "the",
         "a",
         {{"replace", "the cat and the dog", {0, 3}},
          {"replace", "a cat and the dog", {10, 3}},
          // The last one: the replacement stays selected.
          {"replace", "a cat and a dog", {10, 1}},
          {"replace", "a cat and a dog", {10, 1}}}},
        {"the second one selected by Find next",
         "the cat and the dog",
         "the",
         "a",
         {{"find", "the cat and the dog", {0, 3}},
          {"find", "the cat and the dog", {12, 3}},
          {"replace", "the cat and a dog", {12, 1}}}},
        {"a replacement that holds the find text is not searched again",
         "a b a",
         "a",
         "aa",
         {{"replace", "a b a", {0, 1}}, {"replace", "aa b a", {5, 1}}, {"replace", "aa b aa", {5, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window and two of them look for the same text, so the search
        // position and the last found text are cleared; otherwise a case would continue where the
        // previous one stopped.
        WindowState(e).SearchStart = 0;
        WindowState(e).LastFoundText.clear();
        ui.Form1.Text1[0].SetText(c.box);
        ui.Form4.Text1[1].Text = c.replacement;
        // Taken after the box is filled, so that only the steps added by the presses count.
        const int steps_before = ui.Form1.Text1[0].UndoSteps;
        int replaced = 0;
        for (const auto& step : c.steps) {
            SCOPED_TRACE(std::string(step.press) + " to " + step.text);
            const std::string before = ui.Form1.Text1[0].Text;
            ui.Form4.Text1[0].Text = c.find;
            form4::Command1_Click(e, std::string(step.press) == "find" ? 0 : 1);
            // A press that only selects leaves the text unchanged and must add no undo step. In
            // the first case four presses make two replacements, so two steps are expected.
            if (ui.Form1.Text1[0].Text != before) ++replaced;
            EXPECT_EQ(ui.Form1.Text1[0].Text, step.text);
            EXPECT_EQ(selection(), step.selected);
        }
        EXPECT_EQ(ui.Form1.Text1[0].UndoSteps - steps_before, replaced);
    }
    // Replace all: every occurrence, in one step.
    ui.Form1.Text1[0].SetText("the cat and the dog");
    ui.Form4.Text1[0].Text = "the";
    ui.Form4.Text1[1].Text = "a";
    // Two occurrences are replaced below, yet the difference must be 1, so that a single undo
    // takes back the whole operation.
    const int steps_before = ui.Form1.Text1[0].UndoSteps;
    form4::Command1_Click(e, 2);
    EXPECT_EQ(ui.Form1.Text1[0].Text, "a cat and a dog");
    EXPECT_EQ(ui.Form1.Text1[0].UndoSteps - steps_before, 1);
    EXPECT_TRUE(ui.Form4.Visible);
}

// Every opening puts the focus into the find field with its text selected, so what the user
// types replaces it, wherever the focus was when the window was left; the fields are named.
TEST_F(FindTest, EveryOpeningFocusesTheFindTextSelected) {
    ui.Form4.Text1[0].SetText("cat");
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        // Moves the focus to the other field and collapses the selection, so that the checks below
        // cannot pass on state left from the previous opening.
        ui.Form4.Text1[1].SetFocus();
        ui.Form4.Text1[0].Select(1, 0);
        form4::Text1_KeyUp(e, 1, kKeyEscape, 0);
        ASSERT_FALSE(ui.Form4.Visible);
        // The second opening goes through Ctrl+F and the other two through the label, so both ways
        // in are held to the same result.
        if (opening == 1)
            Text1_KeyUp(e, 0, 'F', kShiftCtrl);
        else
            Label1_Click(e, 2);
        EXPECT_TRUE(ui.Form4.Text1[0].HasFocus());
        EXPECT_EQ(ui.Form4.Text1[0].SelStart, 0);
        EXPECT_EQ(ui.Form4.Text1[0].SelLength, 3);
    }
    EXPECT_EQ(ui.Form4.Label1[0].Caption, "Etsi:");
    EXPECT_EQ(ui.Form4.Label1[1].Caption, "Korvaa t\xE4ll\xE4:");
}

TEST_F(FindTest, EmptyFindTextDoesNothing) {
    // Selects "cat" beforehand, so that a moved or collapsed selection, or a replacement by "x",
    // would show up for any of the three buttons.
    ui.Form1.Text1[0].Select(4, 3);
    ui.Form4.Text1[1].Text = "x";
    for (int button : {0, 1, 2}) {
        ui.Form4.Text1[0].Text = "";
        form4::Command1_Click(e, button);
        EXPECT_EQ(ui.Form1.Text1[0].Text, "the cat and the dog") << button;
        EXPECT_EQ(selection(), std::make_pair(4, 3)) << button;
    }
}

TEST_F(FindTest, SearchesTheBoxThatLastHadTheFocusAndOpensOverTheOther) {
    // The set-up opened the window for box 0, so it is closed and reopened after box 1 has
    // received the focus.
    Hide_Form(e, FormId::Form4);
    ui.Form1.Text1[1].SetText("a dog");
    Text1_GotFocus(e, 1);
    Show_Form(e, FormId::Form4);
    // The position is measured from box 0 although box 1 is searched, which keeps the window off
    // the text being searched.
    EXPECT_EQ(ui.Form4.Top, ui.Form1.Text1[0].Top + 1000);
    EXPECT_EQ(ui.Form4.Left, ui.Form1.Text1[0].Left + 700);
    EXPECT_EQ(ui.Form4.Command1[0].Caption, "M123");
    EXPECT_EQ(ui.Form4.Command1[2].Caption, "M125");
    find("dog");
    EXPECT_EQ(ui.Form1.Text1[1].SelStart, 2);
    EXPECT_TRUE(ui.Form1.Text1[1].HasFocus());
}

// Both keys are sent from controls other than the find field: Enter from the replacement field
// still searches for "cat" at 4, and Esc works from a button.
TEST_F(FindTest, EnterFindsAndEscHides) {
    ui.Form4.Text1[0].Text = "cat";
    form4::Text1_KeyUp(e, 1, kKeyEnter, 0);
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    form4::Command1_KeyUp(e, 0, kKeyEscape, 0);
    EXPECT_FALSE(ui.Form4.Visible);
}

using HelpTest = UiTest;

TEST_F(HelpTest, ShowsTheHelpTextOfTheInterfaceLanguage) {
    e.HelpTextFinnish = "ohje";
    e.HelpTextEnglish = "help";
    Label1_Click(e, 3);
    EXPECT_EQ(ui.Form3.Text1.Text, "ohje");
    Hide_Form(e, FormId::Form3);
    Label8_Click(e, 0);
    // Both texts are set again after the language switch, so the check depends on which one is
    // chosen and not on what the switch does to them.
    e.HelpTextFinnish = "ohje";
    e.HelpTextEnglish = "help";
    Label1_Click(e, 3);
    EXPECT_EQ(ui.Form3.Text1.Text, "help");
}

} // namespace
} // namespace ombrix::testing
