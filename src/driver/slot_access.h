// Short-hands of the driver's own code for the token arrays and the direction.
#pragma once

#include "core/char_set.h"
#include "core/engine.h"
#include "core/text.h"
#include "rules/slot_access.h"
#include "rules/vocabulary.h"

#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace ombrix::driver {

using slots::EmitCode;
using slots::SetCode;
using slots::SetSrc;
using slots::SetTag;
using slots::SetTgt;
using slots::SrcOrEmpty;
using slots::TgtOrEmpty;

// The driver reads the slots around the current word with the family's reads that never fault
// (`SrcOrEmpty`, `TgtOrEmpty`: a slot beyond the array reads as an empty token) and writes them
// with `SetSrc` and `SetTgt` (rules/slot_access.h). The reads give the slot itself (no copy): a
// caller that writes the slot copies it first.

/// Writes target slot k only when computing the value raised no fault (the statement is skipped).
template <class F> void AssignTgt(Engine& e, int k, F&& compute) {
    std::string v;
    if (assign(v, std::forward<F>(compute))) SetTgt(e, k, std::move(v));
}

/// The current token (source slot `SourceIndex`) and the separator after it.
[[gnu::always_inline]] inline const std::string& Token(const Engine& e) {
    return SrcOrEmpty(e, e.SourceIndex);
}
inline void SetToken(Engine& e, std::string v) {
    SetSrc(e, e.SourceIndex, std::move(v));
}
[[gnu::always_inline]] inline const std::string& NextSeparator(const Engine& e) {
    return SrcOrEmpty(e, e.SourceIndex + 1);
}
inline void SetNextSeparator(Engine& e, std::string v) {
    SetSrc(e, e.SourceIndex + 1, std::move(v));
}

/// Writes the next target slot: `TargetIndex` advances by one and X goes there.
inline void CopyToTarget(Engine& e, std::string x) {
    ++e.TargetIndex;
    SetTgt(e, e.TargetIndex, std::move(x));
}

/// A text compared with a word, always in place: the length first, then the characters, so that
/// with a literal the test is a few instructions (the library's comparisons can stay calls in the
/// long rule functions). Its start and end are compared so by core/text.h's StartsWith and
/// EndsWith.
[[gnu::always_inline]] inline bool SameText(std::string_view s, std::string_view word) {
    return s.size() == word.size() && __builtin_memcmp(s.data(), word.data(), word.size()) == 0;
}

/// The token trimmed begins with a backslash and not with "\\'" (a code the word loop passes
/// through), read at its first character that is not a blank.
inline bool OpensWithBackslashCode(std::string_view token) {
    const size_t first = token.find_first_not_of(' ');
    return first != std::string_view::npos && token[first] == '\\' &&
           !(first + 1 < token.size() && token[first + 1] == '\'');
}

/// `find` has no part that is both a beginning and an end of it ("@@", "aba" have one): then no
/// two occurrences overlap, and every occurrence is one that Replace replaces.
inline bool OccurrencesNeverOverlap(std::string_view find) {
    for (size_t k = 1; k < find.size(); ++k)
        if (find.substr(0, k) == find.substr(find.size() - k)) return false;
    return true;
}

/// The start of the last occurrence of `find` (not empty) that ends at or before `end`, or npos.
inline size_t FindLastBefore(std::string_view s, std::string_view find, size_t end) {
    const size_t n = find.size();
    while (end >= n) {
        const void* q = memrchr(s.data() + n - 1, find.back(), end - (n - 1));
        if (q == nullptr) return std::string_view::npos;
        const size_t last = static_cast<size_t>(static_cast<const char*>(q) - s.data());
        if (std::memcmp(s.data() + last + 1 - n, find.data(), n - 1) == 0) return last + 1 - n;
        end = last; // the next candidate ends before this last character
    }
    return std::string_view::npos;
}

