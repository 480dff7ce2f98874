// The command-line options: both spellings of a value, "--" ending the options, and errors.
#include "forms/arguments.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs ParseArguments with one fixed set of options, two that take a value and three that take
// none, over tables of command lines. One test checks the values, operands and flag of accepted
// lines, the other the error text of refused ones.
Arguments Parse(const std::vector<std::string>& args) {
    return ParseArguments(args, {"--from", "--data"}, {"--help", "-h", "--version"});
}

// A repeated option keeps its last value, so "en" then "fi" gives "fi", and a value is split off
// at the first "=", so "--data=/a=b" gives "/a=b".
TEST(ParseArguments, ValuesFlagsAndOperands) {
    const struct {
        std::vector<std::string> args;
        std::string from, data;
        std::vector<std::string> operands;
        bool version;
    } cases[] = {
        {{"--from", "en", "text"}, "en", "", {"text"}, false},
        {{"--from=en", "text"}, "en", "", {"text"}, false},
        {{"--data=/a=b", "x"}, "", "/a=b", {"x"}, false},
        {{"--from", "en", "--from=fi"}, "fi", "", {}, false},
        // After "--" every word is text, an option's name among them.
        {{"--from", "en", "--", "--data", "--version", "-h"}, "en", "", {"--data", "--version", "-h"}, false},
        {{"a", "--version", "b"}, "", "", {"a", "b"}, true},
        // Words that merely begin with a dash are text.
        {{"-", "-5", "a=b"}, "", "", {"-", "-5", "a=b"}, false},
        {{"--from="}, "", "", {}, false},
    };
    // Each row needs at least one word, because its first word labels a failure.
    for (const auto& c : cases) {
        const Arguments a = Parse(c.args);
        EXPECT_EQ(a.error, "") << c.args.front();
        // A missing option and an empty value both compare as "" here.
        EXPECT_EQ(a.values.count("--from") ? a.values.at("--from") : "", c.from) << c.args.front();
        EXPECT_EQ(a.values.count("--data") ? a.values.at("--data") : "", c.data) << c.args.front();
        EXPECT_EQ(a.operands, c.operands) << c.args.front();
        EXPECT_EQ(a.has("--version"), c.version) << c.args.front();
    }
    // Tells the two apart: "--from=" must still leave an entry.
    EXPECT_TRUE(Parse({"--from="}).values.count("--from"));
}

// An unknown option is reported without its value, "--frm=en" as "--frm".
TEST(ParseArguments, Errors) {
    const struct {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--from"}, "missing value after --from"},    {{"text", "--data"}, "missing value after --data"},
        {{"--version=1"}, "--version takes no value"}, {{"--frm=en"}, "unknown option --frm"},
        {{"--verbose"}, "unknown option --verbose"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
}

} // namespace
} // namespace ombrix::testing
