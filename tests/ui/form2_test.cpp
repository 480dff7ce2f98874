// The user word-pair editor: the bytes it appends, its class digits, refusals and failures.
#include "core/files.h"
#include "core/text.h"
#include "support/file_size_limit.h"
#include "ui/form2.h"
#include "ui/forms.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"
#include "ui_fixture.h"

namespace ombrix::testing {
namespace {

class EditorTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Show_Form(e, FormId::Form2);
    }
    void type(const std::string& source, const std::string& target) {
        ui.Form2.Text1[0].Text = source;
        ui.Form2.Text1[1].Text = target;
    }
    std::string file(const char* name) {
        std::string bytes;
        ReadWholeFile(t.user.path() / name, bytes);
        return bytes;
    }
    bool exists(const char* name) { return std::filesystem::exists(t.user.path() / name); }
};

TEST_F(EditorTest, SavesThePairAndItsReverseIntoNewFiles) {
    type("talo", "house");
    form2::Option1_Click(e, 0);
    form2::Image3_Click(e, 2);
    EXPECT_EQ(file("Finnish.oma"), "\r\ntalo{1}house\r\n");
    EXPECT_EQ(file("English.oma"), "\r\nhouse{1}talo\r\n");
    EXPECT_EQ(e.UserDbFile, "Finnish.oma");
    EXPECT_EQ(ui.Form2.Text1[0].Text, "");
    EXPECT_EQ(ui.Form2.Text1[1].Text, "");
    EXPECT_TRUE(ui.Form2.Text1[0].HasFocus());
    EXPECT_TRUE(rt.shown.empty());
}

