// The run mark and the messages that go with a refused request.
#include "ui/run_guard.h"

#include "core/engine.h"
#include "forms/runtime.h"
#include "ui/forms.h"
#include "ui/ui_texts.h"

namespace ombrix {

// Marks the run in progress and words the messages around it. RunScope sets the mark in the
// windows' state and clears it on destruction; Close_Open_Files reads that mark to decide whether
// the word file may be closed. The message functions take their language from whether one image of
// the main window is visible.
bool RunActive(const Engine& e) {
    return WindowState(e).ActiveRun != RunKind::None;
}

RunScope::RunScope(Engine& e, RunKind kind) : e_(e) {
    WindowState(e_).ActiveRun = kind;
    for (int k = 0; k <= 1; ++k) {
        // Saved for every kind of run, so the destructor can restore both boxes without knowing
        // the kind.
        locked_[k] = e_.ui.Form1.Text1.get(k).Locked;
        if (kind == RunKind::Translation) e_.ui.Form1.Text1[k].Locked = true;
    }
}

RunScope::~RunScope() {
    // Writes None, not the previous kind, so scopes must not nest: an inner one would end the
    // outer one's mark.
    WindowState(e_).ActiveRun = RunKind::None;
    for (int k = 0; k <= 1; ++k)
        e_.ui.Form1.Text1[k].Locked = locked_[k];
}

void Close_Open_Files(Engine& e) {
    if (WindowState(e).ActiveRun == RunKind::Translation || WindowState(e).ActiveRun == RunKind::Lookup) return;
    e.TargetWordFile.Close();
}

bool EnglishInterface(const Engine& e) {
    return e.ui.Form1.Image4.get(1).Visible;
}

std::string Interface_Text(const Engine& e, const InterfaceText& text) {
    std::string message = e.Messages.in_range(text.number) ? e.Messages.get(text.number) : std::string();
    if (!message.empty()) return message;
    return std::string(EnglishInterface(e) ? text.own.english : text.own.finnish);
}

void Show_Busy_Message(Engine& e) {
    const auto& t = kBusyText;
    e.rt.MsgBox(std::string(EnglishInterface(e) ? t.english : t.finnish), MsgButtons::OK,
                MsgIcon::Information, "Ombrix");
}

} // namespace ombrix
