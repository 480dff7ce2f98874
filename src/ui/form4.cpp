// The find/replace window: a case-sensitive search that moves on by one character per find.
#include "ui/form4.h"

#include "core/engine.h"
#include "core/text.h"
#include "ui/form1.h"
#include "ui/run_guard.h"
#include "ui/windows.h"

namespace ombrix::form4 {

void Form_Activate(Engine& e) {
    auto& w = e.ui.Form4;
    const TextBox& other = e.ui.Form1.Text1.get(e.ActiveBoxIndex == 0 ? 1 : 0);
    w.Top = other.Top + 1000;
    w.Left = other.Left + 700;
    for (int k = 0; k <= 2; ++k)
        w.Command1[k].Caption = e.Messages.get(123 + k);
    attempt([&] { w.Text1[0].SetFocus(); });
    w.Text1[0].SelStart = 0;
    w.Text1[0].SelLength = Len(w.Text1[0].Text);
}

void Command1_Click(Engine& e, int Index) {
    auto& w = e.ui.Form4;
    if (e.SearchStart == 0) e.SearchStart = 1;
    const std::string find = w.Text1[0].Text;
    // An empty find text would be "found" at every position and replace nothing.
    if (find.empty()) return;
    const int k = e.ActiveBoxIndex;
    TextBox& box = e.ui.Form1.Text1[k];
    if (Index == 0) {
        if (find != e.LastFoundText) e.SearchStart = 1;
        int p = 0;
        assign(p, [&] { return InStr(e.SearchStart, box.Text, find); });
        if (p == 0) return;
        attempt([&] {
            if (box.SetFocus()) Text1_GotFocus(e, k);
        });
        box.SelStart = p - 1;
        box.SelLength = Len(find);
        e.SearchStart = p + 1;
        e.LastFoundText = find;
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
        const int p = InStr(box.Text, find);
        if (p > 0) box.Text = Left(box.Text, p - 1) + replacement + Mid(box.Text, p + Len(find));
    } else {
        box.Text = Replace(box.Text, find, replacement);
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
