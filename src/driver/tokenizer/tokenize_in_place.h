// Tests of the driver's token code on a token or separator in place, each answering exactly as
// the copying expression it is written beside (tests/driver/tokenizer_helpers_test.cpp checks
// them against those).
#pragma once

#include "core/char_set.h"
#include "core/literal_lists.h"
#include "core/text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

/// InStr(set, Left(token, 1)) > 0: the token's first character is one of `set`. An empty token
/// gives an empty mark, which InStr finds at the start of any set.
inline bool FirstIn(std::string_view set, std::string_view token) {
    return token.empty() || set.find(token.front()) != std::string_view::npos;
}
/// InStr(set, Right(token, 1)) > 0, the same for the last character.
inline bool LastIn(std::string_view set, std::string_view token) {
    return token.empty() || set.find(token.back()) != std::string_view::npos;
}
/// FirstIn and LastIn of the set's text.
inline bool FirstIn(const CharSet& set, std::string_view token) {
    return token.empty() || set.Holds(token.front());
}
inline bool LastIn(const CharSet& set, std::string_view token) {
    return token.empty() || set.Holds(token.back());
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
} // namespace ombrix
