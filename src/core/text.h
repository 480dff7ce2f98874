// Windows-1252 text helpers with 1-based positions and the failing cases of the rule language.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// Characters that the rules write by their code.
inline constexpr char kEnDash = '\x96';        // 150, U+2013
inline constexpr char kNoBreakSpace = '\xA0';  // 160
inline constexpr char kSoftHyphen = '\xAD';    // 173
inline constexpr char kLeftQuote = '\x93';     // 147
inline constexpr char kRightQuote = '\x94';    // 148
inline constexpr char kDigitHyphen = '\xFB';   // 251, a hyphen between two digits
inline constexpr char kProtectedMark = '\xFF'; // 255, protected blank or full stop

/// `a == b` for two views, or a view and a literal, in the code of this namespace: the lengths
/// first, then the characters, always inlined. The standard library's comparison is a call of
/// its own in the long rule functions; with a literal this one is a few instructions. The answer
/// is the same.
[[gnu::always_inline]] inline bool operator==(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() && (a.empty() || __builtin_memcmp(a.data(), b.data(), a.size()) == 0);
}
/// `text == "literal"` for a string, the same way: the library's operator measures the literal and
/// calls a three-way compare at every test. Being a template on the string's allocator only, it
/// is more specialised than the library's and is chosen over it, and it is never chosen for a
/// type that merely converts to a string (a token with a comparison of its own keeps that one).
template <class Alloc>
[[gnu::always_inline]] inline bool operator==(const std::basic_string<char, std::char_traits<char>, Alloc>& text,
                                              const char* literal) noexcept {
    return std::string_view(text) == std::string_view(literal);
}

namespace text_detail {
/// The fault of a position or length that a view cannot take, and the empty view: kept out of
/// line, so that the views below inline as a test and the view itself.
[[gnu::cold]] std::string_view FaultedView();
/// The trims of a text that has a blank at an end.
std::string_view LTrimBlanks(std::string_view s);
std::string_view RTrimBlanks(std::string_view s);
/// `s.find(needle)` for a needle of two or more characters that is not longer than `s`.
size_t FindLong(std::string_view s, std::string_view needle);
} // namespace text_detail

/// Length in characters (one byte a character).
inline int Len(std::string_view s) { return static_cast<int>(s.size()); }

/// `Left`, `Right` and `Mid` without a copy: the same characters and the same faults, as a view
/// into `s` (which must outlive it). `Right(x, 2) == "ab"` reads `RightView(x, 2) == "ab"`.
inline std::string_view LeftView(std::string_view s, int n) {
    if (n < 0) [[unlikely]]
        return text_detail::FaultedView();
    return std::string_view(s.data(), std::min(static_cast<size_t>(n), s.size()));
}
/// The last `n` characters of `s`, the whole of `s` when it is shorter; the first `n`, the whole
/// when shorter. Built in place: the library's substr, with a range check that cannot fail here,
/// was left out of line, a call at every test of a word's tail. A count that can be negative goes
/// through `RightView`/`LeftView`, which raise the fault.
inline std::string_view LastChars(std::string_view s, size_t n) {
    return s.size() <= n ? s : std::string_view(s.data() + (s.size() - n), n);
}
inline std::string_view FirstChars(std::string_view s, size_t n) {
    return std::string_view(s.data(), std::min(n, s.size()));
}
inline std::string_view RightView(std::string_view s, int n) {
    if (n < 0) [[unlikely]]
        return text_detail::FaultedView();
    return LastChars(s, static_cast<size_t>(n));
}
inline std::string_view MidView(std::string_view s, int start) {
    if (start < 1) [[unlikely]]
        return text_detail::FaultedView();
    if (static_cast<size_t>(start) > s.size()) return {};
    return std::string_view(s.data() + (start - 1), s.size() - static_cast<size_t>(start - 1));
}
inline std::string_view MidView(std::string_view s, int start, int length) {
    if (start < 1 || length < 0) [[unlikely]]
        return text_detail::FaultedView();
    if (static_cast<size_t>(start) > s.size()) return {};
    const size_t rest = s.size() - static_cast<size_t>(start - 1);
    return std::string_view(s.data() + (start - 1), static_cast<size_t>(length) < rest ? static_cast<size_t>(length) : rest);
}

