// Windows-1252 text helpers.
#include "core/text.h"
#include "core/unaligned.h"

#include "core/fault.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ombrix {

std::string_view text_detail::FaultedView() {
    raise_fault();
    return {};
}

void MidSet(std::string& s, int start, int length, std::string_view replacement) {
    if (start < 1 || length < 0 || static_cast<size_t>(start) > s.size()) {
        raise_fault();
        return;
    }
    size_t n = std::min(
        {static_cast<size_t>(length), replacement.size(), s.size() - static_cast<size_t>(start - 1)});
    s.replace(static_cast<size_t>(start - 1), n, replacement.substr(0, n));
}

void MidSet(std::string& s, int start, std::string_view replacement) {
    MidSet(s, start, Len(replacement), replacement);
}

namespace {

// `a` and `b` hold the same `n` characters: compared eight or four at a time, the last group
// overlapping the one before it, so that a short word costs a few compares and no call.
[[gnu::always_inline]] inline bool SameChars(const char* a, const char* b, size_t n) {
    if (n >= 8) {
        for (size_t k = 0; k + 8 < n; k += 8)
            if (Load8(a + k) != Load8(b + k)) return false;
        return Load8(a + n - 8) == Load8(b + n - 8);
    }
    if (n >= 4) return Load4(a) == Load4(b) && Load4(a + n - 4) == Load4(b + n - 4);
    for (size_t k = 0; k < n; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

#if defined(__SSE2__)
// The `n` characters from `p` (up to 16) in the first places of a vector, zeros after them,
// read without touching a byte outside the `n`: a short text is searched 16 places at once.
[[gnu::always_inline]] inline __m128i LoadUpTo16(const char* p, size_t n) {
    if (n >= 16) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    uint64_t lo = 0, hi = 0;
    if (n >= 8) {
        lo = Load8(p);
        // The last eight characters, moved down so that character 8 comes first.
        if (n > 8) hi = Load8(p + n - 8) >> (8 * (16 - n));
    } else if (n >= 4) {
        // The first four and the last four: where they overlap they hold the same characters.
        lo = Load4(p) | static_cast<uint64_t>(Load4(p + n - 4)) << (8 * (n - 4));
    } else if (n > 0) {
        const auto at = [&](size_t k) { return static_cast<uint64_t>(static_cast<unsigned char>(p[k])) << (8 * k); };
        lo = at(0) | at(n / 2) | at(n - 1);
    }
    return _mm_set_epi64x(static_cast<long long>(hi), static_cast<long long>(lo));
}

// The places of each of `K` characters in a text of at most 64 (bit k for the text's character
// k); the places past the text's end are never set.
template <size_t K>
[[gnu::always_inline]] inline std::array<uint64_t, K> PlacesIn64(std::string_view t, const std::array<char, K>& cs) {
    std::array<uint64_t, K> places{};
    __m128i vs[K];
    for (size_t k = 0; k < K; ++k)
        vs[k] = _mm_set1_epi8(cs[k]);
    for (size_t at = 0; at < t.size(); at += 16) {
        const __m128i v = LoadUpTo16(t.data() + at, std::min<size_t>(16, t.size() - at));
        for (size_t k = 0; k < K; ++k)
            places[k] |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, vs[k])))) << at;
    }
    if (t.size() < 64)
        for (uint64_t& m : places)
            m &= (uint64_t{1} << t.size()) - 1;
    return places;
}
#endif

// A text to search of at most this many characters is searched in one pass over its places
// (PlacesIn64); a longer one from one first character to the next, a list 16 places at a time.
constexpr size_t kShortText = 64;
constexpr size_t kShortList = 32;

