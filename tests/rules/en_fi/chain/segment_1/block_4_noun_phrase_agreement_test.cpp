// Fourth block of the chain: nouns of "of" phrases, "on"/"oli" split off, verb tags, absorbed
// prepositions, the codes of prepositions and possessives, the participle after "to have".
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Noun_Phrase_Agreement_Rules;

// clang-format off
TEST(NounPhraseRules, OfPhrases) {
    // Finnish puts the owners first, so "roof of house of man" is rebuilt backwards as "miehen
    // talon katto" in slot 1. The index falls from 9 to 5, and the three codes 019108 match slots
    // 1, 3 and 5. The old "of" and "miehen" still stand in slots 7 and 9, beyond the new index.
    Expect_Block(Apply_Noun_Phrase_Agreement_Rules, {
        {"X of Y of Z", "roof of house of man .", {"katto", "of", "talo", "of", "mies"}, "01910191", {},
         {.exit = Flow::Leave, .target = {{"miehen talon katto", "", "", "of", "miehen"}}, .codes = "019108",
          .target_step = -4, .fired = 1}},
        {"plural noun after X of", "roof of houses", {"katto", "of", "talo"}, "0191", {.plural = 1},
         {.exit = Flow::Leave, .codes = "019101", .tag = "pl"}},
        {"singular noun after X of", "roof of house", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .codes = "019101"}},
        {"a second of", "roof of house of", {"katto", "of", "talo", "of"}, "019101", {.word_class = 91},
         {.exit = Flow::Leave, .codes = "01910191"}},
        {"-minen after a noun and an auxiliary", "house is singing", {"talo", "is", "laulaminen"}, "0195", {},
         {.check = [](const Engine& e) { EXPECT_EQ(e.IngFlag, 1); }}},
    });
}

// Only a rendering that ends in the separate word "on" or "oli" is split; "eläke ontto" has the
// same letters inside a word and stays whole. The verb half goes back to English, "is" or "was",
// and becomes the current word with class 95.
TEST(NounPhraseRules, RenderingEndingInOnOrOli) {
    // Index 2 is the gap between word slots 1 and 3. The split opens slot 3, so it has to fill
    // this gap as well.
    auto separator = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(2), " "); };
    // The "on" row runs the opposite way: a source "on" rendered as "is" was taken for the verb,
    // and it is restored as a preposition with class 90.
    Expect_Block(Apply_Noun_Phrase_Agreement_Rules, {
        {"on", "house is", {"talo on"}, "", {},
         {.target = {{"talo", "is"}}, .codes = "88", .word_class = 95, .target_step = 2, .check = separator}},
        {"oli", "house was", {"talo oli"}, "", {},
         {.target = {{"talo", "was"}}, .codes = "88", .word_class = 95, .target_step = 2, .check = separator}},
        {"on inside a word", "pension", {"el\xE4ke ontto"}, ""},
        {"his", "his", {"his"}, "", {.word_class = 8}, {.target = {{"h\xE4nen"}}}},
        {"is for on is the preposition", "on", {"is"}, "", {.word_class = 95},
         {.exit = Flow::Leave, .target = {{"on"}}, .codes = "90", .word_class = 90}},
        {"with", "with", {"with"}, "", {.word_class = 90}, {.target = {{"kanssa"}}, .word_class = 61}},
    });
}

// Tags take two characters a slot, as codes do, so "  pp" is a blank tag for slot 1 and "pp" for
// slot 3.
TEST(NounPhraseRules, VerbTags) {
    // After "ja" a past form follows the verb it is joined to: beside "pp" its tense 1 becomes 2,
    // while beside "pt" it stays a past.
    Expect_Block(Apply_Noun_Phrase_Agreement_Rules, {
        {"past", "went", {"menn\xE4"}, "", {.word_class = 3, .tense = 1}, {.tag = "pt"}},
        {"perfect", "gone", {"menn\xE4"}, "", {.word_class = 3, .tense = 2}, {.tag = "pp"}},
        {"a past joined to a participle", "has taken and gave", {"on", "ottanut", "ja", "antaa"}, "950308",
         {.word_class = 3, .tense = 1, .tags = "  pp"}, {.tense = 2, .tag = "pp"}},
        {"a past joined to a past", "took and gave", {"on", "otti", "ja", "antaa"}, "950308",
         {.word_class = 3, .tense = 1, .tags = "  pt"}, {.tag = "pt"}},
    });
}

