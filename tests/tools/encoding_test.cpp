// UTF-8 to Windows-1252: Latin letters and the code page's extra characters pass, the rest is refused.
#include "encoding.h"

#include <gtest/gtest.h>

namespace ombrix::tools {
namespace {

TEST(Encoding, Utf8To1252) {
    struct Case {
        const char* utf8;
        const char* cp1252; // nullptr: refused
    };
    const Case cases[] = {
        {"talo", "talo"},
        {"\xC3\xA4\xC3\xB6\xC3\x85", "\xE4\xF6\xC5"},             // ä ö Å
        {"\xE2\x82\xAC \xE2\x80\x93 \xC5\xA0", "\x80 \x96 \x8A"}, // euro, en dash, S caron
        {"\xE2\x80\x99", "\x92"},                                 // right single quote
        {"\xCE\xB1", nullptr},                                    // Greek alpha
        {"\xE2\x80\x8B", nullptr},                                // zero-width space
        {"a\nb", nullptr},                                        // a line break would split a line
        {"\xC3", nullptr},                                        // cut short
        {"\xC0\xA0", nullptr},                                    // overlong blank
        {"\xFF", nullptr},                                        // not UTF-8
    };
    for (const auto& c : cases) {
        const auto got = Utf8To1252(c.utf8);
        if (!c.cp1252) {
            EXPECT_FALSE(got.has_value()) << c.utf8;
        } else {
            ASSERT_TRUE(got.has_value()) << c.utf8;
            EXPECT_EQ(*got, c.cp1252);
            EXPECT_EQ(Cp1252ToUtf8(*got), c.utf8) << "round trip";
        }
    }
}

} // namespace
} // namespace ombrix::tools
