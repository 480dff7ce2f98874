// Nested block A on the generated data: the glosses its rules compare, in words and sentences, and
// a whole sentence once stage 4 calls the block.
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "data/word_lists.h"
#include "support/built_data.h"
#include "support/built_glosses.h"
#include "support/built_program.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// The rules compare these glosses; the lexicon gives them first.
TEST(BlockASentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"m\xE4\xE4r\xE4", "amount"},
        {"t\xE4ynn\xE4", "full"},
        {"seassa", "among"},
        {"vierell\xE4", "alongside"},
        {"edelle", "ahead"},
        {"parissa", "with"},
        // Listed names: the common word's gloss that the name rules look for.
        {"kiuru", "lark"},
        {"mehil\xE4inen", "bee"},
        {"kaakkuri", "red-throated diver"},
        {"ajo", "drive"},
        {"puisto", "park"},
        {"pelto", "field"},
        {"vita", "pondweed"},
    };
    BuiltGlosses g;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(g.Gloss(r.word), r.gloss);
    }
}

// The glosses reach whole sentences: no word the rules compare comes through untranslated.
TEST(BlockASentencesTest, BuiltDataTranslateTheComparedWordsInSentences) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Laatikot ovat t\xE4ynn\xE4 kirjoja.", "full"},
        {"Rahan m\xE4\xE4r\xE4 kasvaa.", "amount"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// "ottaa ... vastaan" is "accept": "vastaan" is consumed, the full stop after it is not. Stage 4
// does not call the block yet; enable when it does.
TEST(BlockASentencesTest, DISABLED_AcceptBeforeVastaanKeepsTheFullStop) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("H\xE4n otti lahjan vastaan.");
    ASSERT_FALSE(got.empty());
    EXPECT_NE(got.find("accept"), std::string::npos) << got;
    EXPECT_EQ(got.find("against"), std::string::npos) << got;
    EXPECT_EQ(got.back(), '.') << got;
}

} // namespace
} // namespace ombrix::testing
