// Seventeenth block of the chain: possession with has/have/had and the was marker.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Possession_And_Was_Marker_Rules;

// clang-format off
TEST(PossessionRules, HaveAndWas) {
    Expect_Block(Apply_Possession_And_Was_Marker_Rules, {
        {"a noun has a noun", "house has roof", {"talo"}, "", {},
         {.exit = Flow::Leave, .target = {{"talolla on"}}, .codes = "88", .source_step = 2}, 1},
        {"a noun had a noun", "house had roof", {"talo"}, "", {},
         {.exit = Flow::Leave, .target = {{"talolla oli"}}, .codes = "88", .source_step = 2}, 1},
        // the adessive in the noun's own vowel harmony
        {"a front-vowel noun has a noun", "village has church", {"kyl\xE4"}, "", {},
         {.exit = Flow::Leave, .target = {{"kyl\xE4ll\xE4 on"}}, .codes = "88", .source_step = 2}, 1},
        // a subject pronoun that owns: its adessive, whatever case it was typed in
        {"she has a noun", "She has cat", {"She"}, "", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"h\xE4nell\xE4 on"}}, .codes = "88", .source_step = 2}, 1},
        {"I have a noun", "I have car", {"I"}, "", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"minulla on"}}, .codes = "88", .source_step = 2}, 1},
        {"they had a noun", "they had dogs", {"they"}, "", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"heill\xE4 oli"}}, .codes = "88", .source_step = 2}, 1},
        {"we have a noun", "and we have car", {"ja", "we"}, "08", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"ja", "meill\xE4 on"}}, .codes = "0888", .source_step = 2}, 2},
        // a question opened by do/does/did: the do-word's slot asks, the pronoun owns
        {"do you have a noun ?", "do you have car ?", {"tehd\xE4", "you"}, "do", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"onko", "sinulla"}}, .codes = "8888", .source_step = 2}, 2},
        {"did she have a noun ?", "did she have cat ?", {"tehd\xE4", "she"}, "dd", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"oliko", "h\xE4nell\xE4"}}, .codes = "8888", .source_step = 2}, 2},
        {"do you have, no question", "do you have car .", {"tehd\xE4", "you"}, "do", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"tehd\xE4", "sinulla on"}}, .codes = "do88", .source_step = 2}, 2},
        {"a pronoun has been", "She has been", {"She"}, "", {.word_class = 29}, {}, 1},
        {"a pronoun has to", "She has to", {"She"}, "", {.word_class = 29}, {}, 1},
        {"a word of the pronoun class that is no subject pronoun", "one has cat", {"one"}, "", {.word_class = 29}, {}, 1},
        {"has been", "house has been", {"talo"}, "", {}, {}, 1},
        {"has to", "house has to", {"talo"}, "", {}, {}, 1},
        {"after a preposition", "in house has roof", {"in", "talo"}, "90", {.previous_class = 90}, {}, 2},
        {"olin before a verb", "I was going", {"olin", "menn\xE4"}, "95", {.word_class = 3},
         {.target = {{"minua", "was", "menn\xE4"}}, .codes = "2995", .target_step = 2}},
        {"a verb of two words", "I was going", {"olin", "menn\xE4 ulos"}, "95", {.word_class = 3}},
        {"h\xE4nell\xE4 after a verb", "see her", {"n\xE4hd\xE4", "h\xE4nell\xE4"}, "03", {.word_class = 29},
         {.target = {{"n\xE4hd\xE4", "h\xE4nt\xE4"}}}},
    });
}
// clang-format on

// A number an earlier rule of the call left is no match: only the table inserts "was".
TEST(PossessionRules, OnlyATableMatchInsertsWas) {
    ChainEngine t;
    t.Set_Up({"", "boy gave up", {"poika", "luovuttaa"}, "01", {.word_class = 3}});
    ChainCall call;
    call.Number = 4; // the blank position of a word group, left by an earlier rule
    Apply_Possession_And_Was_Marker_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(3), "luovuttaa");
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.ClassCodes, "01");
}

} // namespace
} // namespace ombrix::testing
