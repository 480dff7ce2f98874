// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the later rule runs of the last stage compare.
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

// The rules that test "towards", "break" and "great horned owl" stay silent when the dictionary
// words them differently.
TEST(Stage11LaterRunsSentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* finnish;
        const char* gloss;
    };
    const Row rows[] = {
        {"kohden", "towards"},
        {"kohti", "towards"},
        {"katkoi", "break"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.gloss);
    }
    // The verb form is a headword of its own, so the rule that compares the source word sees it.
    g.Gloss("katkoi");
    EXPECT_EQ(g.EntryKey(), "katkoi");
}

TEST(Stage11LaterRunsSentencesTest, KohtiIsTowards) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("H\xE4n juoksi kohti taloa.").find("towards"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
