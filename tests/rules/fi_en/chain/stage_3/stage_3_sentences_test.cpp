// Whole sentences through the main window's translation on the built data, as the command line
// runs them, and the glosses the third stage's rules compare.
#include "support/built_glosses.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

struct SentenceRow {
    const char* finnish;
    const char* english; // in lower case
};

void ExpectSentences(const SentenceRow* rows, size_t count) {
    BuiltProgram p;
    for (size_t k = 0; k < count; ++k) {
        SCOPED_TRACE(rows[k].finnish);
        EXPECT_EQ(p.TranslateFinnish(rows[k].finnish), rows[k].english);
    }
}

// Whole runs through the chain: what the third stage's rules give these sentences.
TEST(Stage3SentencesTest, BuiltDataReachTheThirdStage) {
    const SentenceRow rows[] = {
        // "reilu" before a number: "well over"; the number consumed, the noun joined after it.
        {"Reilu 100 kirjaa.", "well over 100 books."},
        // "be" after a plural subject.
        {"Pojat innostuvat.", "the boys are excited."},
        // The negation word takes its code "78" here; the verb after it gets "does not"/"do not".
        {"Poika ei tule kotiin.", "the boy does not come home."},
        {"Pojat eiv\xE4t tule kotiin.", "the boys do not come home."},
    };
    ExpectSentences(rows, std::size(rows));
}

// The rules compare these glosses; the lexicon gives them first.
TEST(Stage3SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    const SentenceRow rows[] = {
        {"kolari", "collision"},      {"alkaen", "while starting"}, {"kohti", "towards"},
        {"m\xE4\xE4r\xE4", "amount"}, {"lupa", "permit"},
    };
    BuiltGlosses g;
    for (const SentenceRow& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(g.Gloss(r.finnish), r.english);
    }
}

} // namespace
} // namespace ombrix::testing