TEST_F(EditorTest, ClassDigitComesFromTheOptionOrACapitalOrNonLetterStart) {
    struct Case {
        const char* source;
        int option;
        const char* line;
    } cases[] = {
        {"talo", 0, "talo{1}x"},
        {"juosta", 1, "juosta{3}x"},
        {"iso", 2, "iso{5}x"},
        {"ja", 3, "ja{9}x"},
        {"sana", 4, "sana{4}x"},
        {"pian", 5, "pian{8}x"},
        {"Helsinki", 0, "helsinki{2}x"},
        {" talo", 1, "talo{2}x"},
        {"3d", 0, "3d{2}x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        TestEngine fresh;
        Form_Load(fresh.e);
        Form_Activate(fresh.e);
        Show_Form(fresh.e, FormId::Form2);
        form2::Option1_Click(fresh.e, c.option);
        fresh.forms.Form2.Text1[0].Text = c.source;
        fresh.forms.Form2.Text1[1].Text = "x";
        Save_Word_Pair(fresh.e);
        std::string bytes;
        ReadWholeFile(fresh.user.path() / "Finnish.oma", bytes);
        EXPECT_EQ(bytes, "\r\n" + std::string(c.line) + "\r\n");
    }
}

TEST_F(EditorTest, WordsAreTrimmedAndLowerCasedAndSavesOnlyAppend) {
    type("kissa", "  House ");
    Save_Word_Pair(e);
    type("koira", "dog");
    Save_Word_Pair(e);
    EXPECT_EQ(file("Finnish.oma"), "\r\nkissa{1}house\r\nkoira{1}dog\r\n");
    EXPECT_EQ(file("English.oma"), "\r\nhouse{1}kissa\r\ndog{1}koira\r\n");
}

TEST_F(EditorTest, ExistingUserFileIsKeptAndAppendedTo) {
    t.user.write("Finnish.oma", "\r\nvanha{1}old\r\n");
    type("uusi", "new");
    Save_Word_Pair(e);
    EXPECT_EQ(file("Finnish.oma"), "\r\nvanha{1}old\r\nuusi{1}new\r\n");
}

TEST_F(EditorTest, RefusesWordsTheFileCannotCarryWithAMessage) {
    struct Case {
        const char* source;
        const char* target;
        int unmapped;
        std::string_view message;
    } cases[] = {
        {"", "house", 0, kEmptyWordText.finnish},
        {"   ", "house", 0, kEmptyWordText.finnish},
        {"ta{lo", "house", 0, kBadCharacterText.finnish},
        {"talo", "ho}use", 0, kBadCharacterText.finnish},
        {"talo\r\nkissa", "house", 0, kBadCharacterText.finnish},
        {"talo", "house\n", 0, kBadCharacterText.finnish},
        {"talo", "?", 1, kCodePageText.finnish},
        {"ta\tlo", "house", 0, kCodePageText.finnish},
        {"talo\x81", "house", 0, kCodePageText.finnish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source + std::string("|") + c.target);
        rt.shown.clear();
        type(c.source, c.target);
        ui.Form2.Text1[1].Unmapped = c.unmapped;
        Save_Word_Pair(e);
        ASSERT_EQ(rt.shown.size(), 1u);
        EXPECT_EQ(rt.shown[0].text, c.message);
        EXPECT_FALSE(exists("Finnish.oma"));
        EXPECT_FALSE(exists("English.oma"));
        EXPECT_EQ(ui.Form2.Text1[0].Text, c.source);
    }
}

TEST_F(EditorTest, SaveWhileARunHoldsTheStateSaysSoAndKeepsTheWords) {
    for (RunKind kind : {RunKind::Loading, RunKind::Translation, RunKind::Lookup}) {
        rt.shown.clear();
        type("talo", "house");
        {
            RunScope run(e, kind);
            Save_Word_Pair(e);
        }
        ASSERT_EQ(rt.shown.size(), 1u);
        EXPECT_EQ(rt.shown[0].text, kBusyText.finnish);
        EXPECT_FALSE(exists("Finnish.oma"));
        EXPECT_EQ(ui.Form2.Text1[0].Text, "talo");
    }
    Save_Word_Pair(e);
    EXPECT_EQ(file("Finnish.oma"), "\r\ntalo{1}house\r\n");
}

TEST_F(EditorTest, EmptyTargetWritesNoReversedLine) {
    type("talo", "  ");
    Save_Word_Pair(e);
    EXPECT_EQ(file("Finnish.oma"), "\r\ntalo{1}\r\n");
    EXPECT_EQ(file("English.oma"), "\r\n");
}

TEST_F(EditorTest, UntickedBoxesWriteNoLineButPrepareBothFiles) {
    ui.Form2.Check1[0].Value = 0;
    ui.Form2.Check1[1].Value = 0;
    type("talo", "house");
    Save_Word_Pair(e);
    EXPECT_EQ(file("Finnish.oma"), "\r\n");
    EXPECT_EQ(file("English.oma"), "\r\n");
    EXPECT_EQ(ui.Form2.Text1[0].Text, "");
}

// Saving a word pair never joins it to the file's last line: a file without a final line break
// gets one first, and whatever line ends the file has stay as they are.
TEST_F(EditorTest, SavingAWordPairKeepsTheLinesThatWereThere) {
    const struct {
        const char* name;
        std::string before;
        std::string after;
    } cases[] = {
        {"no final break", "\r\nkoira{1}hound", "\r\nkoira{1}hound\r\nzorblax{1}widget\r\n"},
        {"final CR LF", "\r\nkoira{1}hound\r\n", "\r\nkoira{1}hound\r\nzorblax{1}widget\r\n"},
        {"LF line ends", "\nkoira{1}hound\n", "\nkoira{1}hound\nzorblax{1}widget\r\n"},
        {"CR line ends", "\rkoira{1}hound\r", "\rkoira{1}hound\rzorblax{1}widget\r\n"},
        {"empty", "", "\r\nzorblax{1}widget\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t.user.write("Finnish.oma", c.before);
        t.user.write("English.oma", c.before);
        type("zorblax", "widget");
        form2::Option1_Click(e, 0);
        Save_Word_Pair(e);
        EXPECT_TRUE(rt.shown.empty());
        EXPECT_EQ(file("Finnish.oma"), c.after);
        EXPECT_EQ(file("English.oma"), Replace(c.after, "zorblax{1}widget", "widget{1}zorblax"));
        rt.shown.clear();
    }
    // The file as saved reads back both pairs.
    t.user.write("Finnish.oma", "\r\nkoira{1}hound");
    type("zorblax", "widget");
    Save_Word_Pair(e);
    e.ModeString = "Ombrix_SE";
    const std::string saved = file("Finnish.oma");
    EXPECT_NE(saved.find("\nkoira{1}hound\r"), std::string::npos);
    EXPECT_NE(saved.find("\nzorblax{1}widget\r"), std::string::npos);
}

TEST_F(EditorTest, FailedSaveSaysSoAndKeepsTheWords) {
    // A plain file where the user folder should be: nothing can be created in it.
    const auto blocker = t.data.write("not-a-folder", "x");
    rt.set_user_folder(blocker);
    type("talo", "house");
    Save_Word_Pair(e);
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].text.rfind(std::string(kSaveFailedText.finnish), 0), 0u);
    EXPECT_EQ(ui.Form2.Text1[0].Text, "talo");
    EXPECT_EQ(ui.Form2.Text1[1].Text, "house");
}

