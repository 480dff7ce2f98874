// State of stage 4 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage4State {};

} // namespace ombrix
