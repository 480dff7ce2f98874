// Negation folded into modals, numbers, separator-slot repairs and the first-name mark of the
// ninth stage's seventh block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks the ninth stage's seventh block on its own: the word it rewrites, the neighbouring slots
// it empties or fills, and the codes that must stay in step with them. Most cases are rows for the
// shared runner, with the extra code-length check where a row ends the word. The first-name test
// calls the block directly, because it has to read the working number in the stage's locals, which
// the eighth block takes over.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Modal_Negation_And_Separator_Repairs, WithAlignedCodes(rows));
}

// The negation stands on slot 3 and owns the second code of "2978". Folding it empties the slot
// but keeps a code there, "78" becoming "88", so later slots still find their codes in place. The
// modal goes on, so its own code is not there yet and "2988" stays at four characters.
TEST(Stage9Block7Test, NegationFoldsIntoTheModal) {
    Expect({
        {.name = "\"can\": \"cannot\", the negation's slot emptied and consumed",
         .context = {.source = {"h\xE4n", "ei", "voi"},
                     .english = {"he", "not", "can"},
                     .codes = "2978",
                     .word_class = 9},
         .want = "cannot",
         .codes = "2988",
         .ends_word = false,
         .words = {{3, ""}}},
        {.name = "\"would\": \"would not\"",
         .context = {.source = {"h\xE4n", "ei", "voisi"},
                     .english = {"he", "not", "would"},
                     .codes = "2978",
                     .word_class = 9},
         .want = "would not",
         .codes = "2988",
         .ends_word = false,
         .words = {{3, ""}}},
    });
}

// A "78" made of the end of one code and the start of the next is no negation: folding it would
// empty a separator slot and corrupt two codes.
TEST(Stage9Block7Test, NegationIsFoundAtCodeBoundaries) {
    // "0788" is the codes "07" and "88", but its second and third characters also read "78". Codes
    // start at characters 1, 3, 5 and so on, so a match at character 2 must not count. Slots 2 and
    // 3 are compared as well, since a wrong fold would show there.
    Expect({
        {.name = "a code ending in 7 before \"88\"",
         .context = {.source = {"h\xE4n", "ei", "voi"},
                     .english = {"he", "x", "can"},
                     .codes = "0788",
                     .word_class = 9},
         .want = "can",
         .codes = "0788",
         .ends_word = false,
         .words = {{2, " "}, {3, "x"}}},
    });
}

// In the first row the source index moves from 1 to 3, the slot of "100", so the number is not
// translated a second time. In the second, the setup puts "dog" straight onto separator slot 4;
// the repair moves it to slot 5 and leaves a blank to keep the words apart.
TEST(Stage9Block7Test, NumbersAndSlotRepairs) {
    Expect({
        {.name = "\"well over\" and a number: one numeral slot, the number consumed",
         .context =
             {.source = {"reilusti", "100", "euroa"}, .index = 1, .english = {"well over"}, .word_class = 8},
         .want = "well over 100",
         .codes = "05",
         .ends_word = true,
         .tags = {{1, "Nu"}},
         .source_index = 3},
        {.name = "a word on an even slot moves on one slot with a blank before it",
         .context = {.source = {"kissa", "koira"}, .slot = 4, .english = {"cat"}, .codes = "01"},
         .want = "dog",
         .codes = "01",
         .ends_word = false,
         .target_index = 5,
         .words = {{4, " "}},
         .setup = [](Engine& e) { e.TargetWords.set(4, "dog"); }},
    });
}

// All three rows record "05", even for the one-character word that arrives with class 9. In the
// second row the index steps back from 4 to 3, so "0105" again has one code per word.
TEST(Stage9Block7Test, NumbersAndShortWordsOnAWordSlot) {
    Expect({
        {.name = "digits on a word slot: a numeral",
         .context = {.source = {"kissa", "5"}, .english = {"cat", "5"}, .codes = "01", .word_class = 5},
         .want = "5",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "Nu"}}},
        {.name = "a number on a separator slot that repeats the word slot before it goes back onto it",
         .context = {.source = {"kissa", "5"}, .slot = 4, .english = {"cat"}, .codes = "01", .word_class = 5},
         .want = "5",
         .codes = "0105",
         .ends_word = true,
         .target_index = 3,
         .setup =
             [](Engine& e) {
                 // Slots 3 and 4 hold the same number, and this repeat is what sends the word back
                 // to slot 3.
                 e.TargetWords.set(3, "5");
                 e.TargetWords.set(4, "5");
             }},
        {.name = "a word of one character",
         .context = {.source = {"kissa", "x"}, .english = {"cat", "x"}, .codes = "01", .word_class = 9},
         .want = "x",
         .codes = "0105",
         .ends_word = true},
    });
}

// The rule changes the word before the current one: "extremely" on slot 1 gets both the tag and
// the genitive mark, while "house" and the codes stay as they were.
TEST(Stage9Block7Test, DegreeAdverbBeforeAPendingWordIsAGenitive) {
    Expect({
        {.name = "\"extremely\"",
         .context = {.source = {"eritt\xE4in", "talossa"},
                     .english = {"extremely", "house"},
                     .codes = "05",
                     .word_class = 9,
                     .pending = "in"},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .tags = {{1, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
    });
}

// The blanked word "n" keeps a code of its own, so the codes stay one per slot.
TEST(Stage9Block7Test, BlankedWordKeepsTheCodesAligned) {
    // Slot 3 needs 3 + 1 = 4 characters, which "0109" has. Without the "09" the codes of later
    // words would sit one slot too early.
    Expect({
        {.name = "\"n\" after a noun",
         .context = {.source = {"kissa", "n"}, .english = {"cat", "n"}, .codes = "01", .word_class = 9},
         .want = " ",
         .codes = "0109",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(Len(e.ClassCodes), e.TargetIndex + 1); }},
    });
}

// The last rules leave 1 in the working number for a listed first name, 0 otherwise.
TEST(Stage9Block7Test, FirstNamesLeaveTheirMarkForTheLastBlock) {
    struct Row {
        const char* name;
        const char* english;
        int mark;
        // The possessive afterwards; "its" is the starting value, so it also means that no list
        // matched.
        const char* possessive;
    };
    const Row rows[] = {
        {"a woman's name", "Liisa", 1, "her"},
        {"a man's name", "Jussi", 1, "his"},
        {"on both lists: the man's list is asked last", "Kim", 1, "his"},
        {"no name", "house", 0, "its"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(
            {.source = {"talo", r.english}, .english = {"house", r.english}, .codes = "01", .word_class = 9});
        t.e.Possessive = "its";
        // The lists hold lower-case names between blanks, and the capitalised "Liisa" must still
        // be found. The leading blank keeps the first added name apart from what the list already
        // ends with.
        t.e.FemaleFirstNames += " liisa kim ";
        t.e.MaleFirstNames += " jussi kim ";
        stage_9::Locals v;
        // 7 is neither mark, so the row without a name proves that the block writes the 0 itself.
        v.WorkNumber = 7;
        // A listed name does not end the word here; the block has to go on so that the eighth one
        // can act on the mark.
        EXPECT_EQ(stage_9::Modal_Negation_And_Separator_Repairs(t.e, v), stage_flow::Flow::GoOn);
        EXPECT_EQ(v.WorkNumber, r.mark);
        EXPECT_EQ(t.e.Possessive, r.possessive);
    }
}

} // namespace
} // namespace ombrix::testing
