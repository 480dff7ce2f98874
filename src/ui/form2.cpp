// The user word-pair editor: candidates, class choice, and appending pairs to the user files.
#include "ui/form2.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"
#include "ui/form1.h"
#include "ui/run_guard.h"
#include "ui/state.h"
#include "ui/ui_texts.h"
#include "ui/windows.h"

namespace ombrix {

namespace {

/// Class digit of each option button.
constexpr char kClassDigits[] = {'1', '3', '5', '9', '4', '8'};

void Say(Engine& e, const TwoLanguages& text, const std::string& detail = {}) {
    e.rt.MsgBox(std::string(EnglishInterface(e) ? text.english : text.finnish) + detail, MsgButtons::OK,
                MsgIcon::Exclamation, "Ombrix");
}

/// A word that the line format cannot carry: it would split the line or the braces.
bool Breaks_Line_Format(const std::string& w) {
    return w.find_first_of("\r\n{}") != std::string::npos;
}

/// A character the 1252 file cannot hold: typed ones that became "?", the five undefined codes,
/// and control characters.
bool Outside_Code_Page(const TextBox& box) {
    if (box.Unmapped > 0) return true;
    for (char ch : box.Text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return true;
    }
    return false;
}

} // namespace

namespace form2 {

void Form_Load(Engine& e) {
    auto& w = e.ui.Form2;
    w.Top = e.rt.ScreenHeightTwips() / 2 - 3120 / 2;
    w.Left = e.rt.ScreenWidthTwips() / 2 - w.Width / 2;
    for (int k = 0; k <= 1; ++k)
        w.Check1[k].Value = 1;
}

void Show_Direction(Engine& e) {
    auto& w = e.ui.Form2;
    const auto& menu = e.ui.Form1.Menu_6;
    const bool english_source = DirectionOf(e) == Direction::EnglishToFinnish;
    w.Check1[0].Caption = menu.get(english_source ? 1 : 2).Caption;
    w.Check1[1].Caption = menu.get(english_source ? 2 : 1).Caption;
    w.Image1[0].Visible = english_source;
    w.Image1[1].Visible = !english_source;
    w.Image6[0].Visible = !english_source;
    w.Image6[1].Visible = english_source;
}

void Form_Activate(Engine& e) {
    auto& w = e.ui.Form2;
    auto& unknown = e.ui.Form1.Combo1;
    DoEvents(e);
    w.Height = 3645;
    w.Combo2.Clear();
    Show_Direction(e);
    for (const std::string_view item : unknown.Items)
        w.Combo2.AddItem(std::string(item));
    if (w.Combo2.ListCount() > 0) w.Combo2.Select(0);
    for (int k = 0; k <= 1; ++k) {
        w.Text1[k].SetText("");
        w.Text1[k].Unmapped = 0;
        w.Text1[k].Visible = true;
    }
    DoEvents(e);
    unknown.Clear();
    for (int k = 0; k <= 3; ++k)
        w.Option1[k].Caption = e.Messages.get(77 + k);
    w.Image3[2].ToolTipText = Interface_Text(e, kSaveTip);
    w.Label1.Caption.clear();
    Option1_Click(e, 0);
}

void Combo2_Click(Engine& e) {
    auto& w = e.ui.Form2;
    for (int k = 0; k <= 1; ++k) {
        w.Text1[k].SetText(w.Combo2.Text);
        w.Text1[k].Unmapped = 0;
    }
}

void Option1_Click(Engine& e, int Index) {
    auto& options = e.ui.Form2.Option1;
    for (int k = 0; k <= 5; ++k) {
        options[k].font.Bold = false;
        options[k].Value = false;
    }
    attempt([&] {
        options[Index].Value = true;
        options[Index].font.Bold = true;
    });
}

void Text1_KeyUp(Engine& e, int, int KeyCode, int) {
    if (KeyCode == kKeyEscape) {
        Hide_Form(e, FormId::Form2);
        attempt([&] {
            if (e.ui.Form1.Text1[WindowState(e).ActiveBoxIndex].SetFocus()) Text1_GotFocus(e, WindowState(e).ActiveBoxIndex);
        });
    } else if (KeyCode == kKeyEnter) {
        // Enter saves, as the default button of a dialog does.
        Save_Word_Pair(e);
    }
}

void Image3_Click(Engine& e, int) {
    Save_Word_Pair(e);
}

} // namespace form2

void Save_Word_Pair(Engine& e) {
    auto& w = e.ui.Form2;
    TextBox& source_box = w.Text1[0];
    TextBox& target_box = w.Text1[1];
    w.Label1.Caption.clear();
    if (RunActive(e)) {
        Show_Busy_Message(e);
        return;
    }
    if (Trim(source_box.Text).empty()) {
        Say(e, kEmptyWordText);
        return;
    }
    if (Breaks_Line_Format(source_box.Text) || Breaks_Line_Format(target_box.Text)) {
        Say(e, kBadCharacterText);
        return;
    }
    if (Outside_Code_Page(source_box) || Outside_Code_Page(target_box)) {
        Say(e, kCodePageText);
        return;
    }
    // The direction's one owner decides the file, so a pair never lands in the other language's.
    const bool english_source = DirectionOf(e) == Direction::EnglishToFinnish;
    const std::string this_name = english_source ? "English.oma" : "Finnish.oma";
    const std::string other_name = english_source ? "Finnish.oma" : "English.oma";
    e.UserDbFile = this_name;
    const auto this_file = e.rt.UserFolder() / this_name;
    const auto other_file = e.rt.UserFolder() / other_name;
    char digit = '9';
    for (int k = 0; k <= 5; ++k)
        if (w.Option1[k].Value) digit = kClassDigits[k];
    const std::string first = Left(source_box.Text, 1);
    if (first == UCase(first)) digit = '2';
    const std::string source = Trim(LCase(source_box.Text));
    const std::string target = Trim(LCase(target_box.Text));
    const std::string braces = std::string("{") + digit + "}";
    // Both files get their line, or neither does: a save that fails at the second file takes the
    // first one's line back, so saving again never doubles it. A file that is empty or new first
    // gets a line break, so every pair line stands after an LF; each line goes in one write.
    // A reversed line of an empty target would be a pair without a source word.
    const bool write_this = w.Check1[0].Value == 1;
    const bool write_other = w.Check1[1].Value == 1 && !target.empty();
    const int failed =
        AppendLinesToFiles({{this_file, write_this ? source + braces + target + "\r\n" : ""},
                            {other_file, write_other ? target + braces + source + "\r\n" : ""}});
    if (failed >= 0) {
        Say(e, kSaveFailedText, Utf8To1252((failed == 0 ? this_file : other_file).string()));
        return;
    }
    source_box.SetText("");
    target_box.SetText("");
    source_box.Unmapped = target_box.Unmapped = 0;
    // The status line says what was saved; the next word goes into the source box.
    w.Label1.Caption = Interface_Text(e, kSavedText) + " " + source + " \x96 " + target;
    attempt([&] { source_box.SetFocus(); });
}

} // namespace ombrix
