// The main window's event handlers.
#pragma once

#include <string>
#include <string_view>

#include <cstddef>

namespace ombrix {

struct Engine;

/// Key codes and shift bits the handlers test.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyF1 = 112;
inline constexpr int kShiftShift = 1;
inline constexpr int kShiftCtrl = 2;
inline constexpr int kShiftAlt = 4;

/// Before the window opens: the data files the start-up reads that the data folder lacks (or
/// cannot be read), named with the folder in one line of the interface language, or of English
/// where the interface messages cannot be read; "" when the folder has them all.
std::string Missing_Data_Files(Engine& e);
/// A line of `LoadErrors` as the window shows it: a data file's fault in the interface messages,
/// one per kind (a file that cannot be read, one refused for its kind or size, a bad line of a
/// dictionary index, other damage), with the file, its folder and the line filled in; the line as
/// it is (in English, as the command line gives it) where the messages could not be read or the
/// line names no data file.
std::string Data_Fault_Text(const Engine& e, const std::string& line);
/// Load of the main window: the message table, the dictionary bucket, the help window's place.
void Form_Load(Engine& e);
/// Activation. The first runs the start-up (interface language, direction, texts, word lists, the
/// dictionaries behind the loading notice, the placeholder); later ones only close idle files.
void Form_Activate(Engine& e);
/// Lays out the controls for the window's size.
void Form_Resize(Engine& e);
/// The window's own texts in the interface language: its caption, the second title line and
/// the notice on the bottom band.
void Set_Window_Texts(Engine& e);
/// Puts each language name right of its own flag, at the flag's height.
void Place_Language_Names(Engine& e);
/// A click on one of the text buttons; item 4 is Translate.
void Label1_Click(Engine& e, int Index);
/// A key pressed in one of the two large text boxes (clears the placeholder).
void Text1_KeyDown(Engine& e, int Index, int KeyCode, int Shift);
/// A key released in one of the two large text boxes: the Ctrl commands and Esc.
void Text1_KeyUp(Engine& e, int Index, int KeyCode, int Shift);
/// The translate trigger; `from_key` is the Ctrl+T variant, which yields once more.
void Run_Translation(Engine& e, bool from_key = false);
/// Sets the dictionary window's flags and synonym heading before it is shown.
void Prepare_Dictionary_Window(Engine& e);
/// After a run (a translation or a dictionary look-up): shows the data faults it added to
/// `LoadErrors` (the first `known_errors` were there before it), and all of them again while the
/// word file cannot be used.
void Report_Run_Faults(Engine& e, size_t known_errors);
/// Asks whether to stop the running translation.
void Interrupt_Translation(Engine& e);
/// Asks whether to leave the program.
void Exit_Program(Engine& e);

/// A main box got the focus or a mouse press: it becomes the active box.
void Text1_GotFocus(Engine& e, int Index);
void Text1_MouseDown(Engine& e, int Index, int Button, int Shift, int X, int Y);
/// Mouse released: the right box's caret is mirrored into the left box.
void Text1_MouseUp(Engine& e, int Index, int Button, int Shift, int X, int Y);
/// Double-click on a word: copies it and looks it up in the dictionary window.
void Text1_DblClick(Engine& e, int Index);
/// The Edit menu: 1 cut, 2 copy, 3 paste, 5 select all.
void Menu_2_Click(Engine& e, int Index);
/// The File menu's Exit.
void Menu_1_Click(Engine& e, int Index);
/// The main window is being closed; `Cancel` set to 1 keeps it open.
void Form_QueryUnload(Engine& e, int& Cancel, int UnloadMode);
/// A key released in the unknown-word list: Esc asks to exit.
void Combo1_KeyUp(Engine& e, int KeyCode, int Shift);

/// The direction switch (flag click); Ctrl+K, the language names and the Source menu call it.
void Image1_Click(Engine& e, int Index);
void Label3_Click(Engine& e, int Index);
void Menu_6_Click(Engine& e, int Index);
/// The interface-language switch: 0 "In English", 1 "Suomeksi".
void Label8_Click(Engine& e, int Index);
void Image4_Click(Engine& e, int Index);
/// Sets the direction ("SE" Finnish to English, "ES" English to Finnish) in `ModeString`, its one
/// owner, and shows it on every window: flags, language names, Source menu, editor.
void Set_Direction(Engine& e, const char* letters);

/// Leaves out the control characters below 32 other than tab, CR and LF (an escape sequence
/// pasted with the text), which no word holds and no translation may carry; gives how many.
/// The translate request applies it to the source text.
int Drop_Control_Characters(std::string& text);
/// CR LF, LF alone and CR alone all end a line; the translation reads CR LF.
std::string Crlf_Line_Ends(const std::string& text);
/// Every line end of the text is CR LF already: Crlf_Line_Ends would give the text itself, and
/// the translate request keeps it without the copy.
bool Has_Crlf_Line_Ends_Only(std::string_view text);

} // namespace ombrix
