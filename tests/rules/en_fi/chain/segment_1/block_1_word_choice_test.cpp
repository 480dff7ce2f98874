// First block of the chain: word choices, dropped words, -ly adverbs, object pronouns, tense.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Word_Choice_Rules;

// clang-format off
TEST(WordChoiceRules, WordChoices) {
    // A rule may rewrite a slot that is already finished: at "cat" in "there is cat" the be-form
    // before it becomes "on" and its code turns from 95 to 08, while "kissa" stays the current
    // word. With "no" the two slots become one, "ei ollut", so the index goes back by 2. "amount"
    // moves the source on by 2 to take in "of", which without "of" it must not do. Most other rows
    // come in pairs that change one condition: the capital of "Bill", the place of "that" in the
    // sentence, the class before "as" or the class after "its".
    Expect_Block(Apply_Word_Choice_Rules, {
        {"amount of takes the of in", "the amount of water", {"se", "m\xE4\xE4r\xE4"}, "61", {},
         {.word_class = 61, .source_step = 2}},
        {"amount without of", "the amount is", {"se", "m\xE4\xE4r\xE4"}, "61"},
        {"Bill is a bill of law", "Bill passed", {"lasku"}, "", {}, {.target = {{"lakiehdotus"}}}},
        {"bill is a bill", "bill paid", {"lasku"}, ""},
        // the first word after There is / There was: the be-form's slot is on/oli for good
        {"there is a cat", "there is cat", {"is", "kissa"}, "95", {}, {.target = {{"on", "kissa"}}, .codes = "08"}, 3},
        {"there was a man", "there was man", {"was", "mies"}, "95", {}, {.target = {{"oli", "mies"}}, .codes = "08"}, 3},
        {"there was no time", "there was no time", {"was", "ei"}, "95", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"ei ollut"}}, .codes = "08", .target_step = -2}, 3},
        {"here is a cat", "here is cat", {"is", "kissa"}, "95", {}, {}, 3},
        // play with a game, right after it or after an article, is pelata
        {"play football", "they play football", {"he", "leikki\xE4"}, "29", {.word_class = 3},
         {.target = {{"he", "pelata"}}}},
        {"play the game", "they play the game", {"he", "leikki\xE4"}, "29", {.word_class = 3},
         {.target = {{"he", "pelata"}}}},
        {"play in the garden", "they play in the garden", {"he", "leikki\xE4"}, "29", {.word_class = 3}},
        {"too before a full stop", "me too .", {"min\xE4", "liian"}, "29", {.word_class = 8},
         {.target = {{"min\xE4", "my\xF6s"}}}},
        {"too before a blank", "too big", {"liian"}, "", {.word_class = 8}},
        {"that opens the sentence", "that is", {"ett\xE4"}, "", {.word_class = 9},
         {.target = {{"se"}}, .word_class = 8}},
        {"that later in the sentence", "so that", {"niin", "ett\xE4"}, "08", {.word_class = 9}},
        {"as after no verb", "as he", {"as"}, "", {.word_class = 9, .previous_class = 1},
         {.target = {{"kun"}}, .word_class = 8}},
        {"as after a verb", "works as", {"tehd\xE4", "as"}, "03", {.word_class = 9, .previous_class = 3}},
        {"its before a noun", "its house", {"its", "talo"}, "98", {}, {.target = {{"sen", "talo"}}}},
        {"its before a verb", "its go", {"its", "menn\xE4"}, "98", {.word_class = 3}},
    });
}

// "more important" gave "enemmän tärkeä" and "the most beautiful" "erittäin kaunis": the
// adjective's comparative or superlative takes the degree word's slot and its code place.
TEST(WordChoiceRules, MoreOrTheMostBeforeAnAdjective) {
    // The degree word is already finished when the adjective arrives, so its slot and its code
    // must go together. In "is more big" the codes "9508" lose their last pair, "isompi" is
    // written over "enemmän" and the index goes back by 2. The block does not leave, so the
    // adjective's own code is still to come; keeping the 08 would leave one code more than there
    // are words. After "the" the article's 09 stays: "950908" becomes "9509".
    Expect_Block(Apply_Word_Choice_Rules, {
        {"more before an adjective", "is more big", {"is", "enemm\xE4n", "iso"}, "9508", {.word_class = 5},
         {.target = {{"is", "isompi"}}, .codes = "95", .target_step = -2}},
        {"the most before an adjective", "is the most big", {"is", "the", "eritt\xE4in", "iso"}, "950908",
         {.word_class = 5}, {.target = {{"is", "the", "isoin"}}, .codes = "9509", .target_step = -2}},
        // "most" without a determiner is "very"; "more" before a noun is a quantity
        {"most without a determiner", "is most big", {"is", "eritt\xE4in", "iso"}, "9508", {.word_class = 5}},
        {"more before a noun", "need more house", {"tarvita", "enemm\xE4n", "talo"}, "0308", {}},
    });
}

