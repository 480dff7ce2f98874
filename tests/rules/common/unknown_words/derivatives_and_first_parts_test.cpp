// Derivatives in -lainen, the first-part loop with its street names, and the -lais- split.
#include "rules/common/unknown_words/stages.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using unknown_words::Flow;

/// Places a word (the last of `words`) and gives it the key that the stages see.
void PlaceForStage(UnknownWordEngine& t, const std::vector<std::string>& words) {
    t.Place(words, static_cast<int>(words.size()));
    t.e.LookupKey = LCase(words.back());
    t.e.SavedWord = t.e.LookupKey;
    t.e.CompoundReanalysis = true;
}

TEST(UnknownWordLainenDerivatives, PlaceWithItsEnding) {
    const FixtureHeadword helsinki{"helsinki", {{"Helsinki", 2}}};
    const FixtureHeadword lahti{"lahti", {{"Lahti", 2}}};
    ExpectTranslatedWords({
        {"PartitivePlural", {helsinki}, "helsinkil\xE4isi\xE4", "Helsinki resident", 1, "", 0, 1},
        {"PartitivePluralOfAPlaceInI", {lahti}, "lahtelaisia", "Lahti resident", 1, "", 0, 1},
        {"NominativePlural", {{"turku", {{"Turku", 2}}}}, "turkulaiset", "Turku person", 1, "", 0, 1},
        {"GenitivePlural", {{"pori", {{"Pori", 2}}}}, "porilaisten", "Pori resident", 1, "", 1, 1},
        // Written as it stands when the place is not found.
        {"GenitivePluralOfAnUnknownPlace", {}, "porilaisten", "pori resident", 1, "", 1, 1},
        // The class of the place's entry stands.
        {"ElainenIsAPlaceInI", {lahti}, "lahtelainen", "Lahti resident", 2},
        {"Lainen", {{"oulu", {{"Oulu", 2}}}}, "oululainen", "Oulu resident", 2},
        {"Laista", {{"kiina", {{"China", 2}}}}, "kiinalaista", "China resident", 1},
        {"IleviaKeepsTheStem", {{"kuva", {{"picture", 1}}}}, "kuvailevia", "picture", 5, "", 0, 1},
    });
}

TEST(UnknownWordLainenDerivatives, EnglishSourceSkipsThem) {
    UnknownWordEngine t({}, {{"pori", {{"Pori", 2}}}}, "Ombrix_ES");
    const Outcome o = t.Run({"se", "porilaisten"}, 2);
    EXPECT_NE(o.slot, "Pori resident");
    EXPECT_NE(o.slot, "pori resident");
}

// A noun stem found before -lainen whose translation is not its headword is given up: nothing of
// it stays written, and the later stages start from the word's own slot.
TEST(UnknownWordLainenDerivatives, NounStemThatIsNoNameIsGivenUp) {
    UnknownWordEngine t({{"rikas", {{"rich", 5}}}}, {});
    t.e.NounEndingRules.reset(0, 10);
    t.e.NounEndingRules.set(5, "/kaa#kas/");
    PlaceForStage(t, {"se", "rikaalainen"});
    EXPECT_EQ(unknown_words::Translate_Lainen_Derivatives(t.e), Flow::GoOn);
    EXPECT_EQ(t.e.TargetWords.get(t.start + 1), "rich") << "the stem was found and set aside";
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
    EXPECT_EQ(t.e.LookupKey, "rikaalainen");
}

TEST(UnknownWordFirstPartLoop, StreetNames) {
    // "ale" is found first; its rest is nothing, so it is given up.
    const std::vector<FixtureHeadword> dictionary = {{"ale", {{"sale", 1}}},
                                                     {"aleksanteri", {{"Alexander", 2}}}};
    // Without "ale": the inflection analysis reads a rest in -kadulla or -kadun as a street of its
    // own ("ksanterin road"), which would join "sale".
    const std::vector<FixtureHeadword> name_only = {{"aleksanteri", {{"Alexander", 2}}}};
    ExpectTranslatedWords({
        {"Street", dictionary, "aleksanterinkatu", "Alexander road", 1},
        {"OnTheStreet", name_only, "aleksanterinkadulla", "Alexander road", 9, "on"},
        {"OfTheStreet", name_only, "aleksanterinkadun", "Alexander road", 1, "", 1},
        {"WithoutTheGenitiveN", {{"kirkko", {{"church", 1}}}}, "kirkkokatu", "church road", 1},
    });
}

TEST(UnknownWordFirstPartLoop, VerbFirstPartIsNoStreetName) {
    UnknownWordEngine t({{"ajo", {{"drive", 3}}}}, {});
    PlaceForStage(t, {"se", "ajokadulla"});
    EXPECT_EQ(unknown_words::Split_At_First_Noun_Part(t.e), Flow::GoOn);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

TEST(UnknownWordFirstPartLoop, FirstPartAndRest) {
    ExpectTranslatedWords({
        {"VerbalNounStem",
         {{"kirjoittaminen", {{"writing", 1}}}, {"kone", {{"machine", 1}}}},
         "kirjoittamiskone",
         "writing machine",
         1},
        {"RestWithoutTheGenitiveN",
         {{"kirja", {{"book", 1}}}, {"kauppa", {{"shop", 1}}}},
         "kirjankauppa",
         "book shop",
         1},
    });
    ExpectTranslatedWords({{"English", {{"book", {{"kirja", 1}}}, {"shelf", {{"hylly", 1}}}}, "bookshelf", "kirja hylly", 1}},
                          "Ombrix_ES");
}

TEST(UnknownWordFirstPartLoop, FirstPartWithoutARestLeavesNothing) {
    UnknownWordEngine t({{"kala", {{"fish", 1}}}}, {});
    PlaceForStage(t, {"se", "kalaxyzzyq"});
    EXPECT_EQ(unknown_words::Split_At_First_Noun_Part(t.e), Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

TEST(UnknownWordLaisSplit, AdjectiveAndRest) {
    const FixtureHeadword chinese{"kiinalainen", {{"Chinese", 5}}};
    ExpectTranslatedWords({
        {"AdjectiveAndNoun", {chinese, {"yritys", {{"company", 1}}}}, "kiinalaisyritys", "Chinese company", 1},
        // The preposition of a phrase waits for the next word; the article goes.
        {"RestWithAPreposition",
         {chinese, {"talossa", {{"in the house", 9}}}},
         "kiinalaistalossa",
         "Chinese house",
         9,
         "in"},
        {"PlaceOfTheAdjective",
         {{"kiina", {{"China", 2}}}, {"yritys", {{"company", 1}}}},
         "kiinalaisyritys",
         "China company",
         1},
    });
}

TEST(UnknownWordLaisSplit, AdjectiveWithoutARestIsGivenUp) {
    UnknownWordEngine t({{"kiinalainen", {{"Chinese", 5}}}}, {});
    PlaceForStage(t, {"se", "kiinalaisxyzzy"});
    EXPECT_EQ(unknown_words::Split_Lais_Compound(t.e), Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

} // namespace
} // namespace ombrix::testing
