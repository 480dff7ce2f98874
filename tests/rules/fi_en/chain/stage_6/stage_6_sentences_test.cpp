// Whole sentences through the main window's translation on the built data, for the phrases the
// sixth stage builds. Disabled until the stages before it are built: the stand-ins of stages 2 to
// 5 end every word, so nothing reaches the sixth stage in a whole run yet.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// Waits: in whole runs the earlier stages complete these words before the sixth stage sees them.
TEST(Stage6SentencesTest, DISABLED_BuiltDataGiveTheSixthStagesPhrases) {
    struct Row {
        const char* text;
        const char* contains; // lower case
    };
    const Row rows[] = {
        // The comma after "in addition" keeps its blank: the next word does not stick to it.
        {"Lis\xE4ksi h\xE4n tuli kotiin.", "in addition, he"},
        {"Kolmen aikaan h\xE4n tuli kotiin.", "at about three"},
        {"Talo rakennettiin 1990-luvun lopulta.", "at the end of the 1990s"},
        {"H\xE4n ei voi tulla.", "cannot"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_NE(p.TranslateFinnish(r.text).find(r.contains), std::string::npos)
            << p.TranslateFinnish(r.text);
    }
}

// Waits: in whole runs "myi" is completed before the sell-out rule sees it.
TEST(Stage6SentencesTest, DISABLED_SellOutKeepsTheFullStop) {
    // "myydä ... loppuun" is "sell out"; "loppuun" leaves the sentence, the full stop stays.
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("H\xE4n myi kaiken loppuun.");
    EXPECT_NE(got.find("sold"), std::string::npos) << got;
    EXPECT_NE(got.find("out"), std::string::npos) << got;
    EXPECT_EQ(got.back(), '.') << got;
}

} // namespace
} // namespace ombrix::testing
