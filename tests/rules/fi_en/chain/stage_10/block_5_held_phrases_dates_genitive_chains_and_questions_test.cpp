// The fifth block: dates from a month name and a number, the Finnish possession with "on",
// "ovat" or "oli", the perfect auxiliary found at a code boundary, and the whole-word
// replacements.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Binds the rows to the fifth block. Several rules here use up the next source word as well, so
// rows also state where the source position must stand afterwards: 3 means that the second word
// has been taken and is not translated again. Rows where a rule must not fire want the English
// word, the codes and the open state unchanged.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectLaterRows(stage_10::Block_5_Held_Phrases_Dates_Genitive_Chains_And_Questions, rows);
}

// The number is read from the source, as it has no English slot yet. "june" at position 1 and "5"
// at position 3 give "June 5", and the position moves to 3 so that the number does not come out
// twice.
TEST(Stage10Block5Test, AMonthNameAndANumberMakeADate) {
    // The pending word decides whether the date is finished. With "on" it is complete as "on June
    // 5", gets the code "05" and the tag "pr"; without one it stays open and the codes stay empty.
    Expect({
        {.name = "no pending word: joined, the word goes on",
         .context = {.source = {"kes\xE4kuun", "5"}, .index = 1, .english = {"june"}},
         .want = "June 5",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "a pending \"on\": complete",
         .context = {.source = {"kes\xE4kuun", "5"}, .index = 1, .english = {"june"}, .pending = "on"},
         .want = "on June 5",
         .codes = "05",
         .ends_word = true,
         .tags = {{1, "pr"}},
         .source_index = 3},
        {.name = "no number after the name: nothing",
         .context = {.source = {"kes\xE4kuun", "loppu"}, .index = 1, .english = {"june"}},
         .want = "june",
         .codes = "",
         .ends_word = false},
    });
}

// Two conditions must hold together: the word ends in -lla and the next one is "on", "ovat" or
// "oli". The last two rows break one condition each, with "asuu" as the verb and with "talossa".
TEST(Stage10Block5Test, AnAdessiveWithOnOvatOrOliIsPossession) {
    // The possession replaces the preposition. A pending "on" that stayed behind could be set
    // before a later word.
    const auto pending_cleared = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); };
    // The possessor's number counts as well as the verb: "taloilla on" has the singular verb but
    // the plural flag, so it gives "houses have". "oli" gives "had" for both numbers. The verb is
    // used up with the noun, hence the source position 3 and the one code "88".
    Expect({
        {.name = "\"on\": has",
         .context = {.source = {"talolla", "on", "ovi"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house has",
         .codes = "88",
         .ends_word = true,
         .source_index = 3,
         .check = pending_cleared},
        {.name = "\"ovat\": have",
         .context =
             {.source = {"talolla", "ovat", "ovet"}, .index = 1, .english = {"house"}, .pending = "with"},
         .want = "house have",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "\"oli\": had",
         .context = {.source = {"talolla", "oli", "ovi"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house had",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "a plural possessor with \"on\": have",
         .context = {.source = {"taloilla", "on", "ovi"},
                     .index = 1,
                     .english = {"house"},
                     .pending = "on",
                     .plural = 1},
         .want = "houses have",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "a plural possessor with \"oli\": had",
         .context = {.source = {"taloilla", "oli", "ovi"},
                     .index = 1,
                     .english = {"house"},
                     .pending = "on",
                     .plural = 1},
         .want = "houses had",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "another verb: nothing",
         .context =
             {.source = {"talolla", "asuu", "mies"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house",
         .codes = "",
         .ends_word = false},
        {.name = "not an -lla word: nothing",
         .context = {.source = {"talossa", "on", "ovi"}, .index = 1, .english = {"house"}, .pending = "in"},
         .want = "house",
         .codes = "",
         .ends_word = false},
    });
}

// The auxiliary is the first "95" that begins a code; a "95" made of two codes' halves is none.
TEST(Stage10Block5Test, ThePerfectAuxiliaryIsFoundAtACodeBoundary) {
    // In the first row the codes are 29, 50 and 95. A plain search for "95" in "295095" stops at
    // the second character, made of the 9 of "29" and the 5 of "50", and would write "has" over
    // the blank in slot 2. The true code begins at the fifth character, so "has" belongs in slot
    // 5; the row checks both slots.
    Expect({
        {.name = "\"is\" before a perfect verb: \"has\"",
         .context = {.source = {"h\xE4n", "x", "on", "kirjoittanut"},
                     .english = {"he", "x", "is", "written"},
                     .codes = "295095",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "295095",
         .ends_word = false,
         .words = {{5, "has"}, {2, " "}}},
        {.name = "\"are\": \"have\"",
         .context = {.source = {"he", "ovat", "kirjoittaneet"},
                     .english = {"they", "are", "written"},
                     .codes = "2995",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "2995",
         .ends_word = false,
         .words = {{3, "have"}}},
    });
}

// The rule looks two slots back: "it is" followed by "not" lets it fire, "it was" does not.
TEST(Stage10Block5Test, ASingularNounAfterIsNotTakesItsArticle) {
    // The first two rows have the same words and codes and differ only in the setup. The blank is
    // joined on whether or not an article was found, so an empty article gives " house" with a
    // leading blank.
    Expect({
        {.name = "an article",
         .context = {.source = {"se", "ei", "talo"}, .english = {"it is", "not", "house"}, .codes = "2978"},
         .want = "the house",
         .codes = "2978",
         .ends_word = false},
        {.name = "no article: a blank all the same",
         .context = {.source = {"se", "ei", "talo"}, .english = {"it is", "not", "house"}, .codes = "2978"},
         .want = " house",
         .codes = "2978",
         .ends_word = false,
         // After a passive verb the article choice gives none.
         .setup =
             [](Engine& e) {
                 e.PreviousWordClass = 3;
                 e.PreviousTense = 3;
             }},
        {.name = "not after \"is not\": none",
         .context = {.source = {"se", "ei", "talo"}, .english = {"it was", "not", "house"}, .codes = "2978"},
         .want = "house",
         .codes = "2978",
         .ends_word = false},
    });
}

// "be " also ends "maybe ", and "his " also ends "this ". Replacing every match would give "is
// mayis here" and "her ther house".
TEST(Stage10Block5Test, ReplacementsTakeWholeWords) {
    // In the first row only the leading "be" leaves the held phrase: "is" comes out as a finished
    // word with "88", and "maybe here" stays held. In the second, "his" has no blank before it, so
    // the start of the text must count as a word boundary.
    Expect({
        {.name = "a held \"be\": \"is\", \"be \" inside a word stays",
         .context = {.source = {"tekee"}, .english = {"does"}, .word_class = 3},
         .want = "is",
         .codes = "88",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldPhrase = "be maybe here"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "maybe here"); }},
        {.name = "a woman's possessive: \"his\" at the start, \"this\" stays",
         .context = {.source = {"h\xE4nen"}, .english = {"his this house"}, .word_class = 9},
         .want = "her this house",
         .codes = "",
         .ends_word = false,
         .possessive = "her"},
    });
}

} // namespace
} // namespace ombrix::testing
