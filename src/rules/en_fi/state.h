// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

struct EnFiState {
    int ArticledWordIndex = 0;
};

} // namespace ombrix
