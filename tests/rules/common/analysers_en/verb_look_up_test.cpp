// The English verb look-up: inflected forms traced back to the base form's verb sense, and the
// contexts where a word is no verb.
#include "analysers_en_fixture.h"
#include "rules/en_fi/chain/state.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The number after each translation is its word class: 1 for a noun, 3 for a verb. "cook", "fire",
// "run" and "talk" list the noun first, so a verb translation in a result shows that the first
// sense was passed over. "building" and "go" have only a noun, for the cases where no verb sense
// can be taken.
const std::vector<FixtureHeadword> kDictionary = {
    {"according", {{"mukaan", 9}}},
    {"building", {{"rakennus", 1}}},
    {"cook", {{"kokki", 1}, {"kokata", 3}}},
    {"fire", {{"tuli", 1}, {"ampua", 3}}},
    {"go", {{"go-peli", 1}}},
    {"make", {{"tehd\xE4", 3}}},
    {"mislead", {{"johtaa harhaan", 3}}},
    {"override", {{"ohittaa", 3}}},
    {"run", {{"juoksu", 1}, {"juosta", 3}}},
    {"stop", {{"pys\xE4ytt\xE4\xE4", 3}}},
    {"talk", {{"puhe", 1}, {"puhua", 3}}},
    {"try", {{"yritt\xE4\xE4", 3}}},
    {"walk", {{"k\xE4vell\xE4", 3}}},
};

// `index` counts words from 1, and `codes` holds two characters for each word before it: "He is
// running" with index 3 takes "2995", "29" for "He" and "95" for "is".
struct VerbCase {
    const char* name;
    std::vector<std::string> words;
    int index;
    std::string codes;
    int found; // -1: any hit
    const char* slot;
    const char* key;
    // Differs from `key` where the sentence keeps its inflected word: "He talking" has key "talk"
    // and token "talking", but after an auxiliary "is running" leaves "run" in both.
    const char* token;
    // 1 for a past form, 2 for a form that is only a participle. "misled" is both and gives 1;
    // "overridden" gives 2.
    int tense;
    int ing;
    // Set by the -s ending even on a verb: "He walks" expects 1.
    int plural;
};

TEST(EnglishVerbLookUp, FormsTraceBackToTheBaseVerb) {
    const VerbCase cases[] = {
        {"PastFormListedTwice",
         {"He", "misled", "us"},
         2,
         "29",
         1,
         "johtaa harhaan",
         "mislead",
         "misled",
         1,
         0,
         0},
        {"ParticipleOnly", {"It", "overridden"}, 2, "29", 1, "ohittaa", "override", "overridden", 2, 0, 0},
        {"DoubledConsonantAfterAuxiliary",
         {"He", "is", "running"},
         3,
         "2995",
         1,
         "juosta",
         "run",
         "run",
         0,
         1,
         0},
        {"EIngAfterAuxiliary", {"He", "was", "making"}, 3, "2995", 1, "tehd\xE4", "make", "make", 0, 1, 0},
        {"IngWithoutAuxiliary", {"He", "talking"}, 2, "29", 1, "puhua", "talk", "talking", 0, 1, 0},
        {"IedPast", {"He", "tried"}, 2, "29", -1, "yritt\xE4\xE4", "try", "tried", 1, 0, 0},
        {"DoubledPast", {"He", "stopped"}, 2, "29", -1, "pys\xE4ytt\xE4\xE4", "stop", "stopped", 1, 0, 0},
        {"ThirdPerson", {"He", "walks"}, 2, "29", -1, "k\xE4vell\xE4", "walk", "walks", 0, 0, 1},
        {"AfterNot", {"not", "cook"}, 2, "29", -1, "kokata", "cook", "cook", 0, 0, 0},
        {"IngWordOfItsOwn", {"big", "building"}, 2, "09", -1, "rakennus", "building", "building", 0, 0, 0},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so that no flag, slot or key of one row can satisfy the next.
        EnglishAnalyserEngine t(kDictionary);
        t.Place(c.words, c.index, c.codes);
        Look_Up_English_Verb(t.e);
        const AnalysedWord o = t.Result();
        if (c.found < 0) {
            EXPECT_GT(o.found, 0);
        } else {
            EXPECT_EQ(o.found, c.found);
        }
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, c.slot);
        EXPECT_EQ(o.key, c.key);
        EXPECT_EQ(o.token, c.token);
        EXPECT_EQ(o.tense, c.tense);
        EXPECT_EQ(o.ing, c.ing);
        EXPECT_EQ(o.plural, c.plural);
        // "big building" ends on the noun "rakennus", so class 3 is not asked of it. The
        // std::string makes this a comparison of text, not of pointers.
        if (std::string(c.name) != "IngWordOfItsOwn") { EXPECT_EQ(o.word_class, 3); }
    }
}

