// State of stage 9 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage9State {};

} // namespace ombrix
