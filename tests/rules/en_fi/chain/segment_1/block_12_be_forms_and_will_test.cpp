// Twelfth block of the chain: be-forms and pronouns kept in English, "jotka ovat" and "will".
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Be_Form_And_Will_Rules;

// clang-format off
TEST(BeFormRules, WordsAndWill) {
    Expect_Block(Apply_Be_Form_And_Will_Rules, {
        {"jotka ovat", "who are", {"jotka ovat"}, "", {.word_class = 8},
         {.target = {{"jotka", "are"}}, .codes = "08", .word_class = 95, .target_step = 2,
          .check = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(2), " "); }}, 1},
        {"I will go", "I will go", {"min\xE4"}, "", {.word_class = 29},
         {.source_step = 2, .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(3), "I"); }}, 1},
        {"it will be", "it will be", {"se"}, "", {.word_class = 29}, {.source_step = 2}, 1},
        {"a noun before will be", "rain will be", {"sade"}, "", {}, {}, 1},
        {"a noun before will", "rain will come", {"sade"}, "", {}, {.source_step = 2}, 1},
        {"they", "they", {"he"}, "", {.word_class = 29}, {.target = {{"they"}}}},
        {"is for on", "is", {"on"}, "", {.word_class = 3}, {.target = {{"is"}}, .word_class = 95}},
        {"was before a number", "was 5", {"olla"}, "", {.word_class = 3}, {.target = {{"oli"}}, .word_class = 8}, 1},
        {"a possessive", "my", {"my"}, "", {.word_class = 8}, {.word_class = 98}},
        {"alla in capitals", "under", {"ALLA"}, "", {.word_class = 90}, {.word_class = 61}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
