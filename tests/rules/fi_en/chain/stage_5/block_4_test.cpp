// The fourth block of the fifth stage: genitive and participle phrases, verb groups and numbers.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs tables of rows through one block function and compares the state it leaves with the wanted
// one. A row sets up the source words, the translations so far, their codes and tags; Expect
// passes the table to ExpectStageRows together with the block's function and its Locals. Word and
// separator slots alternate, so word n starts out in slot 2n-1: tags, words and target_index use 1
// for the first word and 3 for the second. Codes take two characters a word and normally cover the
// words before the current one. With ends_word false the word is left to later rules.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Genitive_Participle_Phrases_And_Numbers, rows);
}

// A join shows in three values together: the joined text, a target_index back at the earlier slot,
// and a code string that has not grown. House in slot 1 and roof in slot 3 become one text in slot
// 1, and the "01" of house gives way to "88". With "see" in front the same join lands in slot 3
// and only the second pair changes, "0301" to "0388". The first row also wants the "g1" tag wiped
// from the joined slot.
TEST(Stage5GenitivePhrasesTest, GenitivesAndPhrasesAreReordered) {
    // The literal "n\xE4" "en" has to stay split: a hex escape takes every hex digit that follows,
    // so an unsplit "e" would be read into it. In the bracket row the ") " belongs to separator
    // slot 2, between house and roof, so setup writes it there, and the join must carry it in
    // behind "house".
    Expect({
        {.name = "a genitive noun goes behind the current noun with \" of the \"",
         .context =
             {.source = {"talon", "katto"}, .english = {"house", "roof"}, .codes = "01", .tags = {{1, "g1"}}},
         .want = "roof of the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
        {.name = "after a verb the head takes \"the\"",
         .context = {.source = {"n\xE4"
                                "en",
                                "talon", "katon"},
                     .english = {"see", "house", "roof"},
                     .codes = "0301",
                     .tags = {{2, "g1"}}},
         .want = "the roof of the house",
         .codes = "0388",
         .ends_word = true,
         .target_index = 3},
        {.name = "adjective and noun go before a preposition phrase: one slot, code \"88\"",
         .context = {.source = {"talossa", "iso", "huone"},
                     .english = {"in the house", "big", "room"},
                     .codes = "0105",
                     .tags = {{1, "pr"}}},
         .want = "big room in the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a bracketed genitive: the pending preposition and \"the\" before it",
         .context = {.source = {"talon", "katolla"},
                     .english = {"(house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .pending = "on"},
         .want = "on the (house) roof",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}},
         .setup = [](Engine& e) { e.TargetWords.set(2, ") "); }},
        {.name = "two genitives and an adjective: \"'s \"",
         .context = {.source = {"Pekan", "kauniin"},
                     .english = {"Pekka", "beautiful"},
                     .codes = "01",
                     .genitive = {1, 2},
                     .word_class = 5},
         .want = "Pekka's beautiful",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
    });
}

// Two nouns in a row become one noun group; a noun before "kohden" stays by itself, for the
// postposition that counts by it.
TEST(Stage5GenitivePhrasesTest, TwoNounsJoinUnlessKohdenFollows) {
    // The rows differ in the third source word only. There, index = 2 keeps "asukasta" the current
    // word, so "kohden" is seen by looking ahead. Without it both nouns share slot 1 under one
    // "01"; with it a second pair is added, "0101", and slot 1 still holds just "car".
    Expect({
        {.name = "two nouns, the first untagged: one slot with the first one's code",
         .context = {.source = {"auto", "asukasta"}, .english = {"car", "inhabitant"}, .codes = "01"},
         .want = "car inhabitant",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "before \"kohden\": the noun is complete in its own slot",
         .context = {.source = {"auto", "asukasta", "kohden"},
                     .index = 2,
                     .english = {"car", "inhabitant"},
                     .codes = "01"},
         .want = "inhabitant",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3,
         .words = {{1, "car"}}},
    });
}

// Completing a verb appends its class as a pair: class 3 after "95" gives "9503". Where the codes
// come back unchanged, as for "Hold", the verb has not been completed.
TEST(Stage5GenitivePhrasesTest, VerbGroupsComplete) {
    // The "to" row wants the pending word written before "go" and also still in PendingWord, so
    // clearing it on use would fail here. In the conjunction row the current word is source word
    // 1; "ja" in source slot 3 is taken along, hence source_index 3.
    Expect({
        {.name = "\"consider\" before a dictionary-form verb: \"should\"",
         .context = {.source = {"harkitsee", "menn\xE4"},
                     .english = {"consider", "go"},
                     .codes = "03",
                     .word_class = 3},
         .want = "go",
         .codes = "0303",
         .ends_word = true,
         .words = {{1, "should"}}},
        {.name = "a capitalised \"Hold\" is neither rewritten nor a modal",
         .context = {.source = {"Pit\xE4\xE4", "menn\xE4"},
                     .english = {"Hold", "go"},
                     .codes = "03",
                     .word_class = 3},
         .want = "go",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "Hold"}}},
        {.name = "a capitalised \"Can\" is a modal",
         .context = {.source = {"Voi", "menn\xE4"}, .english = {"Can", "go"}, .codes = "95", .word_class = 3},
         .want = "go",
         .codes = "9503",
         .ends_word = true},
        {.name = "a pending \"to\": the infinitive, the pending word kept",
         .context = {.source = {"a", "menn\xE4"},
                     .english = {"x", "go"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "to"},
         .want = "to go",
         .codes = "0103",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "to"); }},
        {.name = "a noun with a held verb before \"ja\": the conjunction is consumed",
         .context = {.source = {"talo", "ja", "auto"}, .index = 1, .english = {"house"}},
         .want = "house and",
         .codes = "01",
         .ends_word = true,
         .source_index = 3,
         .setup = [](Engine& e) { e.HeldVerb = "stands"; }},
    });
}

