// State of stage 8 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage8State {};

} // namespace ombrix
