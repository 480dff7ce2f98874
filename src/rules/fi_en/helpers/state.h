// State of the Finnish-to-English rule helpers.
#pragma once

#include "core/word_set.h"

#include <string>
#include <unordered_set>

namespace ombrix {

/// The words of `IndefiniteArticleWords` as a set. Only the article choice for a given word extends
/// the list, and it updates the set with it; a list of another length (the driver's "*" at a
/// translation's start) is indexed afresh.
struct ArticleWordIndex {
    std::unordered_set<std::string> Words;
    size_t BuiltLength = 0;
    bool Built = false;
};

struct FiEnHelperState {
    /// Source index of the word after a number word: the word that reaches the preposition
    /// detaching there is made plural. Cleared at run and sentence start, so a number word of an
    /// earlier sentence never pluralises a word of this one.
    int NumberFollowerIndex = 0;
    /// `TitleNouns` as a set, for the name handling and the rules that ask about a title word at
    /// every word (a cache of the list, rebuilt whenever it changes; the first-name lists have
    /// theirs in the common rule state).
    mutable WordSet TitleNounSet;
    ArticleWordIndex IndefiniteArticleIndex;
};

} // namespace ombrix
