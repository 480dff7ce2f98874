// Whole sentences through the program on the built data: the words the later blocks of the
// tenth stage compare keep their English ("very" before an adjective, "got" before a noun), and a
// coordination "X- ja Y" comes out with "and".
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

TEST(Stage10LaterBlocksSentencesTest, WordsTheRulesCompareKeepTheirEnglish) {
    struct Row {
        const char* finnish;
        const char* contains;
    };
    const Row rows[] = {
        {"H\xE4n on kovin v\xE4synyt.", "very tired"},
        {"H\xE4n sai lahjan.", "got"},
        {"Talossa on auto- ja polkupy\xF6r\xE4.", "car and bicycle"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        const std::string english = p.TranslateFinnish(r.finnish);
        EXPECT_NE(english.find(r.contains), std::string::npos) << english;
    }
}

} // namespace
} // namespace ombrix::testing
