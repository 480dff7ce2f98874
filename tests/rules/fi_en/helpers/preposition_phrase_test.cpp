// Preposition phrase attachment: the pending preposition goes in front, a word before joins the
// phrase, and the finished phrase is coded 01 and tagged "pr".
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how Attach_Preposition_Phrase closes a prepositional phrase, alone or joined to the word
// before it. Rows place a sentence in a new engine, run the call once and compare slot, codes,
// fired flag and pending word. A phrase closed alone adds "01" to the codes and keeps its slot,
// while a joined one moves the index back to the slot before. The groups cover what stands before
// the phrase: a verb, another phrase, a negation, a consumed word, or nothing.
struct PhraseRow {
    const char* name;
    RuleContext context;
    std::string want;      // the slot at `TargetIndex` afterwards
    std::string codes;     // `ClassCodes` afterwards
    int fired;             // the fired flag afterwards
    std::string pending;   // `PendingWord` afterwards
    // This is a word number and not a slot index, so it goes through RuleEngine::Slot before it is
    // compared; word 1 is slot 1.
    int target_word = 0;   // `TargetIndex` afterwards as a word number; 0: unchanged
    // "-" means unchecked, so that a blank tag could still be demanded.
    std::string tag = "-"; // tag of the slot at `TargetIndex` afterwards; "-" unchecked
    int word_class = -1;   // `WordClass` afterwards; -1 unchecked
};

void ExpectPhraseRows(const std::vector<PhraseRow>& rows) {
    for (const PhraseRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        const int i = t.e.TargetIndex;
        // The flag starts at 0, so a row expecting 0 shows that the call did not leave it set, but
        // not whether it was written.
        int fired = 0;
        Attach_Preposition_Phrase(t.e, fired);
        // A row that gives no word number demands that the index stay where Place put it.
        EXPECT_EQ(t.e.TargetIndex, r.target_word > 0 ? RuleEngine::Slot(r.target_word) : i);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        if (r.tag != "-") { EXPECT_EQ(Mid(t.e.WordTags, t.e.TargetIndex, 2), r.tag); }
        if (r.word_class >= 0) { EXPECT_EQ(t.e.WordClass, r.word_class); }
        // Holds for every row, including those with a single word, where a join backward from slot
        // 1 would give -1.
        EXPECT_GE(t.e.TargetIndex, 1);
    }
}

// After a verb, "from house" keeps its text while "from" is also copied to the pending word, and
// "2903" grows to "290301". "to house" after "from house" is joined into slot 1 instead, and "01"
// then stands for the whole. In "home" there is no preposition to take out, so the pending "to"
// stays as it was.
TEST(PrepositionPhraseTest, PhrasesAfterAVerbAndAfterFrom) {
    ExpectPhraseRows({
        {"after a verb the head preposition becomes pending",
         {.source = {"h\xE4n", "tulee", "talosta"},
          .english = {"he", "comes", "from house"},
          .codes = "2903"},
         "from house",
         "290301",
         1,
         "from",
         0,
         "pr"},
        {"\"to ...\" after \"from ...\": one phrase, codes unchanged",
         {.source = {"talosta", "taloon"}, .english = {"from house", "to house"}, .codes = "01"},
         "from house to house",
         "01",
         1,
         "",
         1},
        {"a single word after a verb: the pending word cannot be taken from it",
         {.source = {"h\xE4n", "tulee", "kotiin"},
          .english = {"he", "comes", "home"},
          .codes = "2903",
          .pending = "to"},
         "home",
         "290301",
         1,
         "to",
         0,
         "pr"},
    });
}

