// The engine's construction: the state it holds apart from its bases is made here.
#include "core/engine.h"

#include "ui/state.h"

namespace ombrix {

Engine::Engine(Forms& forms, Runtime& runtime)
    : ui(forms), rt(runtime), ui_state(std::make_unique<UiState>()) {}

Engine::~Engine() = default;

} // namespace ombrix
