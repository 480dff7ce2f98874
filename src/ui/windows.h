// Showing, hiding and activating the windows, with the load and activation events they raise.
#pragma once

#include "ui/forms.h"

namespace ombrix {

struct Engine;

/// The model of a window.
Window& Form_Of(Engine& e, FormId id);
/// Loads the window when it is not loaded, makes it visible and active (raising its activation).
void Show_Form(Engine& e, FormId id);
/// Hides the window; when it was active, the main window becomes active again.
void Hide_Form(Engine& e, FormId id);
/// Makes a window the active one; its activation event runs only when it was not active already.
void Activate_Form(Engine& e, FormId id);

} // namespace ombrix
