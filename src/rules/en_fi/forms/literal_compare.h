// A text compared with a literal, length first.
//
// The rules of the English source pass, the word analysers and the form builders test the key,
// tokens and slots against hundreds of literals per word (`key == "can"`). The standard library's
// operator for a C string measures the literal and runs a full three-way compare at every test;
// this one is chosen instead (a plain function beats the library's template) wherever this header
// is included: the literal's length is known when it is inlined, so almost every test ends at
// the length. The answer is the same: the characters of the text against the literal up to its
// terminating zero.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

inline bool operator==(const std::string& text, const char* literal) noexcept {
    return std::string_view(text) == std::string_view(literal);
}

} // namespace ombrix
