// Whole sentences through the main window's translation on the built data, for the eighth
// stage's later rules: postpositions, "lisää", "jopa" at a sentence's end.
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

struct Sentence {
    const char* finnish;
    const char* english; // the whole translation, in lower case
};

void ExpectTranslations(const Sentence* rows, size_t n) {
    BuiltProgram p;
    for (size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(rows[k].finnish);
        EXPECT_EQ(p.TranslateFinnish(rows[k].finnish), rows[k].english);
    }
}

// "äärestä" is "beside" in the built lexicon, a postposition for the rules after it.
TEST(Stage8LaterBlocksSentencesTest, AerestaIsBeside) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("H\xE4n nousi p\xF6yd\xE4n \xE4\xE4rest\xE4.").find("beside"),
              std::string::npos);
}

// "lisää" is the adverb "more" in the built lexicon: right before a partitive object, wrong where
// it is the verb ("adds"), which only a capitalised word before it gives back.
TEST(Stage8LaterBlocksSentencesTest, LisaaIsMoreAlsoWhereItIsTheVerb) {
    const Sentence rows[] = {
        {"Haluan lis\xE4\xE4 kahvia.", "i want more coffee."},
        {"H\xE4n lis\xE4\xE4 vett\xE4.", "he more water."},
    };
    ExpectTranslations(rows, std::size(rows));
}

// "jopa" as a sentence's last word keeps the sentence's closing mark.
TEST(Stage8LaterBlocksSentencesTest, EvenAtTheSentenceEndKeepsTheClosingMark) {
    BuiltProgram p;
    const std::string exclaimed = p.TranslateFinnish("Se maksoi jopa!");
    EXPECT_EQ(exclaimed.substr(exclaimed.size() - 6), " even!") << exclaimed;
    const std::string asked = p.TranslateFinnish("Maksoiko se jopa?");
    EXPECT_EQ(asked.back(), '?') << asked;
}

// The postposition before its genitive complement.
TEST(Stage8LaterBlocksSentencesTest, PostpositionGoesBeforeItsComplement) {
    BuiltProgram p;
    EXPECT_NE(p.TranslateFinnish("Auto on talon takana.").find("behind the house"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
