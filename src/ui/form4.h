// The find/replace window: finds and replaces in the main window's active box.
#pragma once

namespace ombrix {

struct Engine;

namespace form4 {

/// Places the window over the other main box, sets the button captions, focuses the find box.
void Form_Activate(Engine& e);
/// 0 Find next, 1 Replace (the first occurrence), 2 Replace all.
void Command1_Click(Engine& e, int Index);
/// Enter finds the next occurrence; Esc hides the window.
void Text1_KeyUp(Engine& e, int Index, int KeyCode, int Shift);
/// Esc on a button hides the window.
void Command1_KeyUp(Engine& e, int Index, int KeyCode, int Shift);

} // namespace form4

} // namespace ombrix
