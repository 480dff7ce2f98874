// State of stage 11 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage11State {};

} // namespace ombrix
