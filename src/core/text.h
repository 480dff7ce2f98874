// Windows-1252 text helpers with 1-based positions and the failing cases of the rule language.
#pragma once

#include <array>
#include <cstdint>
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

/// Length in characters (one byte a character).
inline int Len(std::string_view s) { return static_cast<int>(s.size()); }
/// The first `n` characters; a negative `n` faults; more than there are gives the whole text.
std::string Left(std::string_view s, int n);
/// The last `n` characters; a negative `n` faults; more than there are gives the whole text.
std::string Right(std::string_view s, int n);
/// From position `start` (1-based) to the end; `start` below 1 faults; past the end gives "".
std::string Mid(std::string_view s, int start);
/// `length` characters from `start`; `start` below 1 or a negative `length` faults.
std::string Mid(std::string_view s, int start, int length);
/// In-place write over `s` from `start`: never lengthens the text. Faults when `start` is below 1
/// or past the end of `s`, or `length` is negative.
void MidSet(std::string& s, int start, int length, std::string_view replacement);
void MidSet(std::string& s, int start, std::string_view replacement);

/// `Left`, `Right` and `Mid` without a copy: the same characters and the same faults, as a view
/// into `s` (which must outlive it). `Right(x, 2) == "ab"` reads `RightView(x, 2) == "ab"`.
std::string_view LeftView(std::string_view s, int n);
std::string_view RightView(std::string_view s, int n);
std::string_view MidView(std::string_view s, int start);
std::string_view MidView(std::string_view s, int start, int length);

/// 1-based position of `needle` from `start`, 0 when absent. An empty needle is found at `start`.
/// `start` below 1 faults.
int InStr(int start, std::string_view s, std::string_view needle);
int InStr(std::string_view s, std::string_view needle);
/// `s.find(needle, from)` (0-based, npos when absent), found faster in a long text: the places
/// where the needle's first, second and last characters stand are picked out 16 at a time.
size_t FindText(std::string_view s, std::string_view needle, size_t from = 0);
/// Last position of `needle` at or before `start` (-1: from the end), 0 when absent.
int InStrRev(std::string_view s, std::string_view needle, int start = -1);

/// Replaces every occurrence, left to right, without rescanning what was put in.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement);
/// Replaces every occurrence that stands as whole words (bounded by the text's ends or a blank).
std::string ReplaceWords(std::string_view s, std::string_view find, std::string_view replacement);

std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
/// The trims without a copy: a view into `s`.
std::string_view TrimView(std::string_view s);
std::string_view LTrimView(std::string_view s);
std::string_view RTrimView(std::string_view s);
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
bool IsLetter1252(char c);
/// LCase(s) == lower, without building the lower-cased copy.
bool LCaseEquals(std::string_view s, std::string_view lower);

/// Leading number of a text as the rule language reads it: blanks, tabs and line feeds are
/// skipped anywhere, "&H" reads hexadecimal, reading stops at the first other character.
double Val(std::string_view s);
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

/// Code of the first character (0..255); an empty text faults.
int Asc(std::string_view s);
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

inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
inline bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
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

/// UTF-8 to Windows-1252; a character that 1252 lacks becomes "?" and is counted in `unmapped`.
/// Invalid UTF-8 bytes count too.
std::string Utf8To1252(std::string_view utf8, int* unmapped = nullptr);
/// Windows-1252 to UTF-8 (the five undefined codes map to their C1 controls).
std::string Cp1252ToUtf8(std::string_view s);

} // namespace ombrix
