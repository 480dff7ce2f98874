// The seventh block of the fifth stage: verb forms, infinitives and genitive joins.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Covers rules that change the form of a verb, put "to" before an infinitive, split or fold slots
// and consume several source words for one phrase. Each table goes through Expect to this block's
// function. Besides the text, the rows watch source_index, which shows how far the source was
// consumed, and PendingWord, which holds words waiting to be placed. Where slots are split or
// merged, the code string has to change with them so that each pair still belongs to its word.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Verb_Forms_Infinitives_And_Genitive_Joins, rows);
}

// One source word can fill two target words. "it is" is split into slot 1 and slot 3 with a blank
// in slot 2, and the pairs "29" and "95" are written for both. After that, target positions can no
// longer be worked out from source positions.
TEST(Stage5VerbFormsTest, SlotsSplitAndMonthPhrases) {
    // The month rows show how much is consumed. With "lopulle" and "saakka" as separate words,
    // source_index ends at 5, the slot of the third word, and the phrase is written at once. As
    // one token they end at slot 3 and the phrase waits in PendingWord, with the month alone in
    // its slot. "asti" is left unconsumed in each of them. "june" and "June" must both be
    // recognised, and the spelling is kept.
    Expect({
        {.name = "\"it is\": two words with a code each",
         .context = {.source = {"se", "on"}, .index = 1, .english = {"it is"}},
         .want = "is",
         .codes = "2995",
         .ends_word = true,
         .target_index = 3,
         .words = {{1, "it"}, {2, " "}}},
        {.name = "a month, \"lopulle\", \"saakka\": \"until the end of june\"",
         .context = {.source = {"kes\xE4kuun", "lopulle", "saakka", "asti"}, .index = 1, .english = {"june"}},
         .want = "until the end of june",
         .codes = "",
         .ends_word = false,
         .source_index = 5,
         .word_class = 8},
        {.name = "... also a month with its capital",
         .context = {.source = {"kes\xE4kuun", "lopulle", "saakka", "asti"}, .index = 1, .english = {"June"}},
         .want = "until the end of June",
         .codes = "",
         .ends_word = false,
         .source_index = 5,
         .word_class = 8},
        {.name = "the one token \"lopulle saakka\": the words wait in the pending word",
         .context = {.source = {"kes\xE4kuun", "lopulle saakka", "asti"}, .index = 1, .english = {"june"}},
         .want = "june",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "until the end of"); }},
        {.name = "\"lopulta\": \"from\"",
         .context = {.source = {"kes\xE4kuun", "lopulta", "asti"}, .index = 1, .english = {"june"}},
         .want = "june",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "from"); }},
    });
}

