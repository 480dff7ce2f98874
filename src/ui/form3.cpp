// The help window: the help text of the interface language at every activation.
#include "ui/form3.h"

#include "core/engine.h"
#include "ui/form1.h"
#include "ui/windows.h"

namespace ombrix::form3 {

void Form_Activate(Engine& e) {
    const bool finnish = e.ui.Form1.Image4.get(0).Visible;
    e.ui.Form3.Text1.SetText(finnish ? e.HelpTextFinnish : e.HelpTextEnglish);
}

void Text1_KeyUp(Engine& e, int KeyCode, int) {
    if (KeyCode == kKeyEscape) Hide_Form(e, FormId::Form3);
}

} // namespace ombrix::form3
