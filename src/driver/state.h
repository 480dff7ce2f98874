// State of this subsystem that the rest of the program reads through the Engine.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

struct DriverState {};

} // namespace ombrix
