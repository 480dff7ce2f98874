// The base form behind a Finnish genitive or compound stem.
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct Row {
    const char* name;
    std::vector<FixtureHeadword> dictionary;
    std::string key;
    std::string slot; // empty: nothing found
};

TEST(GenitiveBaseForm, LooksUpTheBaseForm) {
    const Row rows[] = {
        {"SenIsANenNoun", {{"ihminen", {{"human", 1}}}}, "ihmisen", "human"},
        {"CompoundStemInS", {{"ihminen", {{"human", 1}}}}, "ihmis", "human"},
        {"JenIsAPluralOfAnANoun",
         {{"kirja", {{"book", 1}}}, {"kirjo", {{"spectrum", 1}}}},
         "kirjojen",
         "book"},
        {"JenWithoutTheANoun", {{"kirjo", {{"spectrum", 1}}}}, "kirjojen", "spectrum"},
        {"KsenAfterTheNenFormMissed", {{"vastaus", {{"answer", 1}}}}, "vastauksen", "answer"},
        {"InWithTheConsonantDoubled", {{"kaappi", {{"cupboard", 1}}}}, "kaapin", "cupboard"},
        {"OtherEndingInNIsNotLookedUp", {{"talo", {{"house", 1}}}}, "talon", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t(r.dictionary, {});
        t.Place({r.key});
        Look_Up_Genitive_Base_Form(t.e);
        const Outcome o = t.Result();
        EXPECT_EQ(o.found > 0, !r.slot.empty());
        EXPECT_EQ(o.slots, r.slot.empty() ? 0 : 1);
        if (!r.slot.empty()) EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(t.e.LookupKey, r.key) << "the key is as it was";
    }
}

// A -ksen genitive whose -nen form is found keeps that find: the later rules run only while
// nothing is found, so the slot written and the found state agree.
TEST(GenitiveBaseForm, RegressionKsenFoundByTheNenFormStaysFound) {
    UnknownWordEngine t({{"vastauknen", {{"answerer", 1}}}}, {});
    t.Place({"vastauksen"});
    Look_Up_Genitive_Base_Form(t.e);
    const Outcome o = t.Result();
    EXPECT_GT(o.found, 0);
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(o.slot, "answerer");
}

} // namespace
} // namespace ombrix::testing