// The search of a needle of two or more characters in a text of more than kShortText
// characters from `from` (not longer than the text from there), out of line: the short texts are
// searched in line by Find below, without a frame.
[[gnu::noinline]] size_t FindInLongText(std::string_view s, std::string_view needle, size_t from) {
    const size_t n = needle.size();
    const char* const h = s.data();
    const char* const nd = needle.data();
    const char c0 = nd[0], c1 = nd[1], cl = nd[n - 1];
    const auto rest_matches = [&](size_t p) { return n <= 3 || SameChars(h + p + 2, nd + 2, n - 3); };
    const size_t last = s.size() - n; // the last place the needle can start
    const auto next_first = [&](size_t at) -> size_t {
        const void* q = std::memchr(h + at, c0, last - at + 1);
        return q ? static_cast<size_t>(static_cast<const char*>(q) - h) : std::string_view::npos;
    };
    // A scan for the first character is fastest while that character is rare in the text; after
    // a few places where it stands without the needle, the three characters are tested together.
    size_t p = from;
    for (int misses = 0; misses < 4 && p <= last; ++misses, ++p) {
        p = next_first(p);
        if (p == std::string_view::npos) return p;
        if (h[p + 1] == c1 && h[p + n - 1] == cl && rest_matches(p)) return p;
    }
#if defined(__SSE2__)
    const __m128i v0 = _mm_set1_epi8(c0), v1 = _mm_set1_epi8(c1), vl = _mm_set1_epi8(cl);
    const auto at = [&](size_t k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + k)); };
    // The places q .. q + 15 where the first, second and last characters stand. The loads reach
    // q + n + 14, the text's last character when q + 15 is the last place.
    const auto group = [&](size_t q) {
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(at(q), v0), _mm_cmpeq_epi8(at(q + 1), v1));
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(both, _mm_cmpeq_epi8(at(q + n - 1), vl))));
    };
    const auto first_match = [&](size_t q, uint32_t mask) -> size_t {
        for (; mask != 0; mask &= mask - 1)
            if (const size_t m = q + static_cast<size_t>(__builtin_ctz(mask)); rest_matches(m)) return m;
        return std::string_view::npos;
    };
    // Thirty-two places at a time, then sixteen.
    for (; p + 31 <= last; p += 32)
        if (const uint32_t mask = group(p) | group(p + 16) << 16; mask != 0)
            if (const size_t m = first_match(p, mask); m != std::string_view::npos) return m;
    if (p + 15 <= last) {
        if (const size_t m = first_match(p, group(p)); m != std::string_view::npos) return m;
        p += 16;
    }
    // The last places in one more group that ends at the last place, when it starts at or after
    // `from`: every place before p was passed over without a match, so the first match it shows
    // is the first at or after p.
    if (p <= last && last >= from + 15) return first_match(last - 15, group(last - 15));
#endif
    // The last places: from one first character to the next.
    for (; p <= last; ++p) {
        p = next_first(p);
        if (p == std::string_view::npos) return p;
        if (h[p + 1] == c1 && h[p + n - 1] == cl && rest_matches(p)) return p;
    }
    return std::string_view::npos;
}

// FindText's search, inlined into the helpers that search (InStr, Replace, ReplaceWords).
[[gnu::always_inline]] inline size_t Find(std::string_view s, std::string_view needle, size_t from) {
    const size_t n = needle.size();
    if (n == 0) return from <= s.size() ? from : std::string_view::npos;
    if (from >= s.size() || s.size() - from < n) return std::string_view::npos;
    const char* const h = s.data();
    const char* const nd = needle.data();
    if (n == 1) {
        const void* q = std::memchr(h + from, nd[0], s.size() - from);
        return q ? static_cast<size_t>(static_cast<const char*>(q) - h) : std::string_view::npos;
    }
#if defined(__SSE2__)
    // A short text: the places where the first, second and last characters stand, all at once;
    // the first place that holds the rest too is the answer. The three cover a needle of up to
    // three characters entirely.
    if (s.size() - from <= kShortText) {
        const auto [first, second, end] = PlacesIn64<3>(s.substr(from), {nd[0], nd[1], nd[n - 1]});
        for (uint64_t at = first & (second >> 1) & (end >> (n - 1)); at != 0; at &= at - 1) {
            const size_t p = from + static_cast<size_t>(__builtin_ctzll(at));
            if (n <= 3 || SameChars(h + p + 2, nd + 2, n - 3)) return p;
        }
        return std::string_view::npos;
    }
#endif
    return FindInLongText(s, needle, from);
}
} // namespace

size_t FindText(std::string_view s, std::string_view needle, size_t from) {
    return Find(s, needle, from);
}

