// Seventh block of the chain: word choices from context, a have-question, the third person
// singular from the infinitive, the illative after "to".
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Third_Person_Verb_Rules;

// clang-format off
TEST(ThirdPersonVerbRules, WordChoicesFromContext) {
    // Most rules here come with near misses that expect no change: "Share" turns from osuus into
    // jakaa only with its capital and the full stop next, so the longer sentence and lower case
    // keep the noun. The have-question works backwards: at "John" the earlier slot "has" becomes
    // "is", and it needs the closing question mark.
    Expect_Block(Apply_Third_Person_Verb_Rules, {
        {"Share alone", "Share .", {"osuus"}, "", {}, {.target = {{"jakaa"}}}},
        {"Share in a longer sentence", "Share the cake .", {"osuus"}, "", {}, {}, 1},
        {"share in lower case", "share .", {"osuus"}, ""},
        {"a surname read as a noun", "Bush said", {"pensas"}, "", {}, {.target = {{"Bush"}}}, 1},
        {"the noun", "bush grew", {"pensas"}, "", {}, {}, 1},
        {"puolestaan", "in turn", {"puolestaan"}, "", {.word_class = 8}, {.word_class = 61}, 1},
        {"a preposition left in English", "in", {"in"}, "", {.word_class = 9}, {.word_class = 90}},
        {"left before a bracket", "left )", {"l\xE4hte\xE4"}, "", {.word_class = 3},
         {.target = {{"vasen"}}, .word_class = 8}},
        {"have-question", "Has John gone ?", {"has", "John"}, "95", {},
         {.target = {{"is", "John"}}}},
        {"have-question without a question mark", "Has John gone .", {"has", "John"}, "95"},
        {"a verb after it", "Has John gone ?", {"has", "John", "menn\xE4"}, "9501", {.word_class = 3}},
    });
}

// The -s of a verb arrives as plural = 1, so that flag with tense 0 marks the third person;
// clearing the flag or setting tense to 1 keeps the infinitive.
TEST(ThirdPersonVerbRules, ThirdPersonSingular) {
    // Worked endings: puhua drops -a and doubles the vowel left, puhuu; kävellä drops -lä and adds
    // e, kävele; valita swaps -ta for -tse, valitse. The empty rendering has no ending to cut, yet
    // still adds code 03 and leaves.
    Expect_Block(Apply_Third_Person_Verb_Rules, {
        {"-a", "he speaks", {"h\xE4n", "puhua"}, "29", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "puhuu"}}, .codes = "2903"}},
        {"-llä", "he walks", {"h\xE4n", "k\xE4vell\xE4"}, "29", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "k\xE4vele"}}, .codes = "2903"}},
        {"-ta", "he chooses", {"h\xE4n", "valita"}, "29", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "valitse"}}, .codes = "2903"}},
        {"empty", "he xx", {"h\xE4n", ""}, "29", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .codes = "2903"}},
        {"no -s form", "they speak", {"he", "puhua"}, "29", {.word_class = 3}},
        {"past", "he spoke", {"h\xE4n", "puhua"}, "29", {.word_class = 3, .tense = 1, .plural = 1}},
    });
}

// Codes hold two digits per word already placed, so "0390" describes mennä and "to" while the noun
// is current.
TEST(ThirdPersonVerbRules, IllativeAfterTo) {
    // The noun repeats its last vowel and adds n: talo, taloon. The slot of "to" is emptied and
    // its code 90 becomes 88, since the case ending now carries the meaning. A noun ending in a
    // long vowel, a following word or a plural blocks this.
    Expect_Block(Apply_Third_Person_Verb_Rules, {
        {"short vowel", "go to house .", {"menn\xE4", "to", "talo"}, "0390", {},
         {.exit = Flow::Leave, .target = {{"menn\xE4", "", "taloon"}}, .codes = "0388"}},
        {"another short vowel", "go to Oulu .", {"menn\xE4", "to", "Oulu"}, "0390", {},
         {.exit = Flow::Leave, .target = {{"menn\xE4", "", "Ouluun"}}, .codes = "0388"}},
        {"long vowel", "go to country .", {"menn\xE4", "to", "maa"}, "0390"},
        {"inside a phrase", "go to house now", {"menn\xE4", "to", "talo"}, "0390"},
        {"plural", "go to houses .", {"menn\xE4", "to", "talo"}, "0390", {.plural = 1}},
        {"to as a verb particle after an adjective", "able to", {"kykenev\xE4", "to"}, "05",
         {.word_class = 90, .lookup_class = 3}, {.codes = "03"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
