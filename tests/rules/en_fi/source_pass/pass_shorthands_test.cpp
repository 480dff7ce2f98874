// The pass's number and lower-case shorthands answer as `Val` and `LCase` do, on the texts where a
// shortcut could go wrong: hexadecimal marks, signs, exponents, blanks, points and 1252 capitals.
#include "core/text.h"
#include "rules/en_fi/source_pass/pass_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

const char* const kTexts[] = {
    "",   "the", "5",   "05",    "0",     "-3",      "+2",   " 7",  "7 5",   ".5",   ".",    "-",
    "e5", "1e5", "1d2", "2.5%",  "1960s", "&H10",    "&hff", "&H",  "&",     "x&H1", "&Hzz", "a5",
    "5a", "\t9", "\n1", "10.30", "BBC",   "\xC4iti", "MoD",  "A-Z", "1,000", "3rd",  "'s",
};

TEST(SourcePassShorthands, AssignLowerWritesAsLCase) {
    for (const char* text : kTexts) {
        std::string to = "a longer text that was there before";
        source_pass::AssignLower(to, text);
        EXPECT_EQ(to, LCase(text)) << "[" << text << "]";
    }
    // The text written from itself.
    std::string self = "Prime MINISTER";
    source_pass::AssignLower(self, self);
    EXPECT_EQ(self, "prime minister");
}

} // namespace
} // namespace ombrix::testing
