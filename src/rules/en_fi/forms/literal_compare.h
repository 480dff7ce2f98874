// Texts compared with literals: a literal word length first, a literal word list by its words.
//
// The rules of the English source pass, the word analysers and the form builders test the key,
// tokens and slots against hundreds of literals per word (`key == "can"`, `InList(" a an the ",
// key)`), so these tests are made cheap where this header is included.
#pragma once

#include "core/text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix {

/// `text == "literal"`. The standard library's operator for a C string measures the literal and
/// runs a full three-way compare at every test; this one is chosen instead (a plain function beats
/// the library's template). It is always inlined, so the literal's length is a constant and almost
/// every test ends at the length. The answer is the same: the characters of the text against the
/// literal up to its terminating zero.
[[gnu::always_inline]] inline bool operator==(const std::string& text, const char* literal) noexcept {
    const std::string_view word(literal);
    return text.size() == word.size() && (word.empty() || text[0] == word[0]) &&
           std::string_view(text) == word;
}

/// A literal blank-separated word list, usable as a template argument (`InWords<" a an the ">`)
/// and wherever the list's text is read (it converts to the text).
template <std::size_t N> struct WordList {
    char text[N];
    consteval WordList(const char (&s)[N]) {
        for (std::size_t k = 0; k < N; ++k)
            text[k] = s[k];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
    constexpr operator std::string_view() const { return view(); }
};

namespace literal_detail {
/// The words of a list that stand between two blanks, as `InList` finds them.
template <WordList L> struct ListedWords {
    static constexpr std::size_t Count() {
        const std::string_view all = L.view();
        std::size_t n = 0;
        for (std::size_t blank = all.find(' '); blank != std::string_view::npos;) {
            const std::size_t next = all.find(' ', blank + 1);
            if (next == std::string_view::npos) break;
            if (next > blank + 1) ++n;
            blank = next;
        }
        return n;
    }
    static constexpr std::array<std::string_view, Count()> words = [] {
        std::array<std::string_view, Count()> out{};
        const std::string_view all = L.view();
        std::size_t n = 0;
        for (std::size_t blank = all.find(' '); blank != std::string_view::npos;) {
            const std::size_t next = all.find(' ', blank + 1);
            if (next == std::string_view::npos) break;
            if (next > blank + 1) out[n++] = all.substr(blank + 1, next - blank - 1);
            blank = next;
        }
        return out;
    }();
};
} // namespace literal_detail

/// `InList(L, w)` for a literal list, by comparing `w` with the list's words (length first)
/// instead of searching the text. A word that is empty or holds a blank can match across the
/// list's words, and is looked for in the text itself.
template <WordList L> [[gnu::always_inline]] inline bool InWords(std::string_view w) {
    if (w.empty() || w.find(' ') != std::string_view::npos) return InList(L.view(), w);
    for (const std::string_view word : literal_detail::ListedWords<L>::words)
        if (word.size() == w.size() && word[0] == w[0] && word == w) return true;
    return false;
}

/// `InWords<L>(LCase(w))` without the lower-cased copy (lower-casing keeps blanks and length).
template <WordList L> [[gnu::always_inline]] inline bool InWordsLowered(std::string_view w) {
    if (w.empty() || w.find(' ') != std::string_view::npos) return InList(L.view(), LCase(w));
    for (const std::string_view word : literal_detail::ListedWords<L>::words)
        if (LCaseEquals(w, word)) return true;
    return false;
}

} // namespace ombrix
