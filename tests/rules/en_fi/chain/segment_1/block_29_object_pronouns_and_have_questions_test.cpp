// Twenty-ninth block of the chain: object pronouns, "kun", be-forms, gerunds and have-questions.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Object_Pronoun_And_Have_Question_Rules;

// clang-format off
TEST(ObjectPronounRules, PronounsKunAndCodes) {
    // "me" and "her" are taken into the verb's slot, and the source step of 2 skips the pronoun so
    // that it is not translated again. This needs the sentence to end right after a lower-case
    // pronoun: "with" or "Me" prevents it. "is being" also uses up two source words for one slot.
    // Some rows rewrite a code already stored: "ilman" goes from 05 to 88, and "iso" before a past
    // verb from 05 to 01, which makes "0105" into "0101".
    Expect_Block(Apply_Object_Pronoun_And_Have_Question_Rules, {
        {"help me.", "help me .", {"auttaa"}, "", {.word_class = 3},
         {.target = {{"auttaa minun"}}, .source_step = 2}, 1},
        {"help her.", "help her .", {"auttaa"}, "", {.word_class = 3},
         {.target = {{"auttaa h\xE4nt\xE4"}}, .source_step = 2}, 1},
        {"help me with", "help me with", {"auttaa"}, "", {.word_class = 3}, {}, 1},
        {"help Me.", "help Me .", {"auttaa"}, "", {.word_class = 3}, {}, 1},
        {"ett\xE4 after a 09 word", "so that goes", {"niin", "ett\xE4", "menn\xE4"}, "0809", {.word_class = 3},
         {.target = {{"niin", "joka", "menn\xE4"}}}},
        {"ilman before an adjective", "without big", {"ilman", "iso"}, "05", {.word_class = 5}, {.codes = "88"}},
        {"as before the", "as the", {"as"}, "", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"kun"}}, .codes = "08", .word_class = 8}, 1},
        {"kun after a noun", "house when", {"talo", "kun"}, "01", {.word_class = 9},
         {.exit = Flow::Leave, .codes = "0108", .word_class = 8}},
        {"as after a verb", "go as", {"menn\xE4", "as"}, "03", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"menn\xE4", "kun"}}, .codes = "0308", .word_class = 8}},
        {"a participle before a past verb", "house big went", {"talo", "iso", "menn\xE4"}, "0105",
         {.word_class = 3, .tense = 1}, {.codes = "0101"}},
        {"a possessive before a capital", "my John", {"minun"}, "", {.word_class = 98},
         {.exit = Flow::Leave, .codes = "98"}, 1},
        {"a possessive before a lower-case word", "my house", {"minun"}, "", {.word_class = 98}, {}, 1},
        {"is being", "is being built", {"is"}, "", {.word_class = 95},
         {.target = {{"tulee olemaan"}}, .word_class = 9, .source_step = 2}, 1},
        {"an article code", "the", {"the"}, "", {.word_class = 61}, {.exit = Flow::Leave, .codes = "61"}},
        {"are", "are", {"are"}, "", {.word_class = 95}, {.exit = Flow::Leave, .codes = "95"}},
        {"a sentence-initial gerund", "swimming is", {"uiminen"}, "", {}, {.exit = Flow::Leave, .codes = "01"}, 1},
    });
}

TEST(ObjectPronounRules, GerundsAndHaveQuestions) {
    // A gerund before a noun is recoded from 01 to 61. The tag "g1" decides together with the
    // form: a tagged genitive goes back to "juokseminen" and loses its tag, a tagged "juokseminen"
    // stays, and an untagged one is recoded. The tag is overwritten with two blanks, not cut out,
    // so that the pairs after it keep their places. "onko" needs a question mark and a lower-case
    // "have", with a subject of one or more words between. The last row checks that the entry key
    // is passed on as PreviousEntryKey.
    Expect_Block(Apply_Object_Pronoun_And_Have_Question_Rules, {
        {"a genitive gerund before a noun", "now running shoe", {"nyt", "juoksemisen", "kenk\xE4"}, "0801",
         {.tags = "  g1"},
         {.target = {{"nyt", "juokseminen", "kenk\xE4"}}, .codes = "0861",
          .check = [](const Engine& e) { EXPECT_EQ(Mid(e.WordTags, 3, 2), "  "); }}},
        {"an untagged gerund", "now running shoe", {"nyt", "juokseminen", "kenk\xE4"}, "0801", {}, {.codes = "0861"}},
        {"a tagged gerund", "now running shoe", {"nyt", "juokseminen", "kenk\xE4"}, "0801", {.tags = "  g1"}},
        {"Does he have", "Does he have a car ?", {"does"}, "", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"onko"}}, .codes = "08"}, 1},
        {"Do the children have", "Do the children have toys ?", {"do"}, "", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"onko"}}, .codes = "08"}, 1},
        {"a statement", "Does he have a car .", {"does"}, "", {.word_class = 9}, {}, 1},
        {"Have in capitals", "Does he Have a car ?", {"does"}, "", {.word_class = 9}, {}, 1},
        {"the entry key is kept", "go", {"menn\xE4"}, "", {.word_class = 3, .entry_key = "go"},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PreviousEntryKey, "go"); }}, 1},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
