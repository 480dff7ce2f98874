// Window life cycle: load on first use, activation events, hiding back to the main window.
#include "ui/windows.h"

#include "core/engine.h"
#include "forms/runtime.h"
#include "ui/form1.h"
#include "ui/form13.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"

namespace ombrix {

// Carries a window through loading, showing, activation and hiding. Show_Form loads it once, makes
// it visible and then activates it, so the activation handler finds it loaded and visible.
// ActiveForm is the shared record of who is active, and it decides whether a handler runs at all.
// Form_Of gives the main window for any id without a case, None included.
Window& Form_Of(Engine& e, FormId id) {
    switch (id) {
    case FormId::Form2:
        return e.ui.Form2;
    case FormId::Form3:
        return e.ui.Form3;
    case FormId::Form4:
        return e.ui.Form4;
    case FormId::Form13:
        return e.ui.Form13;
    default:
        return e.ui.Form1;
    }
}

namespace {

void Load_Form(Engine& e, FormId id) {
    Window& w = Form_Of(e, id);
    if (w.Loaded) return;
    // Set before Form_Load runs, so showing the window again from there does not load it twice.
    w.Loaded = true;
    if (id == FormId::Form2) form2::Form_Load(e);
    if (id == FormId::Form3 || id == FormId::Form13) {
        // Centres the window: a screen height of 12000 and a window height of 4000 give Top 4000.
        w.Top = e.rt.ScreenHeightTwips() / 2 - w.Height / 2;
        w.Left = e.rt.ScreenWidthTwips() / 2 - w.Width / 2;
    }
}

} // namespace

void Show_Form(Engine& e, FormId id) {
    Load_Form(e, id);
    Form_Of(e, id).Visible = true;
    Activate_Form(e, id);
}

void Hide_Form(Engine& e, FormId id) {
    Form_Of(e, id).Visible = false;
    if (e.ui.ActiveForm != id) return;
    e.ui.ActiveForm = FormId::None;
    // When the main window is itself hidden, no window stays active.
    if (e.ui.Form1.Visible && id != FormId::Form1) Activate_Form(e, FormId::Form1);
}

void Activate_Form(Engine& e, FormId id) {
    if (e.ui.ActiveForm == id) return;
    // Recorded before the handler runs, so a handler that activates its own window again returns
    // at once instead of recursing.
    e.ui.ActiveForm = id;
    switch (id) {
    case FormId::Form1:
        Form_Activate(e);
        break;
    case FormId::Form2:
        form2::Form_Activate(e);
        break;
    case FormId::Form3:
        form3::Form_Activate(e);
        break;
    case FormId::Form4:
        form4::Form_Activate(e);
        break;
    case FormId::Form13:
        form13::Form_Activate(e);
        break;
    case FormId::None:
        break;
    }
}

} // namespace ombrix
