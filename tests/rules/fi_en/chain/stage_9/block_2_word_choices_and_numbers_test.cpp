// Word choices, possessives from first names, is/are agreement and numbers in the ninth stage's
// second block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the second block alone, so a value that another block would set or change
// has to be given in the row's context.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Word_Choices_Possessives_And_Numbers, rows);
}

// "10" and "000" end up together in slot 1, so the target index steps back from 2 to 1 and the
// single "05" already there stands for the whole number. A second code would leave more codes than
// slots. The decade is the first word and has no code yet, so it gets its own "01", and the "g1"
// tag marks it as a genitive for the joins with a following noun.
TEST(Stage9Block2Test, Numbers) {
    Expect({
        {.name = "\"000\" after a number: one number, no code",
         .context = {.source = {"10", "000"}, .english = {"10", "000"}, .codes = "05", .word_class = 5},
         .want = "10000",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "a decade in digits: a genitive noun",
         .context = {.source = {"1990-luvun"}, .english = {"1990s"}},
         .want = "1990s",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "g1"}}},
    });
}

// "is " and "as " are replaced as whole words only.
TEST(Stage9Block2Test, ReplacementsMatchWholeWords) {
    // "this " ends in "is ", so a plain replacement would give "are thare one"; in the same way
    // "has big" would become "hon big". For the day, the preposition is corrected in two places,
    // the earlier slot that already holds it and the pending word, because either one alone would
    // leave an "as" behind.
    Expect({
        {.name = "\"is this one\" after a plural subject",
         .context = {.source = {"ne", "on"},
                     .english = {"they", "is this one"},
                     .codes = "29",
                     .word_class = 9,
                     .subject_plural = 1},
         .want = "are this one",
         .codes = "29",
         .ends_word = false},
        {.name = "the essive of a day: \"as\" becomes \"on\"",
         .context = {.source = {"ison", "maanantaip\xE4iv\xE4n\xE4"},
                     .english = {"as big", "day"},
                     .codes = "05",
                     .pending = "as"},
         .want = "day",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "on big"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
        {.name = "\"has \" holds no word \"as \"",
         .context = {.source = {"ison", "maanantaip\xE4iv\xE4n\xE4"},
                     .english = {"has big", "day"},
                     .codes = "05",
                     .pending = "as"},
         .want = "day",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "has big"}}},
    });
}

// Each choice depends on a neighbour. "kesken" needs a verb before it, so as the first word it
// keeps its gloss. "odotamme" looks ahead to source slot 3, where the number has not been
// translated yet. "määrän" also changes its class to 81, which the rules after it then see in
// place of a noun.
TEST(Stage9Block2Test, WordChoices) {
    Expect({
        {.name = "\"kesken\" after a verb: \"in the middle of\"",
         .context = {.source = {"l\xE4hti", "kesken"},
                     .english = {"left", "between"},
                     .codes = "03",
                     .word_class = 9,
                     .previous_class = 3},
         .want = "in the middle of",
         .codes = "03",
         .ends_word = false},
        {.name = "\"kesken\" first in the sentence stays",
         .context = {.source = {"kesken", "kaiken"}, .index = 1, .english = {"between"}, .word_class = 9},
         .want = "between",
         .codes = "",
         .ends_word = false},
        {.name = "\"m\xE4\xE4r\xE4n\" after a noun: \"amount of\"",
         .context = {.source = {"veden", "m\xE4\xE4r\xE4n"},
                     .english = {"water", "amount"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "amount of",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"wait\" before a number: \"expect\"",
         .context = {.source = {"odotamme", "5"}, .index = 1, .english = {"wait"}, .word_class = 3},
         .want = "expect",
         .codes = "",
         .ends_word = false},
    });
}

// The target slot numbered as the sentence's last source token is read, not the last source
// word; at a sentence's start the driver has emptied it.
TEST(Stage9Block2Test, CarryAwayReadsTheTargetSlotOfTheLastToken) {
    // Two words take up source slots 1 to 4, so SourceLast is 4 and the rule reads target slot 4,
    // far ahead of the current slot 1. It empties that slot once "away" has been added. In the
    // second row "pois" stands only in source slot 3, and the verb stays as it is.
    Expect({
        {.name = "that slot reads \"pois\"",
         .context = {.source = {"kantaa", "pois"}, .index = 1, .english = {"carry"}, .word_class = 3},
         .want = "carry away",
         .codes = "",
         .ends_word = false,
         .words = {{4, ""}},
         .setup = [](Engine& e) { e.TargetWords.set(e.SourceLast, "pois"); }},
        {.name = "a sentence that ends in the source word \"pois\" alone",
         .context = {.source = {"kantaa", "pois"}, .index = 1, .english = {"carry"}, .word_class = 3},
         .want = "carry",
         .codes = "",
         .ends_word = false},
    });
}

// The possessive set here is what the fourth block later uses to choose between "he" and "she".
// The comparison keeps the case of the slot, so "Jussi" misses the entry "jussi" and the
// possessive is "its". The names are added with a blank on each side so that they do not run into
// the entry before them.
TEST(Stage9Block2Test, FirstNamesDecideThePossessive) {
    Expect({
        {.name = "a man's name: \"his\"",
         .context = {.source = {"jussi"}, .english = {"jussi"}, .word_class = 2},
         .want = "jussi",
         .codes = "",
         .ends_word = false,
         .setup = [](Engine& e) { e.MaleFirstNames += " jussi "; },
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "his"); }},
        {.name = "a capitalised slot matches no list of lower-case names",
         .context = {.source = {"Jussi"}, .english = {"Jussi"}, .word_class = 2},
         .want = "Jussi",
         .codes = "",
         .ends_word = false,
         .setup = [](Engine& e) { e.MaleFirstNames += " jussi "; },
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "its"); }},
        {.name = "a name on both lists: \"her\"",
         .context = {.source = {"kim"}, .english = {"kim"}, .word_class = 2},
         .want = "kim",
         .codes = "",
         .ends_word = false,
         .setup =
             [](Engine& e) {
                 // With the name on both lists the wanted "her" fixes the precedence: the female
                 // list wins over the male one. Changing the order of the two tests can turn this
                 // result into "his".
                 e.MaleFirstNames += " kim ";
                 e.FemaleFirstNames += " kim ";
             },
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "her"); }},
    });
}

// A comma after the word consumes the sentence's first auxiliary, found at code boundaries.
TEST(Stage9Block2Test, AuxiliaryBeforeACommaIsFoundAtCodeBoundaries) {
    // "299595" is 29, 95 and 95. Only the 95 at offset 2 becomes 88, and the one at offset 4 stays
    // for a later rule. The comma belongs in the slot after the current word: slot 8 for the
    // fourth word, slot 6 for the third.
    Expect({
        {.name = "the first real auxiliary of two",
         .context = {.source = {"h\xE4n", "on", "ollut", "t\xE4\xE4ll\xE4"},
                     .english = {"he", "is", "been", "here"},
                     .codes = "299595",
                     .word_class = 9,
                     .source_slots = {{8, ", "}}},
         .want = "here",
         .codes = "298895",
         .ends_word = false},
        {.name = "a straddling \"95\" is none",
         .context = {.source = {"h\xE4n", "on", "t\xE4\xE4ll\xE4"},
                     .english = {"he", "x", "here"},
                     .codes = "2950",
                     .word_class = 9,
                     .source_slots = {{6, ", "}}},
         .want = "here",
         .codes = "2950",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
