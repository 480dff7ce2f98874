// State of stage 10 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage10State {};

} // namespace ombrix
