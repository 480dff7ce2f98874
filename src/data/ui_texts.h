// The interface messages and help texts of the resource file, and the main window's captions.
#pragma once

namespace ombrix {

struct Engine;

/// Reads the message block of the interface language (English while `Image4` item 1 is visible,
/// else Finnish) into `Messages` (message n in slot n), both help texts into `HelpTextEnglish`
/// and `HelpTextFinnish`, and sets the main window's menu, label and button captions. A resource
/// file that cannot be read leaves them empty and adds one line to `LoadErrors`.
void Load_UI_Texts(Engine& e);

} // namespace ombrix
