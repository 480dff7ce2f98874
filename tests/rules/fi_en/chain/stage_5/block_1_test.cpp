// The first block of the fifth stage: genitive merges, names and the first word repairs.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the first block alone. Two ways of counting meet in a row: `index`,
// `genitive` and the `tags` inside `context` number words, while `source_slots`, `source_index`,
// `target_index`, `words` and the expected `tags` number slots. Word 3 is therefore 3 in the
// context and 5 in the expectations. Without an `index` the last source word is the current one,
// and `english` ends with its translation. Designated initialisers have to follow the order in
// which the members are declared, so a new field cannot be put just anywhere in a row.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Genitive_Merges_And_First_Repairs, rows);
}

// The last row reverses four slots. Slot 7 "towards" comes first, then "the" with slot 5 "man",
// slot 3 "living" and slot 1 "in the city". The three old pairs shrink to a single "88", and the
// tags of slots 1, 3 and 5 are blanked so that no later rule takes the merged text for a
// preposition phrase, participle or genitive.
TEST(Stage5GenitiveMergesTest, GenitivesMergeIntoOneSlot) {
    // The joins differ in what becomes of the codes. "0188" plus the current word covers slots 1,
    // 3 and 5; after "house and car" there is one slot, and the first pair "01" stays for it. The
    // hyphen row starts from the same codes but does not finish the word, so slot 1 has no pair
    // yet, and the plural flag is reset because "affairs" has used it up. The capitalised row
    // joins nothing: "Virtanen" stays in slot 3 and the pair of "house" turns from "01" into "88".
    Expect({
        {.name = "a genitive after a tagged genitive joins it with the separator, codes kept",
         .context = {.source = {"talon", "katon"},
                     .english = {"house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .genitive = {2}},
         .want = "house roof",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "two genitive marks: one slot",
         .context =
             {.source = {"talon", "katon"}, .english = {"house", "roof"}, .codes = "01", .genitive = {1, 2}},
         .want = "house roof",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a capitalised genitive after a lower-case one: the first is consumed, nothing joins",
         .context = {.source = {"talon", "Virtasen"},
                     .english = {"house", "Virtanen"},
                     .codes = "01",
                     .genitive = {1, 2}},
         .want = "Virtanen",
         .codes = "88",
         .ends_word = false},
        {.name = "genitive \"and\" genitive: one slot with the first part's code",
         .context = {.source = {"talon", "ja", "auton"},
                     .english = {"house", "and", "car"},
                     .codes = "0188",
                     .genitive = {1, 3}},
         .want = "house and car",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a first part with a hyphen: the three slots join and the word goes on without a code",
         .context = {.source = {"koti", "ja", "ulkomaiset"},
                     .english = {"home", "and", "affair"},
                     .codes = "0188",
                     .pending = "in",
                     .plural = 1,
                     .source_slots = {{2, "- "}}},
         .want = "home and affairs",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }},
        {.name = "preposition phrase, present participle, genitive before a phrase of class 81",
         .context = {.source = {"a", "b", "c", "kohti"},
                     .english = {"in the city", "living", "man", "towards"},
                     .codes = "010501",
                     .tags = {{1, "pr"}, {2, "va"}, {3, "g1"}},
                     .word_class = 81},
         .want = "towards the man living in the city",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}, {5, "  "}}},
    });
}

TEST(Stage5GenitiveMergesTest, SingleGlossesAreMended) {
    // Most of these repairs leave the word unfinished, so later rules go on with the new text and,
    // where it changed, the new word class: 8 for "is functioning", 3 for "know" and "add". With
    // "vuoden" the source index moves to slot 3, the slot of "2024", so the number is not
    // translated a second time. "seems" and "a large part of" are written into the slot before the
    // current word. Clearing the pending "from" keeps it from being put before "tired".
    Expect({
        {.name = "\"vuoden\" + a number: the number joins and is consumed",
         .context = {.source = {"vuoden", "2024", "alussa"}, .index = 1, .english = {"year"}},
         .want = "year 2024",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "\"vuoden\" before a word: nothing",
         .context = {.source = {"vuoden", "alussa"}, .index = 1, .english = {"year"}},
         .want = "year",
         .codes = "",
         .ends_word = false},
        {.name = "\"vaikuttaa\" + an elative adjective: \"seems\", the pending word goes",
         .context = {.source = {"vaikuttaa", "v\xE4syneelt\xE4"},
                     .english = {"impact on", "tired"},
                     .codes = "03",
                     .word_class = 5,
                     .pending = "from"},
         .want = "tired",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "seems"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "\"toimi\" after a noun: \"is functioning\"",
         .context = {.source = {"kone", "toimi"}, .english = {"machine", "action"}, .codes = "01"},
         .want = "is functioning",
         .codes = "01",
         .ends_word = false,
         .word_class = 8},
        {.name = "\"tunne\" after a noun: \"know\"",
         .context = {.source = {"min\xE4", "tunne"}, .english = {"i", "feeling"}, .codes = "01"},
         .want = "know",
         .codes = "01",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"lis\xE4\xE4\" after a noun: the verb \"add\"",
         .context = {.source = {"poika", "lis\xE4\xE4"}, .english = {"boy", "more"}, .codes = "01"},
         .want = "add",
         .codes = "01",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"part\" before a noun takes \"of\"",
         .context = {.source = {"suuri", "osa", "kansaa"},
                     .english = {"x", "a large part", "people"},
                     .codes = "0101"},
         .want = "people",
         .codes = "0101",
         .ends_word = false,
         .words = {{3, "a large part of"}}},
        {.name = "\"is supposed\" is complete",
         .context = {.source = {"on", "tarkoitus"}, .english = {"x", "is supposed"}, .codes = "29"},
         .want = "is supposed",
         .codes = "2988",
         .ends_word = true},
    });
}

