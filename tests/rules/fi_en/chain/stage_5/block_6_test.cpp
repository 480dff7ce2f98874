// The sixth block of the fifth stage: phrases, coordination, become and auxiliaries.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks rules that reach beyond the current word: they rewrite an auxiliary already written,
// change a source word still to come, or merge several slots into an earlier one. The rows show
// this through words for earlier slots, through checks on SourceWords for later ones, and through
// target_index for merges. Expect ties each table to this block's function. The reopened unnamed
// namespace at the end is the same one within this file, so its test can call Expect too.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Phrases_Coordination_And_Become, rows);
}

// A used auxiliary has its pair changed from "95" to "88" and not removed, since slot 1 still
// holds a word that needs a pair. "are" and "am" turn into "have"; "could" keeps its text and only
// changes its code. The verb goes on uncoded, so the string stays one pair long.
TEST(Stage5PhrasesAndBecomeTest, TheSentencesAuxiliaryBeforeAPerfect) {
    // In "0950" the text "95" starts at offset 1, across "09" and "50", so "is" must stay as it
    // is. In the last row "become" leaves slot 5 and goes in front of the adverb in slot 3. Read
    // in order, the slots then give "has become quickly rich", and "9505" still fits because no
    // slot was added or dropped.
    Expect({
        {.name = "\"are\": \"have\", the slot consumed",
         .context = {.source = {"ovat", "n\xE4hneet"},
                     .english = {"are", "seen"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "88",
         .ends_word = false,
         .words = {{1, "have"}}},
        {.name = "\"am\": \"have\"",
         .context = {.source = {"olen", "n\xE4hnyt"},
                     .english = {"am", "seen"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "88",
         .ends_word = false,
         .words = {{1, "have"}}},
        {.name = "another word is only consumed",
         .context = {.source = {"voi", "n\xE4hty"},
                     .english = {"could", "seen"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 3,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "88",
         .ends_word = false,
         .words = {{1, "could"}}},
        {.name = "an auxiliary found across two codes is none",
         .context = {.source = {"a", "b", "n\xE4hty"},
                     .english = {"is", "x", "seen"},
                     .codes = "0950",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "0950",
         .ends_word = false,
         .words = {{1, "is"}}},
        {.name = "a perfect \"become\" after an adverb in -sti: \"become\" goes before it",
         .context = {.source = {"on", "nopeasti", "tullut"},
                     .english = {"is", "quickly", "become rich"},
                     .codes = "9505",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "tulla"},
         .want = "rich",
         .codes = "9505",
         .ends_word = true,
         .words = {{1, "has"}, {3, "become quickly"}}},
    });
}

// "both ... että": "both" is given up and "että" becomes "ja"; at the sentence's first word that
// leaves the word without a slot (the driver writes the next separator into slot 0).
TEST(Stage5PhrasesAndBecomeTest, BothIsGivenUpEvenAtTheFirstWord) {
    // "että" can be changed in the source because it has not been reached yet; as "ja" it is then
    // handled like a plain "and". It is the third word in the first row, so slot 5, and the fifth
    // in the second, so slot 9. Giving up "both" moves the target back to the word before, "now"
    // in slot 1. At the first word there is none, which no_slot records.
    Expect({
        {.name = "at the first word",
         .context = {.source = {"sek\xE4", "poika", "ett\xE4", "tytt\xF6"}, .index = 1, .english = {"both"}},
         .want = "",
         .codes = "",
         .ends_word = true,
         .no_slot = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), "ja"); }},
        {.name = "three words on, after a word",
         .context = {.source = {"nyt", "sek\xE4", "iso", "poika", "ett\xE4"},
                     .index = 2,
                     .english = {"now", "both"}},
         .want = "now",
         .codes = "",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(9), "ja"); }},
    });
}

// Replacements inside a slot match whole words: "this" keeps its "is", "that" its "at".
TEST(Stage5PhrasesAndBecomeTest, ReplacementsKeepLongerWordsWhole) {
    // In "is this running" the text "is " also occurs at offset 5, inside "this ", and a blind
    // insertion would place "quickly" twice. Likewise "at " occurs again at offset 16, inside
    // "that ", where a second "5" would land. The numeral is recognised by its tag "Nu" and moves
    // from before "at" to behind it, all within slot 1.
    Expect({
        {.name = "an adverb in -ly goes after the heading \"is\" only",
         .context = {.source = {"on", "nopeasti"},
                     .english = {"is this running", "quickly"},
                     .codes = "88",
                     .word_class = 5,
                     .previous_class = 3},
         .want = "is quickly this running",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"at kilometres that way\" after a numeral",
         .context = {.source = {"5", "kilometrin"},
                     .english = {"5", "at kilometres that way"},
                     .codes = "05",
                     .tags = {{1, "Nu"}}},
         .want = "at 5 kilometres that way",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// A completed word adds one pair, but the pair is not always its class with a leading zero: the
// possessive of class 9 adds "98". The "or" row folds slots 1, 3 and 5 into slot 1, so "0188"
// shrinks to the first noun's "01".
TEST(Stage5PhrasesAndBecomeTest, NounsJoinAndWordsComplete) {
    // The third person depends on the source separator: "juoksee" is in source slot 3, so the
    // comma is in slot 4. In the postposition row, index = 2 keeps "talon" current while "edessä"
    // is still ahead.
    Expect({
        {.name = "a noun before a postposition is complete",
         .context =
             {.source = {"a", "talon", "edess\xE4"}, .index = 2, .english = {"x", "house"}, .codes = "01"},
         .want = "house",
         .codes = "0101",
         .ends_word = true},
        {.name = "two untagged nouns joined by \"or\"",
         .context = {.source = {"talo", "tai", "auto"}, .english = {"house", "or", "car"}, .codes = "0188"},
         .want = "house or car",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a possessive pronoun is complete",
         .context = {.source = {"a", "h\xE4nen"}, .english = {"x", "his"}, .codes = "03", .word_class = 9},
         .want = "his",
         .codes = "0398",
         .ends_word = true},
        {.name = "a capitalised source word gives its slot a capital",
         .context =
             {.source = {"iso", "Kuusi"}, .english = {"big", "spruce"}, .codes = "05", .word_class = 9},
         .want = "Spruce",
         .codes = "05",
         .ends_word = false},
        {.name = "a verb in its dictionary form before a comma after a noun: the third person",
         .context = {.source = {"poika", "juoksee"},
                     .english = {"boy", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .previous_class = 1,
                     .source_slots = {{4, ", "}}},
         .want = "runs",
         .codes = "0103",
         .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing

namespace ombrix::testing {
namespace {

// A join into a slot before the first is never made: with codes that run ahead of the slots, the
// genitive after "and" completes in its own slot instead of being joined into nowhere.
TEST(Stage5PhrasesAndBecomeTest, AJoinNeverReachesBelowTheFirstSlot) {
    // "0188" holds two pairs, yet only one word precedes the current slot 3. A join across a noun
    // and its "and" goes back four slots: from slot 5 that reaches 1, from slot 3 it would reach
    // -1. The codes alone therefore do not prove that the target exists; the slot index must be
    // checked as well. The genitive completes as a third pair, "01", and its mark becomes the tag
    // "g1" on slot 3.
    Expect({
        {.name = "\"and\" and a genitive at the second slot",
         .context =
             {.source = {"ja", "talon"}, .english = {"and", "house"}, .codes = "0188", .genitive = {2}},
         .want = "house",
         .codes = "018801",
         .ends_word = true,
         .tags = {{3, "g1"}}},
    });
}

} // namespace
} // namespace ombrix::testing
