// Names, possession with "to have", digit groups, the possessor's gender, verb forms and word
// fixes keyed on Finnish words.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Feeds table rows to one stage 7 block and compares the text, codes, slots and flags it leaves in
// the engine. A row describes the engine's state as one word is reached: the Finnish words, the
// English ones found so far, and normally one two-digit code for each earlier word. Setup steps
// add state on top of that, the block works on the last English word, and check lambdas read
// further engine fields afterwards. Words sit in odd slots and the separators between them in even
// ones, so the third word is in slot 5 and a join into the previous word moves the target index
// back by two.
void Expect(const std::vector<BlockRow>& rows) {
    // Rows are written with designated initialisers, which C++ accepts only in the order the
    // struct declares its members, so a new entry in a row has to keep the order used by its
    // neighbours. A member that is left out takes its default.
    ExpectBlock7Rows(stage_7::Capitalised_Names_Verb_Forms_And_Word_Fixes, rows);
}

// Makes a setup step for a given key, because the key differs from row to row. The inner lambda
// stores only the pointer, so the argument has to live until the row has run, as a string literal
// does.
const auto kPreviousKey = [](const char* key) { return [key](Engine& e) { e.PreviousEntryKey = key; }; };

// The first two rows look ahead: the index stops at the third source word, and the fourth decides
// that it is a name and gets a noun's code. The last two look back and join. "Matti" in slot 1 and
// "Virtanen" in slot 3 become one text in slot 1, and the codes stay at "01" because two words now
// share one slot. In the last row the join ends in slot 3, which matches the two codes "0301".
TEST(Stage7CapitalisedNamesTest, Names) {
    // Finnish letters are single bytes written as hex escapes. Such an escape takes in every hex
    // digit that follows, so a letter from a to f straight after one would become part of it; the
    // literal has to be split there.
    Expect({
        {.name = "a capitalised word before another one after a noun and an adjective",
         .context = {.source = {"talo", "iso", "Matti", "Virtanen"},
                     .index = 3,
                     .english = {"house", "big", "Matti"},
                     .codes = "0105"},
         .want = "Matti",
         .codes = "010501",
         .ends_word = true},
        {.name = "a digit counts as a capital",
         .context = {.source = {"talo", "iso", "5", "Virtanen"},
                     .index = 3,
                     .english = {"house", "big", "5"},
                     .codes = "0105"},
         .want = "5",
         .codes = "010501",
         .ends_word = true},
        {.name = "two capitalised genitives: one name",
         .context = {.source = {"Matin", "Virtasen"},
                     .english = {"Matti", "Virtanen"},
                     .codes = "01",
                     .genitive = {1, 2}},
         .want = "Matti Virtanen",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a lower-case genitive after a verb and a capitalised word",
         .context = {.source = {"n\xE4ki", "Matin", "talon"},
                     .english = {"saw", "Matti", "house"},
                     .codes = "0301",
                     .genitive = {3}},
         .want = "Matti house",
         .codes = "0301",
         .ends_word = true,
         .target_index = 3},
    });
}

TEST(Stage7CapitalisedNamesTest, PossessionAndDigitGroups) {
    // In the first row "To have a" loses its first two words and takes in the noun, so slot 1
    // holds "a house", the verb's code 03 turns into 01, and the slot gets both the tag and the
    // genitive mark. In the number rows the group after the current word is read ahead: "2" and
    // "500" give "2500", and source index 3 shows that the group is used up while "euroa" is still
    // to come. With "0" the same join would give "0500", so the group stays where it is.
    Expect({
        {.name = "\"to have X\" + a genitive: \"X noun\", a genitive phrase",
         .context = {.source = {"omistaa", "talon"},
                     .english = {"To have a", "house"},
                     .codes = "03",
                     .genitive = {2}},
         .want = "a house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"to have\" before a postposition: the noun, a genitive",
         .context = {.source = {"talon", "alla"}, .index = 1, .english = {"to have a house"}},
         .want = "a house",
         .codes = "",
         .ends_word = false,
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a number and a group of hundreds: one number, the group consumed",
         .context = {.source = {"2", "500", "euroa"}, .index = 1, .english = {"2"}, .word_class = 5},
         .want = "2500",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "zero is no number",
         .context = {.source = {"0", "500", "euroa"}, .index = 1, .english = {"0"}, .word_class = 5},
         .want = "0",
         .codes = "",
         .ends_word = false},
    });
}