// "walk" is in the dictionary as a verb, and "He walks" is a hit above, so in the five "walks"
// rows it is the word before that rules the verb out. The other rows fail on the word itself.
TEST(EnglishVerbLookUp, ContextsWithoutAVerb) {
    struct Row {
        const char* name;
        std::vector<std::string> words;
        int index;
        std::string codes;
        int tense;
    };
    const Row rows[] = {
        {"AfterAdjective", {"big", "walks"}, 2, "05", 0},     {"AfterArticle", {"the", "walks"}, 2, "09", 0},
        {"AfterPreposition", {"in", "walks"}, 2, "90", 0},    {"AfterOf", {"of", "walks"}, 2, "91", 0},
        {"AfterPossessive", {"John's", "walks"}, 2, "02", 0}, {"TwoLetters", {"He", "ta"}, 2, "29", 0},
        {"According", {"He", "according"}, 2, "29", 0},       {"Unknown", {"He", "frobbed"}, 2, "29", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EnglishAnalyserEngine t(kDictionary);
        t.Place(r.words, r.index, r.codes);
        Look_Up_English_Verb(t.e);
        EXPECT_EQ(t.e.WordFound, 0);
        // A miss must give back every slot it took, or the next word would be written one place
        // too far.
        EXPECT_EQ(t.e.TargetIndex, t.start);
        // "frobbed" looks like a past form, but without a base form in the dictionary its tense
        // must not stay set.
        EXPECT_EQ(t.e.Tense, r.tense);
    }
}

// A noun after "a" (recorded by the article rule) whose line has a verb sense too: the verb sense
// in one slot, not the noun's slot and a second one.
TEST(EnglishVerbLookUp, ArticledNounWithVerbSenseTakesOneSlot) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"a", "house", "cook"}, 3, "0901");
    // Set after Place, since the value is worked out from the TargetIndex of the placed words.
    EnFiChain(t.e).ArticledWordIndex = t.e.TargetIndex - 1;
    Look_Up_English_Verb(t.e);
    const AnalysedWord o = t.Result();
    EXPECT_EQ(o.found, 1);
    EXPECT_EQ(o.slots, 1);
    EXPECT_EQ(o.slot, "kokata");
    EXPECT_EQ(o.word_class, 3);
}

// The same "building" is found as a noun in the table above, where no articled word is recorded.
TEST(EnglishVerbLookUp, ArticledNounWithoutVerbSenseIsNoVerb) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"a", "big", "building"}, 3, "0901");
    EnFiChain(t.e).ArticledWordIndex = t.e.TargetIndex - 1;
    Look_Up_English_Verb(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, t.start);
}

// The verb sense is read from the hit's own dictionary line. A base form without a verb sense,
// or a hit among the user word pairs, keeps the look-up's translation: the slot is never left
// empty and never takes the verb of the word looked up before.
TEST(EnglishVerbLookUp, RegressionCompletionKeepsTheLookUpsTranslation) {
    {
        SCOPED_TRACE("BaseFormWithoutVerbSense");
        EnglishAnalyserEngine t(kDictionary);
        t.Place({"They", "went"}, 2, "29");
        Look_Up_English_Verb(t.e);
        const AnalysedWord o = t.Result();
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        // "went" leads to "go", whose only sense is a noun. That translation stays, and the tense
        // found on the way is kept too.
        EXPECT_EQ(o.slot, "go-peli");
        EXPECT_EQ(o.tense, 1);
    }
    {
        SCOPED_TRACE("UserPairAfterAnotherWordsLine");
        EnglishAnalyserEngine t(kDictionary);
        // The dictionary also has "talk" as "puhua", so "jutella" can only come from this pair.
        t.UserPairs({"talk{3}jutella"});
        t.Place({"a", "fire"}, 2);
        std::string tag = ":1";
        Look_Up_Word_Of_Class(t.e, tag); // leaves the line of "fire", which has a verb
        // The same engine is used again on purpose: a new one would not hold the line of "fire",
        // whose verb "ampua" is the wrong answer this case guards against.
        t.Place({"He", "talking"}, 2, "29");
        Look_Up_English_Verb(t.e);
        const AnalysedWord o = t.Result();
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, "jutella");
        EXPECT_EQ(o.ing, 1);
    }
}

TEST(EnglishVerbLookUp, FoundWordIsLeftAsItIs) {
    EnglishAnalyserEngine t(kDictionary);
    t.Place({"He", "walk"}, 2, "29");
    // Imitates an earlier hit by hand, with its flag, its slot and a translation that is not in
    // the dictionary. A second look-up of "walk" would show as "k\xE4vell\xE4" or as an extra
    // slot.
    t.e.WordFound = 1;
    t.e.TargetIndex += 1;
    t.e.TargetWords.set(t.e.TargetIndex, "kulkea");
    Look_Up_English_Verb(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "kulkea");
    EXPECT_EQ(t.e.TargetIndex, t.start + 1);
}

} // namespace
} // namespace ombrix::testing
