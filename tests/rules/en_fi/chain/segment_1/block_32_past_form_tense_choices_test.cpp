// Thirty-second block of the chain: what an English past form becomes, and a few codes.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Past_Form_Tense_Rules;

// clang-format off
TEST(PastFormRules, TenseChoices) {
    // A row gives the source words, the rendering slots, two code characters for each slot before
    // the current one, the state set and the result. Tense 1 is the plain past the look-up gave,
    // and the neighbours decide whether it becomes 2 (perfect) or 3 (passive). "he went ." turns 1
    // into 2, while "he went home now" keeps 1 because words still follow. The "ovat aina olleet"
    // row shows that only the end of the phrase before has to match.
    Expect_Block(Apply_Past_Form_Tense_Rules, {
        {"a past at the end of the sentence", "he went .", {"h\xE4n", "menn\xE4"}, "29", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"a past before two more words", "he went home now", {"h\xE4n", "menn\xE4"}, "29", {.word_class = 3, .tense = 1}},
        {"a past after a genitive", "boy's went home now", {"pojan", "menn\xE4"}, "01", {.word_class = 3, .tense = 1},
         {.tense = 3}},
        {"a past after an adjective", "big went home now", {"iso", "menn\xE4"}, "05", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"a past after an adjective before a possessive", "big took his hat", {"iso", "ottaa"}, "05",
         {.word_class = 3, .tense = 1}},
        {"after on ollut: the passive participle", "has been built in town", {"on ollut", "rakentaa"}, "95",
         {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"on ollut", "rakennettu"}}, .codes = "9503", .tense = 3, .tag = "pp"}},
        {"after a phrase ending in olleet", "have been built in town", {"ovat aina olleet", "rakentaa"}, "95",
         {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"ovat aina olleet", "rakennettu"}}, .codes = "9503", .tense = 3, .tag = "pp"}},
        {"after being", "being built in town", {"olla", "rakentaa"}, "03", {.word_class = 3, .tense = 1}, {.tense = 2}},
        {"after an article code", "the built in town", {"the", "rakentaa"}, "61", {.word_class = 3, .tense = 1},
         {.tense = 3}},
    });
}

// The trailing 1 makes the first word the current one, so "in" and "big" are only looked ahead at.
// "as" becomes "kuin" before the preposition alone.
TEST(PastFormRules, WordChoicesAndCodes) {
    // Capitals count in pairs: "Run" before "Smith" gets its English form back as class 2, while
    // "Run" before "fast" stays a verb. With class 90 the rendering picks the code: "päälle" is
    // stored as 08, "in" as 90.
    Expect_Block(Apply_Past_Form_Tense_Rules, {
        {"as before a preposition", "as in", {"as"}, "", {.word_class = 9}, {.target = {{"kuin"}}, .word_class = 8}, 1},
        {"as before another word", "as big", {"as"}, "", {.word_class = 9}, {}, 1},
        {"a verb after pakko", "must go", {"on pakko", "menn\xE4"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .codes = "9503"}},
        {"a capitalised verb before a capital", "I saw Run Smith", {"min\xE4", "n\xE4hd\xE4", "juosta"}, "2903",
         {.word_class = 3}, {.target = {{"min\xE4", "n\xE4hd\xE4", "Run"}}, .word_class = 2}},
        {"a capitalised verb before a lower-case word", "I saw Run fast", {"min\xE4", "n\xE4hd\xE4", "juosta"}, "2903",
         {.word_class = 3}},
        {"p\xE4\xE4lle", "onto", {"p\xE4\xE4lle"}, "", {.word_class = 90}, {.exit = Flow::Leave, .codes = "08"}},
        {"a preposition", "in", {"in"}, "", {.word_class = 90}, {.exit = Flow::Leave, .codes = "90"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
