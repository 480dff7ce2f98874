// Nested block A on the generated data: the glosses its rules compare, in words and sentences, and
// a whole sentence with "vastaan".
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

// "otti ... vastaan" around its object is one verb: the word stage takes the pair as the phrase
// "received" before the chain sees it, so "vastaan" is not translated on its own ("against"),
// and the full stop after it stays.
TEST(BlockASentencesTest, OttiVastaanAroundItsObjectIsOneVerbAndKeepsTheFullStop) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("H\xE4n otti lahjan vastaan.");
    ASSERT_FALSE(got.empty());
    EXPECT_NE(got.find("received"), std::string::npos) << got;
    EXPECT_EQ(got.find("against"), std::string::npos) << got;
    EXPECT_EQ(got.back(), '.') << got;
}

} // namespace
} // namespace ombrix::testing