int InStr(int start, std::string_view s, std::string_view needle) {
    if (start < 1) {
        raise_fault();
        return 0;
    }
    if (static_cast<size_t>(start) > s.size() + 1) return 0;
    if (needle.empty()) return start;
    size_t pos = Find(s, needle, static_cast<size_t>(start - 1));
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

// The search of a needle of two or more characters, out of line so that the quick answers of
// InStr (text.h) are given without the set-up of the search.
size_t text_detail::FindLong(std::string_view s, std::string_view needle) {
    return Find(s, needle, 0);
}

int InStrRev(std::string_view s, std::string_view needle, int start) {
    if (start == 0 || start < -1) {
        raise_fault();
        return 0;
    }
    // The match must lie inside the first `end` characters.
    const int end = start == -1 ? Len(s) : start;
    if (end > Len(s)) return 0;
    if (needle.empty()) return end;
    if (Len(needle) > end) return 0;
    size_t pos = s.rfind(needle, static_cast<size_t>(end - Len(needle)));
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(s);
    // Most texts hold no occurrence: they are copied as they are.
    size_t pos = Find(s, find, 0);
    if (pos == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    for (;; pos = Find(s, find, i)) {
        if (pos == std::string_view::npos) break;
        out.append(s.substr(i, pos - i));
        out.append(replacement);
        i = pos + find.size();
    }
    out.append(s.substr(i));
    return out;
}

std::string ReplaceWords(std::string_view s, std::string_view find, std::string_view replacement) {
    if (find.empty()) return std::string(s);
    std::string out;
    size_t i = 0;
    size_t from = 0;
    while (true) {
        size_t pos = Find(s, find, from);
        if (pos == std::string_view::npos) break;
        const size_t end = pos + find.size();
        const bool starts = pos == 0 || s[pos - 1] == ' ' || find.front() == ' ';
        const bool ends = end == s.size() || s[end] == ' ' || find.back() == ' ';
        if (!starts || !ends) {
            from = pos + 1;
            continue;
        }
        out.append(s.substr(i, pos - i));
        out.append(replacement);
        i = from = end;
    }
    out.append(s.substr(i));
    return out;
}

namespace {
// Eight bytes at a time: a run of blanks (a padded slot, a blank tag array) is passed over fast.
constexpr uint64_t kEightBlanks = 0x2020202020202020ull;
constexpr uint64_t kHighBits = 0x8080808080808080ull;
} // namespace

std::string_view text_detail::LTrimBlanks(std::string_view s) {
    size_t b = 0;
    while (b + 8 <= s.size() && Load8(s.data() + b) == kEightBlanks)
        b += 8;
    while (b < s.size() && s[b] == ' ')
        ++b;
    return s.substr(b);
}

std::string_view text_detail::RTrimBlanks(std::string_view s) {
    size_t e = s.size();
    while (e >= 8 && Load8(s.data() + e - 8) == kEightBlanks)
        e -= 8;
    while (e > 0 && s[e - 1] == ' ')
        --e;
    return s.substr(0, e);
}

namespace {
// Changes the case of `s` in place by `table`. Eight plain ASCII characters at a time move their
// letters by the bit 0x20 together: `from`..`to` is A-Z or a-z, and the 1252 table agrees with
// that bit on every ASCII character. Any byte from 0x80 up goes through the table.
template <bool kToLower> void ChangeCase(std::string& s, const std::array<char, 256>& table) {
    constexpr unsigned char from = kToLower ? 'A' : 'a';
    constexpr unsigned char to = kToLower ? 'Z' : 'z';
    // Per byte below 0x80 (no carry between bytes): the high bit of b + (0x80 - from) is set
    // when b >= from, that of b + (0x7F - to) when b > to.
    constexpr uint64_t at_least_from = 0x0101010101010101ull * (0x80 - from);
    constexpr uint64_t above_to = 0x0101010101010101ull * (0x7F - to);
    char* p = s.data();
    const size_t n = s.size();
    const auto change_eight = [&](size_t i) {
        uint64_t x = Load8(p + i);
        if ((x & kHighBits) != 0) {
            for (size_t k = i; k < i + 8; ++k)
                p[k] = table[static_cast<unsigned char>(p[k])];
            return;
        }
        const uint64_t letters = ((x + at_least_from) & ~(x + above_to) & kHighBits) >> 2;
        x = kToLower ? (x | letters) : (x & ~letters);
        std::memcpy(p + i, &x, 8);
    };
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        change_eight(i);
    if (i == n) return;
    // The last characters of a text of eight or more go with the ones before them in one group of
    // eight: a character changed twice is changed once (the table of either case, applied again,
    // leaves what it gave).
    if (n >= 8) {
        change_eight(n - 8);
        return;
    }
    // A text of four to seven characters: its first four and its last four, the same way.
    if (n >= 4) {
        const auto change_four = [&](size_t at) {
            uint32_t x;
            std::memcpy(&x, p + at, 4);
            if ((x & static_cast<uint32_t>(kHighBits)) != 0) {
                for (size_t k = at; k < at + 4; ++k)
                    p[k] = table[static_cast<unsigned char>(p[k])];
                return;
            }
            const uint32_t letters = ((x + static_cast<uint32_t>(at_least_from)) & ~(x + static_cast<uint32_t>(above_to)) &
                                      static_cast<uint32_t>(kHighBits)) >>
                                     2;
            x = kToLower ? (x | letters) : (x & ~letters);
            std::memcpy(p + at, &x, 4);
        };
        change_four(0);
        change_four(n - 4);
        return;
    }
    for (; i < n; ++i)
        p[i] = table[static_cast<unsigned char>(p[i])];
}
} // namespace

std::string LCase(std::string_view s) {
    std::string out(s);
    ChangeCase<true>(out, text_detail::kLower);
    return out;
}

std::string UCase(std::string_view s) {
    std::string out(s);
    ChangeCase<false>(out, text_detail::kUpper);
    return out;
}

namespace {
bool skippable(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

/// A whole number of 1 to 15 digits, with its sign, that ends the text or stands before a
/// character that ends the reading (not a blank, a digit, a full stop or an exponent letter):
/// its value, which strtod gives exactly for so few digits, without building the digits' text.
bool ReadShortWholeNumber(std::string_view s, size_t i, double& value) {
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    const size_t from = i;
    long long v = 0;
    for (; i < s.size() && i - from < 15 && IsDigitChar(s[i]); ++i)
        v = v * 10 + (s[i] - '0');
    if (i == from) return false;
    if (i < s.size()) {
        const char c = s[i];
        if (skippable(c) || IsDigitChar(c) || c == '.' || c == 'e' || c == 'E' || c == 'd' || c == 'D') return false;
    }
    value = negative ? -static_cast<double>(v) : static_cast<double>(v);
    return true;
}
} // namespace

double text_detail::ValOfNumber(std::string_view s) {
    std::string digits;
    size_t i = 0;
    auto skip = [&] {
        while (i < s.size() && skippable(s[i]))
            ++i;
    };
    skip();
    // A text that starts with no number reads as 0 (a word, a mark, nothing).
    if (i == s.size()) return 0.0;
    if (const char c = s[i]; !IsDigitChar(c) && c != '-' && c != '+' && c != '.' && c != '&') return 0.0;
    if (double v = 0; ReadShortWholeNumber(s, i, v)) return v;
    if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
        i += 2;
        long long v = 0;
        bool any = false;
        for (; i < s.size(); ++i) {
            if (skippable(s[i])) continue;
            char c = s[i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0 || v > (std::numeric_limits<long long>::max() >> 4)) break;
            v = v * 16 + d;
            any = true;
        }
        return any ? static_cast<double>(v) : 0.0;
    }
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) digits += s[i++];
    bool point = false, exponent = false, any = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (skippable(c)) continue;
        if (c >= '0' && c <= '9') {
            digits += c;
            any = true;
        } else if (c == '.' && !point && !exponent) {
            digits += c;
            point = true;
        } else if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && any && !exponent) {
            size_t j = i + 1;
            if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
            if (j >= s.size() || s[j] < '0' || s[j] > '9') break;
            digits += 'e';
            if (s[i + 1] == '-' || s[i + 1] == '+') digits += s[++i];
            exponent = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    return std::strtod(digits.c_str(), nullptr);
}

std::string Str(long long n) {
    // The digits written from the last one back, after the sign or the blank: one string built.
    char buf[24];
    char* const end = buf + sizeof buf;
    char* p = end;
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    *--p = n < 0 ? '-' : ' ';
    return std::string(p, end);
}

std::string Str(double n) {
    if (std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e15) return Str(static_cast<long long>(n));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", n);
    std::string t = buf;
    if (StartsWith(t, "0."))
        t.erase(0, 1);
    else if (StartsWith(t, "-0."))
        t.erase(1, 1);
    return (n >= 0 ? " " : "") + t;
}

bool IsNumeric(std::string_view s) {
    const std::string_view t = TrimView(s);
    if (t.empty()) return false;
    size_t i = 0;
    if (t[i] == '-' || t[i] == '+') ++i;
    bool any = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            any = true;
        else if (t[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return any;
}

int CInt(double v) {
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0) {
        raise_fault();
        return 0;
    }
    return static_cast<int>(std::nearbyint(v));
}

int CInt(std::string_view s) {
    if (!IsNumeric(s)) {
        raise_fault();
        return 0;
    }
    return CInt(Val(s));
}

long long ParseHex(std::string_view s, bool& ok) {
    ok = false;
    if (s.empty() || s.size() > 15) return 0;
    long long v = 0;
    for (char c : s) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return 0;
        v = v * 16 + d;
    }
    ok = true;
    return v;
}

std::string Hex(long long n) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(n));
    return buf;
}

