// Thirtieth block of the chain: "have had", "se on" split, -linen partitives and slot repairs.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Saanut_And_Se_On_Rules;

// clang-format off
TEST(SaanutRules, HaveHadAndSeOn) {
    // The stray "on" is removed only as a whole word, so "onnea", which starts with the same
    // letters, must survive. For "have had" the subject sets both number and person, "olen saanut"
    // against "olemme saaneet", and a source step of 4 passes over "have" and "had" so neither is
    // read again. The match is case-sensitive. Splitting "se on" goes the other way: one slot
    // becomes two, so the index moves forward by 2 and each part gets its own code, 29 and 95.
    Expect_Block(Apply_Saanut_And_Se_On_Rules, {
        {"a stray on after onko", "is house on it", {"onko", "talo on", "se"}, "0801", {.word_class = 29},
         {.target = {{"onko", "talo", "se"}}}},
        {"only the whole word on goes", "is house on it", {"onko", "talo onnea on", "se"}, "0801", {.word_class = 29},
         {.target = {{"onko", "talo onnea", "se"}}}},
        {"I have had", "I have had enough", {"I"}, "", {.word_class = 29, .previous_class = 29},
         {.exit = Flow::Leave, .target = {{"olen saanut"}}, .codes = "03", .word_class = 8, .source_step = 4}, 1},
        {"we have had after a noun", "so we have had", {"niin", "we"}, "08", {.word_class = 29, .previous_class = 1},
         {.exit = Flow::Leave, .target = {{"niin", "olemme saaneet"}}, .codes = "0803", .word_class = 8, .source_step = 4}},
        {"a noun before have had", "dogs have had", {"koirat"}, "", {.previous_class = 1, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"ovat saaneet"}}, .codes = "03", .word_class = 8, .source_step = 4}, 1},
        {"You in capitals", "You have had", {"You"}, "", {.word_class = 29, .previous_class = 29}, {}, 1},
        {"have Had", "I have Had", {"I"}, "", {.word_class = 29, .previous_class = 29}, {}, 1},
        {"se on", "it is", {"se on"}, "", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"se", "on"}}, .codes = "2995", .target_step = 2}},
    });
}

TEST(SaanutRules, PartitivesAndSlots) {
    // The partitive replaces "nen" with "sta" or "stä" by the vowels of the word, then both words
    // share a slot. "0101" already counts two finished slots, so the current word belongs in the
    // third: a blank slot is put in before "katto" and the index moves on by 2, or codes and slots
    // would no longer match. The group's preposition is held in PendingWord only after a verb, and
    // not when the slot before already has the tag "pr".
    Expect_Block(Apply_Saanut_And_Se_On_Rules, {
        {"-linen with a", "social house", {"sosiaalinen", "talo"}, "05", {},
         {.target = {{"sosiaalista talo"}}, .codes = "", .target_step = -2}},
        {"-linen with front vowels", "stylish house", {"tyylillinen", "talo"}, "05", {},
         {.target = {{"tyylillist\xE4 talo"}}, .codes = "", .target_step = -2}},
        {"was opening a question", "Was it ?", {"Was"}, "", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"oliko"}}, .codes = "95"}, 1},
        {"was opening a statement", "was it .", {"was"}, "", {.word_class = 9}, {}, 1},
        {"the slot kept in step with the codes", "house roof", {"talo", "katto"}, "0101", {},
         {.target = {{"talo", " ", "katto"}}, .target_step = 2}},
        {"yksi", "one", {"yksi"}, "", {}, {.word_class = 5}, 1},
        {"a word group's preposition held back", "see in front", {"n\xE4hd\xE4", "in edess\xE4"}, "03",
         {.word_class = 9, .found_headword = "in front"},
         {.exit = Flow::Leave, .codes = "0301", .tag = "pr",
          .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "in"); }}},
        {"after a noun", "house in front", {"talo", "in edess\xE4"}, "01", {.word_class = 9, .found_headword = "in front"}},
        {"after a held preposition", "see in front", {"n\xE4hd\xE4", "in edess\xE4"}, "03",
         {.word_class = 9, .tags = "pr", .found_headword = "in front"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
