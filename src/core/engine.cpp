// The windows' state of an engine, made and destroyed where its type is known.
#include "core/engine.h"

#include "ui/state.h"

namespace ombrix {

WindowStateHolder New_Window_State() { return WindowStateHolder(new UiState()); }

void WindowStateDeleter::operator()(UiState* state) const { delete state; }

} // namespace ombrix
