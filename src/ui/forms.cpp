// Design values of the windows' controls: places and sizes in twips, captions, fonts, colours.
#include "ui/forms.h"

#include "ui/ui_texts.h"

namespace ombrix {

namespace {

Font font(const char* name, double size, bool bold = false) {
    Font f;
    f.Name = name;
    f.Size = size;
    f.Bold = bold;
    return f;
}

// Gives each flag the same 240 by 165 size, so two flags placed at one spot cover each other
// exactly and can be swapped through Visible alone. All of them get the hand cursor, clickable or
// not.
void flag(Image& image, Picture picture, int left, int top, bool visible) {
    image.Move(left, top, 240, 165);
    image.picture = picture;
    image.HandCursor = true;
    image.Visible = visible;
}

} // namespace

// Sets the values the main window holds before any handler runs. Several are only starting points:
// Set_Direction later moves the direction flags and ticks the direction menu, and
// Place_Language_Names moves the names beside the flags.
Form1Model::Form1Model() {
    Move(1065, 810, 14040, 8385);
    // The start-up window: loaded and shown when the program starts.
    Loaded = true;
    Visible = true;
    Pointer = MousePointer::Hourglass;
    FixedBorder = false;
    for (int k = 0; k <= 1; ++k) {
        Text1[k].Move(k == 0 ? 0 : 2640, 1560, 2295, 2175);
        Text1[k].font = font("Arial", 12);
    }
    // Both arrays run parallel to Text2. Notices 0 and 1 are one-line bold headings, 375 high; 2
    // and 3 are wrapped notes, 855 high, and those two get their text below.
    const int notice_left[] = {5160, 3960, 7080, 7920};
    const int notice_top[] = {1800, 3480, 3120, 4200};
    for (int k = 0; k <= 3; ++k) {
        TextBox& t = Text2[k];
        t.Move(notice_left[k], notice_top[k], 4215, k < 2 ? 375 : 855);
        t.Visible = false;
        t.Border = false;
        t.ScrollBar = false;
        t.Locked = true;
        t.Alignment = Align::Center;
        t.MultiLine = k >= 2;
        t.ForeColor = k < 2 ? kNavy : kBlack;
        t.font = k < 2 ? font("Arial", 14.25, true) : font("Arial", 9.75);
    }
    Text2[2].Text = std::string(kLoadingNoteLeft);
    Text2[3].Text = std::string(kLoadingNoteRight);
    Combo1.Move(0, 6120, 13095, 360);
    Label2[0].Move(5640, 120, 3135, 615);
    Label2[0].Caption = "Ombrix";
    Label2[0].font = font("Times New Roman", 24);
    Label2[1].Move(5640, 720, 3135, 375);
    Label2[1].Caption = std::string(kSubtitle.own.finnish);
    Label2[1].font = font("Times New Roman", 14.25);
    Label2[0].ForeColor = kWhite;
    Label2[1].ForeColor = kLightGrey;
    for (int k = 0; k <= 1; ++k)
        Label2[k].Alignment = Align::Center;
    Label7.Move(2160, 4440, 4335, 315);
    Label7.ForeColor = kWhite;
    Label7.Alignment = Align::Center;
    // Both direction flags stay visible, and position tells the direction: the upper one is the
    // source, so this layout shows Finnish to English.
    flag(Image1[0], Picture::BritishFlag, 480, 760, true);
    flag(Image1[1], Picture::FinnishFlag, 360, 360, true);
    // The order is the index of each button in Label1, so an entry inserted in the middle would
    // shift the captions of those after it.
    const char* buttons[] = {"Clear",      "Print",        "Find",  "Help", "Translate",
                             "Dictionary", "Own database", "Print", "Clear"};
    for (int k = 0; k <= 8; ++k) {
        Label& b = Label1[k];
        b.Caption = buttons[k];
        b.Alignment = Align::Center;
        b.font = font("Arial", 8.25, true);
        b.HandCursor = true;
        b.Height = 255;
    }
    // The two flags share one place and exactly one may be visible, because that visibility is
    // itself the record of the interface language. The flag shows the language a click would
    // switch to: the British one visible means the interface is Finnish, which is what
    // form3::Form_Activate reads. Label8 below must start in the same state.
    flag(Image4[0], Picture::BritishFlag, 11640, 285, true);
    flag(Image4[1], Picture::FinnishFlag, 11640, 285, false);
    Label8[0].Move(12000, 240, 1335, 255);
    Label8[0].Caption = "In English";
    Label8[1].Move(12000, 240, 1215, 255);
    Label8[1].Caption = "Suomeksi";
    Label8[1].Visible = false;
    for (int k = 0; k <= 1; ++k) {
        Label8[k].ForeColor = kWhite;
        Label8[k].font = font("Arial", 9.75, true);
        Label8[k].font.Underline = true;
        Label8[k].HandCursor = true;
    }
    Label3[0].Move(840, 320, 1335, 255);
    Label3[1].Move(960, 760, 855, 255);
    for (int k = 0; k <= 1; ++k) {
        Label3[k].ForeColor = kWhite;
        Label3[k].HandCursor = true;
    }
    Shape1.Move(0, 0, 13695, 1575);
    Shape3.Move(0, 6720, 13695, 615);
    Menu_Title[1].Caption = "&File";
    Menu_Title[2].Caption = "&Edit";
    Menu_Title[3].Visible = false;
    Menu_Title[4].Caption = "&Source";
    Menu_1[1].Caption = "Exit";
    // Quits from anywhere in the window, as a desktop program does, with the same question.
    Menu_1[1].Shortcut = "Ctrl+Q";
    const char* edit[] = {"Cut", "Copy", "Paste", "-", "Select all"};
    const char* keys[] = {"Ctrl+X", "Ctrl+C", "", "", "Ctrl+A"};
    // The menu array starts at 1 and the C arrays at 0, hence k - 1: item 5 takes edit[4], "Select
    // all".
    for (int k = 1; k <= 5; ++k) {
        Menu_2[k].Caption = edit[k - 1];
        Menu_2[k].Shortcut = keys[k - 1];
    }
    // The word-pair editor copies these two captions to its check boxes, item 1 first when English
    // is the source, so their order carries meaning there too.
    Menu_6[1].Caption = "English - Finnish";
    Menu_6[2].Caption = "Finnish - English";
}

// The height of 3120 is the one form2::Form_Load uses to centre the window; form2::Form_Activate
// then raises it to 3645.
Form2Model::Form2Model() {
    Caption = std::string(kEditorTitle);
    Move(0, 0, 4110, 3120);
    Combo2.Move(120, 120, 3300, 360);
    Combo2.font = font("Arial", 12);
    // This array holds index 2 alone, so 0 and 1 are not valid here.
    Image3[2].Move(3540, 120, 420, 360);
    Image3[2].picture = Picture::SaveDisk;
    Image3[2].HandCursor = true;
    for (int k = 0; k <= 1; ++k) {
        Text1[k].Move(120, 600 + 480 * k, 3300, 375);
        Text1[k].MultiLine = false;
        Text1[k].ScrollBar = false;
        Text1[k].font = font("Arial", 12);
        // Starts as a Finnish source above an English target. Image1 and Image6 must show opposite
        // flags, which form2::Show_Direction keeps up. The tops, 705 and 1185, centre each
        // 165-high flag on its 375-high box: 600 + (375 - 165) / 2 = 705.
        flag(Image1[k], k == 0 ? Picture::BritishFlag : Picture::FinnishFlag, 3600, 705, k == 1);
        flag(Image6[k], k == 0 ? Picture::BritishFlag : Picture::FinnishFlag, 3600, 1185, k == 0);
    }
    Frame1.Move(120, 1560, 3840, 780);
    // The position of an option selects its digit in kClassDigits, so both lists must change
    // together: option 4, "#4", writes '4'. Activation replaces the first four captions from
    // Messages, while the last two stay as given here.
    const char* options[] = {"Noun", "Verb", "Adjective", "Other", "#4", "#8"};
    const int column[] = {180, 1620, 3060};
    const int width[] = {1440, 1440, 840};
    for (int k = 0; k <= 5; ++k) {
        // Fills column by column, two options each: k = 3 gives column 1, second row, so left 1620
        // and top 2040.
        Option1[k].Move(column[k / 2], 1740 + 300 * (k % 2), width[k / 2], 255);
        Option1[k].Caption = options[k];
        Option1[k].font = font("Arial", 8.25);
    }
    Frame2.Move(120, 2400, 3840, 480);
    for (int k = 0; k <= 1; ++k) {
        Check1[k].Move(180 + 1860 * k, 2520, 1860, 255);
        Check1[k].font = font("Arial", 8.25);
    }
    Label1.Move(120, 2910, 3840, 255);
    Label1.font = font("Arial", 8.25);
}

// The text box stays empty here, since form3::Form_Activate fills it for the current interface
// language.
Form3Model::Form3Model() {
    Caption = std::string(kHelpTitle);
    Move(0, 0, 9840, 8175);
    Text1.Move(120, 120, 9480, 7440);
    Text1.Border = false;
    // Read, scrolled and copied from, never typed into.
    Text1.Locked = true;
    Text1.font = font("Arial", 9.75);
}

Form4Model::Form4Model() {
    Caption = "Ombrix";
    Move(0, 0, 4095, 1830);
    BackColor = kDialogGrey;
    for (int k = 0; k <= 1; ++k) {
        Label1[k].Move(120, 150 + 420 * k, 1260, 255);
        Label1[k].Caption = k == 0 ? "Find:" : "Replace with:";
        Label1[k].font = font("Arial", 8.25);
        Text1[k].Move(1440, 120 + 420 * k, 2415, 315);
        Text1[k].MultiLine = false;
        Text1[k].ScrollBar = false;
        Text1[k].font = font("Arial", 9.75);
    }
    // The order must match the Index that Command1_Click tests: 0 finds, 1 replaces one, 2
    // replaces all. Activation overwrites the captions but not that order.
    const char* captions[] = {"Find next", "Replace", "Replace all"};
    for (int k = 0; k <= 2; ++k) {
        Command1[k].Move(120 + 1290 * k, 960, 1200, 375);
        Command1[k].Caption = captions[k];
        Command1[k].font = font("Arial", 8.25);
    }
}

Form13Model::Form13Model() {
    Caption = std::string(kDictionaryTitle);
    Move(0, 0, 12135, 5865);
    BackColor = kLightGrey;
    Shape1.Move(0, 0, 12135, 700);
    Text1.Move(120, 150, 4200, 405);
    Text1.MultiLine = false;
    Text1.ScrollBar = false;
    Text1.font = font("Arial", 12);
    Image4.Move(4380, 90, 600, 525);
    Image4.picture = Picture::Decoration;
    Image2.Move(4455, 150, 450, 405);
    Image2.picture = Picture::SearchGlass;
    Image2.HandCursor = true;
    Label2.Move(5160, 210, 4200, 315);
    Label2.ForeColor = kWhite;
    Label2.font = font("Arial", 12);
    for (int k = 0; k <= 1; ++k) {
        // Both flags of a pair share one place and start hidden, so no direction shows until one
        // of each is made visible.
        flag(Image1[k], k == 0 ? Picture::BritishFlag : Picture::FinnishFlag, 10680, 270, false);
        flag(Image8[k], k == 0 ? Picture::BritishFlag : Picture::FinnishFlag, 11400, 270, false);
    }
    Image9[1].Move(11040, 315, 240, 75);
    Image9[1].picture = Picture::Decoration;
    Text3.Move(120, 820, 7800, 4500);
    Text3.font = font("Arial", 9.75);
    Text3.Locked = true;
    Shape2.Move(8040, 820, 3960, 4500);
    Shape2.FillColor = kWhite;
    Label1.Move(8100, 880, 3840, 330);
    Label1.Alignment = Align::Center;
    Label1.font = font("Arial Narrow", 12, true);
    Label1.Transparent = false;
    // The heading and this box sit 60 inside the panel on each side: 8040 + 60 = 8100, and 1260 +
    // 4000 ends 60 above the panel's bottom at 5320.
    Text2.Move(8100, 1260, 3840, 4000);
    Text2.Border = false;
    Text2.Locked = true;
    Text2.font = font("Arial", 9.75);
}

// Hands the address of the one focus member to the controls that take keyboard focus. That member
// already exists, because the body runs after all members are built. A copied set would keep
// pointing at the original's focus, which is why copying is deleted. A new focusable control needs
// its own line here to share it.
Forms::Forms() {
    for (int k = 0; k <= 1; ++k) {
        Form1.Text1[k].attach_focus(&focus);
        Form2.Text1[k].attach_focus(&focus);
        Form4.Text1[k].attach_focus(&focus);
    }
    for (int k = 0; k <= 3; ++k)
        Form1.Text2[k].attach_focus(&focus);
    for (int k = 0; k <= 2; ++k)
        Form4.Command1[k].attach_focus(&focus);
    Form1.Combo1.attach_focus(&focus);
    Form2.Combo2.attach_focus(&focus);
    Form3.Text1.attach_focus(&focus);
    Form13.Text1.attach_focus(&focus);
    Form13.Text2.attach_focus(&focus);
    Form13.Text3.attach_focus(&focus);
}

} // namespace ombrix
