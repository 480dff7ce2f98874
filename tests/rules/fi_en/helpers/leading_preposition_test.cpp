// Detaching a leading preposition: the preposition or "to be" moves into the pending word, the
// neighbouring slots are tidied and numbers are joined.
#include "driver/driver.h"
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs tables of sentences through Detach_Leading_Preposition and compares the engine's state
// before and after. A row's context is placed in a new RuleEngine, the call rewrites that state,
// and the checks read it back. Words sit in the odd slots, word 1 in slot 1 and word 2 in slot 3,
// so the word before is two slots down, while `ClassCodes` holds two characters per word already
// passed. The last test uses one engine for several sentences instead, because it checks what
// survives from one word to the next.
struct DetachRow {
    const char* name;
    RuleContext context;
    std::string want;               // the slot at `TargetIndex` afterwards
    std::string pending;            // `PendingWord` afterwards
    // The default 1 is a checked value and not a mark for "unchanged": a row placed with class 9
    // that says nothing here demands that the call set class 1.
    int word_class = 1;             // `WordClass` afterwards
    // Slots count from 1, so 0 is free to mean "unchanged".
    int target_index = 0;           // `TargetIndex` afterwards; 0: unchanged
    std::string previous = "";      // the word before (slot two below the old index); "" unchecked
    // The mark is "-" because an empty string is a real result: joining "twenty" and "three"
    // leaves no codes at all.
    std::string codes = "-";        // `ClassCodes` afterwards; "-" unchanged
    std::string previous_tag = "-"; // tag of the word before; "-" unchecked
    // The mark is -1 because 0 is a real expectation, used by the row where no degree word is
    // recognised.
    int previous_genitive = -1;     // genitive mark of the word before; -1 unchecked
};

void ExpectDetachRows(const std::vector<DetachRow>& rows) {
    for (const DetachRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        // Index and codes are copied after Place and before the call, since the call may change
        // both; `i` also stays the base for the checks on the word before.
        const int i = t.e.TargetIndex;
        const std::string codes = t.e.ClassCodes;
        Detach_Leading_Preposition(t.e);
        const int want_index = r.target_index > 0 ? r.target_index : i;
        EXPECT_EQ(t.e.TargetIndex, want_index);
        // This reads the slot at the index left by the call, so a joined phrase is looked up where
        // it ended: "twenty three" in slot 1, although "three" was placed in slot 3.
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        EXPECT_EQ(t.e.WordClass, r.word_class);
        // Based on the old index, so a row that sets `previous` needs at least two words: with the
        // second word current, 3 - 2 gives slot 1.
        if (!r.previous.empty()) { EXPECT_EQ(t.e.TargetWords.get(i - 2), r.previous); }
        EXPECT_EQ(t.e.ClassCodes, r.codes == "-" ? codes : r.codes);
        // A tag is two characters long and starts at the position equal to its slot number, so the
        // slot index serves directly as the position in `WordTags`.
        if (r.previous_tag != "-") { EXPECT_EQ(Mid(t.e.WordTags, i - 2, 2), r.previous_tag); }
        if (r.previous_genitive >= 0) { EXPECT_EQ(t.e.GenitiveMarks.get(i - 2), r.previous_genitive); }
    }
}

// "in my house" leaves "house" in the slot and "in my" pending, whereas the article in "to be a
// teacher" is dropped and appears in neither place. The "to be" rows also keep class 9, where the
// plain preposition rows end in 1. With "house in" before "in town", the doubled preposition
// survives only as the pending "in", and the earlier slot ends as "house,".
TEST(LeadingPrepositionTest, PrepositionsAndToBeMoveIntoThePendingWord) {
    ExpectDetachRows({
        {"a preposition", {.source = {"talossa"}, .english = {"in house"}, .word_class = 9}, "house", "in"},
        {"no preposition at the head: nothing changes",
         {.source = {"talo"}, .english = {"house of the king"}, .word_class = 9},
         "house of the king",
         "",
         9},
        {"a single word gets a small letter and its class; the pending word stays",
         {.source = {"talo"}, .english = {"House"}, .word_class = 9, .pending = "on"},
         "house",
         "on"},
        {"\"to be a\": the article goes and the class is not set",
         {.source = {"opettajaksi"}, .english = {"to be a teacher"}, .word_class = 9},
         "teacher",
         "to be",
         9},
        {"\"to be more\" keeps the comparative",
         {.source = {"kauniimmaksi"}, .english = {"to be more beautiful"}, .word_class = 9},
         "more beautiful",
         "to be",
         9},
        {"a possessive goes with the preposition",
         {.source = {"talossani"}, .english = {"in my house"}, .word_class = 9},
         "house",
         "in my"},
        {"a trailing preposition of the previous slot becomes a comma",
         {.source = {"talo", "kaupungissa"},
          .english = {"house in", "in town"},
          .codes = "01",
          .word_class = 9},
         "town",
         "in",
         1,
         0,
         "house,"},
    });
}

