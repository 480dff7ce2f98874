// The find/replace window and the help window.
#include "ui/form4.h"
#include "ui/windows.h"
#include "ui_fixture.h"

namespace ombrix::testing {
namespace {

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
    std::pair<int, int> selection() const {
        return {ui.Form1.Text1[0].SelStart, ui.Form1.Text1[0].SelLength};
    }
};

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

TEST_F(FindTest, OverlappingOccurrencesAreAllFound) {
    ui.Form1.Text1[0].SetText("aaa");
    find("aa");
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    find("aa");
    EXPECT_EQ(selection(), std::make_pair(1, 2));
}

TEST_F(FindTest, ReplaceTakesTheFirstOccurrenceAndReplaceAllEvery) {
    find("the");
    find("the");
    ui.Form4.Text1[1].Text = "a";
    form4::Command1_Click(e, 1);
    EXPECT_EQ(ui.Form1.Text1[0].Text, "a cat and the dog");
    form4::Command1_Click(e, 2);
    EXPECT_EQ(ui.Form1.Text1[0].Text, "a cat and a dog");
    EXPECT_TRUE(ui.Form4.Visible);
}

TEST_F(FindTest, EmptyFindTextDoesNothing) {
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
    Hide_Form(e, FormId::Form4);
    ui.Form1.Text1[1].SetText("a dog");
    Text1_GotFocus(e, 1);
    Show_Form(e, FormId::Form4);
    EXPECT_EQ(ui.Form4.Top, ui.Form1.Text1[0].Top + 1000);
    EXPECT_EQ(ui.Form4.Left, ui.Form1.Text1[0].Left + 700);
    EXPECT_EQ(ui.Form4.Command1[0].Caption, "M123");
    EXPECT_EQ(ui.Form4.Command1[2].Caption, "M125");
    find("dog");
    EXPECT_EQ(ui.Form1.Text1[1].SelStart, 2);
    EXPECT_TRUE(ui.Form1.Text1[1].HasFocus());
}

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
    e.HelpTextFinnish = "ohje";
    e.HelpTextEnglish = "help";
    Label1_Click(e, 3);
    EXPECT_EQ(ui.Form3.Text1.Text, "help");
}

} // namespace
} // namespace ombrix::testing
