// The driver's short-hands that read a text in place give what the copies they replace give.
#include "core/text.h"
#include "driver/slot_access.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

// AllUpper reads each character instead of comparing an upper-cased copy: the same answer for
// digits and marks (unchanged), the accented and the 1252-only letters, and the letters whose
// capital is outside their range (the sharp s has none, the y with diaeresis has one at 0x9F).
TEST(DriverSlotAccess, AllUpperAnswersAsTheUpperCasedCopy) {
    const std::string cases[] = {
        "",       "A",         "a",       "ABC",       "ABc",        "123",      "-.,",
        "\xC4\xD6", "\xE4",      "\xDF",    "\xFF",      "\x9F",       "\x8A\x9A", "\xD7\xF7",
        "NATO:",  "NATO-maat", "EU:n",    "ABCDEFGHIJ", "ABCDEFGHIj", " ",        "A B",
    };
    for (const std::string& s : cases)
        EXPECT_EQ(driver::AllUpper(s), UCase(s) == s) << '"' << s << '"';
}

// RefreshKey writes the lower-cased token into the key's own storage: the key is LCase(token)
// whatever the key held before (longer, shorter, a long text in storage of its own), for plain
// and 1252 capitals, the letters whose other case lies outside their range, the zero byte, a
// token of eight characters and more (which LCase changes eight at a time) and a slot outside
// the array, which reads as an empty token.
TEST(DriverSlotAccess, RefreshKeyGivesTheLowerCasedToken) {
    const std::string tokens[] = {
        "",          "A",         "koira",    "Koira",       "KOIRA",      "\xC4\xD6\xC5",
        "\xDF\x9F\x8A", "\xD7\xDE",  "12:30",    "EU:n",        "ABCDEFGH",   "ABCDEFGHIJKLMNOPQ",
        "The Dog's", std::string("A\0B", 3), std::string(60, 'Q') + "\xC4x",
    };
    const std::string before[] = {"", "x", "a much longer key than any short token here", std::string(80, 'k')};
    for (const std::string& token : tokens)
        for (const std::string& key : before) {
            TestEngine t;
            t.e.SourceWords.reset(0, 2000);
            t.e.SourceWords.set(3, token);
            t.e.SourceIndex = 3;
            t.e.LookupKey = key;
            driver::RefreshKey(t.e);
            EXPECT_EQ(t.e.LookupKey, LCase(token)) << '"' << token << "\" \"" << key << '"';
        }
    TestEngine t;
    t.e.SourceWords.reset(0, 10);
    t.e.SourceIndex = 11;
    t.e.LookupKey = "left over";
    driver::RefreshKey(t.e);
    EXPECT_EQ(t.e.LookupKey, LCase(driver::Token(t.e)));
    EXPECT_EQ(t.e.LookupKey, "");
}

// ReplaceInPlace writes a shorter or equal replacement over the text itself: the same text as
// Replace for occurrences that overlap, stand at the ends or back to back, and for the longer
// replacements it still copies.
TEST(DriverSlotAccess, ReplaceInPlaceGivesWhatReplaceGives) {
    struct Case {
        std::string text, find, replacement;
    };
    const Case cases[] = {
        {"a..b...c....", "..", "."}, {"aaaa", "aa", "a"},   {"@@x@@@@y@@", "@@", ""}, {"..", "..", "."},
        {"no match", "zz", ""},       {"", "a", ""},         {"a.:b.:", ".:", ":"},     {"abab", "ab", "ba"},
        {"x\x02y\x02", "\x02", "..."}, {"aaa", "a", "bb"},    {"  a  b  ", "  ", " "},   {"abc", "abc", ""},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        driver::ReplaceInPlace(s, c.find, c.replacement);
        EXPECT_EQ(s, Replace(c.text, c.find, c.replacement)) << '"' << c.text << "\" \"" << c.find << '"';
    }
}

