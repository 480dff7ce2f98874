// The main window's event handlers.
#pragma once

namespace ombrix {

struct Engine;

/// Key codes the handlers test.
inline constexpr int kKeyEscape = 27;
inline constexpr int kShiftCtrl = 2;

/// First activation: interface language, direction, texts, word lists and the dictionaries.
void Form_Activate(Engine& e);
/// A click on one of the text buttons; item 4 is Translate.
void Label1_Click(Engine& e, int Index);
/// A key released in one of the two large text boxes.
void Text1_KeyUp(Engine& e, int Index, int KeyCode, int Shift);
/// Asks whether to stop the running translation.
void Interrupt_Translation(Engine& e);
/// Asks whether to leave the program.
void Exit_Program(Engine& e);

} // namespace ombrix