// A row that does not fire can still change the slot: "with man" before the Finnish "on" becomes
// "man" with "on" pending and class 1, and the codes stay "01". After the negation code "78" and
// after "09" the phrase fires and adds its own "01", without touching the slot before.
TEST(PrepositionPhraseTest, GatesAndPossessionClauses) {
    ExpectPhraseRows({
        {"a slot headed by no case preposition is left alone",
         {.source = {"talo", "kuninkaan"}, .english = {"house", "house of the king"}, .codes = "01"},
         "house of the king",
         "01",
         0,
         ""},
        {"\"with\" before \"on\": the owner of a possession clause",
         {.source = {"talo", "miehell\xE4", "on"},
          .index = 2,
          .english = {"house", "with man"},
          .codes = "01"},
         "man",
         "01",
         0,
         "on",
         0,
         "-",
         1},
        {"after a negation the phrase stands alone",
         {.source = {"ei", "talossa"}, .english = {"not", "house"}, .codes = "78", .pending = "in"},
         "house",
         "7801",
         1,
         "in",
         0,
         "pr"},
        {"after a higher class the phrase stands alone",
         {.source = {"ja", "talossa"}, .english = {"and", "in house"}, .codes = "09"},
         "in house",
         "0901",
         1,
         "",
         0,
         "pr"},
    });
}

// "big" and "house" are joined because the pending word and the previous one are both "in"; the
// code "05" becomes "01" and the pending word is used up. After class 81 the outcome hangs on the
// word itself: "eighth" keeps the code "01", whereas "house" changes it to "88", and neither
// fires. In the last row "in" goes in front of "house" within its own slot, so codes and index
// stay.
TEST(PrepositionPhraseTest, JoinsIntoTheSlotBefore) {
    ExpectPhraseRows({
        {"an adjective with the same preposition: one phrase coded 01",
         {.source = {"isossa", "talossa", "on"},
          .index = 2,
          .english = {"big", "house"},
          .codes = "05",
          .pending = "in",
          .previous_pending = "in",
          .previous_class = 5},
         "big house",
         "01",
         1,
         "",
         1,
         "pr"},
        {"an ordinal after a multi-word preposition keeps the slot before it",
         {.source = {"talossa", "kahdeksas"},
          .english = {"in house", "eighth"},
          .codes = "01",
          .tags = {{1, "pr"}},
          .previous_class = 81},
         "eighth",
         "01",
         0,
         ""},
        {"a noun there consumes it",
         {.source = {"talossa", "kahdeksas"},
          .english = {"in house", "house"},
          .codes = "01",
          .tags = {{1, "pr"}},
          .previous_class = 81},
         "house",
         "88",
         0,
         ""},
        {"a degree word before: the pending word goes in front and is used up",
         {.source = {"hyvin", "kaikki", "talossa"},
          .english = {"well", "all", "house"},
          .codes = "0801",
          .tags = {{2, "pr"}},
          .pending = "in"},
         "in house",
         "0801",
         1,
         "",
         0,
         "pr"},
    });
}

// Both phrases begin with "in", yet they are not joined: the "88" of "and" lies between them, so
// "0188" grows to "018801" and the index stays on the third word.
TEST(PrepositionPhraseTest, AfterAConsumedWordThePhraseStandsAlone) {
    // A consumed conjunction ranks above the phrase codes: the second phrase is closed alone.
    ExpectPhraseRows({
        {"coordinated phrases",
         {.source = {"talossa", "ja", "puutarhassa"},
          .english = {"in the house", "and", "in garden"},
          .codes = "0188",
          .tags = {{1, "pr"}},
          .word_class = 1},
         "in garden",
         "018801",
         1,
         "",
         0,
         "pr"},
    });
}

// Neither row fires or adds a code. A pending "in" stays pending and is not put in front of
// "house", and "to house" is split into "house" and a pending "to", which a later step can still
// use.
TEST(PrepositionPhraseTest, TheFirstWordOfASentenceNeverJoinsBackward) {
    // No slot before the first: every join is left out and the index never falls below 1.
    ExpectPhraseRows({
        {"a first word with a pending preposition",
         {.source = {"talossa"}, .english = {"house"}, .pending = "in"},
         "house",
         "",
         0,
         "in"},
        {"\"to ...\" at the first word: the preposition is only detached",
         {.source = {"taloon"}, .english = {"to house"}},
         "house",
         "",
         0,
         "to"},
    });
}

} // namespace
} // namespace ombrix::testing
