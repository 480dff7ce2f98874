// Eighteenth block of the chain: marker words, corrected renderings and postposition classes.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Word_Fix_And_Class_Rules;

// clang-format off
TEST(WordFixRules, FixesAndClasses) {
    // Only "in my" leaves the chain here, so only that row appends the current word's own code, 98
    // after 90. The others change the slot, class or tense and go on with the codes as they were.
    // Several pairs differ in letter case alone: "WHO" and "Shell" are rewritten, "who" and
    // "shell" are not. The last two rows show that the following word decides: "by" moves tense 1
    // to 2, "in" leaves it at 1.
    Expect_Block(Apply_Word_Fix_And_Class_Rules, {
        {"a possessive after a preposition", "in my", {"in", "my"}, "90", {.word_class = 98},
         {.exit = Flow::Leave, .codes = "9098"}},
        {"and rendered er\xE4\xE4", "and", {"er\xE4\xE4"}, "", {.word_class = 1}, {.target = {{"ja"}}, .word_class = 8}},
        {"WHO", "WHO", {"kuka"}, "", {.word_class = 29}, {.target = {{"WHO"}}, .word_class = 2}},
        {"who", "who", {"kuka"}, "", {.word_class = 29}},
        {"Shell", "Shell", {"ammuskoukku"}, "", {}, {.target = {{"shell"}}}},
        {"shell", "shell", {"ammuskoukku"}, "", {}},
        {"IS rendered ON", "IS", {"ON"}, "", {.word_class = 3}, {.target = {{"is"}}, .word_class = 95}},
        {"with then kanssa", "with", {"with"}, "", {.word_class = 90}, {.target = {{"kanssa"}}, .word_class = 61}},
        {"vastaan", "against", {"vastaan"}, "", {.word_class = 90}, {.word_class = 61}},
        {"a past verb before by", "written by", {"kirjoittaa"}, "", {.word_class = 3, .tense = 1}, {.tense = 2}, 1},
        {"a past verb before another word", "written in", {"kirjoittaa"}, "", {.word_class = 3, .tense = 1}, {}, 1},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
