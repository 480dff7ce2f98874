// State owned by the windows.
#pragma once

#include "core/engine.h"

#include <string>

namespace ombrix {

/// What holds the shared translation state at the moment: nothing, the start-up loading the data,
/// a translation of the main window or a look-up of the dictionary window.
enum class RunKind { None, Loading, Translation, Lookup };

struct UiState {
    /// Activations of the main window; the start-up runs on the first.
    int ActivationCount = 0;
    /// The main text box that last had the focus or a mouse press.
    int ActiveBoxIndex = 0;
    // The find/replace window: where the next search begins (0 before the first) and what it found.
    int SearchStart = 0;
    std::string LastFoundText;
    /// The run in progress. Unlike `TranslationRunning`, which the driver clears when it starts,
    /// this holds from the request to its end, so nothing else starts or changes the run meanwhile.
    RunKind ActiveRun = RunKind::None;
    // The help texts in both languages. Filled by the interface-text loader of the data subsystem;
    // declared here until that subsystem declares them.
};

/// The windows' state of the engine. The engine holds it apart from the state of the
/// translation (core/engine.cpp makes it): the windows' files alone read it.
inline UiState& WindowState(Engine& e) { return *e.ui_state; }
inline const UiState& WindowState(const Engine& e) { return *e.ui_state; }

} // namespace ombrix
