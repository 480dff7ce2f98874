// The main window: start-up, layout, the translate trigger, the text buttons and the keys.
#include "ui/form1.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/text.h"
#include "data/common_verbs.h"
#include "data/data_checks.h"
#include "data/dictionary.h"
#include "data/grammar_tables.h"
#include "data/ui_texts.h"
#include "data/word_lists.h"
#include "driver/driver.h"
#include "driver/slot_access.h"
#include "forms/folders.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"
#include "ui/run_guard.h"
#include "ui/state.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"

#include <algorithm>
#include <cmath>

#include <unistd.h>

namespace ombrix {

namespace {

bool Blank(const std::string& text) {
    return Trim(text).empty();
}

/// A width or height that layout arithmetic made negative is not assigned.
void SetExtent(int& field, int value) {
    if (value < 0) {
        raise_fault();
        return;
    }
    field = value;
}

void Focus_Main_Box(Engine& e, int k) {
    attempt([&] {
        if (e.ui.Form1.Text1[k].SetFocus()) Text1_GotFocus(e, k);
    });
}

void Print_Box(Engine& e, int k) {
    if (e.rt.PrintText(e.ui.Form1.Text1[k].Text)) return;
    const auto& t = kNoPrinterText;
    e.rt.MsgBox(std::string(EnglishInterface(e) ? t.english : t.finnish), MsgButtons::OK,
                MsgIcon::Exclamation, "Ombrix");
}

/// Empties a main box as one step of its undo, so that Ctrl+Z brings the text back.
void Empty_Box(TextBox& box) {
    if (!box.Text.empty()) box.EditText("");
}

void Clear_Box(Engine& e, int k) {
    // The running translation reads the source box and chooses its target by the boxes' texts.
    if (RunActive(e)) return;
    Empty_Box(e.ui.Form1.Text1[k]);
    // Italics mark the placeholder; what the user types next is upright.
    if (k == 0) e.ui.Form1.Text1[0].font.Italic = false;
    Focus_Main_Box(e, 0);
}

void Toggle_Form(Engine& e, FormId id) {
    if (Form_Of(e, id).Visible)
        Hide_Form(e, id);
    else
        Show_Form(e, id);
}

} // namespace

std::string Crlf_Line_Ends(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // The next CR and the next LF, each found by its own scan; the text between line ends is
    // copied whole.
    size_t cr = text.find('\r');
    size_t lf = text.find('\n');
    size_t k = 0;
    while (true) {
        const size_t end = std::min(cr, lf);
        if (end == std::string::npos) break;
        out.append(text, k, end - k);
        out += "\r\n";
        k = end + 1;
        if (text[end] == '\r' && k < text.size() && text[k] == '\n') ++k;
        if (cr < k) cr = text.find('\r', k);
        if (lf < k) lf = text.find('\n', k);
    }
    out.append(text, k, std::string::npos);
    return out;
}

bool Has_Crlf_Line_Ends_Only(std::string_view text) {
    // Every CR has its LF after it and every LF its CR before it.
    for (size_t k = text.find('\r'); k != std::string_view::npos; k = text.find('\r', k + 1))
        if (k + 1 >= text.size() || text[k + 1] != '\n') return false;
    for (size_t k = text.find('\n'); k != std::string_view::npos; k = text.find('\n', k + 1))
        if (k == 0 || text[k - 1] != '\r') return false;
    return true;
}

std::string Data_Fault_Text(const Engine& e, const std::string& line) {
    const std::optional<DataFault> fault = Data_Fault_Of(line);
    if (!fault) return line;
    const InterfaceText* kinds[] = {&kUnreadableDataText, &kRefusedDataText, &kBadIndexLineText,
                                    &kDamagedDataText};
    const InterfaceText& kind = *kinds[static_cast<int>(fault->kind)];
    // The messages of the interface language where they could be read, else the line in English.
    const std::string message =
        e.Messages.in_range(kind.number) ? e.Messages.get(kind.number) : std::string();
    if (message.empty()) return line;
    const std::string at_line =
        fault->kind == DataFaultKind::BadIndexLine ? " " + std::to_string(fault->line) + ":" : std::string();
    return message + at_line + " \"" + fault->name + "\" (" + Utf8To1252(fault->folder) + ").";
}

namespace {

/// Shows the data faults in one message box, one line each.
void Show_Load_Errors(Engine& e, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text;
    for (const auto& line : lines)
        text += (text.empty() ? "" : "\r\n") + Data_Fault_Text(e, line);
    e.rt.MsgBox(text, MsgButtons::OK, MsgIcon::Critical, "Ombrix");
}

/// The first activation: everything the window needs before the user can translate.
void Start_Up(Engine& e) {
    auto& f = e.ui.Form1;
    RunScope loading(e, RunKind::Loading);
    for (int k = 0; k <= 8; ++k) {
        f.Label1[k].font.Size = 9;
        f.Label1[k].font.Bold = true;
    }
    Close_Open_Files(e);
    f.Top = 1;
    f.Left = 1;
    f.Width = e.rt.ScreenWidthTwips() - 500;
    Form_Resize(e);
    f.Height = e.rt.ScreenHeightTwips() - 500;
    Form_Resize(e);
    DoEvents(e);
    f.Label8[0].Visible = true;
    f.Image1[1].Visible = true;
    f.Image4[0].Visible = true;
    f.Label8[1].Visible = false;
    f.Image4[1].Visible = false;
    e.ModeString = ModeOf(Direction::FinnishToEnglish);
    Load_UI_Texts(e);
    Set_Window_Texts(e);
    DoEvents(e);
    f.Menu_6[1].Checked = false;
    f.Menu_6[2].Checked = true;
    DoEvents(e);
    // The word lists load the grammar tables first when they are not loaded; loaded here, the
    // tables keep the resource file's bytes for the checks below, which then read it once.
    DataFileBytes read;
    if (e.TablesLoaded == 0) Load_Grammar_Tables(e, read);
    Init_Word_Lists(e);
    DoEvents(e);
    DoEvents(e);
    Focus_Main_Box(e, 0);
    DoEvents(e);
    f.Text1[0].font.Italic = true;
    DoEvents(e);
    if (e.FinnishKeyIndex.empty()) {
        const bool english = EnglishInterface(e);
        for (int k = 0; k <= 1; ++k)
            f.Text2[k].Text = std::string(english ? kLoadingEnglish : kLoadingFinnish);
        for (int k = 0; k <= 3; ++k)
            f.Text2[k].Visible = true;
        // The checks read each index file as the loading just read it; the resource file is
        // checked first, and the index files are read into its pages.
        Check_Kept_Resource_File(read);
        Load_Bilingual_Dictionaries(e, read);
        Check_Data_Files(e, read);
        // Text the user typed or pasted while the data loaded is theirs: the placeholder only
        // goes into an empty box.
        if (Blank(f.Text1[0].Text)) {
            f.Text1[0].SetText(std::string(EnglishInterface(e) ? kPlaceholderEnglish : kPlaceholderFinnish));
        } else {
            f.Text1[0].font.Italic = false;
        }
    }
    DoEvents(e);
    // Damaged or missing data is named before the user translates with it.
    Show_Load_Errors(e, e.LoadErrors);
}

} // namespace

int Drop_Control_Characters(std::string& text) {
    const size_t before = text.size();
    std::erase_if(text, [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 32 && c != '\t' && c != '\r' && c != '\n';
    });
    return static_cast<int>(before - text.size());
}

std::string Missing_Data_Files(Engine& e) {
    static constexpr const char* kDataFiles[] = {"Ombrix.mph",  "Finnish.db",  "English.db",
                                                 "English.wds", "finnish.wds", kCommonVerbsFile};
    const std::filesystem::path& folder = e.rt.DataFolderInPlace();
    std::string missing;
    for (const char* name : kDataFiles) {
        const std::string path = FileInFolder(folder, name);
        if (IsRegularFile(path) && access(path.c_str(), R_OK) == 0) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(name);
    }
    if (missing.empty()) return "";
    // The messages of the interface language, when the resource file is there to give them.
    const bool messages_there = InStr(missing, "Ombrix.mph") == 0;
    if (messages_there) Load_UI_Texts(e);
    const std::string text =
        messages_there ? Interface_Text(e, kMissingDataText) : std::string(kMissingDataText.own.english);
    return text + " \"" + Utf8To1252(folder.string()) + "\": " + missing + ".";
}

void Form_Load(Engine& e) {
    DoEvents(e);
    e.Messages.reset(0, 1500);
    auto& help = e.ui.Form3;
    help.Top = e.rt.ScreenHeightTwips() / 2 - help.Height / 2;
    help.Left = e.rt.ScreenWidthTwips() / 2 - help.Width / 2;
    help.Loaded = true;
    DoEvents(e);
    e.DictBucket.reset(0, 1);
}

void Form_Activate(Engine& e) {
    e.ui.ActiveForm = FormId::Form1;
    if (++WindowState(e).ActivationCount == 1) Start_Up(e);
    DoEvents(e);
    e.ui.Form1.Pointer = MousePointer::Default;
    Close_Open_Files(e);
}

namespace {

/// The bottom band's parts, in twips: the notice's width (its text in the notice's font), the
/// unknown-word list's design width and the least it keeps, the margins at the band's ends.
constexpr int kNoticeWidth = 6000;
constexpr int kComboDesignWidth = 13095;
constexpr int kShortestList = 3000;
constexpr int kBandMargin = 240;

} // namespace

void Form_Resize(Engine& e) {
    auto& f = e.ui.Form1;
    int W = f.Width;
    const int H = f.Height;
    const int half = W / 2;
    attempt([&] { SetExtent(f.Shape1.Width, W + 500); });
    attempt([&] { SetExtent(f.Shape3.Width, W + 500); });
    f.Shape3.Top = H - 1420;
    f.Shape3.Left = 0;
    for (int k = 0; k <= 1; ++k)
        f.Label2[k].Left = half - 1700;
    attempt([&] { SetExtent(f.Text1[0].Width, half - 60); });
    attempt([&] { SetExtent(f.Text1[0].Height, H - 3060); });
    attempt([&] { SetExtent(f.Text1[1].Width, half - 280); });
    f.Text1[1].Height = f.Text1[0].Height;
    f.Text1[1].Top = f.Text1[0].Top;
    f.Text1[1].Left = half - 40;
    // Each language name stays beside its own flag, in either direction.
    Place_Language_Names(e);
    // The unknown-word list and the notice share the bottom band side by side, so that neither
    // covers the other: the notice at the right, as wide as its text (half the width in a narrow
    // window), the list left of it, never wider than its design width.
    f.Combo1.Top = H - 1320;
    f.Combo1.Left = 240;
    const int notice = W >= kNoticeWidth + 2 * kBandMargin + kShortestList ? kNoticeWidth : W / 2;
    attempt([&] { SetExtent(f.Combo1.Width, std::min(kComboDesignWidth, W - notice - 2 * kBandMargin)); });
    f.Label7.Top = H - 1220;
    attempt([&] { SetExtent(f.Label7.Width, notice); });
    f.Label7.Left = W - notice - kBandMargin / 2;
    DoEvents(e);
    // The yield may have run a nested resize; what follows lays out the size the window has now.
    W = f.Width;
    const int s = W / 9 - 30;
    if (s > 0) {
        int k = 0;
        for (int x = 40; x <= W && k <= 8; x += s, ++k) {
            Label& b = f.Label1[k];
            b.Left = x;
            b.Top = 1220;
            attempt([&] { SetExtent(b.Width, s - 20); });
            b.ForeColor = kWhite;
        }
    }
    for (int k = 0; k <= 1; ++k)
        f.Label8[k].Left = W - 1400;
    for (int k = 0; k <= 1; ++k)
        f.Image4[k].Left = W - 1800;
    const double w = f.Text2[0].Width;
    f.Text2[0].Left = f.Text2[2].Left = CInt(W / 4 - w / 2);
    f.Text2[1].Left = f.Text2[3].Left = CInt(W / 2 + w / 2);
    f.Text2[0].Top = f.Text2[1].Top = f.Top + 3000;
    f.Text2[2].Top = f.Text2[3].Top = f.Top + 3600;
    Set_Window_Texts(e);
    Focus_Main_Box(e, 0);
}

void Set_Window_Texts(Engine& e) {
    auto& f = e.ui.Form1;
    f.Label7.Caption = Interface_Text(e, kBottomNotice);
    f.Label2[1].Caption = Interface_Text(e, kSubtitle);
    f.Caption = Space(CInt(f.Width / 105.0)) + "(" + Interface_Text(e, kCaptionText) + ")";
    // Every picture that acts as a button says what it does.
    for (int k = 0; k <= 1; ++k) {
        f.Image1[k].ToolTipText = Interface_Text(e, kDirectionTip);
        f.Image4[k].ToolTipText = f.Label8[k].Caption;
    }
}

namespace {

constexpr driver::TextRewrite kTypedTextRewrites[] = {
    // Typographic double quotes, closing, opening and low, are read as the straight one.
    {"\x94", "\""},
    {"\x93", "\""},
    {"\x84", "\""},
    {" (", " ( "},
    // A comma after a closing bracket stays as typed: the tokenizer keeps both marks in the
    // separator after the bracketed word.
    {"  ", " "},
};

} // namespace

void Run_Translation(Engine& e, bool from_key) {
    // One run at a time: a second request would reset the state the running one works on.
    if (RunActive(e)) return;
    RunScope run(e, RunKind::Translation);
    auto& box = e.ui.Form1.Text1;
    e.SourceText.clear();
    e.DoubleClickMode = 0;
    DoEvents(e);
    const bool blank0 = Blank(box[0].Text);
    const bool blank1 = Blank(box[1].Text);
    if (blank0 && blank1) return;
    if (SameLetters(e)) return;
    e.TargetWordFile.Close();
    if (e.DoubleClickMode == 0 && !blank0 && !blank1) {
        e.rt.MsgBox(e.Messages.get(71), MsgButtons::OK, MsgIcon::Information, "Ombrix");
        return;
    }
    e.SourceBoxIndex = blank0 ? 1 : 0;
    e.TargetBoxIndex = 1 - e.SourceBoxIndex;
    DoEvents(e);
    std::string text = box[e.SourceBoxIndex].Text;
    Drop_Control_Characters(text);
    if (!Has_Crlf_Line_Ends_Only(text)) text = Crlf_Line_Ends(text);
    // A tab parts words as a blank does.
    std::replace(text.begin(), text.end(), '\t', ' ');
    driver::ReplaceRows(text, kTypedTextRewrites);
    // The user sees the text as it is translated; the rewriting is one step of the box's undo,
    // so Ctrl+Z gives back the text as typed.
    if (text != box[e.SourceBoxIndex].Text) box[e.SourceBoxIndex].EditText(text);
    e.SourceText = std::move(text);
    e.TranslationRunning = 1;
    const size_t known_errors = e.LoadErrors.size();
    Translate_Text(e);
    if (from_key) DoEvents(e);
    Write_Translation_To_Box(e);
    DoEvents(e);
    e.TranslationRunning = 0;
    e.CapitalOnlyFlag.clear();
    Report_Run_Faults(e, known_errors);
}

void Report_Run_Faults(Engine& e, size_t known_errors) {
    // A data file that failed during the run is named as at start-up; a word file that still
    // cannot be used is named again at every run that goes without it.
    known_errors = std::min(known_errors, e.LoadErrors.size());
    std::vector<std::string> faults(e.LoadErrors.begin() + static_cast<std::ptrdiff_t>(known_errors),
                                    e.LoadErrors.end());
    if (faults.empty() && !e.TargetWordFile.IsOpen()) faults = e.LoadErrors;
    Show_Load_Errors(e, faults);
    // A word-pair file that could not be read is named once; the translation went on without it.
    if (e.LoadWarnings.size() > e.LoadWarningsShown) {
        std::string text;
        for (size_t k = e.LoadWarningsShown; k < e.LoadWarnings.size(); ++k)
            text += (text.empty() ? "" : "\r\n") + e.LoadWarnings[k];
        e.LoadWarningsShown = e.LoadWarnings.size();
        e.rt.MsgBox(text, MsgButtons::OK, MsgIcon::Exclamation, "Ombrix");
    }
}

void Prepare_Dictionary_Window(Engine& e) {
    auto& d = e.ui.Form13;
    const bool finnish_source = DirectionOf(e) == Direction::FinnishToEnglish;
    d.Image1[1].Visible = finnish_source;
    d.Image8[0].Visible = finnish_source;
    d.Image1[0].Visible = !finnish_source;
    d.Image8[1].Visible = !finnish_source;
    d.Label1.Caption = std::string(EnglishInterface(e) ? kSynonymHeadingEnglish : kSynonymHeadingFinnish);
}

void Label1_Click(Engine& e, int Index) {
    auto& box = e.ui.Form1.Text1;
    switch (Index) {
    case 0:
        Clear_Box(e, 0);
        break;
    case 1:
        Print_Box(e, 0);
        break;
    case 2:
        if (!box[0].Text.empty() || !box[1].Text.empty()) Show_Form(e, FormId::Form4);
        break;
    case 3:
        Show_Form(e, FormId::Form3);
        break;
    case 4:
        Run_Translation(e);
        break;
    case 5:
        Prepare_Dictionary_Window(e);
        Toggle_Form(e, FormId::Form13);
        break;
    case 6:
        Toggle_Form(e, FormId::Form2);
        break;
    case 7:
        Print_Box(e, 1);
        break;
    case 8:
        Clear_Box(e, 1);
        break;
    default:
        break;
    }
}

void Text1_KeyDown(Engine& e, int, int, int) {
    auto& left = e.ui.Form1.Text1[0];
    if (RunActive(e) && WindowState(e).ActiveRun != RunKind::Loading) return;
    if (left.Text == kPlaceholderFinnish || left.Text == kPlaceholderEnglish) {
        left.SetText("");
        left.font.Italic = false;
    }
}

void Text1_KeyUp(Engine& e, int, int KeyCode, int Shift) {
    if (KeyCode == kKeyEscape) {
        if (e.TranslationRunning > 0 || WindowState(e).ActiveRun == RunKind::Translation)
            Interrupt_Translation(e);
        else
            Exit_Program(e);
        return;
    }
    if (Shift != kShiftCtrl) return;
    switch (KeyCode) {
    case 'K':
        Image1_Click(e, 0);
        break;
    case 'D':
        Prepare_Dictionary_Window(e);
        Show_Form(e, FormId::Form13);
        break;
    case 'E':
        if (RunActive(e)) break;
        Empty_Box(e.ui.Form1.Text1[0]);
        Empty_Box(e.ui.Form1.Text1[1]);
        Focus_Main_Box(e, 0);
        break;
    case 'F':
        Show_Form(e, FormId::Form4);
        break;
    case 'O':
        Show_Form(e, FormId::Form2);
        break;
    case 'T':
        Run_Translation(e, true);
        break;
    default:
        break;
    }
}

void Interrupt_Translation(Engine& e) {
    if (e.rt.MsgBox(e.Messages.get(82), MsgButtons::YesNo, MsgIcon::Question, "Ombrix") == MsgResult::Yes) {
        e.InterruptFlag = 1;
        e.TranslationRunning = 0;
    }
}

void Exit_Program(Engine& e) {
    if (e.rt.MsgBox(e.Messages.get(70), MsgButtons::YesNo, MsgIcon::Question, "Ombrix") == MsgResult::Yes)
        e.rt.EndProgram();
}

void Text1_GotFocus(Engine& e, int Index) {
    if (Index == 0 || Index == 1) WindowState(e).ActiveBoxIndex = Index;
}

void Text1_MouseDown(Engine& e, int Index, int, int, int, int) {
    Text1_GotFocus(e, Index);
}

void Text1_MouseUp(Engine& e, int Index, int, int, int, int) {
    if (Index != 1) return;
    auto& box = e.ui.Form1.Text1;
    Focus_Main_Box(e, 0);
    box[0].SelStart = box[1].SelStart;
    box[0].SelLength = 0;
    Focus_Main_Box(e, 1);
}

void Text1_DblClick(Engine& e, int Index) {
    // The look-up would mark the running translation as a one-word run and end it early.
    if (RunActive(e)) return;
    Prepare_Dictionary_Window(e);
    const std::string t = e.ui.Form1.Text1[Index].Text;
    const int n = Len(t);
    const int p = e.ui.Form1.Text1[Index].SelStart;
    auto word_char = [&](int i) { return static_cast<unsigned char>(t[static_cast<size_t>(i - 1)]) >= 'A'; };
    int s = 1;
    for (int i = std::min(p, n); i >= 1; --i) {
        if (!word_char(i)) {
            s = i + 1;
            break;
        }
    }
    int end = n + 1;
    for (int i = s; i <= n; ++i) {
        if (!word_char(i)) {
            end = i;
            break;
        }
    }
    e.DoubleClickMode = 9;
    const std::string word = Mid(t, s, end - s);
    e.rt.SetClipboardText(word);
    e.ui.Form13.Text1.SetText(word);
    Show_Form(e, FormId::Form13);
}

void Menu_2_Click(Engine& e, int Index) {
    auto& box = e.ui.Form1.Text1[WindowState(e).ActiveBoxIndex];
    switch (Index) {
    case 1:
        if (box.Locked) break;
        e.rt.SetClipboardText(box.SelText());
        box.ReplaceSelection("");
        break;
    case 2:
        e.rt.SetClipboardText(box.SelText());
        break;
    case 3:
        if (!box.Locked) box.ReplaceSelection(e.rt.ClipboardText());
        break;
    case 5:
        box.SelStart = 0;
        box.SelLength = Len(box.Text);
        break;
    default:
        break;
    }
}

void Menu_1_Click(Engine& e, int) {
    Exit_Program(e);
}

void Form_QueryUnload(Engine& e, int& Cancel, int) {
    if (e.rt.MsgBox(e.Messages.get(70), MsgButtons::YesNo, MsgIcon::Question, "Ombrix") == MsgResult::Yes)
        e.rt.EndProgram();
    else
        Cancel = 1;
}

void Combo1_KeyUp(Engine& e, int KeyCode, int) {
    if (KeyCode == kKeyEscape) Exit_Program(e);
}

} // namespace ombrix
