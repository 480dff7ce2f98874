// Whole sentences through the main window's translation on the built data, as the command line
// runs them: the inflected words that the first inflection segment translates.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/built_program.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

TEST(InflectionSentencesTest, BuiltDataTranslateTheInflectedWords) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"H\xE4n meni kauppaan ostaakseen leip\xE4\xE4.", "in order to buy"},
        {"H\xE4n sanoi ostaneensa auton.", "to have bought"},
        {"Talon katto on punainen.", "house's roof"},
        {"Se tuli talosta.", "house"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// The -minen nouns whose English the rules compare with "ing" come from our lexicon.
TEST(InflectionSentencesTest, BuiltDataGiveTheIngNounsTheRulesCompare) {
    BuiltProgram p;
    for (const char* text : {"ostamista", "laulamista", "sy\xF6mist\xE4", "pelaamista", "nukkumista"}) {
        SCOPED_TRACE(text);
        const std::string got = p.TranslateFinnish(text);
        EXPECT_NE(got.find("ing"), std::string::npos) << got;
    }
}

// Questions with -ko/-kö and the past of -vata, the present passive at the start, and a verb
// in a long vowel.
TEST(InflectionSentencesTest, BuiltDataTranslateQuestionsAndPassives) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Tapasit h\xE4net?", "did you meet"},   {"Luimmeko kirjan?", "did we read"},
        {"L\xE4hdet\xE4\xE4n kotiin.", "let's"}, {"Poika asuu talossa.", "lives"},
        {"Tuliko h\xE4n kotiin?", "did"},        {"Saako h\xE4n auton?", "can"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// "miettiä" is missing from the dictionary; the conditional "miettisi" is fixed by a rule and the
// verb itself comes from our lexicon.
TEST(InflectionSentencesTest, BuiltDataKnowMiettia) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("Mietti\xE4.").find("consider"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
