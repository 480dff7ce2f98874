// State of the Finnish-to-English rule helpers.
#pragma once

namespace ombrix {

struct FiEnHelperState {
    /// Source index of the word after a number word: the word that reaches the preposition
    /// detaching there is made plural. Cleared at run and sentence start, so a number word of an
    /// earlier sentence never pluralises a word of this one.
    int NumberFollowerIndex = 0;
};

} // namespace ombrix
