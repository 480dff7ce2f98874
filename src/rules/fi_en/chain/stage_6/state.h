// State of stage 6 that outlives one call: what other words, sentences or procedures read.
#pragma once

#include "core/word_set.h"

namespace ombrix {

struct Stage6State {
    /// `TitleNouns` as a set, so the title test of every word does not search the list (a cache
    /// of the list, rebuilt whenever the list changes).
    mutable WordSet TitleNounSet;
};

} // namespace ombrix
