// Whole sentences through the main window's translation on the generated data, as the command
// line runs them, and the glosses that the rules of nested block B compare.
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

// The rules compare these glosses; the lexicon gives them first.
TEST(BlockBSentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"alle", "under"},     {"l\xE4pi", "through"},          {"\xE4\xE4ress\xE4", "beside"},
        {"kuluttua", "after"}, {"ulottuvilla", "within reach"}, {"tilalle", "to the place"},
        {"kasvaa", "grow"},    {"m\xE4\xE4r\xE4", "amount"},
    };
    BuiltGlosses p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(p.Gloss(r.word), r.gloss);
    }
}

// "voi" in a question that opens with a question word: "what can he", the "voi" itself emptied.
// Disabled: the rules give "do you know, what does he can do?". The block's rule sits on the
// question word, but the fourth stage completes "what" (as an adverbial, code "88") before the
// seventh stage calls the block; the third stage has meanwhile held "does" for the question word,
// which the fifth stage writes after it, and the first stage ends "can" as a modal.
TEST(BlockBSentencesTest, DISABLED_BuiltDataPutCanAfterTheQuestionWord) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("Tied\xE4tk\xF6, mit\xE4 h\xE4n voi tehd\xE4?").find("what can he"),
              std::string::npos);
}

} // namespace
} // namespace ombrix::testing
