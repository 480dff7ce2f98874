// The sixth block: "to 5 years", the first word of a sentence with its pending preposition,
// "it is not", the plural after a number word by its source position, the previous source word
// read only where there is one, and the whole-word replacements.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Binds the rows to the sixth block. Besides the current word, the rows check state that outlives
// it: the source position, the kept position of a number word, the plural flag and earlier English
// slots.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectLaterRows(stage_10::Block_6_Agreement_Word_Choices_And_Genitive_Phrases, rows);
}

// "vuoteen" is used up together with the number, so the source position moves to 3 and one code
// "88" covers "to 5 years". A "0" does not count as a number here and leaves everything as it was.
TEST(Stage10Block6Test, ANumberBeforeVuoteenIsYears) {
    Expect({
        {.name = "\"5 vuoteen\"",
         .context = {.source = {"5", "vuoteen"}, .index = 1, .english = {"5"}, .word_class = 5},
         .want = "to 5 years",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "no leading number above 0",
         .context = {.source = {"0", "vuoteen"}, .index = 1, .english = {"0"}, .word_class = 5},
         .want = "0",
         .codes = "",
         .ends_word = false},
    });
}

// A sentence's first word is ended here with the code "01" in all four rows, even the name with
// class 2. What varies is the tag: "pr" once a pending preposition has been put in front, "g1" for
// a genitive, two blanks otherwise.
TEST(Stage10Block6Test, TheFirstWordTakesItsPendingPreposition) {
    // The article comes with the preposition: "in the house", but plain "house" when nothing is
    // pending. The name gets the preposition without an article.
    Expect({
        {.name = "a noun: \"in the house\"",
         .context = {.source = {"talossa", "on"}, .index = 1, .english = {"house"}, .pending = "in"},
         .want = "in the house",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "pr"}}},
        {.name = "a name: no article",
         .context = {.source = {"Helsingiss\xE4", "on"},
                     .index = 1,
                     .english = {"Helsinki"},
                     .word_class = 2,
                     .pending = "in"},
         .want = "in Helsinki",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "pr"}}},
        {.name = "no pending word: the word as it is",
         .context = {.source = {"talo", "on"}, .index = 1, .english = {"house"}},
         .want = "house",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "  "}}},
        {.name = "a genitive: tagged",
         .context = {.source = {"talon", "ovi"}, .index = 1, .english = {"house"}, .genitive = {1}},
         .want = "house",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "g1"}}},
    });
}

TEST(Stage10Block6Test, ItEiOleIsItIsNot) {
    // The source position stops at 3, on "ei", so "ole" at 5 still lies ahead. Emptying it keeps
    // it from being translated after "it is not".
    const auto ole_emptied = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); };
    // In the first row only the closing mark follows "ole". In the second "hyvä" comes after it,
    // so "ole" is not next to the last token and "it" stays alone.
    Expect({
        {.name = "\"ole\" before the last token",
         .context = {.source = {"se", "ei", "ole"}, .index = 1, .english = {"it"}, .word_class = 29},
         .want = "it is not",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .check = ole_emptied},
        {.name = "\"ole\" elsewhere: nothing",
         .context =
             {.source = {"se", "ei", "ole", "hyv\xE4"}, .index = 1, .english = {"it"}, .word_class = 29},
         .want = "it",
         .codes = "",
         .ends_word = false},
    });
}

// The rule compares source positions: "kolme" is the second word and is kept as 3, and "kissa" at
// 5 stands two further on, so it is the word right after the number.
TEST(Stage10Block6Test, TheWordAfterANumberWordTakesThePlural) {
    // The block sets only the flag; the wanted text is still "cat". The last row starts from -1
    // because that is two before position 1: a first word that did not clear the old value would
    // take itself for the word after a number.
    Expect({
        {.name = "a number word: its source position is kept",
         .context =
             {.source = {"talo", "kolme"}, .english = {"house", "three"}, .codes = "01", .word_class = 5},
         .want = "three",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.NumberWordSourceIndex, 3); }},
        {.name = "the noun after it",
         .context = {.source = {"talo", "kolme", "kissa", "on"},
                     .index = 3,
                     .english = {"house", "three", "cat"},
                     .codes = "0105"},
         .want = "cat",
         .codes = "0105",
         .ends_word = false,
         .setup = [](Engine& e) { e.NumberWordSourceIndex = 3; },
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "the first word of a sentence clears what the last sentence left",
         .context = {.source = {"talo", "on"}, .index = 1, .english = {"house"}},
         .want = "house",
         .codes = "01",
         .ends_word = true,
         .setup = [](Engine& e) { e.NumberWordSourceIndex = -1; },
         .check =
             [](const Engine& e) {
                 // The kept position belongs to one sentence only, so it has to be back at 0
                 // before the next word is compared with it.
                 EXPECT_EQ(e.NumberWordSourceIndex, 0);
                 // This shows the order: had the comparison come before the clearing, -1 would
                 // have matched position 1 and set the flag.
                 EXPECT_EQ(e.PluralFlag, 0);
             }},
    });
}

// The English slot and the source position are separate. The second row puts "work" in slot 3
// while "työ" is source word 1, so there is an English word before it but no source word.
TEST(Stage10Block6Test, RulesOnThePreviousSourceWordNeedOne) {
    // It is the earlier slot that changes, from "very" to "hardest"; "work" itself stays open and
    // its codes stay "08".
    Expect({
        {.name = "\"kovin\" read as \"very\" before a noun: \"hardest\"",
         .context = {.source = {"kovin", "ty\xF6"}, .english = {"very", "work"}, .codes = "08"},
         .want = "work",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "hardest"}}},
        {.name = "the first source word: \"very\" stays",
         .context = {.source = {"ty\xF6"}, .slot = 3, .english = {"very", "work"}, .codes = "08"},
         .want = "work",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "very"}}},
    });
}

// A plain replacement would turn "the dog" into "tshe dog" and "likely" into "considerly".
TEST(Stage10Block6Test, ReplacementsTakeWholeWords) {
    // "he" stands at the very start of its text and the last "like" at the very end, so both ends
    // must count as word boundaries. The second row rewrites slot 1 while the current word "good"
    // stays unchanged.
    Expect({
        {.name = "\"he \" inside \"the \" stays",
         .context = {.source = {"h\xE4n"}, .english = {"he sees the dog"}, .word_class = 9},
         .want = "she sees the dog",
         .codes = "",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\" like\" at the start of \"likely\" stays",
         .context = {.source = {"pit\xE4\xE4", "hyv\xE4n\xE4"},
                     .english = {"seems likely to like", "good"},
                     .codes = "03",
                     .word_class = 5,
                     .pending = "as"},
         .want = "good",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "seems likely to consider"}}},
    });
}

} // namespace
} // namespace ombrix::testing
