// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the tenth stage's rules compare.
#include "core/engine.h"
#include "core/text.h"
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

// A rule keyed on a gloss stays silent when the dictionary words it differently.
TEST(Stage10SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* finnish;
        const char* gloss;
    };
    const Row rows[] = {
        {"edelleen", "still"},
        {"l\xE4helt\xE4", "from nearby"},
        {"lis\xE4\xE4", "more"},
        {"keski", "middle"},
        {"prosenttia", "per cent"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.gloss);
    }
}

// "edelleen" comes out as "still", not as a form of "be".
TEST(Stage10SentencesTest, EdelleenIsStill) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("H\xE4n asuu edelleen Helsingiss\xE4.").find("still"), std::string::npos);
}

// "läheltä" comes out as "nearby", not copied.
TEST(Stage10SentencesTest, LaheltaIsNearby) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("H\xE4n l\xF6ysi sen talon l\xE4helt\xE4.").find("nearby"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