// The past is reached in two ways: by `tense` 1, or, with no tense set, by finding that the word
// plus "d\xE4" equals `entry_key`. Both add the verb's pair "03" and tag its slot "pt", which is
// slot 3 for the second word.
TEST(Stage5GenitiveMergesTest, PastFormsAndDoNot) {
    // The key in the "stay" row is written as two adjacent literals because a hex escape takes in
    // all hex digits that follow it: in one literal the "d" would become part of the number. "you
    // do not" turns one source word into two target slots, "you" in 1 and "do not" in 3 with a
    // blank in 2, so two pairs are added, "88" and "78". After "now" the same split lands in slots
    // 3 and 5 and gives "08" "88" "78". The "78" marks the slot where later verb rules find the
    // negation.
    Expect({
        {.name = "a simple past: its past form, \"03\", tagged \"pt\"",
         .context = {.source = {"h\xE4n", "juoksi"},
                     .english = {"he", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1,
                     .entry_key = "juosta"},
         .want = "ran",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pt"}}},
        {.name = "the past of laskea without a number after it: calculated",
         .context = {.source = {"hinta", "laski"},
                     .english = {"price", "calculate"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 1,
                     .entry_key = "laskea"},
         .want = "calculated",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pt"}}},
        {.name = "a word plus \"d\xE4\" is its dictionary form: the simple past",
         .context = {.source = {"se", "j\xE4\xE4"},
                     .english = {"it", "stay"},
                     .codes = "29",
                     .word_class = 3,
                     .entry_key = "j\xE4\xE4"
                                  "d\xE4"},
         .want = "stayed",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pt"}}},
        {.name = "\"you do not\": the negation gets a slot of its own",
         .context = {.source = {"ette", "tule"}, .index = 1, .english = {"you do not"}},
         .want = "do not",
         .codes = "8878",
         .ends_word = true,
         .target_index = 3,
         .words = {{1, "you"}, {2, " "}}},
        {.name = "the two codes follow the earlier ones",
         .context = {.source = {"nyt", "ette"}, .english = {"now", "you do not"}, .codes = "08"},
         .want = "do not",
         .codes = "088878",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "you"}, {4, " "}}},
    });
}

// A negation code is looked for at code boundaries: "78" across two codes is none, and the
// simple past is made.
TEST(Stage5GenitiveMergesTest, ASeventyEightAcrossTwoCodesIsNoNegation) {
    // In "0788" the digits "78" stand at offset 1, half in one pair and half in the next, so the
    // verb becomes "ran" and gets "03". In "0178" they stand at offset 2, the pair of slot 3, and
    // the verb stays "run" with no pair added, since English puts the tense on the auxiliary: "did
    // not run", not "did not ran".
    Expect({
        {.name = "\"07\" \"88\": no negation",
         .context = {.source = {"a", "b", "juoksi"},
                     .english = {"x", "y", "run"},
                     .codes = "0788",
                     .word_class = 3,
                     .tense = 1,
                     .entry_key = "juosta"},
         .want = "ran",
         .codes = "078803",
         .ends_word = true},
        {.name = "a real negation: the past waits",
         .context = {.source = {"a", "b", "juoksi"},
                     .english = {"x", "y", "run"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 1,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "0178",
         .ends_word = false},
    });
}

// A participle of "olla" is left out: the chain ends with the slot given up; at the sentence's
// first word that is the "no slot" state, and nothing is written below the first slot.
TEST(Stage5GenitiveMergesTest, AParticipleOfOllaIsLeftOutEvenAtTheFirstWord) {
    // The word ends here without a code of its own. In the first row slot 3 is given up and slot 1
    // is current again, so the one pair "01" still matches the one finished slot. In the second
    // row there is no slot before, so the codes stay empty and `no_slot` is expected. The check
    // reads slot 0 because a step back from slot 1 could otherwise leave text there unnoticed.
    Expect({
        {.name = "after a word: the slot before is the current one again",
         .context = {.source = {"talossa", "oleva"}, .english = {"in the house", "be"}, .codes = "01"},
         .want = "in the house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "at the first word: no slot",
         .context = {.source = {"olevien", "talojen"}, .index = 1, .english = {"being"}},
         .want = "",
         .codes = "",
         .ends_word = true,
         .no_slot = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(0), ""); }},
    });
}

} // namespace
} // namespace ombrix::testing
