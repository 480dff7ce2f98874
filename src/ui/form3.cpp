// The help window: the help text of the interface language at every activation.
#include "ui/form3.h"

#include "core/engine.h"

namespace ombrix::form3 {

void Form_Activate(Engine& e) {
    const bool finnish = e.ui.Form1.Image4.get(0).Visible;
    e.ui.Form3.Text1.SetText(finnish ? e.HelpTextFinnish : e.HelpTextEnglish);
}

} // namespace ombrix::form3