// What stands before the verb decides its form: "to run" after "the possibility" or "wants", the
// participle "written" after "could be".
TEST(Stage5VerbFormsTest, InfinitivesAndParticiples) {
    // "wants" and "can you" both carry "03", and the verb behind them is the same, so the codes
    // cannot tell the two cases apart; the rule has to read the text of slot 1. In the "entistä"
    // row "former" is replaced, the pending "to be" goes in front, and everything ends in slot 1
    // under "05".
    Expect({
        {.name = "a dictionary-form verb after \"the possibility\": \"to\"",
         .context = {.source = {"mahdollisuus", "juosta"},
                     .english = {"the possibility", "run"},
                     .codes = "01",
                     .word_class = 3},
         .want = "to run",
         .codes = "0103",
         .ends_word = true},
        {.name = "a present verb right after a verb: \"to\"",
         .context =
             {.source = {"haluaa", "juosta"}, .english = {"wants", "run"}, .codes = "03", .word_class = 3},
         .want = "to run",
         .codes = "0303",
         .ends_word = true},
        {.name = "... not after a question's modal and its subject (\"can you\")",
         .context =
             {.source = {"voitko", "juosta"}, .english = {"can you", "run"}, .codes = "03", .word_class = 3},
         .want = "run",
         .codes = "03",
         .ends_word = false},
        {.name = "after \"could be\": the participle",
         .context = {.source = {"voisi", "kirjoittaa"},
                     .english = {"could be", "write"},
                     .codes = "95",
                     .word_class = 3},
         .want = "written",
         .codes = "9503",
         .ends_word = true,
         .tags = {{3, "pp"}}},
        {.name = "\"entist\xE4\" with \"to be\": \"to be even more ...\"",
         .context = {.source = {"entist\xE4", "kauniimpi"},
                     .english = {"former", "beautiful"},
                     .codes = "05",
                     .word_class = 5,
                     .pending = "to be"},
         .want = "to be even more beautiful",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
    });
}

// "be " and " is" are replaced as whole words: "maybe" and "island" stay.
TEST(Stage5VerbFormsTest, BeAndIsAreReplacedAsWholeWords) {
    // Each row hides the searched text inside a longer word or varies the subject. "be " occurs
    // again at offset 11, inside "maybe ", and " is" already at offset 3, at the start of "
    // island". The participle row loses a "by" in the middle and one at the very end, so a search
    // for "by " with its blank would miss the last. Its code turns from "03" to "05". Note that
    // the source word "he" is Finnish for "they".
    Expect({
        {.name = "\"be here maybe\" with a singular subject",
         .context = {.source = {"h\xE4n", "olla"},
                     .english = {"he", "be here maybe later"},
                     .codes = "29",
                     .word_class = 3},
         .want = "is here maybe later",
         .codes = "29",
         .ends_word = false},
        {.name = "a plural subject: \"are\"",
         .context = {.source = {"he", "olla"},
                     .english = {"they", "be here"},
                     .codes = "29",
                     .word_class = 3,
                     .subject_plural = 1},
         .want = "are here",
         .codes = "29",
         .ends_word = false},
        {.name = "\"the island is\" before a perfect: \"the island has\"",
         .context = {.source = {"saari", "n\xE4hnyt"},
                     .english = {"the island is", "seen"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "the island has"}}},
        {.name = "an agent participle in -ma loses its whole-word \"by\"s: \"bystander\" stays",
         .context = {.source = {"kirjoittama", "kirja"},
                     .english = {"written by a bystander by", "book"},
                     .codes = "03"},
         .want = "book",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "written a bystander"}}},
    });
}

// A number and the genitive "vuoden" join only where the word has a slot before it.
TEST(Stage5VerbFormsTest, AYearJoinsItsNumberOnlyAfterASlot) {
    // A join goes back two slots, from 3 to 1 in the first row, where the noun's "01" replaces
    // "05". In the second row slot = 1 puts the second source word into the first target slot, and
    // going back would reach -1. "2024" before "vuoden" in the source is thus not enough; the
    // target slot must be checked too. The genitive mark is 1 there because "year" is the first
    // target word.
    Expect({
        {.name = "\"2024 vuoden\": one slot",
         .context =
             {.source = {"2024", "vuoden"}, .english = {"2024", "year"}, .codes = "05", .genitive = {2}},
         .want = "2024 year",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "the first target slot: nothing moves below it",
         .context = {.source = {"2024", "vuoden"}, .slot = 1, .english = {"year"}, .genitive = {1}},
         .want = "year",
         .codes = "",
         .ends_word = false},
    });
}

// The pending possessive changes the result for a "g1" genitive: with "my" the words keep their
// order as "my house roof", while house and roof without it give "roof of the house" in
// block_4_test.cpp.
TEST(Stage5VerbFormsTest, GenitivesJoin) {
    // "house and car" folds slots 1, 3 and 5 into slot 1 and drops both pairs, because the joined
    // slot is the current word again and has no code yet. In the last row only the word before
    // changes: the noun "Company" with "01" becomes the verb "follow" with "03", while "me" goes
    // on untouched.
    Expect({
        {.name = "a possessive, a genitive and a noun in one slot",
         .context = {.source = {"talon", "katto"},
                     .english = {"house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .pending = "my"},
         .want = "my house roof",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "noun \"and\" noun: one slot, the current word again",
         .context = {.source = {"talo", "ja", "auto"}, .english = {"house", "and", "car"}, .codes = "0188"},
         .want = "house and car",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "a sentence that opens with \"seuraa\": the verb \"follow\"",
         .context = {.source = {"Seuraa", "minua"}, .english = {"Company", "me"}, .codes = "01"},
         .want = "me",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "follow"}}},
    });
}

} // namespace
} // namespace ombrix::testing
