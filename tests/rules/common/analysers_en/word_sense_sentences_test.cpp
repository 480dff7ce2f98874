// Whole English sentences on the built data whose words only the word-sense choice translates.
#include "core/text.h"
#include "data/dictionary.h"
#include "driver/driver.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "support/built_data.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

/// An engine over a copy of the built data files, translating from English.
struct BuiltSenseEngine : TestEngine {
    BuiltSenseEngine() {
        Use_Built_Data(*this, "Ombrix_ES");
    }
    std::string Translate(const std::string& text) {
        return LCase(Translate_Whole_Text(e, text));
    }
};

TEST(EnglishWordSenseSentences, WordsChosenByContext) {
    struct Row {
        const char* text;
        const char* contains;
        const char* never;
    };
    const Row rows[] = {
        // The first word of a sentence, a plural noun; the chain's adjective agreement then gives
        // it the partitive plural.
        {"Dogs bark.", "koirat", nullptr},
        // "came" is the past of "come", not a word of its own.
        {"He came home.", "tuli", "hy\xF6k\xE4t\xE4"},
    };
    BuiltSenseEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string out = t.Translate(r.text);
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
        if (r.never) { EXPECT_EQ(out.find(r.never), std::string::npos) << out; }
    }
}

// "is" + -ing: the verb takes the slot of "is", whose auxiliary code goes (a game is played:
// pelaa).
TEST(EnglishWordSenseSentences, AuxiliaryAndIngBecomeOneVerb) {
    BuiltSenseEngine t;
    const std::string out = t.Translate("He is playing football.");
    EXPECT_NE(out.find("pelaa"), std::string::npos) << out;
    EXPECT_EQ(out.find(" on "), std::string::npos) << out;
    ASSERT_FALSE(t.e.ClassCodes.empty());
    EXPECT_EQ(slots::FindClassCode(t.e.ClassCodes, "95"), 0) << t.e.ClassCodes;
}

} // namespace
} // namespace ombrix::testing