/// The first `n` characters; a negative `n` faults; more than there are gives the whole text.
inline std::string Left(std::string_view s, int n) { return std::string(LeftView(s, n)); }
/// The last `n` characters; a negative `n` faults; more than there are gives the whole text.
inline std::string Right(std::string_view s, int n) { return std::string(RightView(s, n)); }
/// From position `start` (1-based) to the end; `start` below 1 faults; past the end gives "".
inline std::string Mid(std::string_view s, int start) { return std::string(MidView(s, start)); }
/// `length` characters from `start`; `start` below 1 or a negative `length` faults.
inline std::string Mid(std::string_view s, int start, int length) { return std::string(MidView(s, start, length)); }
/// In-place write over `s` from `start`: never lengthens the text. Faults when `start` is below 1
/// or past the end of `s`, or `length` is negative.
void MidSet(std::string& s, int start, int length, std::string_view replacement);
void MidSet(std::string& s, int start, std::string_view replacement);

/// 1-based position of `needle` from `start`, 0 when absent. An empty needle is found at `start`.
/// `start` below 1 faults.
int InStr(int start, std::string_view s, std::string_view needle);
/// InStr(1, s, needle): the start is always valid, and an empty needle is found at 1. A needle of
/// one character, or one longer than the text, is answered here.
inline int InStr(std::string_view s, std::string_view needle) {
    if (needle.empty()) return 1;
    if (needle.size() > s.size()) return 0;
    if (needle.size() == 1) {
        const void* q = std::memchr(s.data(), needle[0], s.size());
        return q ? static_cast<int>(static_cast<const char*>(q) - s.data()) + 1 : 0;
    }
    const size_t pos = text_detail::FindLong(s, needle);
    return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}
/// `s.find(needle, from)` (0-based, npos when absent), found faster in a long text: the places
/// where the needle's first, second and last characters stand are picked out 16 at a time.
size_t FindText(std::string_view s, std::string_view needle, size_t from = 0);
/// Last position of `needle` at or before `start` (-1: from the end), 0 when absent.
int InStrRev(std::string_view s, std::string_view needle, int start = -1);

/// Replaces every occurrence, left to right, without rescanning what was put in.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement);
/// Replaces every occurrence that stands as whole words (bounded by the text's ends or a blank).
std::string ReplaceWords(std::string_view s, std::string_view find, std::string_view replacement);

/// The trims without a copy: a view into `s`. A text with no blank at its ends is `s` itself.
[[gnu::always_inline]] inline std::string_view LTrimView(std::string_view s) {
    return s.empty() || s.front() != ' ' ? s : text_detail::LTrimBlanks(s);
}
[[gnu::always_inline]] inline std::string_view RTrimView(std::string_view s) {
    return s.empty() || s.back() != ' ' ? s : text_detail::RTrimBlanks(s);
}
[[gnu::always_inline]] inline std::string_view TrimView(std::string_view s) {
    return LTrimView(RTrimView(s));
}
inline std::string Trim(std::string_view s) { return std::string(TrimView(s)); }
inline std::string LTrim(std::string_view s) { return std::string(LTrimView(s)); }
inline std::string RTrim(std::string_view s) { return std::string(RTrimView(s)); }
std::string LCase(std::string_view s);
std::string UCase(std::string_view s);

namespace text_detail {
/// The case pairs of Windows-1252: A-Z, the accented capitals C0-DE but the multiplication sign,
/// S/Z with caron, OE and Y with diaeresis.
constexpr char Lower1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<char>(u + 32);
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 16);
    if (u == 0x9F) return static_cast<char>(0xFF);
    return c;
}
constexpr char Upper1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);
    if (u == 0xFF) return static_cast<char>(0x9F);
    return c;
}
template <char (*F)(char)> constexpr std::array<char, 256> CaseTable() {
    std::array<char, 256> t{};
    for (int k = 0; k < 256; ++k)
        t[static_cast<size_t>(k)] = F(static_cast<char>(k));
    return t;
}
inline constexpr std::array<char, 256> kLower = CaseTable<Lower1252>();
inline constexpr std::array<char, 256> kUpper = CaseTable<Upper1252>();
} // namespace text_detail

inline char LCaseChar(char c) { return text_detail::kLower[static_cast<unsigned char>(c)]; }
inline char UCaseChar(char c) { return text_detail::kUpper[static_cast<unsigned char>(c)]; }
inline bool IsLetter1252(char c) { return LCaseChar(c) != UCaseChar(c) || c == '\xDF'; }
/// A Finnish vowel in lower case: a, e, i, o, u, y, \xE4 or \xF6.
inline bool IsFinnishVowel(char c) {
    return std::string_view("aeiouy\xE4\xF6").find(c) != std::string_view::npos;
}
/// An English vowel letter in lower case: a, e, i, o or u, and y as well with `y_too` (the y of
/// "dry" and "shy", not of "yes").
inline bool IsEnglishVowel(char c, bool y_too = false) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || (y_too && c == 'y');
}
/// LCase(s) == lower, without building the lower-cased copy.
inline bool LCaseEquals(std::string_view s, std::string_view lower) {
    if (s.size() != lower.size()) return false;
    for (size_t k = 0; k < s.size(); ++k)
        if (LCaseChar(s[k]) != lower[k]) return false;
    return true;
}

