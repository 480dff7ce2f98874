// Shorthands of the class-choice rows: source and target words around the current word.
#pragma once

#include "core/engine.h"
#include "core/literal_lists.h"
#include "core/text.h"

#include <cstddef>
#include <cstring>
#include <string>

namespace ombrix::class_context {

/// Source token `n` slots from the current word. Slots past the sentence's last token read empty
/// (they may hold tokens of an earlier sentence); slots outside the array fault.
/// The slot is read in place.
inline const std::string& S(const Engine& e, int n) {
    static const std::string past_the_end;
    const int k = e.SourceIndex + n;
    if (k > e.SourceLast && e.SourceWords.in_range(k)) return past_the_end;
    return e.SourceWords[k];
}
inline std::string LcS(const Engine& e, int n) {
    return LCase(S(e, n));
}
/// Target slot `n` from the last written one; faults outside the array.
inline const std::string& T(const Engine& e, int n) {
    return e.TargetWords[e.TargetIndex + n];
}
inline int GM(const Engine& e, int n) {
    return e.GenitiveMarks[e.TargetIndex + n];
}
/// The two-character tag of the target slot `n` from the last written one.
inline std::string Tag(const Engine& e, int n) {
    return Mid(e.WordTags, e.TargetIndex + n, 2);
}
inline bool CodesEnd(const Engine& e, std::string_view x) {
    return EndsWith(e.ClassCodes, x);
}
/// `CodesEnd` for a code written in the rule, compared in place: its length is known.
template <size_t N> [[gnu::always_inline]] inline bool CodesEnd(const Engine& e, const char (&x)[N]) {
    constexpr size_t n = N - 1;
    const std::string& codes = e.ClassCodes;
    return codes.size() >= n && std::memcmp(codes.data() + codes.size() - n, x, n) == 0;
}
/// A class code anywhere in `ClassCodes`, matched only at code boundaries (odd positions).
inline bool HasCode(const std::string& codes, std::string_view code) {
    for (size_t k = 0; k + 1 < codes.size(); k += 2)
        if (codes.compare(k, 2, code) == 0) return true;
    return false;
}

} // namespace ombrix::class_context
