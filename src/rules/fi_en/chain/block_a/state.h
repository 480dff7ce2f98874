// State of nested block A that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct BlockAState {};

} // namespace ombrix
