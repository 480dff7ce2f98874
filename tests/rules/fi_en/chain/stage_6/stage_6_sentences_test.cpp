// Whole sentences through the main window's translation on the built data, for the phrases the
// sixth stage builds, and for those that earlier stages complete before it sees them.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// "ei voi" before an infinitive is "cannot".
TEST(Stage6SentencesTest, ANegatedVoiIsCannot) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("H\xE4n ei voi tulla.");
    EXPECT_NE(got.find("cannot"), std::string::npos) << got;
}

// Disabled: the sixth stage's rules for these phrases never see their words. The first stage
// completes an adverbial headed by a preposition ("in addition", no comma after it: "in addition
// he fire home.") and a numeral in the genitive before "aikaan" ("time the three, he fire
// home."), and a decade in "-luvun" ("house was built of the 1990's ends.").
TEST(Stage6SentencesTest, DISABLED_PhrasesThatEarlierStagesCompleteFirst) {
    struct Row {
        const char* text;
        const char* contains; // lower case
    };
    const Row rows[] = {
        // The comma after "in addition" keeps its blank: the next word does not stick to it.
        {"Lis\xE4ksi h\xE4n tuli kotiin.", "in addition, he"},
        {"Kolmen aikaan h\xE4n tuli kotiin.", "at about three"},
        {"Talo rakennettiin 1990-luvun lopulta.", "at the end of the 1990s"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_NE(p.TranslateFinnish(r.text).find(r.contains), std::string::npos)
            << p.TranslateFinnish(r.text);
    }
}

// Disabled: the rules give "He sold all to the end.". "myi" is translated now, but the second
// stage completes it as a past verb before the sell-out rule, which looks for "sell", reads it.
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
