// Tenth block of the chain: -inen adjectives after a numeral, phrase codes, be-forms, titles,
// a kept first name and a few word choices.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Numeral_And_Phrase_Code_Rules;

// clang-format off
TEST(NumeralRules, AdjectiveAfterANumeral) {
    Expect_Block(Apply_Numeral_And_Phrase_Code_Rules, {
        {"an -inen adjective", "two Finnish", {"kaksi", "suomalainen"}, "05", {.word_class = 5, .tags = "Nu"},
         {.exit = Flow::Leave, .target = {{"kaksi suomalaista"}}, .target_step = -2}},
        {"another adjective", "two good", {"kaksi", "hyv\xE4"}, "05", {.word_class = 5, .tags = "Nu"},
         {.exit = Flow::Leave, .target = {{"kaksi hyv\xE4"}}, .target_step = -2}},
        {"no numeral before it", "big Finnish", {"iso", "suomalainen"}, "05", {.word_class = 5}},
        // A preposition earlier in the sentence keeps the adjective apart.
        {"after a preposition", "in house two Finnish", {"in", "talo", "kaksi", "suomalainen"}, "900105",
         {.word_class = 5, .tags = "    Nu"}},
        // "09" and "05" side by side hold "90" only across the two codes: no preposition.
        {"codes that straddle 90", "x y two Finnish", {"x", "y", "kaksi", "suomalainen"}, "090505",
         {.word_class = 5, .tags = "    Nu"},
         {.exit = Flow::Leave, .target = {{"x", "y", "kaksi suomalaista"}}, .target_step = -2}},
    });
}

TEST(NumeralRules, ClassesAndWordChoices) {
    Expect_Block(Apply_Numeral_And_Phrase_Code_Rules, {
        {"a title", "Mr", {"herra"}, "", {}, {.word_class = 5}},
        {"a title in lower case", "mr", {"herra"}, "", {}},
        {"a be-form left in English", "are", {"are"}, "", {.word_class = 3}, {.word_class = 95}},
        {"ei", "not", {"ei"}, "", {.word_class = 8}, {.word_class = 78}},
        // after a subject pronoun the negation verb takes its person in the pronoun's slot
        {"I do not", "I do not know", {"I", "ei"}, "29", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"en"}}, .codes = "78", .word_class = 78, .target_step = -2}, 2},
        {"you do not", "you do not know", {"you", "ei"}, "29", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"et"}}, .codes = "78", .word_class = 78, .target_step = -2}, 2},
        {"they did not", "and they did not come", {"ja", "They", "ei"}, "0829", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"ja", "he eiv\xE4t"}}, .codes = "0878", .word_class = 78, .target_step = -2}, 3},
        {"h\xE4n does not", "He does not know", {"h\xE4n", "ei"}, "29", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"h\xE4n ei"}}, .codes = "78", .word_class = 78, .target_step = -2}, 2},
        {"we do not", "we do not eat", {"we", "ei"}, "29", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"emme"}}, .codes = "78", .word_class = 78, .target_step = -2}, 2},
        // a subject pronoun that no verb took in is Finnish in its own slot; a question keeps it
        {"I before an adverb", "I always eat", {"I", "aina"}, "29", {.word_class = 8},
         {.target = {{"min\xE4", "aina"}}}, 2},
        {"she before a modal", "she should go", {"she", "pit\xE4isi"}, "29", {.word_class = 95},
         {.target = {{"h\xE4n", "pit\xE4isi"}}, .word_class = 95}, 2},
        {"a pronoun in a question", "do you really know ?", {"tehd\xE4", "you", "todella"}, "0329", {.word_class = 8}, {}, 3},
        {"a pronoun before its verb", "I eat", {"I", "sy\xF6" "d\xE4"}, "29", {.word_class = 3}, {}, 2},
        // a noun before the negation verb, or a pronoun slot with another word, stays
        {"a noun does not", "dog does not bark", {"koira", "ei"}, "01", {.word_class = 8}, {.word_class = 78}, 2},
        {"another word coded as a pronoun", "one does not", {"one", "ei"}, "29", {.word_class = 8}, {.word_class = 78}, 2},
        {"on pakko", "must", {"on pakko"}, "", {.word_class = 95, .previous_class = 29},
         {.exit = Flow::Leave, .codes = "08"}},
        {"the kept first name", "Frank", {"suora"}, "", {.word_class = 5}, {.target = {{"Frank"}}, .word_class = 2}},
        {"the name in lower case", "frank", {"suora"}, "", {.word_class = 5}},
        {"you after a verb", "see you", {"n\xE4hd\xE4", "you"}, "03", {.word_class = 29},
         {.target = {{"n\xE4hd\xE4", "sinun"}}}},
        {"both and", "both big and", {"molempi", "iso"}, "08", {.word_class = 5},
         {.target = {{"sek\xE4", "iso"}}}},
        {"a participle before a plural noun", "growing years", {"kasvava", "vuosi"}, "05", {.plural = 1},
         {.target = {{"kasvavia", "vuosi"}}}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