// These words leave the chain at once, and the code they append need not follow their class: "why"
// is class 8 and "i see" class 3, yet both give 88. "by" appends none, because its slot is given
// up and a code would have no word to belong to. "till" has the same rendering as "until" but does
// not match, so the English word counts too. A number needs the preposition code 90 before it, and
// "0" is not taken as one.
TEST(WordChoiceRules, WordsCompleteAsTheyStand) {
    Expect_Block(Apply_Word_Choice_Rules, {
        // "by" leaves nothing: the next separator and word overwrite its slot
        {"by", "written by him", {"kirjoittaa", "by"}, "03", {.word_class = 90},
         {.exit = Flow::Leave, .target_step = -2}},
        // before an -ing form the word stage makes "by" and the verb one -malla form
        {"by before an -ing form", "learns by driving", {"oppia", "by"}, "03", {.word_class = 90}},
        {"why", "why not", {"miksi"}, "", {.word_class = 8}, {.exit = Flow::Leave, .codes = "88"}},
        {"until", "until then", {"kunnes"}, "", {.word_class = 8}, {.exit = Flow::Leave, .codes = "88"}},
        {"until as another word", "till then", {"kunnes"}, "", {.word_class = 8}},
        {"a phrase that opens with i", "i see", {"ymm\xE4rr\xE4n"}, "", {.word_class = 3, .entry_key = "i see"},
         {.exit = Flow::Leave, .codes = "88"}},
        {"a number after a preposition", "at 12", {"at", "12"}, "90", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "9005", .tag = "Nu"}},
        {"zero after a preposition", "at 0", {"at", "0"}, "90", {.word_class = 5}},
        {"a number after an article", "the 12", {"se", "12"}, "61", {.word_class = 5}},
    });
}

// The ending is made by replacing "nen" with "sesti": "suloinen" gives "suloisesti". The
// replacement covers the whole word, which the made-up "nenoinen" pins down by changing at both
// ends. The result is coded 05 although the word came in as class 8.
TEST(WordChoiceRules, AdverbsInLyFromOinen) {
    Expect_Block(Apply_Word_Choice_Rules, {
        {"adverb", "sweetly .", {"suloinen"}, "", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"suloisesti"}}, .codes = "05"}},
        {"every nen replaced", "oddly .", {"nenoinen"}, "", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"sestioisesti"}}, .codes = "05"}},
        {"after an auxiliary", "is sweetly", {"is", "suloinen"}, "95", {.word_class = 8}},
        {"an adjective", "sweet", {"suloinen"}, "", {.word_class = 5}},
    });
}

// Three things must hold: a known pronoun in any letter case, class 29, and a punctuation mark
// right after it. The last two rows each break one of them. Only the slot changes; the block goes
// on and the codes stay "90".
TEST(WordChoiceRules, ObjectPronounsBeforePunctuation) {
    Expect_Block(Apply_Word_Choice_Rules, {
        {"me", "for me .", {"for", "me"}, "90", {.word_class = 29}, {.target = {{"for", "minun"}}}},
        {"any letter case", "for ME .", {"for", "ME"}, "90", {.word_class = 29}, {.target = {{"for", "minun"}}}},
        {"us", "for us ,", {"for", "us"}, "90", {.word_class = 29}, {.target = {{"for", "meid\xE4n"}}}},
        {"it", "for it .", {"for", "it"}, "90", {.word_class = 29}, {.target = {{"for", "sen"}}}},
        {"before a blank", "for me now", {"for", "me"}, "90", {.word_class = 29}},
        {"another class", "for me .", {"for", "me"}, "90", {.word_class = 1}},
    });
}

