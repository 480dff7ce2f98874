// Whole sentences through the main window's translation on the built data, as the command line
// runs them, for what the fifth stage does; and the glosses its rules compare.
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

// The rules compare these glosses; the lexicon gives them first.
TEST(Stage5SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"prosentti", "per cent"},    {"kohden", "towards"},      {"tunne", "feeling"},
        {"toimi", "action"},          {"vaikuttaa", "impact on"}, {"laskea", "calculate"},
        {"m\xE4\xE4r\xE4", "amount"},
    };
    BuiltGlosses p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(p.Gloss(r.word), r.gloss);
    }
}

// The fifth stage's phrases in whole sentences.
TEST(Stage5SentencesTest, BuiltDataReachTheFifthStage) {
    struct Row {
        const char* text;
        const char* contains; // lower case
    };
    const Row rows[] = {
        // "laski" before a number: "dropped"; without one, the past of "calculate".
        {"Hinta laski 10 euroa.", "dropped 10"},
        {"Hinta laski.", "calculated"},
        // The auxiliary and the participle in one slot.
        {"H\xE4n on kirjoittanut kirjeen.", "has written"},
        // The owner in -lla and "on".
        {"Talolla on katto.", "house has"},
        // A number and a genitive "per cent".
        {"Hinta nousi 10 prosentin verran.", "10 per cent"},
        // "them" before a noun, repaired to "their" in the finished sentence.
        {"He myiv\xE4t heid\xE4n talonsa.", "their"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// The fifth stage's rule sits on the month word and reads "lopulle" and "saakka" after it; the
// fourth stage leaves such a month's genitive to it.
TEST(Stage5SentencesTest, AMonthBeforeLopulleSaakkaIsUntilTheEndOf) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("Se on auki kes\xE4kuun lopulle saakka.");
    EXPECT_NE(got.find("until the end of june"), std::string::npos) << got;
}

} // namespace
} // namespace ombrix::testing