std::string Chr(int code) {
    if (code < 0 || code > 255) {
        raise_fault();
        return {};
    }
    return std::string(1, static_cast<char>(code));
}

std::string Space(int n) {
    return String(n, ' ');
}

std::string String(int n, char c) {
    if (n < 0) {
        raise_fault();
        return {};
    }
    return std::string(static_cast<size_t>(n), c);
}

namespace {
// `w` with the delimiter before and after it stands in the list. The delimiter is a blank or a
// "*", never a NUL: the zeros that fill a short group after the list's end are no delimiters.
//
// A list of up to kShortList characters and a word: the places of the delimiter and of the
// word's first character, all at once; the word may start where its first character stands
// between a delimiter before it and one n places on. This path calls nothing, so that InList
// answers it without a frame of its own.
[[gnu::always_inline]] inline bool InShortDelimitedList(std::string_view list, std::string_view w, char delimiter) {
    const size_t n = w.size();
    const size_t size = list.size();
    if (size < n + 2) return false;
    const char* const l = list.data();
#if defined(__SSE2__)
    static_assert(kShortList <= 32, "two groups of 16");
    const __m128i vd = _mm_set1_epi8(delimiter), v0 = _mm_set1_epi8(w[0]);
    const __m128i low = LoadUpTo16(l, size < 16 ? size : 16);
    uint64_t delimiters = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, vd)));
    uint64_t firsts = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, v0)));
    if (size > 16) {
        const __m128i high = LoadUpTo16(l + 16, size - 16);
        delimiters |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, vd)))) << 16;
        firsts |= static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, v0)))) << 16;
    }
    // A place p is kept only with a delimiter at p + n, inside the list: a first character that
    // the padding after the end shows is never kept.
    for (uint64_t at = (delimiters << 1) & firsts & (delimiters >> n); at != 0; at &= at - 1) {
        const size_t p = static_cast<size_t>(__builtin_ctzll(at));
        if (SameChars(l + p + 1, w.data() + 1, n - 1)) return true;
    }
    return false;
