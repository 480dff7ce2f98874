// The help window.
#pragma once

namespace ombrix {

struct Engine;

namespace form3 {

/// Shows the help text of the current interface language.
void Form_Activate(Engine& e);
/// A key released in the help text: Esc closes the window.
void Text1_KeyUp(Engine& e, int KeyCode, int Shift);

} // namespace form3

} // namespace ombrix
