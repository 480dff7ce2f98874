// Tests of the driver's token code on a token or separator in place, each answering exactly as
// the copying expression it is written beside (tests/driver/tokenizer_helpers_test.cpp checks
// them against those).
#pragma once

#include "core/text.h"

#include <string>
#include <string_view>

namespace ombrix {

/// LCase(token) without building a string for a short token: the lower-cased characters in a
/// buffer of its own (a long token is lower-cased as a string).
class LowerCopy {
  public:
    explicit LowerCopy(std::string_view token) {
        if (token.size() <= sizeof(short_)) {
            for (size_t k = 0; k < token.size(); ++k)
                short_[k] = LCaseChar(token[k]);
            view_ = std::string_view(short_, token.size());
        } else {
            long_ = LCase(token);
            view_ = long_;
        }
    }
    LowerCopy(const LowerCopy&) = delete;
    LowerCopy& operator=(const LowerCopy&) = delete;
    std::string_view view() const { return view_; }

  private:
    char short_[48];
    std::string long_;
    std::string_view view_;
};

/// InStr(set, Left(token, 1)) > 0: the token's first character is one of `set`. An empty token
/// gives an empty mark, which InStr finds at the start of any set.
inline bool FirstIn(std::string_view set, std::string_view token) {
    return token.empty() || set.find(token.front()) != std::string_view::npos;
}
/// InStr(set, Right(token, 1)) > 0, the same for the last character.
inline bool LastIn(std::string_view set, std::string_view token) {
    return token.empty() || set.find(token.back()) != std::string_view::npos;
}
/// InStr(text, c) for one character: its first place (1-based), 0 when it is not there.
inline int Position(std::string_view text, char c) {
    const size_t p = text.find(c);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}
/// Replace(separator, " ", "") == marks for marks without a blank, without building the text:
/// the separator holds the marks in their order with nothing but blanks around and between.
inline bool MarksAre(std::string_view separator, std::string_view marks) {
    size_t m = 0;
    for (const char c : separator) {
        if (c == ' ') continue;
        if (m == marks.size() || c != marks[m]) return false;
        ++m;
    }
    return m == marks.size();
}
/// TrimView(text).empty(), Replace(text, " ", "") == "": nothing but blanks, or nothing.
inline bool AllBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}
/// InList(list, LCase(token)), without the lower-cased string.
inline bool InListLower(std::string_view list, std::string_view token) {
    return InList(list, LowerCopy(token).view());
}

} // namespace ombrix
