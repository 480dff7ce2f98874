// Whole sentences through the fourth stage on the generated data, as the command line runs them,
// and the glosses its rules compare.
#include "data/look_up.h"
#include "support/built_data.h"
#include "support/built_program.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// The rules compare these glosses; the lexicon gives them first.
TEST(Stage4SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"alle", "under"}, {"jopa", "even"},     {"l\xE4hell\xE4", "near"}, {"opettaja", "teacher"},
        {"poika", "boy"},  {"tytt\xF6", "girl"}, {"takana", "behind"},
    };
    TestEngine t;
    Use_Built_Data(t, "Ombrix_SE");
    Open_Target_Word_File(t.e);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        t.e.SourceWords[1] = r.word;
        t.e.SourceIndex = 1;
        t.e.LookupKey = r.word;
        t.e.TargetIndex = 0;
        int cut = 0;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(1), r.gloss);
    }
}

// Stage 2 makes the verb the progressive before the essive reaches this stage.
TEST(Stage4SentencesTest, BuiltDataGiveTheEssiveAsAnAsPhrase) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("H\xE4n ty\xF6skentelee opettajana."), "he is working as teacher.");
}

// Stage 2 writes the postposition's phrase from the genitive this stage marks.
TEST(Stage4SentencesTest, BuiltDataPutThePostpositionBeforeItsGenitive) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("Auto on talon takana."), "the car is behind the house.");
}

} // namespace
} // namespace ombrix::testing