/// Replace(s, find, replacement) written back into `s`; a text without `find` is left as it is,
/// uncopied. A replacement no longer than what it replaces is written over the text itself, left
/// to right: the part written never reaches the part still to be searched, so every occurrence
/// is found where Replace finds it. A longer one grows the text once and moves its pieces from
/// the end backwards, when no two occurrences of `find` can overlap (so the occurrences found
/// from the end are the ones Replace finds from the start); otherwise the text is copied.
inline void ReplaceInPlace(std::string& s, std::string_view find, std::string_view replacement) {
    if (find.empty()) return;
    size_t at = FindText(s, find);
    if (at == std::string_view::npos) return;
    const bool inside = replacement.data() >= s.data() && replacement.data() < s.data() + s.size();
    if (inside || (replacement.size() > find.size() && !OccurrencesNeverOverlap(find))) {
        s = Replace(s, find, replacement);
        return;
    }
    if (replacement.size() > find.size()) {
        size_t count = 0;
        for (; at != std::string_view::npos; at = FindText(s, find, at + find.size()))
            ++count;
        size_t in = s.size();  // the text before `in` is still as it was
        size_t out = in + count * (replacement.size() - find.size());
        s.resize(out);
        char* text = s.data();
        const std::string_view original(text, in);
        for (; count > 0; --count) {
            const size_t hit = FindLastBefore(original, find, in);
            const size_t kept = in - (hit + find.size());
            out -= kept;
            std::memmove(text + out, text + hit + find.size(), kept);
            out -= replacement.size();
            std::memcpy(text + out, replacement.data(), replacement.size());
            in = hit;
        }
        return;
    }
    char* text = s.data();
    size_t out = at;
    size_t in = at;
    while (at != std::string_view::npos) {
        std::memmove(text + out, text + in, at - in); // the kept text moves left, never past `in`
        out += at - in;
        std::memcpy(text + out, replacement.data(), replacement.size());
        out += replacement.size();
        in = at + find.size();
        at = FindText(s, find, in);
    }
    std::memmove(text + out, text + in, s.size() - in);
    s.resize(out + (s.size() - in));
}

/// One row of a fixed list of rewrites: every occurrence of `find` becomes `replacement`. `needs`
/// holds the characters of `find`, worked out with the list when the program is built.
struct TextRewrite {
    constexpr TextRewrite(std::string_view f, std::string_view r) : find(f), replacement(r), needs(f) {}
    std::string_view find;
    std::string_view replacement;
    CharSet needs;
};

/// ReplaceInPlace with each row in list order, each on the text the rows before it left. A row
/// whose find text holds a byte the text does not hold cannot occur and is not searched for;
/// `bytes` (made from the text) takes in every replacement written, so it stays true for the
/// rows after it.
inline void ReplaceRows(std::string& s, CharSet& bytes, std::span<const TextRewrite> rows) {
    for (const TextRewrite& row : rows) {
        if (!bytes.HoldsAll(row.needs)) continue;
        ReplaceInPlace(s, row.find, row.replacement);
        bytes.Add(row.replacement);
    }
}
inline void ReplaceRows(std::string& s, std::span<const TextRewrite> rows) {
    CharSet bytes = BytesOfText(s);
    ReplaceRows(s, bytes, rows);
}

/// `LookupKey` from the current token again: LCase(token), written into the key's own storage
/// character by character (the key is asked for several times a word, and a copy made for it
/// each time cost more than the lower-casing).
inline void RefreshKey(Engine& e) {
    const std::string& token = Token(e);
    std::string& key = e.LookupKey;
    key.resize(token.size());
    for (size_t k = 0; k < token.size(); ++k)
        key[k] = LCaseChar(token[k]);
}

/// The first character is unchanged by upper-casing (digits, punctuation and "" count).
inline bool StartsUpper(const std::string& s) {
    return s.empty() || UCaseChar(s[0]) == s[0];
}
/// The whole text is unchanged by upper-casing (UCase(s) == s, read character by character).
inline bool AllUpper(const std::string& s) {
    for (const char c : s)
        if (UCaseChar(c) != c) return false;
    return true;
}

} // namespace ombrix::driver