namespace text_detail {
/// The characters a number can start with, its blanks before it included: blank, tab, line feed,
/// the digits, the signs, the point and the "&" of "&H".
constexpr std::array<bool, 256> NumberStarts() {
    std::array<bool, 256> t{};
    for (const char c : std::string_view(" \t\n0123456789+-.&"))
        t[static_cast<unsigned char>(c)] = true;
    return t;
}
inline constexpr std::array<bool, 256> kNumberStarts = NumberStarts();
double ValOfNumber(std::string_view s);
} // namespace text_detail

/// Leading number of a text as the rule language reads it: blanks, tabs and line feeds are
/// skipped anywhere, "&H" reads hexadecimal, reading stops at the first other character. A text
/// that starts with no number (a word, a mark, nothing) reads as 0 here.
inline double Val(std::string_view s) {
    if (s.empty() || !text_detail::kNumberStarts[static_cast<unsigned char>(s[0])]) return 0.0;
    return text_detail::ValOfNumber(s);
}
/// A number as text with a leading blank when it is not negative.
std::string Str(double n);
std::string Str(long long n);
inline std::string Str(int n) { return Str(static_cast<long long>(n)); }
/// Whole number from text; faults (and gives 0) when the text is not a number.
int CInt(std::string_view s);
/// Rounds half to even, as conversions to whole numbers do.
int CInt(double v);
bool IsNumeric(std::string_view s);
/// Hexadecimal digits to a number; `ok` is false for an empty text or a non-hex character.
long long ParseHex(std::string_view s, bool& ok);
/// Upper-case hexadecimal digits without leading zeros.
std::string Hex(long long n);

/// The character of a code; a code outside 0..255 faults.
std::string Chr(int code);
std::string Space(int n);
std::string String(int n, char c);

/// `w` stands in a blank-delimited list: " " & w & " ".
bool InList(std::string_view list, std::string_view w);
/// `w` stands in a "*"-delimited list: "*" & w & "*".
bool InStarList(std::string_view list, std::string_view w);

std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter);

/// `s` begins (ends) with `prefix` (`suffix`). Always inlined: with a literal the test is the
/// length and a few compares, where a call would compare as a call in the long rule functions.
[[gnu::always_inline]] inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && (prefix.empty() || __builtin_memcmp(s.data(), prefix.data(), prefix.size()) == 0);
}
[[gnu::always_inline]] inline bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           (suffix.empty() || __builtin_memcmp(s.data() + (s.size() - suffix.size()), suffix.data(), suffix.size()) == 0);
}

/// What joins two words in one slot without losing the source's marks: the separator between
/// them when it holds one (", ", ") "), else one blank.
inline std::string MarkOrBlank(std::string_view separator) {
    return TrimView(separator).empty() ? std::string(" ") : std::string(separator);
}

/// Marks that open what follows them with no blank between: brackets and opening quotes.
inline constexpr std::string_view kOpeningMarks = "([{\"'\x93\xAB";
/// `s` ends with an opening mark ("(" before "big)"): no blank goes after it.
inline bool EndsWithOpeningMark(std::string_view s) {
    return !s.empty() && kOpeningMarks.find(s.back()) != std::string_view::npos;
}

/// What stands in the program's text for a character that Windows-1252 lacks: one of the codes
/// the code page leaves undefined, so that no rule reads it as a mark (a "?" there would end the
/// sentence). It is a character of its word and is written out as "?".
inline constexpr char kUnknownCharacter = '\x81';
/// The five codes that Windows-1252 leaves undefined.
inline bool UndefinedIn1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

/// UTF-8 to Windows-1252; a character that 1252 lacks becomes `kUnknownCharacter` and is counted
/// in `unmapped`. Invalid UTF-8 bytes count too.
std::string Utf8To1252(std::string_view utf8, int* unmapped = nullptr);
/// Windows-1252 to UTF-8; the five undefined codes (`kUnknownCharacter` among them) become "?".
std::string Cp1252ToUtf8(std::string_view s);

} // namespace ombrix
