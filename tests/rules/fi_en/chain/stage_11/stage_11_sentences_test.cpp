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

// Stages 8-10 are not built: the name reaches the last stage still in small letters.
TEST(Stage11SentencesTest, DISABLED_APendingPrepositionBeforeANameTakesNoArticle) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("H\xE4n on Helsingiss\xE4.").find("in helsinki"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
