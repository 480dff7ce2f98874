// The first stages of the unknown-word fall-back: -laiskone, -laisen, English words and the
// prefix "vale".
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct Row {
    const char* name;
    const char* mode;
    std::vector<FixtureHeadword> dictionary;
    std::string word;
    std::string slot;
    int word_class;
    int genitive;
};

TEST(UnknownWordEarlyFallbacks, WholeWordRules) {
    const Row rows[] = {
        {"LaiskoneIsAPlaneOfTheOrigin",
         "Ombrix_SE",
         {{"suomalainen", {{"Finnish", 5}}}},
         "suomalaiskone",
         "Finnish plane",
         1,
         0},
        {"LaisenIsThePlaceInTheGenitiveWithoutALookUp",
         "Ombrix_SE",
         {{"helsinki", {{"Helsinki", 2}}}},
         "helsinkil\xE4isen",
         "helsinki",
         1,
         1},
        {"LaisenInTheOtherDirectionToo", "Ombrix_ES", {}, "helsinkil\xE4isen", "helsinki", 1, 1},
        {"FakePrefix", "Ombrix_SE", {{"uutinen", {{"news", 1}}}}, "valeuutinen", "fake news", 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const bool finnish = std::string(r.mode) == "Ombrix_SE";
        UnknownWordEngine t(finnish ? r.dictionary : std::vector<FixtureHeadword>{},
                            finnish ? std::vector<FixtureHeadword>{} : r.dictionary, r.mode);
        const Outcome o = t.Run({"Se", r.word}, 2);
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, r.word_class);
        EXPECT_EQ(o.genitive, r.genitive);
        EXPECT_TRUE(o.listed.empty());
    }
}

TEST(UnknownWordEarlyFallbacks, LaiskoneWithoutTheAdjectiveGoesOn) {
    UnknownWordEngine t({}, {});
    const Outcome o = t.Run({"suomalaiskone"});
    EXPECT_EQ(o.slot, "suomalaiskone") << "copied at the last resort";
    EXPECT_EQ(o.listed, std::vector<std::string>{"suomalaiskone"});
}

TEST(UnknownWordEarlyFallbacks, EnglishWords) {
    const Row rows[] = {
        {"GTypedForC",
         "Ombrix_ES",
         {{"confused", {{"h\xE4mmentynyt", 5}}}},
         "gonfused",
         "h\xE4mmentynyt",
         5,
         0},
        {"CapitalisedWordIsAName", "Ombrix_ES", {}, "Wellington", "Wellington", 2, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t({}, r.dictionary, r.mode);
        const Outcome o = t.Run({"the", r.word}, 2);
        EXPECT_GT(o.found, 0);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, r.word_class);
        EXPECT_TRUE(o.listed.empty());
    }
}

TEST(UnknownWordEarlyFallbacks, LowerCaseEnglishWordGoesOnToTheSplits) {
    UnknownWordEngine t({}, {{"tree", {{"puu", 1}}}, {"house", {{"talo", 1}}}}, "Ombrix_ES");
    const Outcome o = t.Run({"the", "treehouse"}, 2);
    EXPECT_EQ(o.slot, "puu talo");
}

} // namespace
} // namespace ombrix::testing
