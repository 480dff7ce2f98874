// The yield of a long run to the window: its pending events run (and may re-enter the engine).
#pragma once

#include "core/engine.h"
#include "forms/runtime.h"

namespace ombrix {

/// Lets the window's pending events run.
inline void DoEvents(Engine& e) { e.rt.DoEvents(); }

} // namespace ombrix
