// One run at a time: a translation or a dictionary look-up holds the shared translation state.
#pragma once

#include "ui/state.h"
#include "ui/ui_texts.h"

#include <string>

namespace ombrix {

struct Engine;

/// A translation or a look-up is in progress (also while it yields to the event queue).
bool RunActive(const Engine& e);

/// Marks a run for its lifetime. A translation also locks the main boxes against typing
/// meanwhile, since it reads the source box and writes the other; a look-up touches neither, and
/// the user may type while the start-up loads the data. Restores both when it ends.
class RunScope {
  public:
    RunScope(Engine& e, RunKind kind);
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

  private:
    Engine& e_;
    bool locked_[2];
};

/// Closes the files the program holds, except the word file that a running translation or
/// look-up reads from.
void Close_Open_Files(Engine& e);
/// Tells the user that a run holds the state and the request was not carried out.
void Show_Busy_Message(Engine& e);
/// True when the interface is English (the British offer to switch is hidden).
bool EnglishInterface(const Engine& e);
/// The text in the interface language: its message, or where the resource file gave none, the
/// program's own text of that language.
std::string Interface_Text(const Engine& e, const InterfaceText& text);

} // namespace ombrix