// Joining moves the index back from slot 3 to slot 1, but the codes differ: "about ten" keeps
// "05", while "twenty three", whose first word carries the "Nu" tag, drops it and leaves none.
// "from ten" after "three" is not joined; it becomes "out of ten" in its own slot, with nothing
// pending.
TEST(LeadingPrepositionTest, NumbersAreJoined) {
    ExpectDetachRows({
        {"a number word after a numeral: \"out of\"",
         {.source = {"kolme", "kymmenest\xE4"},
          .english = {"three", "from ten"},
          .codes = "05",
          .word_class = 9},
         "out of ten",
         "",
         5},
        {"a number after \"about\" joins it as one numeral",
         {.source = {"noin", "kymmenen"}, .english = {"about", "ten"}, .codes = "05", .word_class = 5},
         "about ten",
         "",
         5,
         1,
         "",
         "05"},
        {"a number word after a numeral tagged as one: one slot",
         {.source = {"kaksikymment\xE4", "kolme"},
          .english = {"twenty", "three"},
          .codes = "05",
          .tags = {{1, "Nu"}},
          .word_class = 5},
         "twenty three",
         "",
         5,
         1,
         "",
         ""},
    });
}

// Both rows detach "in" from "house" in the same way, so the only difference lies in the word
// before: "extremely" gets the tag "g1" and genitive mark 1, the other spelling keeps a blank tag
// and mark 0.
TEST(LeadingPrepositionTest, DegreeWordsMarkTheirPhrase) {
    ExpectDetachRows({
        {"\"extremely\" before a phrase with a preposition",
         {.source = {"eritt\xE4in", "talossa"},
          .english = {"extremely", "in house"},
          .codes = "08",
          .word_class = 9},
         "house",
         "in",
         1,
         0,
         "",
         "-",
         "g1",
         1},
        {"the misspelt \"extemely\" is no degree word",
         {.source = {"eritt\xE4in", "talossa"},
          .english = {"extemely", "in house"},
          .codes = "08",
          .word_class = 9},
         "house",
         "in",
         1,
         0,
         "",
         "-",
         "  ",
         0},
    });
}

// A sentence's first word has no slot before it: the "a bit" join never reaches below slot 1.
TEST(LeadingPrepositionTest, FirstWordIsNeverMergedBelowTheFirstSlot) {
    // The second row shows the join itself: "bit" in slot 1 takes "teacher" from slot 3 and the
    // code "08" goes. The other two have the same kind of phrase in slot 1, where two slots down
    // would be -1, so the index must stay 1. In the last one the code "05" belongs to no word
    // before it and must not set off a join.
    ExpectDetachRows({
        {"\"to be a\" at the first word",
         {.source = {"opettajaksi"}, .english = {"to be a teacher"}, .word_class = 9},
         "teacher",
         "to be",
         9,
         1},
        {"\"to be a\" after \"bit\" joins it",
         {.source = {"v\xE4h\xE4n", "opettajaksi"},
          .english = {"bit", "to be a teacher"},
          .codes = "08",
          .word_class = 9},
         "bit teacher",
         "to be",
         9,
         1,
         "",
         ""},
        {"\"about\" + a number at the first word with a stale code",
         {.source = {"kymmenen"}, .english = {"ten"}, .codes = "05", .word_class = 5},
         "ten",
         "",
         5,
         1},
    });
}

// After a number word the next word that comes here is plural; the index of an earlier sentence
// or translation never reaches a word of this one.
TEST(LeadingPrepositionTest, TheWordAfterANumberWordIsPluralWithinItsSentenceOnly) {
    RuleEngine t;
    // The index makes word 1 current while the source already holds the word that follows.
    t.Place({.source = {"kolme", "talo"}, .index = 1, .english = {"three"}, .word_class = 5});
    Detach_Leading_Preposition(t.e);
    // "three" is in slot 1, so the word after it will be in slot 3, and that slot is what gets
    // stored.
    EXPECT_EQ(t.e.NumberFollowerIndex, 3);
    // Same engine, now with word 2 current: the index stored by the first call has to match slot 3
    // here for the plural to come out.
    t.Place({.source = {"kolme", "talo"}, .index = 2, .english = {"three", "house"}, .codes = "09"});
    Detach_Leading_Preposition(t.e);
    EXPECT_EQ(t.W(2), "houses");
    EXPECT_EQ(t.e.PluralFlag, 1);
    // The stored index is used up by the first word it reaches, so it cannot make a later word
    // plural as well.
    EXPECT_EQ(t.e.NumberFollowerIndex, 0);

    // Both resets are tried in turn, and the number word is run again in each pass so that there
    // is an index to clear.
    for (auto reset : {&Reset_Sentence_State, &Reset_Run_State}) {
        t.Place({.source = {"kolme"}, .english = {"three"}, .word_class = 5});
        Detach_Leading_Preposition(t.e);
        // ASSERT stops the test here if no index was stored, because the check for 0 after the
        // reset would then prove nothing.
        ASSERT_EQ(t.e.NumberFollowerIndex, 3);
        reset(t.e);
        EXPECT_EQ(t.e.NumberFollowerIndex, 0);
        t.Place({.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "09"});
        Detach_Leading_Preposition(t.e);
        // "house" stands in slot 3 again, the very slot stored before the reset, so an index that
        // had survived would show up as "houses".
        EXPECT_EQ(t.W(2), "house");
        EXPECT_EQ(t.e.PluralFlag, 0);
    }
}

} // namespace
} // namespace ombrix::testing
