// The user word-pair editor: adds pairs to the user word-pair files.
#pragma once

#include <string>

namespace ombrix {

struct Engine;

namespace form2 {

/// Centres the window and ticks both check boxes.
void Form_Load(Engine& e);
/// Shows the direction, takes over the unknown-word list as candidates, resets the class.
void Form_Activate(Engine& e);
/// Flags and check-box captions of the current direction.
void Show_Direction(Engine& e);
/// A candidate chosen: both word boxes get it.
void Combo2_Click(Engine& e);
/// A class chosen: it alone is shown in bold.
void Option1_Click(Engine& e, int Index);
/// Esc hides the editor; Enter saves the pair.
void Text1_KeyUp(Engine& e, int Index, int KeyCode, int Shift);
/// The save button.
void Image3_Click(Engine& e, int Index);

} // namespace form2

/// Appends the pair of the editor's boxes to the user files (the save button's work).
void Save_Word_Pair(Engine& e);

} // namespace ombrix
