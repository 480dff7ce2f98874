// Twenty-fourth block of the chain: gerund phrases, the perfect infinitive, conditionals and the
// agent participle.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Gerund_Conditional_And_Agent_Rules;

// clang-format off
TEST(GerundRules, GerundsAndTheirObjects) {
    // What follows the noun decides. If the sentence goes on with "is", the words stay and only
    // the gerund's pair changes from "01" to "61". Before a full stop the noun moves in front in
    // the genitive and both share one slot, "talon juokseminen", with a step back of 2. A
    // possessive moves along with its noun, so three slots become one and the step is 4.
    Expect_Block(Apply_Gerund_Conditional_And_Agent_Rules, {
        {"a long gerund before a noun, the sentence going on", "running house is big",
         {"juokseminen", "talo"}, "01", {}, {.codes = "61"}, 2},
        {"ihminen is no gerund", "being house is big", {"ihminen", "talo"}, "01", {}, {}, 2},
        {"at the end of the sentence: the genitive before the gerund", "running house .", {"juokseminen", "talo"}, "01",
         {}, {.exit = Flow::Leave, .target = {{"talon juokseminen"}}, .codes = "08", .target_step = -2}, 2},
        {"with a possessive between", "running my house .", {"juokseminen", "my", "talo"}, "6198", {},
         {.exit = Flow::Leave, .target = {{"my talon juokseminen"}}, .codes = "08", .target_step = -4}, 3},
    });
}

TEST(GerundRules, PerfectInfinitiveAndConditionals) {
    // Several rules here read the source because the target word is ambiguous: "voisi" stands for
    // both "would" and "could", and only "would" puts the conditional on the verb, "puhuisi". In
    // the same way "saada" must come from "to have", not "we have", before it is fused with the
    // verb into "syöneen". A tense request or a pending word keeps the conditional from being
    // built.
    Expect_Block(Apply_Gerund_Conditional_And_Agent_Rules, {
        {"to have eaten after saada", "to have eaten", {"x", "saada", "sy\xF6" "d\xE4"}, "0101", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"x", "sy\xF6neen"}}, .codes = "0103", .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(e.PreviousEntryKey, "to have"); }}},
        {"saada without the marker", "we have eaten", {"x", "saada", "sy\xF6" "d\xE4"}, "0101", {.word_class = 3, .tense = 2}},
        {"after eik\xF6h\xE4n", "surely talk", {"eik\xF6h\xE4n", "puhua"}, "08", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"ei", "puhuisi"}}, .codes = "0803"}},
        {"after voisi for would", "would talk", {"voisi", "puhua"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "puhuisi"}}, .codes = "9503"}},
        {"voisi for could", "could talk", {"voisi", "puhua"}, "95", {.word_class = 3}},
        {"a past request after would", "would talked", {"voisi", "puhua"}, "95", {.word_class = 3, .tense = 1}},
        {"a pending word", "would talk", {"voisi", "puhua"}, "95", {.word_class = 3, .pending = "of"}},
    });
}

TEST(GerundRules, AgentParticiple) {
    // The rule needs tense request 2, "by" as the next source word and no verb in front. The
    // ending -ma replaces the last vowel of "kirjoittaa" and "kutoa". A source step of 2 passes
    // over "by" as well, and slot 2, the gap before the participle, becomes a comma and a blank.
    Expect_Block(Apply_Gerund_Conditional_And_Agent_Rules, {
        {"a participle before by", "book written by him", {"kirja", "kirjoittaa"}, "01", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"kirja", "kirjoittama"}}, .codes = "0161", .tag = "77", .source_step = 2,
          .check = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(2), ", "); }}, 2},
        {"oa gives oma", "cloth woven by him", {"kangas", "kutoa"}, "01", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"kangas", "kutoma"}}, .codes = "0161", .tag = "77", .source_step = 2}, 2},
        {"a consonant before the last letter", "work done by him", {"ty\xF6", "tehd\xE4"}, "01", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"ty\xF6", "tehd\xE4m\xE4"}}, .codes = "0161", .tag = "77", .source_step = 2}, 2},
        {"a present before by", "book written by him", {"kirja", "kirjoittaa"}, "01", {.word_class = 3}, {}, 2},
        {"after a verb", "be written by him", {"olla", "kirjoittaa"}, "03", {.word_class = 3, .tense = 2, .previous_class = 3},
         {}, 2},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