// A save that fails at the second file leaves both files as they were: saving again once the
// disk has room writes the pair once, never twice.
TEST_F(EditorTest, SaveFailingAtTheSecondFileLeavesBothFilesAsBefore) {
    const std::string finnish_before = "\r\nkoira{1}dog\r\n";
    // The second file already reaches past the size limit: a write to it fails at once.
    const std::string english_before = "\r\n" + std::string(5000, 'x') + "{1}y\r\n";
    t.user.write("Finnish.oma", finnish_before);
    t.user.write("English.oma", english_before);
    type("talo", "house");
    form2::Option1_Click(e, 0);
    {
        const FileSizeLimit limit(4096);
        Save_Word_Pair(e);
    }
    EXPECT_EQ(file("Finnish.oma"), finnish_before);
    EXPECT_EQ(file("English.oma"), english_before);
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].text.rfind(std::string(kSaveFailedText.finnish), 0), 0u);
    EXPECT_NE(rt.shown[0].text.find("English.oma"), std::string::npos) << rt.shown[0].text;
    EXPECT_EQ(ui.Form2.Text1[0].Text, "talo");
    rt.shown.clear();
    Save_Word_Pair(e);
    EXPECT_TRUE(rt.shown.empty());
    EXPECT_EQ(file("Finnish.oma"), finnish_before + "talo{1}house\r\n");
    EXPECT_EQ(file("English.oma"), english_before + "house{1}talo\r\n");
}

TEST_F(EditorTest, ActivationTakesOverTheUnknownWordList) {
    Hide_Form(e, FormId::Form2);
    for (const char* w : {"kolmas", "toinen", "eka"})
        ui.Form1.Combo1.AddItem(w);
    ui.Form2.Text1[0].Text = "left over";
    Show_Form(e, FormId::Form2);
    const auto& list = ui.Form2.Combo2;
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.Items[0], "kolmas");
    EXPECT_EQ(list.ListIndex, 0);
    EXPECT_EQ(ui.Form2.Text1[0].Text, "");
    EXPECT_EQ(ui.Form2.Text1[1].Text, "");
    EXPECT_EQ(ui.Form1.Combo1.ListCount(), 0);
    EXPECT_EQ(ui.Form2.Option1[0].Caption, "M77");
    form2::Combo2_Click(e);
    EXPECT_EQ(ui.Form2.Text1[0].Text, "kolmas");
    EXPECT_EQ(ui.Form2.Text1[1].Text, "kolmas");
    Hide_Form(e, FormId::Form2);
    Show_Form(e, FormId::Form2);
    EXPECT_EQ(ui.Form2.Combo2.ListCount(), 0);
}

TEST_F(EditorTest, OnlyTheChosenClassIsBold) {
    form2::Option1_Click(e, 5);
    form2::Option1_Click(e, 0);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(ui.Form2.Option1[k].font.Bold, k == 0) << k;
        EXPECT_EQ(ui.Form2.Option1[k].Value, k == 0) << k;
    }
}

TEST_F(EditorTest, EscHidesAndReturnsToTheLastMainBox) {
    Text1_GotFocus(e, 1);
    form2::Text1_KeyUp(e, 0, kKeyEscape, 0);
    EXPECT_FALSE(ui.Form2.Visible);
    EXPECT_TRUE(ui.Form1.Text1[1].HasFocus());
}

// Enter in either word box saves, as a dialog's default button does; the status line confirms
// what was saved and the focus goes back to the source box for the next word. A save that is
// refused confirms nothing.
TEST_F(EditorTest, EnterSavesConfirmsAndReturnsToTheSourceBox) {
    struct Case {
        const char *source, *target;
        int box;
        const char *status, *file;
    } cases[] = {
        {"talo", "house", 1, "Tallennettu: talo \x96 house", "\r\ntalo{1}house\r\n"},
        {"kissa", "Cat ", 0, "Tallennettu: kissa \x96 cat", "\r\ntalo{1}house\r\nkissa{1}cat\r\n"},
        {" ", "dog", 1, "", "\r\ntalo{1}house\r\nkissa{1}cat\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        rt.shown.clear();
        type(c.source, c.target);
        ui.Form2.Text1[c.box].SetFocus();
        form2::Text1_KeyUp(e, c.box, kKeyEnter, 0);
        EXPECT_EQ(ui.Form2.Label1.Caption, c.status);
        EXPECT_EQ(file("Finnish.oma"), c.file);
        if (*c.status) {
            EXPECT_TRUE(ui.Form2.Text1[0].HasFocus());
            EXPECT_EQ(ui.Form2.Text1[0].Text, "");
            EXPECT_TRUE(rt.shown.empty());
        } else {
            EXPECT_EQ(rt.shown.size(), 1u);
        }
    }
    // The save button says what it does; the next opening starts without the old confirmation.
    EXPECT_EQ(ui.Form2.Image3[2].ToolTipText, "Tallenna sanapari");
    Hide_Form(e, FormId::Form2);
    type("talo", "house");
    Save_Word_Pair(e);
    Show_Form(e, FormId::Form2);
    EXPECT_EQ(ui.Form2.Label1.Caption, "");
}

} // namespace
} // namespace ombrix::testing
