// State of stage 7 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/word_set.h"

namespace ombrix {

struct Stage7State {
    /// `TitleNouns` as a set, for the title noun that marks the capitalised word after it as a
    /// name (a cache of the list, rebuilt when the list changes).
    mutable WordSet TitleNounSet;
};

} // namespace ombrix
