// The main window: start-up and the translate trigger.
#include "ui/form1.h"

#include "core/engine.h"
#include "core/text.h"
#include "driver/driver.h"

namespace ombrix {

void Form_Activate(Engine& e) {
    auto& f = e.ui.Form1;
    if (f.Activated) return;
    f.Activated = true;
    e.ModeString = "Ombrix_SE";
}

namespace {

void Translate_Trigger(Engine& e) {
    auto& box = e.ui.Form1.Text1;
    e.SourceText.clear();
    e.DoubleClickMode = 0;
    DoEvents(e);
    // A second request while a run is active would reset the running translation: refuse it.
    if (e.TranslationRunning > 0) return;
    const bool blank0 = Trim(box[0].Text).empty();
    const bool blank1 = Trim(box[1].Text).empty();
    if ((blank0 && blank1) || Mid(e.ModeString, 8, 1) == Mid(e.ModeString, 9, 1)) return;
    e.TargetWordFile.Close();
    if (!blank0 && !blank1) {
        e.rt.MsgBox(e.Messages.get(71), MsgButtons::OK, MsgIcon::Information, "Ombrix");
        return;
    }
    e.SourceBoxIndex = blank0 ? 1 : 0;
    e.TargetBoxIndex = 1 - e.SourceBoxIndex;
    DoEvents(e);
    std::string text = box[e.SourceBoxIndex].Text;
    text = Replace(text, "\x94", "\"");
    text = Replace(text, " (", " ( ");
    text = Replace(text, "),", ")");
    text = Replace(text, "  ", " ");
    box[e.SourceBoxIndex].Text = text;
    e.SourceText = text;
    e.TranslationRunning = 1;
    Translate_Text(e);
    Write_Translation_To_Box(e);
    DoEvents(e);
    e.TranslationRunning = 0;
    e.CapitalOnlyFlag.clear();
}

} // namespace

void Label1_Click(Engine& e, int Index) {
    if (Index == 4) Translate_Trigger(e);
}

void Text1_KeyUp(Engine& e, int, int KeyCode, int Shift) {
    if (KeyCode == 'T' && (Shift & kShiftCtrl)) Translate_Trigger(e);
    if (KeyCode == kKeyEscape) {
        if (e.TranslationRunning > 0) Interrupt_Translation(e);
        else Exit_Program(e);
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

} // namespace ombrix
