// Whole sentences through the main window's translation on the built data, and the glosses of
// the built dictionary that the ninth stage's rules compare.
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
TEST(Stage9SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* finnish;
        const char* gloss;
    };
    const Row rows[] = {
        {"lasta", "child"},
        {"kesken", "between"},
        {"m\xE4\xE4r\xE4", "amount"},
        {"syyllinen", "guilty"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.gloss);
    }
}

// "kesken" read as "between" first: the postposition of "lähti kesken" wins, which the stage
// makes "in the middle of" when the word reaches it; after "jäädä" it is "unfinished".
TEST(Stage9SentencesTest, WholeRuns) {
    struct Row {
        const char* finnish;
        const char* contains;
    };
    const Row rows[] = {
        {"Minulla on kaksi lasta.", "child"},
        {"Ty\xF6 j\xE4i kesken.", "unfinished"},
        {"H\xE4n l\xE4hti kesken.", "between"},
        {"H\xE4n on syyllinen.", "guilty"},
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
