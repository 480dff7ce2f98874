// Number joins, be-forms by number, held verbs after their noun, the possessive's cues and word
// senses keyed on the English and the Finnish word.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how one stage 7 block handles a word together with its neighbours: it joins it into the
// previous slot, corrects an earlier article, auxiliary or code, or picks a be-form, a verb ending
// or a word sense. Each row loads an engine state, runs the block on the last English word and
// compares the result, including earlier slots where they should change. Number, subject number,
// tense and the pending and held words are shared state that steers these rules. A row that
// expects the word not to be ended shows a change that leaves the word open, or a rule that must
// not fire.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock7Rows(stage_7::Number_Joins_Be_Forms_And_Held_Verbs, rows);
}

// Works out the separator's slot from the target index, so it fits a word in any position but the
// first; for a second word in slot 3 it writes slot 2. It can only run once the row's context has
// set that index.
const auto kCommaBefore = [](Engine& e) { e.TargetWords.set(e.TargetIndex - 1, ", "); };
// Makes a check for one expected value, so that rows with different cues can share it. The pointer
// is captured, not the text, which is enough for literals.
const auto kPossessive = [](const char* possessive) {
    return [possessive](const Engine& e) { EXPECT_EQ(e.Possessive, possessive); };
};

TEST(Stage7NumberJoinsTest, JoinsIntoThePreviousSlot) {
    // After a join the target index is 1 and there is still one code. That code stays "05" when
    // "and" is added to a number, but becomes "01" for "big houses", because the slot now holds a
    // noun phrase. The blank before "and" is put in even when the slot was empty, hence the
    // expected " and". For the bracket row the source slots on both sides of the word count: slot
    // 2 opens and slot 4 closes, and with only one of them the noun stays in its own slot.
    Expect({
        {.name = "\"and\" after a number, without the separator",
         .context = {.source = {"5", "ja"}, .english = {"5", "and"}, .codes = "05", .word_class = 9},
         .want = "5 and",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"and\" after an empty slot",
         .context = {.source = {"x", "ja"}, .english = {"", "and"}, .codes = "05", .word_class = 9},
         .want = " and",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "an untagged adjective and a plural noun: one noun phrase",
         .context = {.source = {"isot", "talot"}, .english = {"big", "house"}, .codes = "05", .plural = 1},
         .want = "big houses",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a noun in brackets after a noun",
         .context = {.source = {"talo", "koti"},
                     .english = {"house", "home"},
                     .codes = "01",
                     .source_slots = {{2, " ("}, {4, ") "}}},
         .want = "house (home)",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "one bracket only: nothing",
         .context = {.source = {"talo", "koti"},
                     .english = {"house", "home"},
                     .codes = "01",
                     .source_slots = {{4, ") "}}},
         .want = "home",
         .codes = "01",
         .ends_word = false},
    });
}

TEST(Stage7NumberJoinsTest, ArticlesBeforeAPluralNoun) {
    // The "Nu" tag on the first word separates these rows from the plural join above: the noun
    // stays in slot 3, still singular in form and still open, and only slot 1 changes. "an" has to
    // be replaced as a whole, since putting "the" for its first letter alone would give "then
    // old".
    Expect({
        {.name = "\"a\"",
         .context = {.source = {"iso", "talot"},
                     .english = {"a big", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .plural = 1},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "the big"}}},
        {.name = "\"an\"",
         .context = {.source = {"vanha", "talot"},
                     .english = {"an old", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .plural = 1},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "the old"}}},
    });
}

// Only the leading article becomes "the": a word inside the slot that ends in "a" or "an"
// before a blank keeps its letters.
TEST(Stage7NumberJoinsTest, ReplacesOnlyTheLeadingArticle) {
    // Replacing each "a" before a blank would turn the first text into "the pizzthe the day", and
    // doing the same with "an" would turn the second into "the urbthe plan". The second article in
    // "a day" stays as well, because it does not begin the slot.
    Expect({
        {.name = "\"a pizza a day\"",
         .context = {.source = {"pizza", "talot"},
                     .english = {"a pizza a day", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .plural = 1},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "the pizza a day"}}},
        {.name = "\"an urban plan\"",
         .context = {.source = {"x", "talot"},
                     .english = {"an urban plan", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .plural = 1},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "the urban plan"}}},
    });
}

