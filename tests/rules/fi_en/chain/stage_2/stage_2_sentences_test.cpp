// Whole sentences through the program on the generated data, as the command line runs them: the
// progressives, the simple past and the third person that the second stage builds.
#include "support/built_program.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(Stage2SentencesTest, BuiltDataGiveTheSecondStagesVerbForms) {
    struct Row {
        const char* finnish;
        const char* english; // lower case, as the program's output is compared
    };
    const Row rows[] = {
        // A present in a long vowel that is not the dictionary form: a progressive, "nyt" as "now";
        // a state verb takes the simple present, and "nyt" stays a word of its own.
        {"Poika asuu nyt.", "boy lives now."},
        // The simple past.
        {"H\xE4n osti.", "he bought."},
        // The dictionary form at a clause's end after the first noun: the third person.
        {"Poika laulaa.", "boy sings."},
        // ... before "nyt": the progressive with "now".
        {"Poika laulaa nyt.", "boy is now singing."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(p.TranslateFinnish(r.finnish), r.english);
    }
}

// The words after a sentence's last are empty: a "nyt" of a longer sentence before never makes a
// short one's verb "now".
TEST(Stage2SentencesTest, AShortSentenceAfterALongOneReadsNoWordOfIt) {
    BuiltProgram p;
    const std::string both = p.TranslateFinnish("Poika asuu nyt kotona. Poika asuu.");
    const std::string alone = p.TranslateFinnish("Poika asuu.");
    EXPECT_NE(both.find(alone), std::string::npos) << both << " / " << alone;
    EXPECT_EQ(alone.find("now"), std::string::npos) << alone;
    const std::string sung = p.TranslateFinnish("Poika laulaa nyt kovaa. Poika laulaa.");
    EXPECT_NE(sung.find("boy sings."), std::string::npos) << sung;
}

// "tapaa" read as the partitive of "tapa" after a phrase: "way" goes before the phrase.
TEST(Stage2SentencesTest, BuiltDataPutWayBeforeThePhraseItFollows) {
    BuiltProgram p;
    const std::string got = p.TranslateFinnish("Talossa tapaa on paljon.");
    EXPECT_NE(got.find("way in the house"), std::string::npos) << got;
}

} // namespace
} // namespace ombrix::testing
