// State of stage 7 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage7State {};

} // namespace ombrix
