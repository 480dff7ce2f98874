// `text == "literal"` compared length first, for the rule files that include this header.
//
// The English source pass, the word analysers, the form builders and the English chain test their
// words against thousands of literals per sentence. The operator is kept out of the general text
// header: types of their own that convert to a string (the tokenizer's token reads) would find
// two equally good operators.
#pragma once

#include <string>
#include <string_view>

namespace ombrix {

/// `text == "literal"`. The standard library's operator for a C string measures the literal and
/// runs a full three-way compare at every test; this one is chosen instead where it is visible (a
/// plain function beats the library's template). It is always inlined, so the literal's length is
/// a constant and almost every test ends at the length. The answer is the same.
[[gnu::always_inline]] inline bool operator==(const std::string& text, const char* literal) noexcept {
    const std::string_view word(literal);
    return text.size() == word.size() && (word.empty() || text[0] == word[0]) && std::string_view(text) == word;
}

} // namespace ombrix
