// English sentences through the main window's translation on the built data, as a Finnish reader
// meets them: the Finnish forms the English-to-Finnish rules make.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// The English `text` in Finnish, in lower case.
std::string Finnish(BuiltProgram& p, const std::string& text) {
    return p.Translate("Ombrix_ES", text);
}

// The case endings were put on with back vowels whatever the word, so "järvi" and "Helsinki" came
// out as "järvessa" and "Helsingissa": the ending follows the vowels of the word it goes on.
TEST(ReaderSentences, CaseEndingFollowsTheVowelHarmonyOfTheWord) {
    struct Row {
        const char* english;
        const char* finnish;
    };
    const Row rows[] = {
        {"We swam in the lake.", "uimme j\xE4rvess\xE4."},
        {"I live in Helsinki.", "asun helsingiss\xE4."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        EXPECT_EQ(Finnish(p, r.english), r.finnish);
    }
}

// "hän" for he or she was read as a possessive, and the verb after it came out as a noun
// ("He lives here." -> "Hän kova tässä.").
TEST(ReaderSentences, HanForHeOrSheIsTheSubjectOfItsVerb) {
    BuiltProgram p;
    EXPECT_NE(Finnish(p, "He lives here.").find("h\xE4n asuu"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