// A longer replacement grows the text once and moves its pieces from the end: the same text as
// Replace at the ends, back to back, with the find's last character standing alone (where the
// backward search must look further), with the replacement holding the find, and for the finds
// whose occurrences may overlap (which still copy).
TEST(DriverSlotAccess, ReplaceInPlaceThatGrowsGivesWhatReplaceGives) {
    struct Case {
        std::string text, find, replacement;
    };
    const Case cases[] = {
        {"a.b.c.", ".", ".@@"},
        {".", ".", ".@@"},
        {"...", ".", ".@@"},
        {"x", ".", ".@@"},
        {"", ".", ".@@"},
        {"Hi! Why? Ok: yes.", "?", "?@@"},
        {"a: b: c:", ": ", ":@@ "},
        {"b: :: : c", ": ", ":@@ "},
        {"he's he'she's", "he's", "he is"},
        {"s he'x's he's", "he's", "he is"},
        {"ss he'ss", "he's", "he is"},
        {"\".\".\"", "\".", " \"."},
        {"a|b||c|", "|", ": "},
        {"abbb abb abbabb", "abb", "abbX"},
        {"bbbb", "abb", "abbX"},
        {"aaaa", "aa", "aaa"},
        {"@@@@@", "@@", "@@@"},
        {"abababa", "aba", "abXba"},
        {"p\xE4ivitetty p\xE4ivitettyp\xE4ivitetty", "p\xE4ivitetty", " p\xE4ivitetty"},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        driver::ReplaceInPlace(s, c.find, c.replacement);
        EXPECT_EQ(s, Replace(c.text, c.find, c.replacement)) << '"' << c.text << "\" \"" << c.find << '"';
    }
    // Texts of a few characters, every find and replacement of up to three of them.
    const std::string letters = "ab.";
    std::vector<std::string> finds;
    for (char a : letters) {
        finds.push_back(std::string(1, a));
        for (char b : letters) {
            finds.push_back(std::string{a, b});
            for (char c : letters)
                finds.push_back(std::string{a, b, c});
        }
    }
    for (int seed = 0; seed < 200; ++seed) {
        std::string text;
        for (int k = 0; k < 5 + seed % 23; ++k)
            text += letters[static_cast<size_t>((seed * 7 + k * k * 3 + k / 2) % 3)];
        for (const std::string& find : finds)
            for (const std::string& replacement : {std::string(".@@"), std::string("ab.b"), std::string("bb")}) {
                std::string s = text;
                driver::ReplaceInPlace(s, find, replacement);
                ASSERT_EQ(s, Replace(text, find, replacement)) << '"' << text << "\" \"" << find << '"';
            }
    }
}

/// The rows one after the other, each searched for, as the plain sequence of ReplaceInPlace.
std::string EveryRowSearched(std::string s, std::span<const driver::TextRewrite> rows) {
    for (const driver::TextRewrite& row : rows)
        driver::ReplaceInPlace(s, row.find, row.replacement);
    return s;
}