#else
    for (size_t p = 1; p + n < size; ++p)
        if (l[p - 1] == delimiter && l[p] == w[0] && l[p + n] == delimiter && SameChars(l + p + 1, w.data() + 1, n - 1))
            return true;
    return false;
#endif
}

// The other lists, and the empty word (two delimiters side by side).
[[gnu::noinline]] bool InLongDelimitedList(std::string_view list, std::string_view w, char delimiter) {
    if (w.empty()) {
        const char both[2] = {delimiter, delimiter};
        return Find(list, std::string_view(both, 2), 0) != std::string_view::npos;
    }
    const size_t n = w.size();
    if (list.size() < n + 2) return false;
    // The word may start at list[1] .. *last: a delimiter stands before it and after it.
    const char* p = list.data() + 1;
    const char* const last = list.data() + (list.size() - n - 1);
    const char first = w[0];
    // The rest of the word after its first character, compared in place.
    const auto rest_matches = [&](const char* q) { return SameChars(q + 1, w.data() + 1, n - 1); };
#if defined(__SSE2__)
    // Sixteen places at a time: the delimiter before, the first character and the delimiter
    // after, tested together; only the places where all three stand compare the rest. The loads
    // from p - 1 to p + n + 15 stay within the list while p + 15 <= last.
    const __m128i vd = _mm_set1_epi8(delimiter), v0 = _mm_set1_epi8(first);
    const auto at = [](const char* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); };
    const auto group = [&](const char* q) {
        const __m128i framed = _mm_and_si128(_mm_cmpeq_epi8(at(q - 1), vd), _mm_cmpeq_epi8(at(q + n), vd));
        unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(framed, _mm_cmpeq_epi8(at(q), v0))));
        for (; mask != 0; mask &= mask - 1)
            if (rest_matches(q + __builtin_ctz(mask))) return true;
        return false;
    };
    if (p + 15 <= last) {
        for (; p + 15 <= last; p += 16)
            if (group(p)) return true;
        // The last places in one more group that ends at the last place: the places it tests
        // again were tested without a match.
        return p <= last && group(last - 15);
    }
