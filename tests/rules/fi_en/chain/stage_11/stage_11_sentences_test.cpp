// Whole sentences through the main window's translation on the built data, and the gloss of the
// built dictionary that the last stage's rules compare.
#include "core/engine.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "support/built_glosses.h"
#include "support/built_program.h"
#include "support/test_engine.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

// "mukaan" after a genitive becomes "according to" only when its first gloss is "along with".
TEST(Stage11SentencesTest, BuiltDataGiveTheGlossTheRulesCompare) {
    BuiltGlosses g;
    EXPECT_EQ(g.Gloss("mukaan"), "along with");
}

TEST(Stage11SentencesTest, APendingPrepositionGoesInFrontOfItsNoun) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("H\xE4n on talossa."), "he is in the house.");
}

// A name takes no article after its preposition, also where it ends the sentence (and so is not
// counted as a first mention).
TEST(Stage11SentencesTest, APendingPrepositionBeforeANameTakesNoArticle) {
    const char* const rows[] = {
        "H\xE4n on Helsingiss\xE4.",
        "H\xE4n on Helsingiss\xE4 nyt.",
        "H\xE4n asuu Helsingiss\xE4.",
    };
    BuiltProgram p;
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        const std::string got = p.TranslateFinnish(text);
        EXPECT_NE(got.find("in helsinki"), std::string::npos) << got;
        EXPECT_EQ(got.find("the helsinki"), std::string::npos) << got;
    }
}

} // namespace
} // namespace ombrix::testing
