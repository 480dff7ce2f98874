// Reading the resource file's lines: every kind of line break, and passing over lines up to a
// marker that begins a line.
#include "data/resource_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix {
namespace {

std::vector<std::string> AllLines(LineReader& in) {
    std::vector<std::string> out;
    std::string line;
    while (in.Next(line))
        out.push_back(line);
    return out;
}

TEST(LineReaderTest, EveryLineBreakEndsALine) {
    LineReader in("a\r\nb\nc\rd\r\r\ne");
    EXPECT_EQ(AllLines(in), (std::vector<std::string>{"a", "b", "c", "d", "", "e"}));
    LineReader last("a\r\n");
    EXPECT_EQ(AllLines(last), std::vector<std::string>{"a"});
}

TEST(LineReaderTest, SkipThroughStopsAfterTheLineThatBeginsWithTheMarker) {
    const struct {
        const char* text;
        const char* marker;
        bool found;
        std::vector<std::string> rest;
    } cases[] = {
        {"a\r\nzzzzz end\r\nb\r\nc", "zzzzz", true, {"b", "c"}},
        {"zzzzz\nb", "zzzzz", true, {"b"}},
        {"a zzzzz\r\nzzzzz\rb", "zzzzz", true, {"b"}}, // inside a line it is no marker
        {"a zzzzz\r\nb", "zzzzz", false, {}},
        {"a\r\nb", "", true, {"b"}},
        {"", "zzzzz", false, {}},
    };
    for (const auto& c : cases) {
        LineReader in(c.text);
        std::string first;
        EXPECT_EQ(in.SkipThrough(c.marker), c.found) << c.text;
        EXPECT_EQ(AllLines(in), c.rest) << c.text;
    }
    // Reading on after a skip keeps the positions right.
    LineReader in("x\r\nxxxxx\r\nyy\r\n");
    in.SkipThrough("xxxxx");
    EXPECT_EQ(in.NextLinePosition(), 11);
}

} // namespace
} // namespace ombrix
