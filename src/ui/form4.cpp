// The find/replace window: a case-sensitive search that moves on by one character per find.
#include "ui/form4.h"

#include "core/engine.h"
#include "core/text.h"
#include "ui/form1.h"
#include "ui/run_guard.h"
#include "ui/state.h"
#include "ui/windows.h"

namespace ombrix::form4 {

void Form_Activate(Engine& e) {
    auto& w = e.ui.Form4;
    const TextBox& other = e.ui.Form1.Text1.get(WindowState(e).ActiveBoxIndex == 0 ? 1 : 0);
    w.Top = other.Top + 1000;
    w.Left = other.Left + 700;
    for (int k = 0; k <= 2; ++k)
        w.Command1[k].Caption = e.Messages.get(123 + k);
    w.Label1[0].Caption = Interface_Text(e, kFindLabel);
    w.Label1[1].Caption = Interface_Text(e, kReplaceLabel);
    attempt([&] { w.Text1[0].SetFocus(); });
    w.Text1[0].SelStart = 0;
    w.Text1[0].SelLength = Len(w.Text1[0].Text);
}

namespace {

/// Finds the text in the active box from `SearchStart` on and selects it there; false when it
/// is not found (nothing changes then).
bool Find_Next(Engine& e, const std::string& find) {
    UiState& windows = WindowState(e);
    const int k = windows.ActiveBoxIndex;
    TextBox& box = e.ui.Form1.Text1[k];
    if (find != windows.LastFoundText) windows.SearchStart = 1;
    int p = 0;
    assign(p, [&] { return InStr(windows.SearchStart, box.Text, find); });
    if (p == 0) return false;
    attempt([&] {
        if (box.SetFocus()) Text1_GotFocus(e, k);
    });
    box.SelStart = p - 1;
    box.SelLength = Len(find);
    windows.SearchStart = p + 1;
    windows.LastFoundText = find;
    return true;
}

} // namespace

void Command1_Click(Engine& e, int Index) {
    auto& w = e.ui.Form4;
    UiState& windows = WindowState(e);
    if (windows.SearchStart == 0) windows.SearchStart = 1;
    const std::string find = w.Text1[0].Text;
    // An empty find text would be "found" at every position and replace nothing.
    if (find.empty()) return;
    TextBox& box = e.ui.Form1.Text1[windows.ActiveBoxIndex];
    if (Index == 0) {
        Find_Next(e, find);
        return;
    }
    if (Index != 1 && Index != 2) return;
    // The running translation reads the source box and writes the other.
    if (RunActive(e)) {
        Show_Busy_Message(e);
        return;
    }
    const std::string replacement = w.Text1[1].Text;
    if (Index == 1) {
        // The selected occurrence is replaced and the next one selected; with none selected, the
        // first step only finds the next one, so that the user sees what a second press replaces.
        if (box.SelLength == Len(find) && box.SelText() == find) {
            const int start = box.SelStart;
            box.ReplaceSelection(replacement);
            // The search goes on after what was put in, never inside it.
            windows.SearchStart = start + Len(replacement) + 1;
            windows.LastFoundText = find;
            if (!Find_Next(e, find)) box.Select(start, Len(replacement));
        } else {
            Find_Next(e, find);
        }
    } else {
        const std::string replaced = Replace(box.Text, find, replacement);
        // All of them in one step of the box's undo.
        if (replaced != box.Text) box.EditText(replaced);
    }
    Show_Form(e, FormId::Form4);
}

void Text1_KeyUp(Engine& e, int, int KeyCode, int) {
    if (KeyCode == kKeyEnter)
        Command1_Click(e, 0);
    else if (KeyCode == kKeyEscape)
        Hide_Form(e, FormId::Form4);
}

void Command1_KeyUp(Engine& e, int, int KeyCode, int) {
    if (KeyCode == kKeyEscape) Hide_Form(e, FormId::Form4);
}

} // namespace ombrix::form4
