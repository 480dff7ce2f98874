// State of stage 3 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage3State {};

} // namespace ombrix