// Joining "hyvin" with its adjective drops the code of the joined slot only: every code stays on
// its slot, and the joined slot is the current word without a code of its own.
TEST(Stage5GenitivePhrasesTest, AnAdverbJoinedToItsAdjectiveDropsOnlyItsOwnCode) {
    // The words stand in slots 1, 3 and 5, and "0105" covers the first two. After the join slot 3
    // is the current word, which has no pair yet, so "05" goes and "01" stays. Dropping more would
    // leave "talo" without its code and shift each later pair onto the wrong word.
    Expect({
        {.name = "\"hyvin\" + an adjective with a pending word",
         .context = {.source = {"talo", "hyvin", "iso"},
                     .english = {"house", "well", "big"},
                     .codes = "0105",
                     .word_class = 5,
                     .pending = "in"},
         .want = "really big",
         .codes = "01",
         .ends_word = false,
         .target_index = 3},
    });
}

// A translation ending in a digit is a number; an empty translation is none.
TEST(Stage5GenitivePhrasesTest, AnEmptySlotIsNoNumber) {
    // The first row adds class 5 to "08", giving "0805", and tags slot 3 as a number. The second
    // has no last character to look at, so the length must be checked before the digit test; its
    // tag stays blank and its codes stay as they were.
    Expect({
        {.name = "\"10\": a number",
         .context = {.source = {"nyt", "10"}, .english = {"now", "10"}, .codes = "08", .word_class = 5},
         .want = "10",
         .codes = "0805",
         .ends_word = true,
         .tags = {{3, "Nu"}}},
        {.name = "an empty slot goes on",
         .context = {.source = {"nyt", "x"}, .english = {"now", ""}, .codes = "08", .word_class = 8},
         .want = "",
         .codes = "08",
         .ends_word = false,
         .tags = {{3, "  "}}},
    });
}

} // namespace
} // namespace ombrix::testing
