// Verb agreement, -massa verbs, street names and "for ... years" in the ninth stage's sixth
// block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs one block of the ninth stage alone on single placed words and compares what it leaves: the
// word, its slot, the class codes and whether the word ended. Word n stands on slot 2n - 1,
// separators take the even slots, and a word's code is two characters. The rows first pass through
// WithAlignedCodes, which adds a length check to those that end the word and start with one code
// per earlier slot. The fixture's runner then fills in "its" where a row names no possessive.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Agreement_Massa_Verbs_And_Street_Names, WithAlignedCodes(rows));
}

// The choice reads the English already placed before the verb: the first two rows share their
// Finnish and differ only in "boy" against "boy and girl". The verb arrives with class 3 but is
// recorded as "88", so "01" grows to "0188", the 3 + 1 characters that slot 3 needs.
TEST(Stage9Block6Test, MassaVerbIsOrAreWithItsIngForm) {
    Expect({
        {.name = "after a singular noun: \"is\"",
         .context = {.source = {"poika", "sy\xF6m\xE4ss\xE4"},
                     .english = {"boy", "eat"},
                     .codes = "01",
                     .word_class = 3},
         .want = "is eating",
         .codes = "0188",
         .ends_word = true},
        {.name = "after \"X and Y\": \"are\"",
         .context = {.source = {"poika", "sy\xF6m\xE4ss\xE4"},
                     .english = {"boy and girl", "eat"},
                     .codes = "01",
                     .word_class = 3},
         .want = "are eating",
         .codes = "0188",
         .ends_word = true},
        {.name = "as the sentence's first word: \"are\"",
         .context = {.source = {"sy\xF6m\xE4ss\xE4"}, .english = {"eat"}, .word_class = 3},
         .want = "are eating",
         .codes = "88",
         .ends_word = true},
    });
}

// The name goes between "on" and "street", and the whole phrase lands on slot 1. The current word
// gives up its slot, so it must not add a code: "01" is already the 1 + 1 characters slot 1 needs.
// The second row keeps an adjective such as "long" from being taken for a street's name.
TEST(Stage9Block6Test, StreetNames) {
    Expect({
        {.name = "a capitalised name before \"on the street\": no code of its own",
         .context = {.source = {"Mannerheimin", "kadulla"},
                     .english = {"Mannerheim", "on the street"},
                     .codes = "01",
                     .word_class = 9},
         .want = "on Mannerheim street",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}}},
        {.name = "a lower-case word before it: nothing",
         .context = {.source = {"pitk\xE4n", "kadulla"},
                     .english = {"long", "on the street"},
                     .codes = "05",
                     .word_class = 9},
         .want = "on the street",
         .codes = "05",
         .ends_word = false},
    });
}

// Three slots collapse into the first: "almost", "10" and "to years" lose the "to" and gain a
// leading "for". The codes shrink with them, from "0505" for two earlier words to a single "88"
// for slot 1. The context's tag counts words, so its 2 is the numeral on slot 3.
TEST(Stage9Block6Test, ForNYears) {
    Expect({
        {.name = "an untagged word, a numeral and \"to years\"",
         .context = {.source = {"l\xE4hes", "10", "vuotta"},
                     .english = {"almost", "10", "to years"},
                     .codes = "0505",
                     .tags = {{2, "Nu"}},
                     .word_class = 9},
         .want = "for almost 10 years",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// The possessive in force and the word act on each other: "his" gives way to a running "her",
// while "its" overwrites a running "their". The last row holds a phrase, which changes two things:
// "do" on slot 1 becomes "does", and the word's class stays 9 although its code is still "98".
TEST(Stage9Block6Test, PossessiveWords) {
    Expect({
        {.name = "\"his\" with the possessive \"her\"",
         .context = {.source = {"h\xE4nen"}, .english = {"his"}, .word_class = 9},
         .want = "her",
         .codes = "98",
         .ends_word = true,
         .possessive = "her"},
        {.name = "\"its\" becomes the possessive",
         .context = {.source = {"sen"}, .english = {"its"}, .word_class = 9},
         .want = "its",
         .codes = "98",
         .ends_word = true,
         .possessive = "their",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "its"); }},
        {.name = "another possessive: class 98",
         .context = {.source = {"meid\xE4n"}, .english = {"our"}, .word_class = 9},
         .want = "our",
         .codes = "98",
         .ends_word = true,
         .word_class = 98},
        {.name = "with a held phrase: \"do\" before it agrees, the class stays",
         .context = {.source = {"teetk\xF6", "h\xE4nen"},
                     .english = {"do", "his"},
                     .codes = "95",
                     .word_class = 9,
                     .previous_class = 3},
         .want = "his",
         .codes = "9598",
         .ends_word = true,
         .words = {{1, "does"}},
         .word_class = 9,
         .setup = [](Engine& e) { e.HeldPhrase = "work"; }},
    });
}

// The noun between a preposition phrase and the current noun moves before the phrase; both
// slots' codes become "88" at once, and the word goes on.
TEST(Stage9Block6Test, NounMovesBeforeAPrepositionPhrase) {
    // "Big" leaves slot 3 empty and goes in lower case to the front of slot 1. The word goes on,
    // so "8888" covers just the two earlier slots and the current noun has no code yet.
    Expect({
        {.name = "\"in the house\", \"Big\", a noun with a pending word",
         .context = {.source = {"talossa", "iso", "koira"},
                     .english = {"in the house", "Big", "dog"},
                     .codes = "0101",
                     .tags = {{1, "pr"}},
                     .pending = "from"},
         .want = "dog",
         .codes = "8888",
         .ends_word = false,
         .words = {{1, "big in the house"}, {3, ""}}},
    });
}

// "is " and "are " are replaced as whole words only.
TEST(Stage9Block6Test, IsAndAreAgreeAsWholeWords) {
    // "is this one" holds "is " twice, the second time inside "this ". Replacing both would give
    // "are thare one".
    Expect({
        {.name = "\"is this one\" after a plural subject",
         .context = {.source = {"ne", "on"},
                     .english = {"they", "is this one"},
                     .codes = "29",
                     .word_class = 9,
                     .previous_class = 1,
                     .subject_plural = 1},
         .want = "are this one",
         .codes = "29",
         .ends_word = false},
        {.name = "\"are there\" after a singular subject",
         .context = {.source = {"se", "on"},
                     .english = {"it", "are there"},
                     .codes = "29",
                     .word_class = 9,
                     .previous_class = 1},
         .want = "is there",
         .codes = "29",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
