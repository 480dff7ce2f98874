// Text helpers: results and exactly the failing cases of the rule language.
#include "core/fault.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <functional>

namespace ombrix {
namespace {

// Checks the text helpers against written-out results: slicing, searching, replacing, number
// reading, delimited lists and conversion between UTF-8 and code page 1252. Positions count from
// 1, and a bad argument is reported through a shared fault flag beside the returned value. In the
// table each call waits in a lambda, so the loop can clear the flag, make the call, then compare
// value and flag. Tests that read the flag clear it first and again at the end.
struct TextCase {
    const char* name;
    std::function<std::string()> call;
    std::string expected;
    bool faults;
};

TEST(Text, HelpersGiveTheirValueAndFaultOnlyWhereTheyShould) {
    const TextCase cases[] = {
        {"Left within", [] { return Left("talossa", 4); }, "talo", false},
        {"Left more than there is", [] { return Left("ab", 5); }, "ab", false},
        {"Left negative", [] { return Left("ab", -1); }, "", true},
        {"Right within", [] { return Right("talossa", 3); }, "ssa", false},
        {"Right more than there is", [] { return Right("ab", 9); }, "ab", false},
        {"Right negative", [] { return Right("ab", -2); }, "", true},
        {"Mid from 2", [] { return Mid("talo", 2); }, "alo", false},
        {"Mid with length", [] { return Mid("talo", 2, 2); }, "al", false},
        {"Mid past the end", [] { return Mid("talo", 9, 2); }, "", false},
        {"Mid length past the end", [] { return Mid("talo", 3, 9); }, "lo", false},
        {"Mid at 0", [] { return Mid("talo", 0, 1); }, "", true},
        {"Mid negative length", [] { return Mid("talo", 1, -1); }, "", true},
        {"Replace all, no rescan", [] { return Replace("aaaa", "aa", "a"); }, "aa", false},
        {"Replace empty find", [] { return Replace("abc", "", "x"); }, "abc", false},
        {"ReplaceWords skips inside words", [] { return ReplaceWords("this is his", "is", "are"); },
         "this are his", false},
        {"Trim blanks only", [] { return Trim("  a b\t "); }, "a b\t", false},
        {"LCase 1252", [] { return LCase("\xC4\xD6\xC5 ABC \x8A"); }, "\xE4\xF6\xE5 abc \x9A", false},
        {"UCase 1252", [] { return UCase("\xE4\xF6\xE5 abc \xFF"); }, "\xC4\xD6\xC5 ABC \x9F", false},
        {"Str non-negative", [] { return Str(5); }, " 5", false},
        {"Str negative", [] { return Str(-5); }, "-5", false},
        {"Str fraction", [] { return Str(0.5); }, " .5", false},
        {"Chr out of range", [] { return Chr(256); }, "", true},
        {"Space", [] { return Space(3); }, "   ", false},
    };
    for (const auto& c : cases) {
        // The flag outlives the call that raised it, so without this the fault of "Left negative"
        // could be charged to "Right within", the next row.
        clear_fault();
        const std::string got = c.call();
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(fault_raised(), c.faults) << c.name;
    }
    clear_fault();
}

TEST(Text, InStrFindsFromStartAndEmptyNeedleAtStart) {
    EXPECT_EQ(InStr("talossa", "ss"), 5);
    // The "ss" of "talossa" starts at 5, so a search from 6 sees only "sa" and gives 0.
    EXPECT_EQ(InStr(6, "talossa", "ss"), 0);
    EXPECT_EQ(InStr(3, "abc", ""), 3);
    EXPECT_EQ(InStr(9, "abc", "a"), 0);
    EXPECT_EQ(InStrRev("a.b.c", "."), 4);
    // The start bounds the search from the right: the dot at 4 lies beyond 3, so the one at 2 is
    // found.
    EXPECT_EQ(InStrRev("a.b.c", ".", 3), 2);
    clear_fault();
    // 0 also means "not found", so only the flag tells a bad start from a plain miss.
    EXPECT_EQ(InStr(0, "abc", "a"), 0);
    EXPECT_TRUE(fault_raised());
    clear_fault();
}

TEST(Text, MidSetNeverLengthensAndFaultsOutsideTheText) {
    std::string s = "talo";
    // Two characters remain from position 3, so "ssa" is cut to "ss".
    MidSet(s, 3, "ssa");
    EXPECT_EQ(s, "tass");
    MidSet(s, 1, 1, "XYZ");
    EXPECT_EQ(s, "Xass");
    clear_fault();
    // One past the last of four characters already faults and leaves the text alone, whereas Mid
    // past the end gives an empty string without a fault.
    MidSet(s, 5, "q");
    EXPECT_TRUE(fault_raised());
    EXPECT_EQ(s, "Xass");
    clear_fault();
}

TEST(Text, ValReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(Val("12:30"), 12);
    // Blanks between digits are skipped and reading stops at the "x", so this is 123 and not 1.
    EXPECT_DOUBLE_EQ(Val("  1 2 3x"), 123);
    EXPECT_DOUBLE_EQ(Val("-3.5e1"), -35);
    EXPECT_DOUBLE_EQ(Val("&H1F"), 31);
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    EXPECT_DOUBLE_EQ(Val(""), 0);
    bool ok = false;
    EXPECT_EQ(ParseHex("1a2B", ok), 0x1A2B);
    EXPECT_TRUE(ok);
    // The flag is still true from the call before, so the call itself must write false.
    ParseHex("12G", ok);
    EXPECT_FALSE(ok);
    ParseHex("", ok);
    EXPECT_FALSE(ok);
}

TEST(Text, ListTestsNeedTheDelimitersAroundTheWord) {
    EXPECT_TRUE(InList(" have has had ", "has"));
    EXPECT_FALSE(InList(" have has had ", "ha"));
    EXPECT_TRUE(InStarList("*talo*kissa*", "kissa"));
    EXPECT_FALSE(InStarList("*talo*kissa*", "kiss"));
}

TEST(Text, Utf8RoundTripsAndCountsWhat1252Lacks) {
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int unmapped = -1;
    EXPECT_EQ(Utf8To1252("P\xC3\xA4iv\xC3\xA4\xC3\xA4 \xE2\x80\x93 \xE2\x82\xAC", &unmapped), "P\xE4iv\xE4\xE4 \x96 \x80");
    EXPECT_EQ(unmapped, 0);
    // A character 1252 lacks is one undefined code of the code page in the program's text (a "?"
    // there would end a sentence), written out as "?".
    EXPECT_EQ(Utf8To1252("a\xE4\xB8\xAD" "b", &unmapped), "a\x81" "b"); // a CJK character
    // The count is by character, not byte, and starts afresh with each call: three bytes give 1
    // here, and the next bad input gives 1 again, not 2.
    EXPECT_EQ(unmapped, 1);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(Utf8To1252("a\xFF" "b", &unmapped), "a\x81" "b"); // not UTF-8
    EXPECT_EQ(unmapped, 1);
    EXPECT_EQ(Utf8To1252("a\xC2\x81" "b", &unmapped), "a\x81" "b"); // a C1 control
    EXPECT_EQ(unmapped, 1);
    EXPECT_EQ(Utf8To1252("a?b", &unmapped), "a?b");
    EXPECT_EQ(unmapped, 0);
    EXPECT_EQ(Cp1252ToUtf8("a\x81" "b"), "a?b");
    // Every undefined code, from whatever data it came, is written out as "?", never a control.
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "?????");
    EXPECT_EQ(Cp1252ToUtf8("\xE4\x96\x93"), "\xC3\xA4\xE2\x80\x93\xE2\x80\x9C");
    // The round trip holds because these five codes are all defined in 1252; an undefined one
    // would come back as "?".
    EXPECT_EQ(Utf8To1252(Cp1252ToUtf8("\xC4\xF6\xE5\x80\x9F")), "\xC4\xF6\xE5\x80\x9F");
}

} // namespace
} // namespace ombrix