// An absorbed preposition loses its text, and its code 90 becomes 88, so the slot count does not
// change. This happens once a preposition or a verb shows that the noun phrase has ended; an
// adjective or another noun may still belong to it.
TEST(NounPhraseRules, PrepositionsAbsorbedByTheirNoun) {
    // A match for "9001" counts only at an even offset from the start of the codes. In 090010 it
    // begins at offset 1 and spans three codes, so nothing is emptied; in 019001 it begins at
    // offset 2 and slot 3 is cleared.
    Expect_Block(Apply_Noun_Phrase_Agreement_Rules, {
        {"a phrase opening with a preposition", "in house in front of", {"in", "talo", "edess\xE4"}, "9001",
         {.word_class = 9, .source_word = "in front of"},
         {.exit = Flow::Leave, .target = {{"", "talo", "edess\xE4"}}, .codes = "880188"}},
        {"a preposition after the noun", "in house on", {"in", "talo", "on"}, "9001", {.word_class = 90},
         {.exit = Flow::Leave, .target = {{"", "talo", "on"}}, .codes = "880190"}},
        {"a verb after the noun", "in house is", {"in", "talo", "olla"}, "9001", {.word_class = 3},
         {.target = {{"", "talo", "olla"}}, .codes = "8801"}},
        {"an adjective after the noun", "in house big", {"in", "talo", "iso"}, "9001", {.word_class = 5}},
        {"a noun after the noun", "in house garden", {"in", "talo", "puutarha"}, "9001", {}},
        // the codes 09, 00, 10 hold "9001" across their boundaries: no preposition stands there
        {"across code boundaries", "xx yy zz on", {"xx", "yy", "zz", "on"}, "090010", {.word_class = 90},
         {.exit = Flow::Leave, .codes = "09001090"}},
        {"the first pair on a boundary", "xx in house on", {"xx", "in", "talo", "on"}, "019001", {.word_class = 90},
         {.exit = Flow::Leave, .target = {{"xx", "", "talo", "on"}}, .codes = "01880190"}},
        {"a possessive", "my", {"my"}, "", {.word_class = 98}, {.exit = Flow::Leave, .codes = "98"}},
    });
}
// clang-format on

// "to have" + participle rendered "saada": the participle in -een takes the slot of "saada".
TEST(NounPhraseRules, ParticipleAfterToHave) {
    ChainEngine t;
    Engine& e = t.e;
    Put_Sentence(e, "want xx done .");
    // "to have" is one source token with a blank inside, so it is set by hand over the "xx" that
    // held its place.
    e.SourceWords.set(3, "to have");
    e.SourceIndex = 5;
    e.CurrentSourceWord = "done";
    Put_Target(e, {"haluta", "saada", "tehd\xE4"});
    // Two codes cover slots 1 and 3; the participle in slot 5 is the current word and has none
    // yet.
    e.ClassCodes = "0303";
    e.WordClass = 3;
    e.Tense = 2;
    ChainCall call;
    EXPECT_EQ(Apply_Noun_Phrase_Agreement_Rules(e, call), Flow::Leave);
    // The index drops from 5 to 3 because "tehneen" overwrites "saada".
    EXPECT_EQ(e.TargetIndex, 3);
    EXPECT_EQ(e.TargetWords.get(3), "tehneen");
    // The participle takes over the 03 already stored for slot 3. A further code would leave three
    // codes for two slots.
    EXPECT_EQ(e.ClassCodes, "0303");
}

} // namespace
} // namespace ombrix::testing
