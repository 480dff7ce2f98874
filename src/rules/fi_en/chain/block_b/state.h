// State of nested block B that outlives one call: what other words, sentences or procedures read.
#pragma once

namespace ombrix {

struct BlockBState {};

} // namespace ombrix
