// Fifth block of the chain: case after a preposition, "to" + verb, possessives, postposition and
// article phrases with coordination, -minen after an auxiliary.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Postposition_Rules;

// clang-format off
TEST(PostpositionRules, PrepositionsAndPossessives) {
    Expect_Block(Apply_Postposition_Rules, {
        // the case is put on, but the word goes on: the flag stays set for a later test
        {"noun closing a phrase after a preposition", "in house .", {"in", "talo"}, "90", {},
         {.target = {{"in", "talossa"}}, .codes = "88", .word_class = 8, .fired = 1}},
        // to a building one goes into: the illative; to another place the allative; in a street
        // or a yard the adessive
        {"to a building", "to school .", {"to", "koulu"}, "90", {},
         {.target = {{"to", "kouluun"}}, .codes = "88", .word_class = 8, .fired = 1}},
        {"to a building in the plural", "to shops .", {"to", "kauppa"}, "90", {.plural = 1},
         {.target = {{"to", "kauppoihin"}}, .codes = "88", .word_class = 8, .fired = 1}},
        {"to another place", "to station .", {"to", "asema"}, "90", {},
         {.target = {{"to", "asemalle"}}, .codes = "88", .word_class = 8, .fired = 1}},
        {"in a street", "in street .", {"in", "katu"}, "90", {},
         {.target = {{"in", "kadulla"}}, .codes = "88", .word_class = 8, .fired = 1}},
        // the place of a clause of something being there goes first
        {"there is a cat in the garden", "there is cat in garden .", {"on", "kissa", "in", "puutarha"}, "080190", {},
         {.exit = Flow::Leave, .target = {{"puutarhassa on", "kissa"}}, .codes = "0801", .word_class = 8,
          .target_step = -4, .fired = 1}, 5},
        {"the place of a clause that is no there-clause", "here is cat in garden .", {"on", "kissa", "in", "puutarha"},
         "080190", {}, {.target = {{"on", "kissa", "in", "puutarhassa"}}, .codes = "080188", .word_class = 8, .fired = 1}, 5},
        {"to + verb", "to go", {"to", "menn\xE4"}, "90", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "menem\xE4\xE4n"}}, .codes = "8803", .fired = 1}},
        {"to + past verb", "to went", {"to", "menn\xE4"}, "90", {.word_class = 3, .tense = 1}},
        {"at + verb", "at go", {"at", "menn\xE4"}, "90", {.word_class = 3}},
        {"possessive after a preposition", "in my house", {"in", "my", "talo"}, "9098", {},
         {.exit = Flow::Leave, .target = {{"", "minun", "talossani"}}, .fired = 1}},
        {"possessive and noun after a preposition", "in my house is", {"in", "my", "talo", "olla"}, "909801",
         {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "minun", "talossani", "olla"}}, .codes = "888888", .fired = 1}},
        // a flag that an earlier call left set ends the word at a builder that does not clear it
        {"possessive before the last word, a flag left set", "my house .", {"my", "talo"}, "98", {.fired = 1},
         {.exit = Flow::Leave, .target = {{"minun", "taloni"}}, .codes = "88"}},
        {"possessive before the last word", "my house .", {"my", "talo"}, "98", {},
         {.target = {{"minun", "taloni"}}, .codes = "88"}},
        // a possessive and its noun before their verb: the suffix, the verb's number kept
        {"possessive and noun before a verb", "my brother works", {"my", "veli", "tehd\xE4"}, "9801",
         {.word_class = 3, .plural = 1}, {.target = {{"minun", "veljeni", "tehd\xE4"}}, .codes = "8888"}},
        {"possessive and plural noun before a verb", "my brothers work", {"my", "veli", "tehd\xE4"}, "9801",
         {.word_class = 3, .subject_plural = 1}, {.target = {{"minun", "veljeni", "tehd\xE4"}}, .codes = "8888"}},
        {"possessive and noun before is", "my house is", {"my", "talo", "olla"}, "9801", {.word_class = 95},
         {.target = {{"minun", "taloni", "olla"}}, .codes = "8888"}},
    });
}

TEST(PostpositionRules, NounAndPostposition) {
    Expect_Block(Apply_Postposition_Rules, {
        {"noun closing its phrase", "with house .", {"kanssa", "talo"}, "61", {},
         {.exit = Flow::Leave, .target = {{"talon kanssa"}}, .codes = "88", .target_step = -2}},
        {"postposition and noun before a verb", "with house is", {"kanssa", "talo", "olla"}, "6101", {.word_class = 3},
         {.target = {{"talo", "kanssa", "olla"}}, .codes = "8888"}},
        {"noun before and", "with house and garden", {"kanssa", "talo"}, "61", {},
         {.exit = Flow::Leave, .target = {{"kanssa", "talon ja"}}, .source_step = 2}},
        {"noun before or", "with house or garden", {"kanssa", "talo"}, "61", {},
         {.exit = Flow::Leave, .target = {{"kanssa", "talon tai"}}, .source_step = 2}},
        {"second noun closing the phrase", "with house yard .", {"kanssa", "talo", "piha"}, "6101", {},
         {.exit = Flow::Leave, .target = {{"", "talo pihan kanssa"}}, .codes = "8801", .target_step = -2}},
        {"a pending word", "with house yard .", {"kanssa", "talo", "piha"}, "6101", {.pending = "x"}},
    });
}

TEST(PostpositionRules, MinenAfterAnAuxiliary) {
    Expect_Block(Apply_Postposition_Rules, {
        {"back vowel", "house is singing", {"talo", "is", "laulaminen"}, "0195", {},
         {.exit = Flow::Leave, .target = {{"talo", "is", "laulamassa"}}, .codes = "019588"}},
        {"front vowel", "cow is milking", {"lehm\xE4", "is", "lyps\xE4minen"}, "0195", {},
         {.exit = Flow::Leave, .target = {{"lehm\xE4", "is", "lyps\xE4m\xE4ss\xE4"}}, .codes = "019588"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
