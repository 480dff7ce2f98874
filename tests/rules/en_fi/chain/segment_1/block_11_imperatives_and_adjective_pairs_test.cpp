// Eleventh block of the chain: imperatives, adjective pairs, "one in 5", genitives and tense.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Imperative_And_Adjective_Pair_Rules;

// clang-format off
TEST(ImperativeRules, ImperativesAndPairs) {
    Expect_Block(Apply_Imperative_And_Adjective_Pair_Rules, {
        {"an imperative", "go", {"menn\xE4"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"mene"}}, .codes = "03", .tag = "iv"}},
        {"an imperative of a phrase", "catch", {"ottaa kiinni"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"ota kiinni"}}, .codes = "03", .tag = "iv"}},
        {"a past verb opening the sentence", "went", {"menn\xE4"}, "", {.word_class = 3, .tense = 1}},
        {"kovin iso", "very big", {"kovin", "iso"}, "05", {.word_class = 5},
         {.exit = Flow::Leave, .target = {{"hyvin iso"}}, .target_step = -2}},
        {"two adjectives", "big red", {"iso", "punainen"}, "05", {.word_class = 5},
         {.exit = Flow::Leave, .target = {{"iso punainen"}}, .target_step = -2}},
        {"one in 5", "one in 5", {"yksi"}, "", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "05", .tag = "g1",
          .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(3), "from"); }}, 1},
        {"one in five", "one in five", {"yksi"}, "", {.word_class = 5}, {}, 1},
        {"a past verb after on", "has gone", {"h\xE4n on", "menn\xE4"}, "95", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"a past verb after a bare on", "has gone", {"on", "menn\xE4"}, "95", {.word_class = 3, .tense = 1}},
    });
}

// The preposition earlier in the sentence is found only where a code begins.
TEST(ImperativeRules, PrepositionCodeAtACodeBoundary) {
    Expect_Block(Apply_Imperative_And_Adjective_Pair_Rules, {
        {"a preposition and its noun", "in x house goes", {"in", "x", "talo", "menee"}, "900801", {.word_class = 95},
         {.codes = "080801"}},
        // "09" and "01" side by side hold "90" across two codes; they are no preposition.
        {"codes that straddle 90", "x y house goes", {"x", "y", "talo", "menee"}, "090801", {.word_class = 95}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