TEST(Stage7CapitalisedNamesTest, WordFixesKeyedOnFinnishWords) {
    // The source index tells how much a fix has consumed: with the year it moves from 1 to 5, onto
    // "alkaen", so neither word is translated again. With "sen" in the year's place nothing moves.
    // In the "ettei" row the negation is not lost with "not"; it is written into the source as "ei
    // ole" in slot 5, to be met when that word's turn comes. The last two rows change the previous
    // word in slot 1 and leave the current one open. The "entistä" row also needs the previous
    // entry key, which its setup supplies.
    Expect({
        {.name = "\"vuodesta 1990 alkaen\": the year and \"alkaen\" consumed",
         .context = {.source = {"vuodesta", "1990", "alkaen"}, .index = 1, .english = {"from year"}},
         .want = "since the year 1990",
         .codes = "",
         .ends_word = false,
         .source_index = 5,
         .word_class = 8},
        {.name = "no year: nothing",
         .context = {.source = {"vuodesta", "sen", "alkaen"}, .index = 1, .english = {"from year"}},
         .want = "from year",
         .codes = "",
         .ends_word = false},
        {.name = "\"ettei ... ole\"",
         .context = {.source = {"ettei", "h\xE4n", "ole"}, .index = 1, .english = {"that not"}},
         .want = "that",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), "ei ole"); }},
        {.name = "\"saakka\": \"up to the\"",
         .context = {.source = {"aamusta", "saakka"}, .index = 1, .english = {"from the morning"}},
         .want = "up to the morning",
         .codes = "",
         .ends_word = false},
        {.name = "\"toukokuussa\": \"May\"",
         .context = {.source = {"toukokuussa"}, .english = {"may"}},
         .want = "May",
         .codes = "",
         .ends_word = false},
        {.name = "\"tulla\" + a verb's dictionary form: \"to become\"",
         .context = {.source = {"tulla", "opettaja"}, .english = {"come", "teacher"}, .codes = "03"},
         .want = "teacher",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "to become"}}},
        {.name = "\"entist\xE4\" + a comparative: \"even\"",
         .context = {.source = {"entist\xE4", "parempi"},
                     .english = {"former", "better"},
                     .codes = "05",
                     .word_class = 5},
         .want = "better",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "even"}},
         .setup = kPreviousKey("entist\xE4")},
    });
}

TEST(Stage7CapitalisedNamesTest, PossessorGender) {
    struct Row {
        // Serves as row name, English word and expected text at once, since the block reads the
        // noun without changing it.
        const char* noun;
        // Compared with the engine's possessive after the run. A noun that matches neither list
        // gives "its", so near misses such as "gradfather" and "dranddad" end up with "house", and
        // "Boy" does too because of its capital.
        const char* possessive;
    };
    // Female nouns are compared in lower case, male nouns as written.
    const Row rows[] = {
        {"sister", "her"},   {"Sister", "her"},      {"queen", "her"},    {"boy", "his"},
        {"Boy", "its"},      {"grandfather", "his"}, {"granddad", "his"}, {"gradfather", "its"},
        {"dranddad", "its"}, {"house", "its"},
    };
    for (const Row& r : rows) {
        // One call for each noun, since the expected value varies and the check has to capture it.
        // The capture is by reference, which holds because the call finishes before the loop moves
        // on to the next row.
        Expect({
            {.name = r.noun,
             .context = {.source = {"x"}, .english = {r.noun}},
             .want = r.noun,
             .codes = "",
             .ends_word = false,
             .possessive = "its",
             .check = [&r](const Engine& e) { EXPECT_EQ(e.Possessive, r.possessive); }},
        });
    }
}

