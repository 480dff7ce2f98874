// Second segment, first block: genitives, nouns after articles, "of", numerals and prepositions,
// the possessive suffix in a prepositional phrase and the phrase joins.
#include "segment_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::segment_2::Apply_Genitive_And_Noun_Phrase_Rules;

// clang-format off
TEST(SegmentGenitives, EnglishGenitives) {
    // A class code is two digits and belongs to one odd Finnish slot, so the codes line up with
    // the slots. A word that keeps a slot of its own gets its code appended when the block leaves:
    // with the noun in slot 3, "90" becomes "9001". In the last row the two blanks before g1 put
    // the tag at position 3, the slot of "kuninkaan". The noun joins it there and the index goes
    // from 5 to 3; slot 5 keeps its old text, so the index, not an empty slot, marks the last
    // word.
    Expect_Block(Apply_Genitive_And_Noun_Phrase_Rules, {
        {"king's: the genitive singular, tagged", "king's crown", {"kuningas"}, "", {},
         {.exit = Flow::Leave, .target = {{"kuninkaan"}}, .codes = "01", .tag = "g1"}, 1},
        {"kings': the genitive plural", "kings' crown", {"kuningas"}, "", {},
         {.exit = Flow::Leave, .target = {{"kuninkaiden"}}, .codes = "01", .tag = "g1"}, 1},
        {"a rendering in nen takes sen", "woman's hat", {"nainen"}, "", {},
         {.exit = Flow::Leave, .target = {{"naisen"}}, .codes = "01", .tag = "g1"}, 1},
        {"a capitalised genitive keeps its capital", "Finland's lakes", {"suomi"}, "", {},
         {.exit = Flow::Leave, .target = {{"Suomen"}}, .codes = "01", .tag = "g1"}, 1},
        {"a noun after a preposition before a genitive", "in house king's", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talon"}}, .codes = "9001", .tag = "g1"}},
        {"a possessor tagged g1 before a preposition and the noun", "of king in house",
         {"of", "kuninkaan", "talo"}, "9001", {.tags = "  g1", .genitive = 1},
         {.exit = Flow::Leave, .target = {{"of", "kuninkaan talon", "talo"}}, .target_step = -2}},
    });
}

TEST(SegmentGenitives, NounsAfterArticlesAndOf) {
    // The word after the noun decides. Before "is" only slot 5 changes and "0191" grows to
    // "019101". Before the full stop the genitive goes in front of the head noun in slot 1, the
    // index drops from 5 to 1 and one code, "08", is left. In the rows that go on, the verb has no
    // code yet. Slots beyond the listed target words are not compared.
    Expect_Block(Apply_Genitive_And_Noun_Phrase_Rules, {
        {"the noun after of: its genitive, its code", "roof of house is", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"katto", "of", "talon"}}, .codes = "019101"}},
        {"the noun after of at the clause end: before the head noun", "roof of house .",
         {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"talon katto", "of", "talon"}}, .codes = "08", .target_step = -4}},
        {"a plural noun after of: the genitive plural", "roof of houses is", {"katto", "of", "talo"}, "0191",
         {.plural = 1}, {.exit = Flow::Leave, .target = {{"katto", "of", "talojen"}}, .codes = "019101"}},
        {"a noun after a noun after of: joined", "roof of big house is", {"katto", "of", "iso", "talo"}, "019101",
         {}, {.exit = Flow::Leave, .target = {{"katto", "of", "iso talon"}}, .codes = "019101", .target_step = -2}},
        {"after 61 and a noun with punctuation before: no join", "roof under , house is",
         {"alla", "talo", "talo"}, "6101", {}, {.target = {{"alla", "talo", "talo"}}}, 3},
        {"a verb after of and a noun: the phrase an adverbial", "roof of house goes",
         {"katto", "of", "talo", "menee"}, "019101", {.word_class = 3},
         {.target = {{"talo katto", "menee"}}, .codes = "08", .target_step = -4}},
        {"the of link first: no slot before it, the codes kept", "of house goes", {"of", "talo", "menee"}, "9101",
         {.word_class = 3}, {.target = {{"menee"}}, .codes = "9101", .target_step = -4}},
    });
}