// ReplaceRows passes over a row whose find text holds a byte the text lacks. The text it gives
// is the plain sequence's: where a row writes the byte a later row needs (and a later row's
// whole find text), where a row removes the only byte a later row needs, for bytes above 127
// and the zero byte, an empty find and an empty text, and a text too long to read for its
// bytes.
TEST(DriverSlotAccess, ReplaceRowsGivesWhatSearchingEveryRowGives) {
    static constexpr driver::TextRewrite rows[] = {
        {"qz", "x"},       // needs two bytes that the texts below rarely hold together
        {"ab", "a\xE4"},   // writes the \xE4 that the next row looks for
        {"\xE4z", "\xFF"}, // found only after the row before
        {"\xFF", "|"},     //
        {"|", ""},         // takes away the only "|", which the next row needs
        {"a|", "BAD"},     //
        {std::string_view("\0", 1), "0"},
        {"", "never"}, // an empty find replaces nothing
        {"..", "."},   //
        {"..", "."},   // a second pass over what the first left
        {"@@", "@@@"}, // grows the text (its occurrences may overlap)
    };
    const std::string long_text = std::string(kLongTextBytes, 'x') + "ab" + "qz";
    const std::string cases[] = {
        "",
        "a",
        "ab",
        "abz",
        "aab|",
        "\xE4z",
        "qz",
        "q z",
        ".....",
        "@@@@",
        "a|b",
        "zq qz",
        long_text,
        long_text + "\xE4z",
        std::string("a\0b", 3),
        "\xFF\xFF|a",
        "no row at all",
        "ab..@@|",
        "abababab",
        "|a|",
    };
    for (const std::string& text : cases) {
        std::string s = text;
        driver::ReplaceRows(s, rows);
        EXPECT_EQ(s, EveryRowSearched(text, rows)) << '"' << text << '"';
    }
    // A find text that was not found is searched for again after a later row changed the text,
    // and not before.
    static constexpr driver::TextRewrite repeated[] = {
        {"  ", " "}, {"  ", " "}, {"x", "  "}, {"  ", " "}, {"yy", "y"}, {"yy", "y"}, {"z", "yyy"}, {"yy", "y"},
    };
    for (const std::string text : {"axb", "a  b", "ab", "axxb", "yyyy", "z", "zz x", "", "x  z"}) {
        std::string s = text;
        driver::ReplaceRows(s, repeated);
        EXPECT_EQ(s, EveryRowSearched(text, repeated)) << '"' << text << '"';
    }
    // One set of bytes made for two lists in turn, the second list finding what the first wrote.
    static constexpr driver::TextRewrite first[] = {{"k", "\x80"}};
    static constexpr driver::TextRewrite second[] = {{"\x80\x80", "\x81"}, {"\x81k", "!"}};
    for (const std::string text : {"kk", "kkk", "k", "\x80k", ""}) {
        std::string s = text;
        CharSet bytes = BytesOfText(s);
        driver::ReplaceRows(s, bytes, first);
        driver::ReplaceRows(s, bytes, second);
        EXPECT_EQ(s, EveryRowSearched(EveryRowSearched(text, first), second)) << '"' << text << '"';
    }
}

// The in-place comparisons answer as the text helpers and the plain comparison: for the empty
// text and word, a word longer than the text, a text that holds the word elsewhere, bytes above
// 127 and the zero byte.
TEST(DriverSlotAccess, InPlaceComparisonsAnswerAsTheTextHelpers) {
    const std::string texts[] = {
        "", "a", "ab", "ba", "aba", "http://x", "\xE4z", "a\xE4", std::string("a\0", 2), "in", "ing"};
    const std::string words[] = {"",   "a",   "ab", "b", "aba", "http://", "\xE4", std::string("\0", 1),
                                 "in", "abab"};
    for (const std::string& t : texts)
        for (const std::string& w : words) {
            EXPECT_EQ(driver::SameText(t, w), t == w) << '"' << t << "\" \"" << w << '"';
            EXPECT_EQ(StartsWith(t, w), std::string_view(t).starts_with(w))
                << '"' << t << "\" \"" << w << '"';
            EXPECT_EQ(EndsWith(t, w), std::string_view(t).ends_with(w)) << '"' << t << "\" \"" << w << '"';
        }
}

// A backslash code is read at the token's first non-blank: the same answer as the trimmed token's
// start, for blanks before and after, the apostrophe after it or later, and a lone backslash.
TEST(DriverSlotAccess, BackslashCodeAsTheTrimmedToken) {
    const std::string tokens[] = {"",     " ",    "\\",  " \\", "\\ ",   "  \\x ", "\\'",   " \\' ",
                                  "\\x'", "\\ '", "x\\", "'\\", " x \\", "\\\\",   "\\\\'", "\\'x"};
    for (const std::string& t : tokens) {
        const std::string_view trimmed = TrimView(t);
        EXPECT_EQ(driver::OpensWithBackslashCode(t), StartsWith(trimmed, "\\") && !StartsWith(trimmed, "\\'"))
            << '"' << t << '"';
    }
}

TEST(DriverSlotAccess, OccurrencesNeverOverlapOnlyForFindsWithoutABorder) {
    const std::pair<const char*, bool> cases[] = {
        {".", true},     {"?@@", true}, {": ", true},  {"he's", true},  {"abb", true},  {"@@", false},
        {"aba", false},  {"aa", false}, {"abab", false}, {"abcab", false}, {"abca", false}, {"", true},
    };
    for (const auto& [find, never] : cases)
        EXPECT_EQ(driver::OccurrencesNeverOverlap(find), never) << find;
}

} // namespace
} // namespace ombrix::testing
