// The start-up shape checks answer what a plain byte-by-byte reading of the file answers.
#include "data/data_checks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace ombrix {
namespace {

// The plain reading of "CR LF ends every line": the first LF without its CR, or CR without its
// LF, names the fault; then a last line without its end.
std::string Plain_Line_End_Fault(const std::string& bytes) {
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n' && (k == 0 || bytes[k - 1] != '\r'))
            return "its lines end in LF alone where CR LF is expected";
        if (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n'))
            return k + 1 == bytes.size() ? "it is truncated: its last line has no line end"
                                         : "its lines end in CR alone where CR LF is expected";
    }
    if (!bytes.empty() && bytes.back() != '\n') return "it is truncated: its last line has no line end";
    return {};
}

std::string Plain_Word_File_Fault(const std::string& bytes) {
    return bytes.empty() ? "it is empty" : Plain_Line_End_Fault(bytes);
}

TEST(DataChecks, LineEndFaultsAreTheFirstInTheFile) {
    const std::string cases[] = {
        "",          "\r\n",         "\n",          "\r",          "a",          "a\r\n",
        "a\n",       "a\r",          "\r\r\n",      "\n\r\n",      "a\r\nb",      "a\r\nb\n",
        "a\r\nb\r",  "a\rb\r\n",     "a\r\r\nb\r\n", "a\r\n\n",    "a\nb\rc\r\n", "a\rb\nc\r\n",
        "\r\n\r\n",  "ab\r\ncd\r\n", "ab\r\ncd",    "\r\na\r\n\r", "\n\n",        "x\r\r",
    };
    for (const auto& c : cases)
        EXPECT_EQ(Word_File_Shape_Fault(c), Plain_Word_File_Fault(c)) << ::testing::PrintToString(c);
}

TEST(DataChecks, LineEndFaultsOnRandomTextsOfLineEnds) {
    // Short texts of "a", CR and LF in every mix, and longer ones with mostly sound line ends.
    std::mt19937 random(7);
    const char pieces[] = {'a', '\r', '\n'};
    for (int n = 0; n < 4000; ++n) {
        std::string text;
        const int length = static_cast<int>(random() % (n < 2000 ? 8 : 200));
        for (int k = 0; k < length; ++k) {
            if (n >= 2000 && random() % 8 != 0)
                text += random() % 6 == 0 ? "\r\n" : "b";
            else
                text += pieces[random() % 3];
        }
        ASSERT_EQ(Word_File_Shape_Fault(text), Plain_Word_File_Fault(text)) << ::testing::PrintToString(text);
    }
}

} // namespace
} // namespace ombrix
