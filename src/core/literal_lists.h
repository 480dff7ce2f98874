// Tests against written word lists and short texts without copies: a word list written in the code
// filtered at build time, a short text lower-cased into a buffer.
//
// The rules test their words against thousands of literals and written word lists per sentence
// (`key == "can"`, `InList(" a an the ", key)`, `InList(list, LCase(w))`); each test here answers
// exactly as the plain expression it stands for.
#pragma once

#include "core/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

/// `LCase(w)` for a test within one statement: a text of up to 48 characters is lower-cased into
/// a buffer of its own (the same table as `LCase`), a longer one through `LCase`.
class LowerCased {
public:
    explicit LowerCased(std::string_view w) {
        if (w.size() > sizeof short_) {
            long_ = LCase(w);
            view_ = long_;
            return;
        }
        for (size_t k = 0; k < w.size(); ++k)
            short_[k] = LCaseChar(w[k]);
        view_ = std::string_view(short_, w.size());
    }
    LowerCased(const LowerCased&) = delete;
    LowerCased& operator=(const LowerCased&) = delete;
    std::string_view view() const { return view_; }
    operator std::string_view() const { return view_; }

private:
    char short_[48];
    std::string long_;
    std::string_view view_;
};

/// `InList(list, LCase(w))` without the lower-cased copy.
inline bool InListLower(std::string_view list, std::string_view w) {
    return InList(list, LowerCased(w).view());
}

/// `InStr(s, c)` for one character: its first position from 1, 0 when it is not there.
inline int PositionOf(std::string_view s, char c) {
    const size_t p = s.find(c);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

/// What a word list written in the code can hold, worked out when the program is built: the
/// lengths and first characters of every text that stands between two delimiters of the list
/// (one word or several in a row). `InList(list, w)` finds `w` only between two blanks (and
/// `InStarList` between two "*"), so a word whose length or first character is not among them
/// is not in the list and need not be searched for. An empty word and a word of 64 characters
/// or more are always searched for.
class ListFilter {
public:
    constexpr explicit ListFilter(std::string_view list, char delimiter = ' ') {
        for (size_t p = 1; p < list.size(); ++p) {
            if (list[p - 1] != delimiter) continue;
            for (size_t q = p + 1; q < list.size(); ++q) {
                if (list[q] != delimiter) continue;
                const size_t n = q - p;
                if (n < 64) lengths_ |= std::uint64_t{1} << n;
                const auto c = static_cast<unsigned char>(list[p]);
                firsts_[c >> 6] |= std::uint64_t{1} << (c & 63);
            }
        }
    }
    /// False only where `InList(list, w)` is false.
    constexpr bool MayHold(std::string_view w) const { return Noted(w, w.empty() ? ' ' : w.front()); }
    /// False only where `InList(list, LCase(w))` is false: lower-casing keeps the length.
    bool MayHoldLower(std::string_view w) const { return Noted(w, w.empty() ? ' ' : LCaseChar(w.front())); }

private:
    constexpr bool Noted(std::string_view w, char first) const {
        if (w.empty() || w.size() >= 64) return true;
        const auto c = static_cast<unsigned char>(first);
        return ((lengths_ >> w.size()) & 1) != 0 && ((firsts_[c >> 6] >> (c & 63)) & 1) != 0;
    }
    std::uint64_t lengths_ = 0;
    std::uint64_t firsts_[4] = {};
};

/// A word list written in the code, usable as a template argument (`InWords<" a an the ">(w)`)
/// and wherever the list's text is read (it converts to the text).
template <size_t N> struct WordList {
    char text[N] = {};
    consteval WordList(const char (&s)[N]) {
        for (size_t k = 0; k < N; ++k)
            text[k] = s[k];
    }
    constexpr std::string_view view() const { return std::string_view(text, N - 1); }
    constexpr operator std::string_view() const { return view(); }
};

/// `InList(L, w)`, searched only when the list's filter lets `w` be in it.
template <WordList L> [[gnu::always_inline]] inline bool InWords(std::string_view w) {
    static constexpr ListFilter filter(L.view());
    return filter.MayHold(w) && InList(L.view(), w);
}
/// `InList(L, LCase(w))`, searched only when the list's filter lets the lower-cased `w` be in it.
template <WordList L> [[gnu::always_inline]] inline bool InWordsLower(std::string_view w) {
    static constexpr ListFilter filter(L.view());
    return filter.MayHoldLower(w) && InListLower(L.view(), w);
}
/// `InStarList(L, w)` ("*a*b c*"), searched only when the list's filter lets `w` be in it.
template <WordList L> inline bool InStarWords(std::string_view w) {
    static constexpr ListFilter filter(L.view(), '*');
    return filter.MayHold(w) && InStarList(L.view(), w);
}

} // namespace ombrix
