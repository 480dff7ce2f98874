// The main window: start-up, layout, the translate trigger, the keys, the editing commands, exit.
#include "core/text.h"
#include "support/dictionary_fixture.h"
#include "ui/form1.h"
#include "ui/form13.h"
#include "ui/form2.h"
#include "ui/form4.h"
#include "ui/forms.h"
#include "ui/run_guard.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"
#include "ui_fixture.h"

#include <algorithm>
#include <filesystem>

namespace ombrix::testing {
namespace {

using StartUpTest = UiTest;

// The fixture has loaded and activated the window before the body runs, so this test only reads
// the state that the first activation left.
TEST_F(StartUpTest, FirstActivationLeavesFinnishToEnglishWithThePlaceholder) {
    const auto& f = ui.Form1;
    EXPECT_EQ(e.ModeString, "Ombrix_SE");
    EXPECT_TRUE(f.Menu_6[2].Checked);
    EXPECT_FALSE(f.Menu_6[1].Checked);
    EXPECT_TRUE(f.Image4[0].Visible);
    EXPECT_FALSE(f.Image4[1].Visible);
    EXPECT_EQ(f.Text1[0].Text, kPlaceholderFinnish);
    EXPECT_TRUE(f.Text1[0].font.Italic);
    EXPECT_TRUE(f.Text1[0].HasFocus());
    // These boxes carry the loading notice while the window starts, and one left visible would
    // still show it afterwards.
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(f.Text2[k].Visible) << k;
    EXPECT_EQ(f.Pointer, MousePointer::Default);
    EXPECT_EQ(f.Top, 1);
    EXPECT_EQ(f.Left, 1);
    // The size comes from the screen, less 500 twips each way, and not from the design.
    EXPECT_EQ(f.Width, rt.screen_width_twips - 500);
    EXPECT_EQ(f.Height, rt.screen_height_twips - 500);
    // The flags stay at their design places until the first switch.
    EXPECT_EQ(f.Image1[1].Top, 360);
    EXPECT_EQ(f.Image1[0].Top, 760);
}

TEST_F(StartUpTest, LaterActivationsTouchNeitherWindowNorDirectionNorLanguage) {
    auto& f = ui.Form1;
    Label8_Click(e, 0);
    Image1_Click(e, 0);
    f.Left = 700;
    f.Width = 9000;
    f.Text1[0].SetText("mine");
    // With no active form the next call counts as a new activation, the second after the
    // fixture's. Everything changed above must survive it: only the first activation may set the
    // place, direction and language.
    ui.ActiveForm = FormId::None;
    Activate_Form(e, FormId::Form1);
    EXPECT_EQ(WindowState(e).ActivationCount, 2);
    EXPECT_EQ(f.Left, 700);
    EXPECT_EQ(f.Width, 9000);
    EXPECT_EQ(e.ModeString, "Ombrix_ES");
    EXPECT_TRUE(f.Image4[1].Visible);
    EXPECT_EQ(f.Text1[0].Text, "mine");
}

TEST(StartUp, TextTypedWhileLoadingIsKeptInsteadOfThePlaceholder) {
    TestEngine t;
    Form_Load(t.e);
    bool typed = false;
    // Start-up yields to waiting events, and the hook stands in for the user at that moment. A
    // visible Text2[0] means that loading is under way. The flag makes the hook type once and
    // later proves that it ran.
    t.rt.on_yield = [&] {
        if (!typed && t.forms.Form1.Text2[0].Visible) {
            t.forms.Form1.Text1[0].Text = "Kissa istuu.";
            typed = true;
        }
    };
    Form_Activate(t.e);
    ASSERT_TRUE(typed);
    EXPECT_EQ(t.forms.Form1.Text1[0].Text, "Kissa istuu.");
    // The upright font matters as well: kept text in the placeholder's italics would look like the
    // prompt.
    EXPECT_FALSE(t.forms.Form1.Text1[0].font.Italic);
}

TEST(StartUp, InterfaceSwitchedDuringStartUpGivesEnglishNoticeAndPlaceholder) {
    TestEngine t;
    Form_Load(t.e);
    std::string notice;
    bool switched = false;
    t.rt.on_yield = [&] {
        // After the start-up chose the Finnish interface and the direction, before the loading block.
        if (!switched && t.forms.Form1.Menu_6[2].Checked) {
            switched = true;
            Label8_Click(t.e, 0);
        }
        if (t.forms.Form1.Text2[0].Visible) notice = t.forms.Form1.Text2[0].Text;
    };
    Form_Activate(t.e);
    EXPECT_EQ(notice, kLoadingEnglish);
    EXPECT_EQ(t.forms.Form1.Text1[0].Text, kPlaceholderEnglish);
}

TEST(StartUp, TranslateDuringStartUpIsRefused) {
    TestEngine t;
    Form_Load(t.e);
    t.rt.on_yield = [&] {
        // Only the first yield acts. The request comes while the window is still loading, with a
        // word in the right box, and the empty SourceText shows that no run took it up.
        if (t.rt.yields == 1) {
            t.forms.Form1.Text1[1].Text = "talo";
            Label1_Click(t.e, 4);
        }
    };
    Form_Activate(t.e);
    EXPECT_TRUE(t.forms.Form1.Text1[0].Text == kPlaceholderFinnish);
    EXPECT_EQ(t.e.SourceText, "");
}

// An activation normally closes the word file. During a translation it must not, or the run would
// lose the file it reads from between two words.
TEST_F(StartUpTest, ActivationDuringARunKeepsTheRunsWordFileOpen) {
    TempFolder folder;
    const auto file = folder.write("English.wds", "house\r\n");
    ui.Form1.Text1[0].SetText("talo");
    bool open_after = false, checked = false;
    rt.on_yield = [&] {
        // Both marks have to be set before the hook acts, so that it strikes inside the run itself
        // and not in a yield before or after it.
        if (checked || WindowState(e).ActiveRun != RunKind::Translation || e.TranslationRunning == 0) return;
        checked = true;
        e.TargetWordFile.Open(file); // as the driver holds it for the whole run
        ui.ActiveForm = FormId::None;
        Activate_Form(e, FormId::Form1);
        open_after = e.TargetWordFile.IsOpen();
    };
    Label1_Click(e, 4);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(open_after);
    // Once the run is over an activation closes it.
    ui.ActiveForm = FormId::None;
    Activate_Form(e, FormId::Form1);
    EXPECT_FALSE(e.TargetWordFile.IsOpen());
}

using ResizeTest = UiTest;

// Each button gets a ninth of the width less 30: 14040 / 9 - 30 = 1530 from one to the next, and
// each is 20 narrower than that step. The ninth therefore starts at 40 + 8 * 1530 = 12280. The
// text boxes share the width at its middle, 7020.
TEST_F(ResizeTest, TextButtonsCaptionAndBoxesFollowTheWidth) {
    auto& f = ui.Form1;
    f.Width = 14040;
    f.Height = 8385;
    Image1_Click(e, 0); // names move beside the flags
    Form_Resize(e);
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(f.Label1[k].Left, 40 + 1530 * k) << k;
        EXPECT_EQ(f.Label1[k].Width, 1510) << k;
        EXPECT_EQ(f.Label1[k].Top, 1220) << k;
    }
    EXPECT_EQ(f.Label1[8].Left, 12280);
    // The title is moved to the right with leading blanks, 134 of them at this width.
    EXPECT_EQ(f.Caption.find_first_not_of(' '), 134u);
    EXPECT_EQ(f.Text1[0].Width, 7020 - 60);
    EXPECT_EQ(f.Text1[0].Height, 8385 - 3060);
    EXPECT_EQ(f.Text1[1].Left, 7020 - 40);
    EXPECT_EQ(f.Text1[1].Width, 7020 - 280);
    // The bottom band keeps its distance from the lower edge: at a height of 8385 the frame starts
    // at 6965 and the list at 7065.
    EXPECT_EQ(f.Shape3.Top, 8385 - 1420);
    EXPECT_EQ(f.Combo1.Top, 8385 - 1320);
    // The names stay beside their flags (English to Finnish: the British flag upper).
    EXPECT_EQ(f.Label3[0].Left, 480 + 400);
    EXPECT_EQ(f.Label3[0].Top, 720);
    EXPECT_EQ(f.Label3[1].Left, 360 + 400);
    EXPECT_EQ(f.Label3[1].Top, 400);
    EXPECT_EQ(f.Image4[0].Left, 14040 - 1800);
    EXPECT_EQ(f.Label8[0].Left, 14040 - 1400);
}

// The unknown-word list once covered the notice on the bottom band (only its end showed, and
// nothing of it at 1000 pixels wide): the two stand side by side at every width.
TEST_F(ResizeTest, UnknownWordListLeavesTheNoticeUncovered) {
    auto& f = ui.Form1;
    const struct {
        int width;
        int notice_width; // the notice's whole text, or half the band in a very narrow window
    } cases[] = {{20000, 6000}, {18690, 6000}, {15000, 6000}, {9600, 6000}, {8000, 4000}};
    for (const auto& c : cases) {
        f.Width = c.width;
        f.Height = 6300;
        Form_Resize(e);
        EXPECT_EQ(f.Label7.Width, c.notice_width) << c.width;
        // These checks compare edges and not exact places, so they hold for other layouts too. At
        // 8000 wide the notice takes 4000 and must end inside the window, so it starts at 4000 or
        // less, and the list has to end before that.
        EXPECT_LE(f.Combo1.Left + f.Combo1.Width, f.Label7.Left) << c.width;
        EXPECT_LE(f.Label7.Left + f.Label7.Width, c.width) << c.width;
        EXPECT_LE(f.Combo1.Width, 13095) << c.width;
        EXPECT_GT(f.Combo1.Width, 0) << c.width;
    }
}

TEST_F(ResizeTest, NarrowWindowKeepsSizesThatWouldTurnNegative) {
    auto& f = ui.Form1;
    f.Width = 14040;
    f.Height = 8385;
    // The first pass gives the sizes that the second one has to keep.
    Form_Resize(e);
    // At 100 wide a text box would get 50 - 60 = -10, a button 11 - 30 - 20 = -39, and at 2000
    // high a box 2000 - 3060 = -1060. Each such size keeps its last value, while the places still
    // follow the new width.
    f.Width = 100;
    f.Height = 2000;
    Form_Resize(e);
    EXPECT_EQ(f.Text1[0].Width, 7020 - 60);
    EXPECT_EQ(f.Text1[0].Height, 8385 - 3060);
    EXPECT_EQ(f.Label1[0].Width, 1510);
    EXPECT_EQ(f.Text1[1].Left, 50 - 40); // a place may be negative or small
}

TEST_F(ResizeTest, ResizeNestedInTheYieldOfAnotherLeavesTheLayoutOfTheNewSize) {
    auto& f = ui.Form1;
    f.Width = 14040;
    bool nested = false;
    rt.on_yield = [&] {
        // The inner Form_Resize may yield as well; without this return the hook would call itself
        // again and again.
        if (nested) return;
        nested = true;
        f.Width = 11500;
        Form_Resize(e);
    };
    Form_Resize(e);
    ASSERT_TRUE(nested);
    // The outer pass began at 14040 and goes on after the inner one finished at 11500. It must not
    // write places worked out from the old width: the step is 1277 - 30 = 1247, which puts the
    // last button at 10016 and not at 12280.
    const int s = 11500 / 9 - 30;
    EXPECT_EQ(f.Label1[1].Left, 40 + s);
    EXPECT_EQ(f.Label1[8].Left, 40 + 8 * s);
    EXPECT_EQ(f.Label8[0].Left, 11500 - 1400);
    EXPECT_EQ(f.Text1[1].Left, 5750 - 40);
}

using TriggerTest = UiTest;

// A box of blanks alone counts as empty, so "House." on the right becomes the source. A line end
// counts as text: "\r\n" on the left is translated although nothing readable stands there.
TEST_F(TriggerTest, SourceIsTheBoxWithTextAndTheOtherGetsTheTranslation) {
    struct Case {
        const char* left;
        const char* right;
        int source;
    } cases[] = {
        {"Talo on iso.", "", 0},
        {"   ", "House.", 1},
        {"\r\n", "", 0},
        {"", "Hei.", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + std::string("|") + c.right);
        ui.Form1.Text1[0].SetText(c.left);
        ui.Form1.Text1[1].SetText(c.right);
        rt.shown.clear();
        Label1_Click(e, 4);
        EXPECT_TRUE(rt.shown.empty());
        EXPECT_EQ(e.SourceBoxIndex, c.source);
        EXPECT_EQ(e.TargetBoxIndex, 1 - c.source);
        EXPECT_EQ(e.SourceText, c.source == 0 ? c.left : c.right);
        EXPECT_FALSE(Trim(ui.Form1.Text1[1 - c.source].Text).empty());
        // After the run the mark is down and the boxes are unlocked. Either one left set would
        // block the next request.
        EXPECT_EQ(e.TranslationRunning, 0);
        EXPECT_FALSE(ui.Form1.Text1[0].Locked);
    }
}

// A word-pair file that cannot be read is named once, as a warning, and the translation goes on
// without its pairs; a run that finds it readable again says nothing.
TEST_F(TriggerTest, UnreadablePairFileIsNamedOnceAndTheRunGoesOn) {
    // A folder under the file's name exists but cannot be read as a file, which gives the fault
    // without touching permissions.
    std::filesystem::create_directory(t.user.path() / "Finnish.oma");
    e.ModeString = "Ombrix_SE";
    const auto translate = [&] {
        ui.Form1.Text1[0].SetText("Talo on iso.");
        // The right box still holds the last translation; left there, it would make two full boxes
        // and the request would be refused.
        ui.Form1.Text1[1].SetText("");
        rt.shown.clear();
        Label1_Click(e, 4);
        EXPECT_FALSE(Trim(ui.Form1.Text1[1].Text).empty());
    };
    translate();
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(rt.shown[0].text.find("\"Finnish.oma\""), std::string::npos) << rt.shown[0].text;
    EXPECT_NE(rt.shown[0].text.find(t.user.path().string()), std::string::npos) << rt.shown[0].text;
    // The warning stays in LoadWarnings after the first run, and a fault already listed there is
    // not shown again.
    translate();
    EXPECT_TRUE(rt.shown.empty());
    EXPECT_EQ(e.LoadWarnings.size(), 1u);
    std::filesystem::remove(t.user.path() / "Finnish.oma");
    t.user.write("Finnish.oma", "\r\ntalo{1}house\r\n");
    translate();
    EXPECT_TRUE(rt.shown.empty());
}

// A line end counts as text here as well, so "\r\n" beside "x" makes two full boxes. In both kinds
// of refusal the boxes keep their text.
TEST_F(TriggerTest, RefusesTwoFullBoxesWithMessage71AndTwoBlankOnesSilently) {
    struct Case {
        const char* left;
        const char* right;
        bool message;
    } cases[] = {
        {"", "", false},
        {"  ", " ", false},
        {"Liit\xE4 tai kirjoita tekstinne t\xE4h\xE4n", "Pasted text.", true},
        {"\r\n", "x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left + std::string("|") + c.right);
        ui.Form1.Text1[0].SetText(c.left);
        ui.Form1.Text1[1].SetText(c.right);
        rt.shown.clear();
        e.SourceText = "earlier";
        Label1_Click(e, 4);
        ASSERT_EQ(rt.shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(rt.shown[0].text, "M71");
            EXPECT_EQ(rt.shown[0].icon, MsgIcon::Information);
            EXPECT_EQ(rt.shown[0].title, "Ombrix");
        }
        EXPECT_EQ(ui.Form1.Text1[0].Text, c.left);
        EXPECT_EQ(ui.Form1.Text1[1].Text, c.right);
        // An earlier source must not outlive a refused request, so it is emptied even when no
        // message is shown.
        EXPECT_EQ(e.SourceText, "");
    }
}

TEST_F(TriggerTest, NormalisesQuotesBracketsCommasAndDoubleBlanksInTheSourceBox) {
    // Pairs of blanks are replaced in a single pass, so long runs shrink but do not vanish: four
    // blanks make two pairs and leave two, three leave one pair's blank and the odd one, and five
    // leave three. An opening bracket gets a blank behind it, which splits it from the word.
    struct Case {
        const char* typed;
        const char* normalised;
    } cases[] = {
        // The comma after the bracket stays as typed.
        {"\x94Hei\x94 sanoi (h\xE4n), ja  meni", "\"Hei\" sanoi ( h\xE4n), ja meni"},
        {"a    b", "a  b"},
        {"a   b", "a  b"},
        {"a     b", "a   b"},
        // Typographic double quotes, opening, closing and low, are read as straight ones.
        {"\x93lainaus\x94", "\"lainaus\""},
        {"\x84lainaus\x94", "\"lainaus\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.Form1.Text1[0].SetText(c.typed);
        ui.Form1.Text1[1].SetText("");
        Label1_Click(e, 4);
        // The clean form is written back into the box, so what the user sees and what the run
        // reads are the same text.
        EXPECT_EQ(ui.Form1.Text1[0].Text, c.normalised);
        EXPECT_EQ(e.SourceText, c.normalised);
    }
}

// Ctrl with Shift is a different chord and does nothing, while Esc asks its question with Shift
// held too.
TEST_F(TriggerTest, KeysActOnlyWithCtrlAloneAndEscAlways) {
    struct Case {
        int key;
        int shift;
        const char* what;
    } cases[] = {
        {'T', kShiftCtrl, "translates"},  {'T', kShiftCtrl | kShiftShift, "nothing"},
        {'T', kShiftAlt, "nothing"},      {'T', 0, "nothing"},
        {'E', kShiftCtrl, "empties"},     {'K', kShiftCtrl, "switches"},
        {'D', kShiftCtrl, "dictionary"},  {'F', kShiftCtrl, "find"},
        {'O', kShiftCtrl, "editor"},      {kKeyEscape, kShiftShift, "exit question"},
        {kKeyEscape, 0, "exit question"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) + " " + c.what);
        // A key may open a window or turn the direction, so every row gets an engine of its own
        // and cannot inherit the effect of the row before.
        TestEngine fresh;
        Engine& x = fresh.e;
        Write_Word_Files(fresh);
        Form_Load(x);
        Form_Activate(x);
        // The start-up's message on the missing dictionaries.
        fresh.rt.shown.clear();
        for (int n : {70, 71})
            x.Messages[n] = "M" + std::to_string(n);
        // "No" keeps the program running after Esc; for the other keys the answer goes unused.
        fresh.rt.answers = {MsgResult::No};
        x.ui.Form1.Text1[0].SetText("Talo.");
        Text1_KeyUp(x, 0, c.key, c.shift);
        const std::string what = c.what;
        // Every possible effect is checked for every key, so a row fails both when its own effect
        // is missing and when a foreign one turns up.
        EXPECT_EQ(x.ui.Form1.Text1[1].Text.empty(), what != "translates");
        EXPECT_EQ(x.ui.Form1.Text1[0].Text.empty(), what == "empties");
        EXPECT_EQ(x.ModeString, what == "switches" ? "Ombrix_ES" : "Ombrix_SE");
        EXPECT_EQ(x.ui.Form13.Visible, what == "dictionary");
        EXPECT_EQ(x.ui.Form4.Visible, what == "find");
        EXPECT_EQ(x.ui.Form2.Visible, what == "editor");
        EXPECT_EQ(fresh.rt.shown.size(), what == "exit question" ? 1u : 0u);
        EXPECT_FALSE(fresh.rt.ended);
    }
}

TEST_F(TriggerTest, TypingClearsOnlyThePlaceholder) {
    // The prompt goes when the key is pressed and not when it is released, so the typed letter
    // does not land inside it. The italics go with it.
    Text1_KeyDown(e, 0, 'A', 0);
    EXPECT_EQ(ui.Form1.Text1[0].Text, "");
    EXPECT_FALSE(ui.Form1.Text1[0].font.Italic);
    ui.Form1.Text1[0].SetText("oma teksti");
    Text1_KeyDown(e, 1, 'A', 0);
    EXPECT_EQ(ui.Form1.Text1[0].Text, "oma teksti");
}

// While a run holds the translation state nothing may start another run or change what it reads.
TEST_F(TriggerTest, WhileARunIsActiveRequestsThatWouldDisturbItAreRefused) {
    // The actions are plain function pointers, so a row cannot carry state of its own; what an
    // action needs is put into the windows before the run starts.
    struct Case {
        const char* name;
        void (*act)(Engine&);
    } cases[] = {
        {"Translate", [](Engine& x) { Label1_Click(x, 4); }},
        {"Ctrl+T", [](Engine& x) { Text1_KeyUp(x, 0, 'T', kShiftCtrl); }},
        {"dictionary search", [](Engine& x) { form13::Image2_Click(x); }},
        {"double-click", [](Engine& x) { Text1_DblClick(x, 0); }},
        {"flag", [](Engine& x) { Image1_Click(x, 0); }},
        {"Ctrl+K", [](Engine& x) { Text1_KeyUp(x, 0, 'K', kShiftCtrl); }},
        {"dictionary flag", [](Engine& x) { form13::Image1_Click(x, 1); }},
        {"save pair", [](Engine& x) { Save_Word_Pair(x); }},
        {"clear left", [](Engine& x) { Label1_Click(x, 0); }},
        {"Ctrl+E", [](Engine& x) { Text1_KeyUp(x, 1, 'E', kShiftCtrl); }},
        {"replace all", [](Engine& x) { form4::Command1_Click(x, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine fresh;
        Engine& x = fresh.e;
        Form_Load(x);
        Form_Activate(x);
        x.ui.Form1.Text1[0].SetText("Talo on iso.");
        x.ui.Form1.Text1[1].SetText("");
        // Each refused action gets something it could really do: a word to search, a pair to save,
        // a text to replace. With empty fields it would do nothing anyway and the test would prove
        // nothing.
        x.ui.Form13.Text1.SetText("talo");
        x.ui.Form2.Text1[0].SetText("kissa");
        x.ui.Form2.Text1[1].SetText("cat");
        x.ui.Form4.Text1[0].SetText("Talo");
        x.ui.Form4.Text1[1].SetText("Koti");
        bool acted = false, locked = false;
        std::string source, mode, left;
        int double_click = -1;
        fresh.rt.on_yield = [&] {
            if (acted || x.TranslationRunning == 0) return;
            // The mark is set before the action, because the action may yield and bring the hook
            // back in.
            acted = true;
            locked = x.ui.Form1.Text1[0].Locked && x.ui.Form1.Text1[1].Locked;
            c.act(x);
            // The values are taken inside the run. Afterwards the finished translation could hide
            // a change that was made and then overwritten.
            source = x.SourceText;
            mode = x.ModeString;
            left = x.ui.Form1.Text1[0].Text;
            double_click = x.DoubleClickMode;
        };
        Label1_Click(x, 4);
        ASSERT_TRUE(acted);
        EXPECT_TRUE(locked);
        EXPECT_EQ(source, "Talo on iso.");
        EXPECT_EQ(mode, "Ombrix_SE");
        EXPECT_EQ(left, "Talo on iso.");
        EXPECT_EQ(double_click, 0);
        // Save_Word_Pair would have created this file. Likewise, a replacement carried out would
        // show as "Koti" in the left text compared above.
        EXPECT_FALSE(std::filesystem::exists(fresh.user.path() / "Finnish.oma"));
        EXPECT_EQ(x.SingleWordMode, 0);
        // The run itself finished and the boxes take typing again.
        EXPECT_FALSE(x.ui.Form1.Text1[1].Text.empty());
        EXPECT_FALSE(x.ui.Form1.Text1[0].Locked);
        EXPECT_EQ(WindowState(x).ActiveRun, RunKind::None);
    }
}

TEST_F(TriggerTest, EscDuringARunOffersToInterrupt) {
    // Both answers lead to one question and the program stays open. "Yes" only sets InterruptFlag,
    // the request to stop the run, and "No" leaves it at 0.
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "yes" : "no");
        ui.Form1.Text1[0].SetText("Talo.");
        ui.Form1.Text1[1].SetText("");
        rt.shown.clear();
        e.InterruptFlag = 0;
        bool asked = false;
        rt.on_yield = [&] {
            if (asked || e.TranslationRunning == 0) return;
            asked = true;
            rt.answers = {answer};
            // The driver clears its own mark when it starts; the window's mark still holds.
            e.TranslationRunning = 0;
            Text1_KeyUp(e, 0, kKeyEscape, 0);
        };
        e.TranslationRunning = 0;
        Label1_Click(e, 4);
        // The hook holds references to variables of this pass of the loop, so it is taken off
        // before they go out of scope.
        rt.on_yield = nullptr;
        ASSERT_EQ(rt.shown.size(), 1u);
        // Esc asks M82 during a run, in place of the exit question M70 that it asks at rest.
        EXPECT_EQ(rt.shown[0].text, "M82");
        EXPECT_EQ(e.InterruptFlag, answer == MsgResult::Yes ? 1 : 0);
        EXPECT_FALSE(rt.ended);
    }
}

using ExitTest = UiTest;

TEST_F(ExitTest, EveryWayOutAsksAndOnlyYesEnds) {
    struct Case {
        const char* name;
        // Only closing the window can be called off through an argument, so the other actions take
        // the cancel value and ignore it.
        void (*act)(Engine&, int&);
    } cases[] = {
        {"Esc in a box", [](Engine& x, int&) { Text1_KeyUp(x, 1, kKeyEscape, 0); }},
        {"File menu", [](Engine& x, int&) { Menu_1_Click(x, 1); }},
        {"Esc in the unknown-word list", [](Engine& x, int&) { Combo1_KeyUp(x, kKeyEscape, 0); }},
        {"close box", [](Engine& x, int& cancel) { Form_QueryUnload(x, cancel, 0); }},
    };
    for (const auto& c : cases) {
        for (MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
            SCOPED_TRACE(std::string(c.name) + (answer == MsgResult::Yes ? " yes" : " no"));
            rt.shown.clear();
            rt.ended = false;
            rt.answers = {answer};
            int cancel = 0;
            c.act(e, cancel);
            ASSERT_EQ(rt.shown.size(), 1u);
            EXPECT_EQ(rt.shown[0].text, "M70");
            EXPECT_EQ(rt.shown[0].buttons, MsgButtons::YesNo);
            EXPECT_EQ(rt.ended, answer == MsgResult::Yes);
            // A cancel value of 1 keeps the window open after "No"; with 0 it would close although
            // the user declined.
            if (std::string(c.name) == "close box") EXPECT_EQ(cancel, answer == MsgResult::No ? 1 : 0);
        }
    }
}

using DoubleClickTest = UiTest;

// The word is cut out around the character behind the caret: in "a.b-c" caret 2 stands before "b",
// and the full stop and the hyphen end the word. Brackets and the underscore belong to a word, so
// "[x_y]" comes out whole. Digits give no word, yet the dictionary still opens, with an empty
// search box.
TEST_F(DoubleClickTest, LooksUpTheWordAroundTheCaret) {
    struct Case {
        const char* text;
        int caret;
        const char* word;
    } cases[] = {
        {"talo on iso", 0, "talo"},    {"talo on iso", 5, "on"},
        {"iso talo", 4, "talo"},       {"a.b-c", 2, "b"},
        {"[x_y] z", 0, "[x_y]"},       {"123 abc", 0, ""},
        {"sana, toinen", 6, "toinen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.caret));
        // The window is hidden first, so its being visible at the end is the work of this
        // double-click and not of the row before.
        Hide_Form(e, FormId::Form13);
        ui.Form1.Text1[1].SetText(c.text);
        ui.Form1.Text1[1].SelStart = c.caret;
        Text1_DblClick(e, 1);
        // The word also replaces what was on the clipboard.
        EXPECT_EQ(rt.clipboard, c.word);
        EXPECT_EQ(ui.Form13.Text1.Text, c.word);
        EXPECT_TRUE(ui.Form13.Visible);
        EXPECT_EQ(ui.ActiveForm, FormId::Form13);
    }
}

using EditTest = UiTest;

TEST_F(EditTest, MenuActsOnTheActiveBox) {
    auto& right = ui.Form1.Text1[1];
    right.SetText("kissa istuu");
    // The Edit menu acts on the box that last got the focus, and the untouched placeholder on the
    // left shows this at the end.
    Text1_GotFocus(e, 1);
    right.Select(0, 5);
    Menu_2_Click(e, 2);
    EXPECT_EQ(rt.clipboard, "kissa");
    Menu_2_Click(e, 1);
    EXPECT_EQ(right.Text, " istuu");
    // Cutting left " istuu", six characters with its blank, so place 6 is the end. Pasting " nyt"
    // there makes ten, the length that selecting everything must give.
    right.Select(6, 0);
    rt.clipboard = " nyt";
    Menu_2_Click(e, 3);
    EXPECT_EQ(right.Text, " istuu nyt");
    Menu_2_Click(e, 5);
    EXPECT_EQ(right.SelStart, 0);
    EXPECT_EQ(right.SelLength, 10);
    EXPECT_EQ(ui.Form1.Text1[0].Text, kPlaceholderFinnish);
}

// The mirroring goes one way. A click in the right box moves the left caret to 6 and leaves the
// focus on the right, while a click in the left box at 2 leaves the right caret at 0.
TEST_F(EditTest, ReleasingInTheRightBoxMirrorsItsCaretIntoTheLeft) {
    auto& box = ui.Form1.Text1;
    box[0].SetText("vasen teksti");
    box[1].SetText("oikea teksti");
    box[1].SelStart = 6;
    Text1_MouseUp(e, 1, 1, 0, 0, 0);
    EXPECT_EQ(box[0].SelStart, 6);
    EXPECT_TRUE(box[1].HasFocus());
    EXPECT_EQ(WindowState(e).ActiveBoxIndex, 1);
    box[0].SelStart = 2;
    box[1].SelStart = 0;
    Text1_MouseUp(e, 0, 1, 0, 0, 0);
    EXPECT_EQ(box[1].SelStart, 0);
}

using ButtonTest = UiTest;

// The steps build on each other: every click starts from the windows and texts that the ones
// before it left, so their order cannot be changed freely.
TEST_F(ButtonTest, ButtonsOpenToggleClearAndPrint) {
    auto& box = ui.Form1.Text1;
    box[1].SetText("x");
    Text1_GotFocus(e, 1);
    Label1_Click(e, 8);
    EXPECT_EQ(box[1].Text, "");
    EXPECT_TRUE(box[0].HasFocus());
    box[0].SetText("");
    // Both boxes are empty now, so there is nothing to search and the find window stays closed.
    Label1_Click(e, 2);
    EXPECT_FALSE(ui.Form4.Visible);
    Label1_Click(e, 5);
    EXPECT_TRUE(ui.Form13.Visible);
    Label1_Click(e, 5);
    EXPECT_FALSE(ui.Form13.Visible);
    // The button opens and closes the dictionary in turn, but the key only opens it: a second
    // Ctrl+D leaves the window up.
    Text1_KeyUp(e, 0, 'D', kShiftCtrl);
    Text1_KeyUp(e, 0, 'D', kShiftCtrl);
    EXPECT_TRUE(ui.Form13.Visible);
    Label1_Click(e, 6);
    EXPECT_TRUE(ui.Form2.Visible);
    Label1_Click(e, 6);
    EXPECT_FALSE(ui.Form2.Visible);
    box[0].SetText("tulosta");
    Label1_Click(e, 1);
    ASSERT_EQ(rt.printed.size(), 1u);
    EXPECT_EQ(rt.printed[0], "tulosta");
}

TEST_F(ButtonTest, PrintingWithoutAPrinterSaysSo) {
    rt.has_printer = false;
    // Each box has a print button of its own, and both must report the missing printer with one
    // message, even when there is no text of the user's to print.
    for (int button : {1, 7}) {
        rt.shown.clear();
        Label1_Click(e, button);
        ASSERT_EQ(rt.shown.size(), 1u) << button;
        EXPECT_EQ(rt.shown[0].text, kNoPrinterText.finnish);
    }
    Label8_Click(e, 0);
    rt.shown.clear();
    Label1_Click(e, 1);
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].text, kNoPrinterText.english);
}

// The translate request keeps a text whose line ends are all CR LF without making it again: the
// test answers exactly where the conversion would give the text itself, for line ends at either
// end, CR and LF alone or reversed, runs of them and texts without any.
// Clearing, the Edit menu and a translation change the boxes as steps of their own undo, so that
// Ctrl+Z brings back what was there; a box that stays as it was gets no step.
TEST_F(TriggerTest, CommandsThatChangeABoxDoSoAsOneUndoStep) {
    struct Case {
        const char* name;
        const char *left, *right;
        void (*act)(Engine&);
        const char *left_after, *right_after; // nullptr: not compared (a translation)
        int left_steps, right_steps;
    } cases[] = {
        {"clear left", "Talo.", "House.", [](Engine& x) { Label1_Click(x, 0); }, "", "House.", 1, 0},
        {"clear right", "Talo.", "House.", [](Engine& x) { Label1_Click(x, 8); }, "Talo.", "", 0, 1},
        {"clear an empty box", "", "House.", [](Engine& x) { Label1_Click(x, 0); }, "", "House.", 0, 0},
        {"Ctrl+E", "Talo.", "House.", [](Engine& x) { Text1_KeyUp(x, 0, 'E', kShiftCtrl); }, "", "", 1, 1},
        {"cut", "Talo.", "",
         [](Engine& x) {
             x.ui.Form1.Text1[0].Select(0, 4);
             Menu_2_Click(x, 1);
         },
         ".", "", 1, 0},
        // The source is rewritten (one blank for two) as one step, the translation another.
        {"translate with a rewrite", "Kissa  nukkuu.", "", [](Engine& x) { Label1_Click(x, 4); },
         "Kissa nukkuu.", nullptr, 1, 1},
        {"translate as typed", "Kissa nukkuu.", "", [](Engine& x) { Label1_Click(x, 4); }, "Kissa nukkuu.",
         nullptr, 0, 1},
        {"translate from the right", "", "Kissa  nukkuu.", [](Engine& x) { Label1_Click(x, 4); }, nullptr,
         "Kissa nukkuu.", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& box = ui.Form1.Text1;
        box[0].SetText(c.left);
        box[1].SetText(c.right);
        // The cut row goes through the Edit menu, which acts on the active box, so the left one is
        // made active for every row.
        Text1_GotFocus(e, 0);
        // Only the difference is compared, so steps counted while the boxes were filled, or in
        // earlier rows, do not matter.
        const int left_before = box[0].UndoSteps, right_before = box[1].UndoSteps;
        c.act(e);
        if (c.left_after) { EXPECT_EQ(box[0].Text, c.left_after); }
        if (c.right_after) { EXPECT_EQ(box[1].Text, c.right_after); }
        // A translation that changes both boxes gives one step to each: the source is rewritten
        // and the result is put in. A source already in its clean form gets none, because its text
        // stays the same.
        EXPECT_EQ(box[0].UndoSteps - left_before, c.left_steps);
        EXPECT_EQ(box[1].UndoSteps - right_before, c.right_steps);
    }
}

// The window's own lines follow the interface language: the message of that language, or the
// program's own text of it where the resource file gives none.
TEST(WindowTexts, FollowTheInterfaceLanguage) {
    struct Case {
        bool english, messages;
        const char *caption, *notice, *subtitle, *flag_tip;
    } cases[] = {
        {false, true, "(fi 413)", "fi 411", "fi 412", "fi 201"},
        {true, true, "(en 413)", "en 411", "en 412", "en 201"},
        {false, false, "(Ombrix-k\xE4\xE4nt\xE4j\xE4)", "Ombrix: s\xE4\xE4nt\xF6pohjainen",
         "suomi \x96 englanti", "Vaihda k\xE4\xE4nn\xF6ssuunta"},
        {true, false, "(Ombrix translator)", "Ombrix: rule-based", "Finnish \x96 English",
         "Switch the translation direction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.english ? "English" : "Finnish") +
                     (c.messages ? " messages" : " own texts"));
        TestEngine t;
        Write_Word_Files(t);
        // Without this file the window has no messages to read and falls back on the texts built
        // into the program.
        if (c.messages) { ASSERT_TRUE(WriteResourceFixture(t.data.path(), SmallResourceSources())); }
        Form_Load(t.e);
        Form_Activate(t.e);
        if (c.english) Label8_Click(t.e, 0);
        const auto& f = t.forms.Form1;
        // Blanks stand before the title to move it across the bar, so only the end of the caption
        // can be compared.
        EXPECT_TRUE(EndsWith(f.Caption, c.caption)) << f.Caption;
        EXPECT_TRUE(StartsWith(f.Label7.Caption, c.notice)) << f.Label7.Caption;
        EXPECT_TRUE(StartsWith(f.Label2[1].Caption, c.subtitle)) << f.Label2[1].Caption;
        // The pictures that act as buttons say what they do.
        for (int k = 0; k <= 1; ++k) {
            EXPECT_EQ(f.Image1[k].ToolTipText, c.flag_tip) << k;
            EXPECT_EQ(f.Image4[k].ToolTipText, f.Label8[k].Caption) << k;
        }
        // A resize keeps them in the language.
        t.forms.Form1.Width = 9000;
        // Resizing works out the leading blanks anew and so writes the caption again; it has to
        // start from the title in the current language.
        Form_Resize(t.e);
        EXPECT_TRUE(EndsWith(f.Caption, c.caption)) << f.Caption;
        EXPECT_TRUE(StartsWith(f.Label7.Caption, c.notice)) << f.Label7.Caption;
    }
}

// A data folder that lacks a file the start-up reads is named, with what it lacks, before the
// window opens: in the interface language (Finnish at start) when the resource file is there to
// give the words, in English when it is the resource file that is missing.
TEST(MissingDataFiles, NameTheFolderAndWhatItLacks) {
    // The message lists missing files in this order, whichever of them are absent, and the
    // expected endings rely on it.
    const std::vector<std::string> all = {"Ombrix.mph",  "Finnish.db",  "English.db",
                                          "English.wds", "finnish.wds", "common_verbs.txt"};
    struct Case {
        const char* name;
        std::vector<std::string> absent;
        const char* words; // the message's opening words; nullptr: no message
        const char* lacking;
    } cases[] = {
        {"complete", {}, nullptr, ""},
        {"one index file", {"Finnish.db"}, "fi 200", "Finnish.db."},
        {"both word files", {"English.wds", "finnish.wds"}, "fi 200", "English.wds, finnish.wds."},
        {"the common verbs", {"common_verbs.txt"}, "fi 200", ": common_verbs.txt."},
        {"the resource file",
         {"Ombrix.mph", "English.db"},
         "Files that Ombrix needs are missing",
         "Ombrix.mph, English.db."},
        {"everything", all, "Files that Ombrix needs are missing",
         "Ombrix.mph, Finnish.db, English.db, English.wds, finnish.wds, common_verbs.txt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine t;
        for (const auto& name : all) {
            if (std::find(c.absent.begin(), c.absent.end(), name) != c.absent.end()) continue;
            // The resource file has to be a real one, since the opening words "fi 200" are read
            // from it. For the others it is enough that they exist.
            if (name == "Ombrix.mph")
                ASSERT_TRUE(WriteResourceFixture(t.data.path(), SmallResourceSources()));
            else
                t.data.write(name, "x\r\n");
        }
        const std::string message = Missing_Data_Files(t.e);
        if (!c.words) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_TRUE(StartsWith(message, c.words)) << message;
        EXPECT_NE(message.find("\"" + t.data.path().string() + "\""), std::string::npos) << message;
        // Comparing the end also shows that nothing else is listed: ": common_verbs.txt." has the
        // colon directly before its only name.
        EXPECT_TRUE(EndsWith(message, c.lacking)) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
    // A folder in the place of a file is no file.
    TestEngine t;
    ASSERT_TRUE(WriteResourceFixture(t.data.path(), SmallResourceSources()));
    for (const auto& name : all)
        if (name != "Ombrix.mph" && name != "English.db") t.data.write(name, "x\r\n");
    // A test for the mere existence of the path would accept this folder and report nothing
    // missing.
    std::filesystem::create_directory(t.data.path() / "English.db");
    EXPECT_TRUE(EndsWith(Missing_Data_Files(t.e), ": English.db.")) << Missing_Data_Files(t.e);
}

TEST(LineEndTest, CrlfOnlyWhereTheConversionKeepsTheText) {
    // Where the order or the count of CR and LF matters: "\n\r" is two line ends, each lacking its
    // partner, and in "\r\r\n" the first CR stands alone. Both grow in the conversion, so the test
    // must answer no. The empty text has nothing to convert and gets a yes.
    const std::string cases[] = {
        "",       "a",     "\r\n",    "\r",          "\n",          "\n\r",
        "a\r\nb", "a\rb",  "a\nb",    "\r\n\r\n",    "\r\r\n",      "\r\n\n",
        "a\r\n",  "\r\na", "a\r",     "a\n\r\n",     "x\r\ny\r\nz", "x\r\ny\rz\r\n",
        "\n\n",   "\r\r",  "a\r\n\r", "\t\r\n \r\n",
    };
    for (const std::string& text : cases)
        EXPECT_EQ(Has_Crlf_Line_Ends_Only(text), Crlf_Line_Ends(text) == text)
            << ::testing::PrintToString(text);
}

/// The conversion a character at a time: CR LF, LF alone and CR alone each become CR LF.
std::string Crlf_A_Character_At_A_Time(const std::string& text) {
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '\r' && text[k] != '\n') {
            out += text[k];
            continue;
        }
        out += "\r\n";
        // An LF behind a CR is skipped, as the pair has already given its line end. So "\r\r\n"
        // gives two line ends and not three.
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    }
    return out;
}

// The conversion copies the text between line ends whole: the same text as a character at a
// time for every text of up to six characters from CR, LF and a letter, where both tests agree.
TEST(LineEndTest, ConversionGivesWhatACharacterAtATimeGives) {
    const char alphabet[] = {'\r', '\n', 'a'};
    for (int length = 0; length <= 6; ++length) {
        // There are 3 to the power of the length texts of one length, so the loops go through 1 +
        // 3 + 9 + 27 + 81 + 243 + 729 = 1093 texts in all.
        int count = 1;
        for (int k = 0; k < length; ++k)
            count *= 3;
        for (int n = 0; n < count; ++n) {
            std::string text;
            // The number is read as digits to base 3, the lowest first, and each digit picks a
            // letter. For length 2, n = 5 gives the digits 2 and 1, which is "a\n".
            for (int k = 0, m = n; k < length; ++k, m /= 3)
                text += alphabet[m % 3];
            const std::string want = Crlf_A_Character_At_A_Time(text);
            // ASSERT stops at the first text that differs, so one mistake does not fill the log
            // with hundreds of failures.
            ASSERT_EQ(Crlf_Line_Ends(text), want) << ::testing::PrintToString(text);
            ASSERT_EQ(Has_Crlf_Line_Ends_Only(text), want == text) << ::testing::PrintToString(text);
        }
    }
}

} // namespace
} // namespace ombrix::testing