// Rows come in pairs that differ in the subject's number, so a change to one side of the agreement
// shows up against the other.
TEST(Stage7NumberJoinsTest, BeFormsAndAgreement) {
    // Where the verb stands matters too. "juoksee" is the last source word and gets its ending
    // there, while the two "olla" rows are followed by "nyt" and so do not depend on the end of a
    // clause. In the perfect row "are" is written into the text, but the pending word itself must
    // still read "is" afterwards. In the last row the target index moves from 3 to 5 and two
    // codes, 88 and 95, are added, which keeps three codes for three word slots.
    Expect({
        {.name = "\"be\" after \"their\": \"are\"",
         .context = {.source = {"heid\xE4n", "olla"},
                     .english = {"their", "be happy"},
                     .codes = "98",
                     .word_class = 3},
         .want = "are happy",
         .codes = "9803",
         .ends_word = true,
         .possessive = "their"},
        {.name = "a verb ending a clause after a noun, singular subject: the third person",
         .context =
             {.source = {"kissa", "juoksee"}, .english = {"cat", "run"}, .codes = "01", .word_class = 3},
         .want = "runs",
         .codes = "0103",
         .ends_word = true},
        {.name = "a plural subject: not here",
         .context = {.source = {"kissat", "juoksee"},
                     .english = {"cats", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .subject_plural = 1},
         .want = "run",
         .codes = "01",
         .ends_word = false},
        {.name = "\"be\" after a noun, singular: \"is\"",
         .context = {.source = {"kissa", "olla", "nyt"},
                     .index = 2,
                     .english = {"cat", "be happy"},
                     .codes = "01",
                     .word_class = 3},
         .want = "is happy",
         .codes = "0103",
         .ends_word = true},
        {.name = "plural: \"are\"",
         .context = {.source = {"kissat", "olla", "nyt"},
                     .index = 2,
                     .english = {"cats", "be happy"},
                     .codes = "01",
                     .word_class = 3,
                     .subject_plural = 1},
         .want = "are happy",
         .codes = "0103",
         .ends_word = true},
        {.name = "a pending \"is\" before a perfect with a plural subject: \"are\" + participle",
         .context = {.source = {"kissat", "kirjoitettu"},
                     .english = {"cats", "write"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "is",
                     .tense = 2,
                     .subject_plural = 1},
         .want = "are written",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pp"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "is"); }},
        {.name = "\"be\" for \"olivat\": \"were\"",
         .context = {.source = {"olivat"}, .english = {"be"}},
         .want = "were",
         .codes = "95",
         .ends_word = true},
        {.name = "a word ending in \" is\": \"is\" in a slot of its own",
         .context = {.source = {"talo", "on"}, .english = {"x", "house is"}, .codes = "01"},
         .want = "is",
         .codes = "018895",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "house is"}, {4, " "}}},
    });
}

TEST(Stage7NumberJoinsTest, HeldVerbAndPerfects) {
    // The changes here are made in slots behind the current word, which stays open. For the
    // question, "run" is put after "dog" in slot 3, "do" in slot 1 becomes "does", and the noun's
    // code turns into 88. The next two rows carry the number over from the old auxiliary: "is"
    // gives "has" and "are" gives "have". The "pitää" row reaches back two words, from slot 5 to
    // slot 1.
    Expect({
        {.name = "a held verb goes after the noun, \"do\" agrees",
         .context = {.source = {"juokseeko", "koira", "nyt"},
                     .english = {"do", "dog", "now"},
                     .codes = "0801",
                     .word_class = 8},
         .want = "now",
         .codes = "0888",
         .ends_word = false,
         .words = {{1, "does"}, {2, " "}, {3, "dog run"}},
         .setup =
             [](Engine& e) {
                 // The held verb and the held phrase are separate fields, and the row fills both
                 // to show that the move empties both.
                 e.HeldVerb = "run";
                 e.HeldPhrase = "run";
             },
         .check =
             [](const Engine& e) {
                 // A value left in either field would keep the verb waiting although it already
                 // stands after the noun. Both expectations are non-fatal, so one run reports each
                 // field.
                 EXPECT_EQ(e.HeldVerb, "");
                 EXPECT_EQ(e.HeldPhrase, "");
             }},
        {.name = "\"is not\" before a perfect: \"has not\"",
         .context = {.source = {"ei", "h\xE4n", "tullut"},
                     .english = {"is not", "x", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, "has not"}}},
        {.name = "\"are not\": \"have not\"",
         .context = {.source = {"ei", "he", "tulleet"},
                     .english = {"are not", "x", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, "have not"}}},
        {.name = "\"pit\xE4\xE4\" before a verb: \"must\"",
         .context = {.source = {"pit\xE4\xE4", "h\xE4nen", "juosta"},
                     .english = {"held", "x", "run"},
                     .codes = "0329",
                     .word_class = 3},
         .want = "run",
         .codes = "0329",
         .ends_word = false,
         .words = {{1, "must"}}},
    });
}

TEST(Stage7NumberJoinsTest, PossessiveCuesAndMarks) {
    // The cue for "their" can come from either language: the English word in the first row, the
    // Finnish one in the second, where the English is just "no". "Four back" is counted in slots,
    // from "house" in slot 5 to "His" in slot 1. A cleared tag is two blanks, not an empty string,
    // and it has to go together with the genitive mark, as a noun left with only one of them would
    // be half a genitive. In the punctuation row the code that changes is the previous noun's.
    Expect({
        {.name = "\"their\"",
         .context = {.source = {"x"}, .english = {"their"}},
         .want = "their",
         .codes = "",
         .ends_word = false,
         .check = kPossessive("their")},
        {.name = "\"eiv\xE4t\"",
         .context = {.source = {"eiv\xE4t"}, .english = {"no"}},
         .want = "no",
         .codes = "",
         .ends_word = false,
         .check = kPossessive("their")},
        {.name = "a pending \"his\" after a possessive four back",
         .context = {.source = {"H\xE4nen", "x", "talonsa"},
                     .english = {"His", "x", "house"},
                     .codes = "9801",
                     .pending = "his"},
         .want = "house",
         .codes = "9801",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "after a pending \"as\" the genitive mark and tag go",
         .context = {.source = {"talona", "ovi"},
                     .english = {"house", "door"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .genitive = {1},
                     .previous_pending = "as"},
         .want = "door",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); }},
        {.name = "a noun after a pending word and punctuation: consumed",
         .context = {.source = {"talossa", "ovi"},
                     .english = {"house", "door"},
                     .codes = "01",
                     .previous_pending = "in"},
         .want = "door",
         .codes = "88",
         .ends_word = false,
         .setup = kCommaBefore},
        {.name = "a preposition phrase",
         .context = {.source = {"avulla"}, .english = {"with the help of"}},
         .want = "with the help of",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
    });
}

TEST(Stage7NumberJoinsTest, WordSenses) {
    // The sense is chosen by the Finnish word, and where it is a verb the word class changes to 3
    // along with the text. "rose" goes back to its base form "rise", and none of these rows ends
    // the word, so it remains open for the rules that follow. Two rows also depend on a genitive
    // before the word: "Suomen" has the mark and a capital, which gives "troop", while "kone" has
    // no mark and lets "toimi" be a verb.
    Expect({
        {.name = "\"nousi\": the verb \"rise\"",
         .context = {.source = {"nousi"}, .english = {"rose"}},
         .want = "rise",
         .codes = "",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"lupaa\" after an untagged word: \"promise\"",
         .context = {.source = {"h\xE4n", "lupaa"}, .english = {"he", "permit"}, .codes = "01"},
         .want = "promise",
         .codes = "01",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"joukko\" after a capitalised genitive: \"troop\"",
         .context = {.source = {"Suomen", "joukko"},
                     .english = {"Finland", "group"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "troop",
         .codes = "01",
         .ends_word = false},
        {.name = "\"toimi\" without a genitive: the verb \"function\"",
         .context = {.source = {"kone", "toimi"}, .english = {"machine", "action"}, .codes = "01"},
         .want = "function",
         .codes = "01",
         .ends_word = false,
         .word_class = 3},
    });
}

} // namespace
} // namespace ombrix::testing