TEST(SegmentGenitives, NumeralsAndPhraseStarts) {
    // A joined noun replaces the code of the slot it joins: "05" becomes "01" while the index goes
    // from 3 to 1. The search for an of link has to keep to whole codes. "091905" reads 09, 19, 05
    // and holds the characters 91 only from position 2, so the join still happens; in "910905" the
    // 91 starts at position 1, is a real code, and nothing changes.
    Expect_Block(Apply_Genitive_And_Noun_Phrase_Rules, {
        {"a noun after a numeral: partitive singular, one slot", "three house", {"kolme", "talo"}, "05",
         {.tags = "Nu"}, {.exit = Flow::Leave, .target = {{"kolme taloa"}}, .codes = "01", .target_step = -2}},
        {"a plural noun first in the sentence: nominative plural", "houses", {"talo"}, "", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"talot"}}, .codes = "01"}},
        {"a noun after an adjective: joined, the adjective coded as a noun", "big house", {"iso", "talo"}, "05",
         {}, {.exit = Flow::Leave, .target = {{"iso talo"}}, .codes = "01", .target_step = -2}},
        {"a code 91 across two codes is no of link", "x y big house", {"x", "y", "iso", "talo"}, "091905", {},
         {.exit = Flow::Leave, .target = {{"x", "y", "iso talo"}}, .codes = "091901", .target_step = -2}},
        {"a real of link keeps the rule out", "of x big house", {"of", "x", "iso", "talo"}, "910905", {}, {}},
    });
}

TEST(SegmentGenitives, NounAfterPreposition) {
    // What follows the noun decides about the preposition. Before a full stop or a comma its code
    // 90 becomes 08; at the sentence end its slot is emptied too but still counts, so the noun
    // stays in slot 3 with two codes. With "and" or "or" the conjunction goes into the noun's slot
    // and the source index moves from 3 to 5, onto the conjunction, which is then used up. A
    // genitive mark on slot 3 wins even before a full stop.
    Expect_Block(Apply_Genitive_And_Noun_Phrase_Rules, {
        {"at the sentence end: the case ending, the preposition emptied", "in house .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"", "talossa"}}, .codes = "0801"}},
        {"and after the noun: ja appended, and skipped", "in house and garden is .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa ja"}}, .codes = "9001", .source_step = 2}},
        {"or after the noun: tai appended", "in house or garden is .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa tai"}}, .codes = "9001", .source_step = 2}},
        {"punctuation after it: the preposition coded 08", "in house , garden is .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa"}}, .codes = "0801"}},
        {"a following word keeps the preposition", "in house is .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa"}}, .codes = "9001"}},
        {"a genitive mark: the genitive instead", "in house .", {"in", "talo"}, "90", {.genitive = 1},
         {.exit = Flow::Leave, .target = {{"in", "talon"}}, .codes = "9001"}},
        {"a superlative is left alone", "in biggest", {"in", "suurin"}, "90", {.word_class = 5}, {}},
    });
}

TEST(SegmentGenitives, PhraseJoinsBeforeOtherWords) {
    // The codes of the first row read 90, 98, 05, 90, 98. Both 90 98 pairs are turned round in the
    // codes, but in the slots only the pair just before the current word, 7 and 9, changes places.
    // In "in house goes" the noun takes slot 1, the verb follows to slot 3, and "9001" shrinks to
    // "08", one code for the one slot before the verb.
    Expect_Block(Apply_Genitive_And_Noun_Phrase_Rules, {
        {"a preposition before a possessive: swapped, every 9098", "in my x in my quickly",
         {"in", "my", "x", "in", "my", "nopeasti"}, "9098059098", {.word_class = 8},
         {.target = {{"in", "my", "x", "my", "in", "nopeasti"}}, .codes = "9890059890"}},
        {"a verb after a preposition and its noun: the noun in the preposition's slot", "in house goes",
         {"in", "talo", "menee"}, "9001", {.word_class = 3},
         {.target = {{"talo", "menee"}}, .codes = "08", .target_step = -2}},
        {"possessive, preposition, noun: the suffix when a possessive stands before the noun",
         "x my house goes", {"x", "my", "talo", "menee"}, "989001", {.word_class = 3},
         {.target = {{"", "talooni", "menee"}}, .codes = "08", .target_step = -2}},
        {"a noun after a verb: the genitive", "see house", {"n\xE4hd\xE4", "talo"}, "03", {},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talon"}}, .codes = "0301"}},
        {"a plural noun after a verb: the partitive plural", "see houses", {"n\xE4hd\xE4", "talo"}, "03",
         {.plural = 1}, {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "taloja"}}, .codes = "0301"}},
        {"a past verb after a verb and a noun: the participle in -na", "saw house broken",
         {"n\xE4hd\xE4", "talo", "rikkoa"}, "0301", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "talo", "rikottuna"}}, .codes = "030108"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