#endif
    // The last places (all of a list too short for a group): from one place of the first
    // character to the next.
    while (p <= last) {
        p = static_cast<const char*>(std::memchr(p, first, static_cast<size_t>(last - p) + 1));
        if (p == nullptr) return false;
        if (p[-1] == delimiter && p[n] == delimiter && rest_matches(p)) return true;
        ++p;
    }
    return false;
}
} // namespace

bool InList(std::string_view list, std::string_view w) {
    if (w.empty() || list.size() > kShortList) return InLongDelimitedList(list, w, ' ');
    return InShortDelimitedList(list, w, ' ');
}

bool InStarList(std::string_view list, std::string_view w) {
    if (w.empty() || list.size() > kShortList) return InLongDelimitedList(list, w, '*');
    return InShortDelimitedList(list, w, '*');
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter) {
    std::vector<std::string> out;
    if (delimiter.empty()) {
        out.emplace_back(s);
        return out;
    }
    size_t i = 0;
    while (true) {
        size_t pos = s.find(delimiter, i);
        if (pos == std::string_view::npos) break;
        out.emplace_back(s.substr(i, pos - i));
        i = pos + delimiter.size();
    }
    out.emplace_back(s.substr(i));
    return out;
}

std::string Join(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string out;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += delimiter;
        out += parts[k];
    }
    return out;
}


namespace {
// Unicode code points of 1252 bytes 0x80..0x9F (0 where the code page leaves the byte undefined).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int to_1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp && cp != 0) return 0x80 + k;
    return -1; // the C1 controls, which the code page's undefined codes would otherwise carry
}
} // namespace

std::string Utf8To1252(std::string_view in, int* unmapped) {
    std::string out;
    out.reserve(in.size());
    int bad = 0;
    size_t i = 0;
    while (i < in.size()) {
        const auto b = static_cast<unsigned char>(in[i]);
        char32_t cp = 0;
        size_t n = 0;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            n = 4;
        }
        bool valid = n > 0 && i + n <= in.size();
        for (size_t k = 1; valid && k < n; ++k) {
            const auto c = static_cast<unsigned char>(in[i + k]);
            if ((c & 0xC0) != 0x80)
                valid = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        if (valid && n > 1 && (cp < (n == 2 ? 0x80u : n == 3 ? 0x800u : 0x10000u) || cp > 0x10FFFF))
            valid = false;
        if (!valid) {
            out += kUnknownCharacter;
            ++bad;
            ++i;
            continue;
        }
        i += n;
        // The byte-order mark (a zero-width no-break space) is no character of the text.
        if (cp == 0xFEFF) continue;
        int c = to_1252(cp);
        if (c < 0) {
            out += kUnknownCharacter;
            ++bad;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (unmapped) *unmapped = bad;
    return out;
}

std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (UndefinedIn1252(ch)) {
            out += '?';
            continue;
        }
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F) cp = kHigh[b - 0x80];
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

} // namespace ombrix
