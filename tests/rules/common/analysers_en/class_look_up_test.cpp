// The class-forced look-up: the wanted sense of a word with several, in the slot the look-up had.
#include "analysers_en_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword> kDictionary = {
    {"cat", {{"kissa", 1}}},
    {"cook", {{"kokata", 3}, {"kokki", 1}}},
    {"fire", {{"ampua", 3}, {"tuli", 1}}},
    {"paris", {{"Pariisi", 2}}},
    {"walk", {{"k\xE4vell\xE4", 3}}},
};

struct ClassCase {
    const char* name;
    std::vector<std::string> words;
    int index;
    const char* tag;
    int tense; // a tense makes the look-up choose the verb sense
    int found;
    int slots;
    const char* slot;
    int word_class;
    int plural;
};

TEST(ClassLookUp, WantedSenseTakesTheSlot) {
    const ClassCase cases[] = {
        // the look-up chose the verb: the noun entry is read into the same slot
        {"NounWantedAfterVerbChoice", {"He", "cook"}, 2, ":1", 1, 1, 1, "kokki", 1, 0},
        // the look-up's own sense already has the class
        {"VerbWantedAndChosen", {"He", "cook"}, 2, ":3", 1, -1, 1, "kokata", 3, 0},
        // a word before "will" is a noun whatever was asked
        {"BeforeWillIsANoun", {"the", "fire", "will", "spread"}, 2, ":3", 0, -1, 1, "tuli", 1, 0},
        // a proper noun read as a noun
        {"ProperNounAsNoun", {"to", "Paris"}, 2, ":1", 0, 1, 1, "Pariisi", 1, 0},
        // no verb sense: no translation, the slot given up
        {"NoVerbSense", {"a", "cat"}, 2, ":3", 0, 0, 0, "", 1, 0},
        // a plural missing from the dictionary: its singular
        {"PluralBySingular", {"the", "cats"}, 2, ":1", 0, -1, 1, "kissa", 1, 1},
        {"MissingWord", {"the", "dog"}, 2, ":1", 0, 0, 0, "", 0, 0},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        EnglishAnalyserEngine t(kDictionary);
        t.Place(c.words, c.index);
        t.e.Tense = c.tense;
        std::string tag = c.tag;
        Look_Up_Word_Of_Class(t.e, tag);
        const AnalysedWord o = t.Result();
        if (c.found < 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, c.found);
        }
        EXPECT_EQ(o.slots, c.slots);
        if (c.slots > 0) { EXPECT_EQ(o.slot, c.slot); }
        EXPECT_EQ(o.word_class, c.word_class);
        EXPECT_EQ(o.plural, c.plural);
    }
}

TEST(ClassLookUp, ReadSenseNamesTheHeadword) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"He", "cook"}, 2);
    t.e.Tense = 1;
    std::string tag = ":1";
    Look_Up_Word_Of_Class(t.e, tag);
    EXPECT_EQ(t.e.CurrentEntryKey, "cook");
    EXPECT_EQ(t.e.TargetWords.get(3), "kokki");
}

// A user word pair leaves the dictionary line of an earlier word in place; the wanted class
// must not be read from it.
TEST(ClassLookUp, RegressionUserPairNeverGivesAnEarlierWordsSense) {
    EnglishAnalyserEngine t(kDictionary);
    t.UserPairs({"cook{3}laittaa ruokaa"});
    t.Place({"the", "fire"}, 2);
    std::string first = ":1";
    Look_Up_Word_Of_Class(t.e, first); // leaves the line of "fire"
    ASSERT_EQ(t.e.TargetWords.get(3), "tuli");

    t.Place({"He", "cook"}, 2);
    std::string tag = ":1";
    Look_Up_Word_Of_Class(t.e, tag);
    const AnalysedWord o = t.Result();
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    // a second call with the cut line left by the first finds nothing either
    t.Place({"He", "cook"}, 2);
    std::string again = ":1";
    Look_Up_Word_Of_Class(t.e, again);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

TEST(ClassLookUp, UserPairOfTheWantedClassStands) {
    EnglishAnalyserEngine t(kDictionary);
    t.UserPairs({"cook{3}laittaa ruokaa"});
    t.Place({"He", "cook"}, 2);
    std::string tag = ":3";
    Look_Up_Word_Of_Class(t.e, tag);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.Result().slot, "laittaa ruokaa");
}

} // namespace
} // namespace ombrix::testing
