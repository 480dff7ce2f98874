// Whole sentences through the main window's translation on the built data, for the eighth
// stage's later rules: postpositions, "lisää", "jopa" at a sentence's end.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

enum class Match { Whole, Contains, EndsWith };

struct Sentence {
    const char* finnish;
    Match match;
    const char* english; // in lower case
};

// "äärestä" is "beside" in the built lexicon, and "lisää" the adverb "more": right before a
// partitive object, wrong where it is the verb ("adds"), which only a capitalised word before it
// would give back. "jopa" as a sentence's last word keeps the sentence's closing mark.
TEST(Stage8LaterBlocksSentencesTest, WholeRuns) {
    const Sentence rows[] = {
        {"H\xE4n nousi p\xF6yd\xE4n \xE4\xE4rest\xE4.", Match::Contains, "beside"},
        {"Auto on talon takana.", Match::Contains, "behind the house"},
        {"Haluan lis\xE4\xE4 kahvia.", Match::Whole, "i want more coffee."},
        {"H\xE4n lis\xE4\xE4 vett\xE4.", Match::Whole, "he more water."},
        {"Se maksoi jopa!", Match::EndsWith, " even!"},
        {"Maksoiko se jopa?", Match::EndsWith, " even?"},
    };
    BuiltProgram p;
    for (const Sentence& r : rows) {
        SCOPED_TRACE(r.finnish);
        const std::string out = p.TranslateFinnish(r.finnish);
        switch (r.match) {
        case Match::Whole:
            EXPECT_EQ(out, r.english);
            break;
        case Match::Contains:
            EXPECT_NE(out.find(r.english), std::string::npos) << out;
            break;
        case Match::EndsWith:
            EXPECT_TRUE(EndsWith(out, r.english)) << out;
            break;
        }
    }
}

} // namespace
} // namespace ombrix::testing
