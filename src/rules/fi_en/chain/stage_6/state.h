// State of stage 6 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage6State {};

} // namespace ombrix
