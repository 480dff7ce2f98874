// The text helpers' fast paths (16 places at a time, eight bytes at a time) against the plain
// definitions they replace, on tables of edge cases and on many generated texts.
#include "core/fault.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace ombrix {
namespace {

// The plain definitions.
bool PlainInDelimited(std::string_view list, std::string_view w, char d) {
    std::string key;
    key += d;
    key += w;
    key += d;
    return list.find(key) != std::string_view::npos;
}
std::string PlainCase(std::string_view s, bool lower) {
    std::string out(s);
    for (char& c : out)
        c = lower ? text_detail::Lower1252(c) : text_detail::Upper1252(c);
    return out;
}
std::string PlainTrim(std::string_view s, bool left, bool right) {
    std::string t(s);
    if (right) {
        const size_t e = t.find_last_not_of(' ');
        t = e == std::string::npos ? std::string() : t.substr(0, e + 1);
    }
    if (left) {
        const size_t b = t.find_first_not_of(' ');
        t = b == std::string::npos ? std::string() : t.substr(b);
    }
    return t;
}

// Val as it reads every text: the number's characters gathered and read by strtod.
double PlainVal(std::string_view s) {
    const auto skippable = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    std::string digits;
    size_t i = 0;
    while (i < s.size() && skippable(s[i]))
        ++i;
    if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
        i += 2;
        long long v = 0;
        bool any = false;
        for (; i < s.size(); ++i) {
            if (skippable(s[i])) continue;
            const char c = s[i];
            const int d = (c >= '0' && c <= '9')   ? c - '0'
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

// The same value, and the same sign of a zero.
bool SameNumber(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// A copy of a text in storage of exactly its length, so that a checked build reports any read
// past its end (a string's own storage has room after its characters).
class ExactCopy {
  public:
    explicit ExactCopy(std::string_view s) : bytes_(new char[s.size()]), size_(s.size()) {
        std::copy(s.begin(), s.end(), bytes_.get());
    }
    operator std::string_view() const { return std::string_view(bytes_.get(), size_); }

  private:
    std::unique_ptr<char[]> bytes_;
    size_t size_;
};

// Texts from a small alphabet (so that needles and list words recur), of every length around
// the 16-place blocks.
std::string RandomText(std::mt19937& rng, size_t length, std::string_view alphabet) {
    std::string s;
    for (size_t k = 0; k < length; ++k)
        s += alphabet[rng() % alphabet.size()];
    return s;
}

TEST(TextFastPaths, FindTextAnswersAsFindOnEdgeCases) {
    const std::string long_text = std::string(40, 'a') + "/ssa#x/" + std::string(40, 'b') + "/ssa#";
    struct Case {
        std::string s, needle;
        size_t from;
    };
    const Case cases[] = {
        {"", "", 0},
        {"abc", "", 3},
        {"abc", "", 4},
        {"abc", "c", 2},
        {"abc", "c", 3},
        {"abc", "abcd", 0},
        {"abcabc", "bc", 2},
        {"aaaa", "aa", 1},
        {long_text, "/ssa#", 0},
        {long_text, "/ssa#", 41},
        {long_text, "/ssa#", long_text.size() - 5},
        {long_text, "/ssa#", long_text.size() - 4},
        {long_text, "b/ssa#", 0},
        {long_text, "aa/", 0},
        {long_text, std::string(41, 'a'), 0},
        {std::string(32, ' ') + "x", " x", 0},
        {std::string(17, '\xE4') + "\xE4\xE4", "\xE4\xE4\xE4", 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindText(c.s, c.needle, c.from), std::string_view(c.s).find(c.needle, c.from))
            << '"' << c.s << "\" \"" << c.needle << "\" " << c.from;
}

TEST(TextFastPaths, FindTextAnswersAsFindOnGeneratedTexts) {
    std::mt19937 rng(7);
    for (int round = 0; round < 20000; ++round) {
        const std::string s = RandomText(rng, rng() % 130, "ab/# ");
        const std::string needle = RandomText(rng, 1 + rng() % 6, "ab/# ");
        const size_t from = rng() % (s.size() + 2);
        ASSERT_EQ(FindText(s, needle, from), std::string_view(s).find(needle, from))
            << '"' << s << "\" \"" << needle << "\" " << from;
    }
}

// A text of up to 64 characters is searched in one pass over the places of the needle's first,
// second and last characters, read in groups of 16 without a byte past the text's end: every
// length around the groups' edges, the needle (or one that differs from it in one character)
// at every place, cut short by the end, and characters that the padding after the end holds.
TEST(TextFastPaths, ShortTextsAreSearchedAsFindAtEveryLengthAndPlace) {
    struct Case {
        std::string filler, needle;
    };
    const Case cases[] = {
        {"x", "ab"},        {"a", "ab"},          {"b", "ab"},         {"ab", "aba"},
        {"x", "abc"},       {"x", "abcdefgh"},    {"a", "aaaaaaaaa"},  {"x", std::string("a\0b", 3)},
        {"x", std::string("\0\0", 2)}, {std::string(1, '\0'), std::string("\0x", 2)}, {"\xE4", "\xE4\xF6\xE4"},
        {" ", " x "},       {"ab", "abcdefghijklmnopq"},
    };
    for (const Case& c : cases) {
        const size_t n = c.needle.size();
        for (size_t length = 0; length <= 70; ++length) {
            std::string base;
            while (base.size() < length)
                base += c.filler;
            base.resize(length);
            for (size_t at = 0; at <= length; ++at) {
                for (size_t differs = 0; differs <= n; ++differs) {
                    // differs == n: the needle itself; else the needle with one character changed.
                    std::string planted = c.needle;
                    if (differs < n) planted[differs] = static_cast<char>(planted[differs] ^ 1);
                    std::string s = base;
                    s.replace(at, std::min(n, length - at), planted.substr(0, length - at));
                    const ExactCopy exact(s);
                    for (const size_t from : {size_t{0}, at, at + 1}) {
                        ASSERT_EQ(FindText(exact, c.needle, from), std::string_view(s).find(c.needle, from))
                            << '"' << s << "\" \"" << c.needle << "\" " << from;
                        const size_t p = std::string_view(s).find(c.needle);
                        ASSERT_EQ(InStr(exact, c.needle), p == std::string_view::npos ? 0 : static_cast<int>(p) + 1)
                            << '"' << s << "\" \"" << c.needle << '"';
                    }
                }
            }
        }
    }
}

// A longer text: a scan for the first character while it is rare, then 32 and 16 places at a
// time, the last places in one group that ends at the last place when that group starts at or
// after the place the search starts from, else from one first character to the next. Texts of
// every length from 60 to 160 whose filler holds the needle's first character (so that the
// groups are used), the needle or a near miss at every place, searched from places around the
// last group's start.
TEST(TextFastPaths, LongTextsAreSearchedAsFindToTheirLastPlace) {
    struct Case {
        std::string filler, needle;
    };
    const Case cases[] = {
        {"a", "ab"},      {"ab", "abc"},  {"xa", "aaaab"},      {"a b", std::string(17, 'a') + "c"},
        {"a", std::string(40, 'a') + "b"}, {"a", std::string(59, 'a') + "b"}, {"b", "ab"}, {"\xE4 ", "\xE4\xF6"},
    };
    for (const Case& c : cases) {
        const size_t n = c.needle.size();
        for (size_t length = 60; length <= 160; ++length) {
            std::string base;
            while (base.size() < length)
                base += c.filler;
            base.resize(length);
            for (size_t at = 0; at <= length; ++at) {
                for (const bool whole : {true, false}) {
                    std::string planted = c.needle;
                    if (!whole) planted.back() = static_cast<char>(planted.back() ^ 1);
                    std::string s = base;
                    s.replace(at, std::min(n, length - at), planted.substr(0, length - at));
                    const size_t last = length >= n ? length - n : 0;
                    const ExactCopy exact(s);
                    for (const size_t from : {size_t{0}, at, at + 1, last - std::min(last, size_t{16}),
                                              last - std::min(last, size_t{15}), last - std::min(last, size_t{14})}) {
                        ASSERT_EQ(FindText(exact, c.needle, from), std::string_view(s).find(c.needle, from))
                            << '"' << s << "\" \"" << c.needle << "\" " << from;
                    }
                }
            }
        }
    }
}

// A list of up to 32 characters is searched in one pass over the places of the delimiter and
// the word's first character; a longer one 16 places at a time, its last places in one group
// that ends at the list's last place. Every length around the edges, the word at every place,
// with or without the delimiter before and after it, or one character of it changed.
TEST(TextFastPaths, ListsAreSearchedAsTheDelimitedKeyAtEveryLengthAndPlace) {
    struct Case {
        char filler;
        std::string w;
    };
    const Case cases[] = {
        {'x', "a"},  {'a', "a"},     {' ', "a"},         {'x', "ab"},          {'a', "aa"},
        {'x', "abcd"}, {'x', "abcdefgh"}, {'x', "abcdefghijkl"}, {'x', std::string(1, '\0')},
        {'\0', std::string("\0a", 2)}, {'x', "\xE4\xF6"}, {'x', "a b"},  {'*', "ab"},
        {'x', std::string(40, 'q')},
    };
    for (const Case& c : cases) {
        const size_t n = c.w.size();
        for (size_t length = 0; length <= 100; ++length) {
            const std::string base(length, c.filler);
            for (size_t at = 0; at <= length; ++at) {
                for (int frame = 0; frame < 4; ++frame) {
                    for (size_t differs = 0; differs <= n; differs += (n > 4 ? n / 2 : 1)) {
                        std::string word = c.w;
                        if (differs < n) word[differs] = static_cast<char>(word[differs] ^ 1);
                        for (const char d : {' ', '*'}) {
                            std::string framed;
                            if (frame & 1) framed += d;
                            framed += word;
                            if (frame & 2) framed += d;
                            std::string list = base;
                            list.replace(at, std::min(framed.size(), length - at), framed.substr(0, length - at));
                            const ExactCopy exact(list);
                            ASSERT_EQ(InList(exact, c.w), PlainInDelimited(list, c.w, ' '))
                                << '"' << list << "\" \"" << c.w << '"';
                            ASSERT_EQ(InStarList(exact, c.w), PlainInDelimited(list, c.w, '*'))
                                << '"' << list << "\" \"" << c.w << '"';
                        }
                    }
                }
            }
        }
    }
}

TEST(TextFastPaths, InListNeedsBothDelimitersOnEdgeCases) {
    const std::string long_list = " " + std::string(30, 'x') + " ab abc  bc cab ab* *ab " + std::string(20, 'y') + " z ";
    // A first character that recurs all through the list: the word is found 16 places at a
    // time, up to the list's last place.
    std::string recurring = " ";
    for (int k = 0; k < 20; ++k)
        recurring += "aab a*a ";
    const std::string recurring_end = recurring + "ab ";
    const std::string recurring_open = recurring + "ab";
    struct Case {
        std::string list, w;
    };
    const Case cases[] = {
        {"", ""},           {" ", ""},        {"  ", ""},         {"a", "a"},        {" a", "a"},
        {"a ", "a"},        {" a ", "a"},     {" a ", "a "},      {"  a ", " a"},    {" a b ", "a b"},
        {" ab ", "a"},      {" ba ", "a"},    {long_list, "ab"},  {long_list, "bc"}, {long_list, "c"},
        {long_list, "z"},   {long_list, "y"}, {long_list, std::string(20, 'y')},     {long_list, "cab ab"},
        {long_list, "*ab"}, {long_list, ""},  {long_list, std::string(31, 'x')},     {long_list, std::string(30, 'x')},
        {recurring, "ab"},  {recurring, "a"}, {recurring, "aab"}, {recurring, "a*a"}, {recurring, "aab a*a"},
        {recurring_end, "ab"}, {recurring_end, "b"}, {recurring_open, "ab"}, {recurring_open, "a"}, {recurring, "aa"},
        // Sixteen places at a time up to the last one: the word at the first place, at the last
        // place of a list just long enough for one group, one beyond it, letters beyond ASCII.
        {" ab " + std::string(16, 'x') + " ", "ab"}, {" " + std::string(15, 'x') + " ab ", "ab"},
        {" " + std::string(16, 'x') + " ab ", "ab"}, {" " + std::string(16, 'x') + " ab", "ab"},
        {" " + std::string(14, 'x') + " ab ", "ab"}, {" " + std::string(20, '\xE4') + " \xE4\xF6 ", "\xE4\xF6"},
        {" " + std::string(20, '\xE4') + " \xE4\xF6 ", "\xE4"}, {" " + std::string(40, 'a') + " ", std::string(40, 'a')},
        {" " + std::string(40, 'a') + " ", std::string(39, 'a')}, {" x  " + std::string(30, ' '), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InList(c.list, c.w), PlainInDelimited(c.list, c.w, ' ')) << '"' << c.list << "\" \"" << c.w << '"';
        EXPECT_EQ(InStarList(c.list, c.w), PlainInDelimited(c.list, c.w, '*')) << '"' << c.list << "\" \"" << c.w << '"';
    }
}

TEST(TextFastPaths, InListAnswersAsTheDelimitedKeyOnGeneratedLists) {
    std::mt19937 rng(11);
    for (int round = 0; round < 20000; ++round) {
        const std::string list = RandomText(rng, rng() % 80, "ab *");
        const std::string w = RandomText(rng, rng() % 5, "ab *");
        ASSERT_EQ(InList(list, w), PlainInDelimited(list, w, ' ')) << '"' << list << "\" \"" << w << '"';
        ASSERT_EQ(InStarList(list, w), PlainInDelimited(list, w, '*')) << '"' << list << "\" \"" << w << '"';
    }
}

// The case changes go over the last characters of a text again with the ones before them, which
// is sound only while a character changed twice reads as changed once.
TEST(TextFastPaths, EachCaseTableLeavesWhatItGave) {
    for (int k = 0; k < 256; ++k) {
        const char c = static_cast<char>(k);
        EXPECT_EQ(LCaseChar(LCaseChar(c)), LCaseChar(c)) << k;
        EXPECT_EQ(UCaseChar(UCaseChar(c)), UCaseChar(c)) << k;
    }
}

TEST(TextFastPaths, CaseChangesAgreeWithTheCharacterTableOnEveryByte) {
    // Every byte at every place of an eight-byte group, with and without a high byte beside it.
    std::string all;
    for (int k = 0; k < 256; ++k)
        all += static_cast<char>(k);
    std::mt19937 rng(3);
    std::vector<std::string> texts = {"", "A", "Z@[`az{", all, all.substr(1, 127), "ABCDEFGH\xC4", "abcdefgh\xE4"};
    for (int round = 0; round < 2000; ++round)
        texts.push_back(RandomText(rng, rng() % 40, "@AZ[`az{ \x7F\x80\x8A\x9A\x9F\xC0\xD7\xDE\xDF\xE0\xF7\xFE\xFF"));
    for (const std::string& s : texts) {
        ASSERT_EQ(LCase(s), PlainCase(s, true)) << s;
        ASSERT_EQ(UCase(s), PlainCase(s, false)) << s;
        ASSERT_TRUE(LCaseEquals(s, PlainCase(s, true))) << s;
        ASSERT_FALSE(LCaseEquals(s, PlainCase(s, true) + "x")) << s;
    }
    EXPECT_FALSE(LCaseEquals("Ab", "Ab"));
    EXPECT_TRUE(LCaseEquals("", ""));
}

TEST(TextFastPaths, TrimsAgreeWithThePlainTrimsAroundEightBlanks) {
    std::vector<std::string> texts = {"", " ", "a", "\t a \t"};
    for (size_t front = 0; front < 20; front += 3)
        for (size_t back = 0; back < 20; back += 3)
            for (const char* middle : {"", "x", "x  y", " "})
                texts.push_back(std::string(front, ' ') + middle + std::string(back, ' '));
    for (const std::string& s : texts) {
        EXPECT_EQ(Trim(s), PlainTrim(s, true, true)) << '"' << s << '"';
        EXPECT_EQ(LTrim(s), PlainTrim(s, true, false)) << '"' << s << '"';
        EXPECT_EQ(RTrim(s), PlainTrim(s, false, true)) << '"' << s << '"';
        EXPECT_EQ(TrimView(s), PlainTrim(s, true, true)) << '"' << s << '"';
    }
}

TEST(TextFastPaths, ViewsGiveTheCopiesCharactersAndFaults) {
    const std::string s = "talossa";
    for (int n = -2; n <= 9; ++n) {
        clear_fault();
        const std::string_view left = LeftView(s, n);
        const bool left_faulted = fault_raised();
        clear_fault();
        EXPECT_EQ(left, Left(s, n)) << n;
        EXPECT_EQ(fault_raised(), left_faulted) << n;
        clear_fault();
        const std::string_view right = RightView(s, n);
        const bool right_faulted = fault_raised();
        clear_fault();
        EXPECT_EQ(right, Right(s, n)) << n;
        EXPECT_EQ(fault_raised(), right_faulted) << n;
        for (int length = -1; length <= 9; ++length) {
            clear_fault();
            const std::string_view mid = MidView(s, n, length);
            const bool mid_faulted = fault_raised();
            clear_fault();
            EXPECT_EQ(mid, Mid(s, n, length)) << n << ' ' << length;
            EXPECT_EQ(fault_raised(), mid_faulted) << n << ' ' << length;
        }
        clear_fault();
        const std::string_view tail = MidView(s, n);
        const bool tail_faulted = fault_raised();
        clear_fault();
        EXPECT_EQ(tail, Mid(s, n)) << n;
        EXPECT_EQ(fault_raised(), tail_faulted) << n;
        EXPECT_EQ(tail_faulted, n < 1) << n;
    }
    clear_fault();
}

// The whole numbers read without building their text give what reading the text gives: at the
// ends of the 15 digits, with signs and zeros, before the characters that let the reading go on
// (a blank, a full stop, an exponent) and the ones that end it.
TEST(TextFastPaths, ValReadsAsThePlainReadingOnEdgeCases) {
    const char* const cases[] = {
        "", " ", "\t\n ", "0", "-0", "+0", "-", "+", "--1", "+-1", "7", "007", "-12", "+12", " \t12",
        "123456789012345", "1234567890123456", "-999999999999999", "9999999999999999", "12x", "12-3",
        "12 3", "12\t3", "12\n3", "12.5", "12.", ".5", "-.5", "12e3", "12E-2", "12d2", "12D+1", "12e",
        "12ex", "1e", "12:30", "12,5", "&H1F", "&h", "&x", "&", "-&H1", "1&H1", "abc", "a1", "x12",
        "\xE4" "12", "12\xE4", "3)", "3%", "1/2", "0x1F", "00000000000000001", "-0000000000000000",
        // Words of the rules: a number needs a digit or the "&" of a hexadecimal one.
        "5", "-5", "+3", " 7", "12abc", "abc12", "kaksi", "0.0", "1e3", "&H10", "&h0", "&Hff", "&x1",
        " &H1", "2 3", "e5", "  ", "1.", "0x5", "31", "1,5", "the", "05", "-3", "+2", "7 5", ".",
        "1e5", "1d2", "2.5%", "1960s", "&hff", "&H", "x&H1", "&Hzz", "a5", "5a", "\t9", "\n1",
        "10.30", "BBC", "\xC4iti", "MoD", "A-Z", "1,000", "3rd", "'s",
    };
    for (const char* c : cases)
        EXPECT_TRUE(SameNumber(Val(c), PlainVal(c))) << '"' << c << "\" " << Val(c) << " " << PlainVal(c);
}

// A text whose first character cannot begin a number (nor a blank before one) reads as 0 in
// line: every byte first, before digits, a sign, a point or a hexadecimal number.
TEST(TextFastPaths, ValReadsEveryFirstCharacterAsThePlainReading) {
    for (int k = 0; k < 256; ++k) {
        for (const char* rest : {"", "12", "-3", ".5", "&H1F", " 7"}) {
            const std::string s = std::string(1, static_cast<char>(k)) + rest;
            EXPECT_TRUE(SameNumber(Val(s), PlainVal(s))) << k << " \"" << rest << '"';
        }
    }
}

TEST(TextFastPaths, ValReadsAsThePlainReadingOnGeneratedTexts) {
    std::mt19937 rng(17);
    for (int round = 0; round < 20000; ++round) {
        const std::string s = RandomText(rng, rng() % 20, round % 2 ? "0123456789" : "0129 -+.eEdD&Hh\tx");
        ASSERT_TRUE(SameNumber(Val(s), PlainVal(s))) << '"' << s << '"';
    }
}

// InStr from the first place answers a one-character needle and a needle longer than the text at
// once, and searches for the others: each as the 1-based place string_view::find gives.
TEST(TextFastPaths, InStrFromTheStartAnswersAsFind) {
    const auto plain = [](std::string_view s, std::string_view needle) {
        const size_t p = s.find(needle);
        return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
    };
    struct Case {
        std::string s, needle;
    };
    const Case cases[] = {
        {"", ""}, {"", "a"}, {"a", ""}, {"a", "a"}, {"a", "ab"}, {"ab", "ab"}, {"ab", "b"}, {"ab", "c"},
        {"abc", "abcd"}, {" x", " "}, {"x ", " "}, {"\xE4\xE4", "\xE4"}, {std::string(40, 'a') + "b", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.s, c.needle), plain(c.s, c.needle)) << '"' << c.s << "\" \"" << c.needle << '"';
    std::mt19937 rng(19);
    for (int round = 0; round < 20000; ++round) {
        const std::string s = RandomText(rng, rng() % 40, "ab ");
        const std::string needle = RandomText(rng, rng() % 4, "ab ");
        ASSERT_EQ(InStr(s, needle), plain(s, needle)) << '"' << s << "\" \"" << needle << '"';
        // From a later place: found at or after it, 0 past the end (the start after the last
        // character finds only the empty needle).
        const int start = 1 + static_cast<int>(rng() % (s.size() + 3));
        const size_t p = static_cast<size_t>(start) > s.size() + 1 ? std::string_view::npos
                                                                   : std::string_view(s).find(needle, start - 1);
        ASSERT_EQ(InStr(start, s, needle), p == std::string_view::npos ? 0 : static_cast<int>(p) + 1)
            << '"' << s << "\" \"" << needle << "\" " << start;
    }
}

// Replace copies a text without an occurrence as it is and replaces the others left to right,
// never searching what it put in: as the plain loop over string_view::find.
TEST(TextFastPaths, ReplaceAnswersAsThePlainLoop) {
    const auto plain = [](std::string_view s, std::string_view find, std::string_view with) {
        if (find.empty()) return std::string(s);
        std::string out;
        size_t i = 0;
        for (size_t p = s.find(find); p != std::string_view::npos; p = s.find(find, i)) {
            out.append(s.substr(i, p - i));
            out.append(with);
            i = p + find.size();
        }
        out.append(s.substr(i));
        return out;
    };
    std::mt19937 rng(23);
    for (int round = 0; round < 20000; ++round) {
        const std::string s = RandomText(rng, rng() % 40, "ab ");
        const std::string find = RandomText(rng, rng() % 4, "ab ");
        const std::string with = RandomText(rng, rng() % 4, "ab ");
        ASSERT_EQ(Replace(s, find, with), plain(s, find, with)) << '"' << s << "\" \"" << find << "\" \"" << with << '"';
    }
}

// Str writes a whole number's digits itself: the blank or the minus sign and the digits that
// to_string gives, at zero, at the ends of the type and around the powers of ten.
TEST(TextFastPaths, StrOfAWholeNumberAnswersAsToString) {
    std::vector<long long> values = {0, 1, -1, 9, 10, -10, 99, 100, 2147483647, -2147483648LL,
                                     std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    std::mt19937_64 rng(29);
    for (int k = 0; k < 2000; ++k)
        values.push_back(static_cast<long long>(rng()) >> (rng() % 64));
    for (const long long n : values)
        EXPECT_EQ(Str(n), (n >= 0 ? " " : "") + std::to_string(n)) << n;
    EXPECT_EQ(Str(7), " 7");
    EXPECT_EQ(Str(-7), "-7");
}

// The comparisons and prefix tests of text.h are inlined with the lengths first: they answer as
// the library's own comparisons on views with and without characters, with a NUL or letters
// beyond ASCII inside them, a view of no text at all, and texts that differ only in length.
TEST(TextFastPaths, InlineComparisonsAnswerAsTheLibrary) {
    const std::string nul_inside("a\0b", 3);
    const std::string_view views[] = {
        std::string_view(), "", "a", "b", "ab", "ba", "abc", nul_inside, std::string_view(nul_inside.data(), 1),
        "\xE4", "\xE4\xF6", "\xC4", "talossa", "talo", "ssa", "talossakin", std::string_view("talossa", 0),
    };
    for (const std::string_view a : views) {
        for (const std::string_view b : views) {
            const bool same = a.compare(b) == 0;
            EXPECT_EQ(a == b, same) << '"' << a << "\" \"" << b << '"';
            EXPECT_EQ(a != b, !same) << '"' << a << "\" \"" << b << '"';
            EXPECT_EQ(StartsWith(a, b), a.substr(0, b.size()).compare(b) == 0) << '"' << a << "\" \"" << b << '"';
            EXPECT_EQ(EndsWith(a, b), a.size() >= b.size() && a.substr(a.size() - b.size()).compare(b) == 0)
                << '"' << a << "\" \"" << b << '"';
            // A string against a text that ends at its first NUL, as a literal does.
            const std::string text(a);
            const std::string literal(b);
            EXPECT_EQ(text == literal.c_str(), text.compare(literal.c_str()) == 0) << '"' << a << "\" \"" << b << '"';
            EXPECT_EQ(text != literal.c_str(), text.compare(literal.c_str()) != 0) << '"' << a << "\" \"" << b << '"';
        }
    }
    const std::string text = "is";
    EXPECT_TRUE(text == "is");
    EXPECT_FALSE(text == "i");
    EXPECT_FALSE(text == "iss");
    EXPECT_TRUE(std::string() == "");
    EXPECT_TRUE(text != "are");
}

// The views are inlined with their faults out of line: the same characters as the library's
// substr and the fault exactly where the rule language has one, for every start and length
// around the text's ends.
TEST(TextFastPaths, ViewsAnswerAsSubstrAndFaultWhereTheyShould) {
    for (const std::string_view s : {std::string_view(), std::string_view(""), std::string_view("a"), std::string_view("talossa")}) {
        const int n = Len(s);
        for (int k = -2; k <= n + 2; ++k) {
            clear_fault();
            EXPECT_EQ(LeftView(s, k).compare(k < 0 ? std::string_view() : s.substr(0, static_cast<size_t>(k))), 0) << k;
            EXPECT_EQ(fault_raised(), k < 0) << s << ' ' << k;
            clear_fault();
            EXPECT_EQ(RightView(s, k).compare(k < 0 ? std::string_view() : s.substr(s.size() - std::min<size_t>(s.size(), static_cast<size_t>(k)))), 0) << k;
            EXPECT_EQ(fault_raised(), k < 0) << s << ' ' << k;
            clear_fault();
            const std::string_view tail = k < 1 || k > n ? std::string_view() : s.substr(static_cast<size_t>(k - 1));
            EXPECT_EQ(MidView(s, k).compare(tail), 0) << s << ' ' << k;
            EXPECT_EQ(fault_raised(), k < 1) << s << ' ' << k;
            for (int length = -1; length <= n + 2; ++length) {
                clear_fault();
                const std::string_view part = k < 1 || length < 0 || k > n ? std::string_view()
                                                                            : s.substr(static_cast<size_t>(k - 1), static_cast<size_t>(length));
                EXPECT_EQ(MidView(s, k, length).compare(part), 0) << s << ' ' << k << ' ' << length;
                EXPECT_EQ(fault_raised(), k < 1 || length < 0) << s << ' ' << k << ' ' << length;
                EXPECT_EQ(Mid(s, k, length), std::string(part)) << s << ' ' << k << ' ' << length;
            }
        }
    }
    clear_fault();
}

} // namespace
} // namespace ombrix
