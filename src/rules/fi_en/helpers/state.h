// State of the Finnish-to-English rule helpers.
#pragma once

#include <string>
#include <unordered_set>

namespace ombrix {

/// A blank-delimited word list as a set of its items, so a word is told without searching the
/// whole list. Rebuilt whenever the list is not the one it was built from; the name and title
/// lists are built once at start-up, so in practice this happens once per list.
struct WordListIndex {
    std::unordered_set<std::string> Items;
    std::string Source;
    bool Built = false;
};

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
    /// `MaleFirstNames`, `FemaleFirstNames` and `TitleNouns` as sets, for the name handling.
    WordListIndex MaleNameIndex;
    WordListIndex FemaleNameIndex;
    WordListIndex TitleNounIndex;
    ArticleWordIndex IndefiniteArticleIndex;
};

} // namespace ombrix
