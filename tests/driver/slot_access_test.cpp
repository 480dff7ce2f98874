// The driver's short-hands that read a text in place give what the copies they replace give.
#include "core/text.h"
#include "driver/slot_access.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace ombrix::testing