TEST(Stage7CapitalisedNamesTest, VerbForms) {
    // Several rows depend on how the source word is spelled against its headword: "osata" is "osa"
    // plus "ta", and "juoksea" is "juokse" plus "a", so changing a word without its key switches
    // the rule off. In the negation row both forms of "be" in the slot are replaced, giving "is
    // not happy is not here". Slot 1 is emptied and its code 78 becomes 88, otherwise the negation
    // would be put out twice.
    Expect({
        {.name = "the simple past",
         .context = {.source = {"h\xE4n", "juoksi"},
                     .english = {"he", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1},
         .want = "ran",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pt"}}},
        {.name = "a held phrase keeps the past open",
         .context = {.source = {"h\xE4n", "juoksi"},
                     .english = {"he", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1},
         .want = "run",
         .codes = "29",
         .ends_word = false,
         .setup = [](Engine& e) { e.HeldPhrase = "x"; }},
        {.name = "\"however\" after a perfect goes before it, the word's slot given up",
         .context = {.source = {"tullut", "kuitenkin"},
                     .english = {"has come", "however"},
                     .codes = "03",
                     .word_class = 8,
                     .previous_tense = 2},
         .want = "however, has come",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
        {.name = "a participle written as its headword + -ta after a noun and a participle",
         .context = {.source = {"talo", "tehty", "sy\xF6ta"},
                     .english = {"house", "made", "eat"},
                     .codes = "0103",
                     .tags = {{2, "pp"}},
                     .entry_key = "sy\xF6"},
         .want = "eat",
         .codes = "0103",
         .ends_word = true},
        {.name = "after a verb written as its headword + -ta: \"to\"",
         .context =
             {.source = {"osata", "juosta"}, .english = {"can", "run"}, .codes = "03", .word_class = 3},
         .want = "to run",
         .codes = "0303",
         .ends_word = true,
         .setup = kPreviousKey("osa")},
        {.name = "after a consumed word, in its dictionary form: \"to\"",
         .context = {.source = {"x", "juosta"}, .english = {"x", "run"}, .codes = "88", .word_class = 3},
         .want = "to run",
         .codes = "8803",
         .ends_word = true},
        {.name = "the negation verb, a noun and \"be\": \"is not\", the negation's slot emptied",
         .context = {.source = {"ei", "h\xE4n", "ole"},
                     .english = {"no", "he", "be happy be here"},
                     .codes = "7801",
                     .word_class = 3},
         .want = "is not happy is not here",
         .codes = "880103",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "a verb after a noun, written as its headword + -a: plural",
         .context = {.source = {"talo", "juoksea"},
                     .english = {"house", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .entry_key = "juokse"},
         .want = "run",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
    });
}

TEST(Stage7CapitalisedNamesTest, CodeRepairs) {
    // These rows repair the code of an earlier word and leave the current one open, so no code is
    // added for it. In the rows with punctuation the comma goes into the even slot just before the
    // current word: slot 2 for a second word, slot 4 for a third. In the last row only the code
    // next to the comma changes, "0103" to "0188".
    Expect({
        {.name = "a name after a name: a noun's code",
         .context = {.source = {"Matti", "Virtanen"}, .english = {"Matti", "Virtanen"}, .codes = "02"},
         .want = "Virtanen",
         .codes = "01",
         .ends_word = false},
        {.name = "\" their\" leaves the pending word after a possessive",
         .context = {.source = {"heid\xE4n", "autollaan"},
                     .english = {"their", "car"},
                     .codes = "98",
                     .pending = "with their"},
         .want = "car",
         .codes = "98",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "with"); }},
        {.name = "a genitive after an adjective and punctuation",
         .context = {.source = {"iso", "talon"}, .english = {"big", "house"}, .codes = "05", .genitive = {2}},
         .want = "house",
         .codes = "88",
         .ends_word = false,
         .setup = [](Engine& e) { e.TargetWords.set(2, ", "); }},
        {.name = "a preposition phrase after a consumed possessive",
         .context = {.source = {"h\xE4nen", "takanaan"},
                     .english = {"his", "behind"},
                     .codes = "88",
                     .word_class = 81,
                     .previous_pending = "his"},
         .want = "behind",
         .codes = "01",
         .ends_word = false,
         .possessive = "his"},
        {.name = "a noun after a noun, a verb and punctuation",
         .context = {.source = {"talo", "on", "iso"}, .english = {"house", "is", "x"}, .codes = "0103"},
         .want = "x",
         .codes = "0188",
         .ends_word = false,
         .setup = [](Engine& e) { e.TargetWords.set(4, ", "); }},
    });
}

// The code the rule tests is the one it overwrites: with codes and slots out of step the last
// code becomes a noun's, and no character inside an earlier code changes.
TEST(Stage7CapitalisedNamesTest, OverwritesTheCodeItTested) {
    // "Matti" is in slot 3, so by slots there is one word before it, yet there are two codes. A
    // position counted from the slot would point at "05", while the code that was tested is "02"
    // at the end.
    Expect({
        {.name = "one code more than slots before the word",
         .context = {.source = {"a", "Matti"}, .english = {"x", "Matti"}, .codes = "0502"},
         .want = "Matti",
         .codes = "0501",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
