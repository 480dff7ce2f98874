// State of the final sentence repairs: none survives a call.
#pragma once

#include "core/slots.h"

#include <string>

namespace ombrix {

/// The repairs keep nothing between sentences; they work on `TranslatedSentence` alone.
struct RepairState {};

} // namespace ombrix