// The person a verb of telling, giving or calling is done to: the allative, whatever case the
// pronoun came in with; "her" only where no noun of hers follows.
TEST(WordChoiceRules, ObjectPronounsAfterAVerbOfTellingAreAllatives) {
    // The code 03 before the pronoun is not enough, since "saw me" has it too and stays; the verb
    // itself has to be one of the group. The pronoun may come in as class 9, 29 or 98, in Finnish
    // or in English, but leaves as class 8 with 08 appended, so "03" becomes "0308".
    Expect_Block(Apply_Word_Choice_Rules, {
        {"called me", "called me yesterday", {"soitti", "minut"}, "03", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"soitti", "minulle"}}, .codes = "0308", .word_class = 8}},
        {"told us", "told us .", {"kertoi", "meid\xE4t"}, "03", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"kertoi", "meille"}}, .codes = "0308", .word_class = 8}},
        {"you kept in English", "call you .", {"soita", "you"}, "03", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"soita", "sinulle"}}, .codes = "0308", .word_class = 8}},
        {"her before punctuation", "called her .", {"soitti", "her"}, "03", {.word_class = 98},
         {.exit = Flow::Leave, .target = {{"soitti", "h\xE4nelle"}}, .codes = "0308", .word_class = 8}},
        {"her before an article", "gave her a book", {"antoi", "her"}, "03", {.word_class = 98},
         {.exit = Flow::Leave, .target = {{"antoi", "h\xE4nelle"}}, .codes = "0308", .word_class = 8}},
        {"her before her noun", "called her mother", {"soitti", "her"}, "03", {.word_class = 98}},
        {"another verb", "saw me .", {"n\xE4ki", "minut"}, "03", {.word_class = 9}},
        {"no verb before", "for me .", {"for", "minut"}, "90", {.word_class = 9}},
    });
}

// The order of the rules shows in the "oli pitänyt" row: its sentence and codes are those of
// "after more", yet the tense becomes 0 and not 3. A pending word blocks the change altogether.
// "did not" can only be told from the source, because "could not" has the same slots and codes and
// leaves the tense alone. In the last row the finished slot is rewritten to "voitaisiin", and the
// verb then leaves with its own code, "95" becoming "9503", and tense 0.
TEST(WordChoiceRules, TenseFromTheWordBefore) {
    Expect_Block(Apply_Word_Choice_Rules, {
        {"past after a negation", "has not finished", {"on", "ei", "lopettaa"}, "9578", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"present after a negation", "does not finish", {"tehd\xE4", "ei", "lopettaa"}, "9578", {.word_class = 3}},
        // after "did not" the verb is the participle (did not finish -> ei lopettanut)
        {"after did not", "he did not finish", {"h\xE4n ei", "lopettaa"}, "78", {.word_class = 3}, {.tense = 2}, 4},
        {"after Did not, typed with a capital", "Did not finish", {"ei", "lopettaa"}, "78", {.word_class = 3}, {.tense = 2}, 3},
        {"not after another word than did", "he could not finish", {"h\xE4n ei", "lopettaa"}, "78", {.word_class = 3}, {}, 4},
        {"after more", "more used", {"enemm\xE4n", "k\xE4ytt\xE4\xE4"}, "05", {.word_class = 3, .tense = 1},
         {.tense = 3}},
        {"after been", "been used", {"ollut", "k\xE4ytt\xE4\xE4"}, "95", {.word_class = 3, .tense = 2},
         {.tense = 3}},
        {"after oli pitänyt, even after more", "more used", {"oli pit\xE4nyt", "k\xE4ytt\xE4\xE4"}, "05",
         {.word_class = 3, .tense = 1}, {.tense = 0}},
        {"a pending word", "more used", {"enemm\xE4n", "k\xE4ytt\xE4\xE4"}, "05",
         {.word_class = 3, .tense = 1, .pending = "x"}},
        {"saattaa olla before a participle", "may be done", {"saattaa olla", "tehd\xE4"}, "95",
         {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"voitaisiin", "tehd\xE4"}}, .codes = "9503", .tense = 0}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
