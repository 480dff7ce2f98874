// State of stage 5 that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct Stage5State {};

} // namespace ombrix
