// Thirty-third block of the chain: third person plural verbs and the last word choices.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Plural_Verb_And_Last_Word_Rules;

/// The source token `k` once the block has run.
std::function<void(const Engine&)> Source_Is(int k, std::string token) {
    // Both values are captured by copy because the check runs long after this function has
    // returned. Words sit on odd indexes and the gaps between them on even ones, so 3 is the
    // second word and 2 the separator after the first.
    return [k, token](const Engine& e) { EXPECT_EQ(e.SourceWords.get(k), token); };
}

// clang-format off
TEST(PluralVerbRules, ThirdPersonPlural) {
    // Three conditions must hold together: the subject is marked plural, its rendering ends in "t"
    // and the tense is not 2. "kansa" fails the second and "koirat" with tense 2 the third, so
    // their verbs stay as they are. Tense picks the stem, "juoksevat" for 0 and "juoksivat" for 1,
    // and the vowels of the verb pick "-vat" or "-vät".
    Expect_Block(Apply_Plural_Verb_And_Last_Word_Rules, {
        {"a present after a plural noun", "dogs run", {"koirat", "juosta"}, "01", {.word_class = 3, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"koirat", "juoksevat"}}, .codes = "0103"}},
        {"a past after a plural noun", "dogs ran", {"koirat", "juosta"}, "01",
         {.word_class = 3, .tense = 1, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"koirat", "juoksivat"}}, .codes = "0103"}},
        {"front vowels", "dogs go", {"koirat", "menn\xE4"}, "01", {.word_class = 3, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"koirat", "menev\xE4t"}}, .codes = "0103"}},
        {"a phrase keeps its other words", "dogs speak plainly", {"koirat", "puhua suoraan"}, "01",
         {.word_class = 3, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"koirat", "puhuvat suoraan"}}, .codes = "0103"}},
        {"a perfect is left", "dogs gone", {"koirat", "menn\xE4"}, "01", {.word_class = 3, .tense = 2, .subject_plural = 1}},
        {"a singular subject", "dog runs", {"koira", "juosta"}, "01", {.word_class = 3}},
        {"a noun not ending in t", "people run", {"kansa", "juosta"}, "01", {.word_class = 3, .subject_plural = 1}},
    });
}

// These choices hang on exact spelling and on the code before. "was" moves to class 95 but "Was"
// does not, and "about" is replaced after "Hear" but "About" is kept. "of" stays a link after the
// noun code 01, yet becomes "from" with class 90 after 05.
TEST(PluralVerbRules, LastWordChoices) {
    // Some rows change an earlier word and not the current one. "worth seeing" rewrites slot 1
    // from "arvoinen" to "kannattaa" and leaves the verb alone, and "John came" turns the stored
    // 02 into 01 without adding a code for the verb.
    Expect_Block(Apply_Plural_Verb_And_Last_Word_Rules, {
        {"an adverb in -sesti", "happily go", {"iloisesti"}, "", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "05", .check = Source_Is(2, ", ")}, 1},
        {"a be-form", "was", {"oli"}, "", {.word_class = 1}, {.word_class = 95}, 1},
        {"Was in capitals", "Was", {"oli"}, "", {.word_class = 1}, {}, 1},
        {"a genitive pronoun", "his", {"h\xE4nen"}, "", {.word_class = 1}, {.word_class = 98}, 1},
        {"Hear about", "Hear about it", {"kuulla"}, "", {.word_class = 3}, {.check = Source_Is(3, "from")}, 1},
        {"hear About", "hear About it", {"kuulla"}, "", {.word_class = 3}, {.check = Source_Is(3, "About")}, 1},
        {"set to", "set to go", {"sarja"}, "", {}, {.target = {{"valmis"}}, .word_class = 8}, 1},
        {"tasoittaa before a number", "even 5", {"Tasoittaa"}, "", {.word_class = 3},
         {.target = {{"jopa"}}, .word_class = 8}, 1},
        {"into", "into", {"into"}, "", {.word_class = 9}, {.target = {{"to"}}, .word_class = 90}, 1},
        {"on ollut", "has been", {"on ollut"}, "", {.word_class = 9}, {.word_class = 8}, 1},
        {"a name code before", "John came", {"John", "tulla"}, "02", {.word_class = 9}, {.codes = "01"}},
        {"asua after of", "way of live", {"tapa", "of", "asua"}, "0191", {.word_class = 3},
         {.target = {{"tapa", "of", "el\xE4m\xE4"}}, .word_class = 1}},
        {"of after a noun", "roof of", {"katto", "of"}, "01", {.word_class = 9}},
        {"of elsewhere", "big of", {"iso", "of"}, "05", {.word_class = 9},
         {.target = {{"iso", "from"}}, .word_class = 90}},
        {"a past after olla", "be built", {"olla", "rakentaa"}, "03", {.word_class = 3, .tense = 1}, {.tense = 3}},
        {"worth before a verb", "worth seeing", {"arvoinen", "n\xE4hd\xE4"}, "05", {.word_class = 3},
         {.target = {{"kannattaa", "n\xE4hd\xE4"}}}},
    });
}

// Splitting or joining slots must keep the code string in step with them, two characters a slot.
// "xx edessä" is cut at its blank into slots 3 and 5, so 03 grows to 039001 and the target index
// moves on by 2. Without a blank there is nowhere to cut, and the whole rendering gets the single
// code 08.
TEST(PluralVerbRules, WordGroupsAndJoins) {
    // The last row goes the other way: "hyvin paljon" is put before "the" in slot 1, 08 replaces
    // 61 and the index steps back by 2. In the number row "in" is emptied and the noun's code
    // turns from 01 to 08, while the gap at index 4 becomes a comma before the 5.
    Expect_Block(Apply_Plural_Verb_And_Last_Word_Rules, {
        {"a group split where the rendering has its blank", "see in front", {"n\xE4hd\xE4", "xx edess\xE4"}, "03",
         {.word_class = 9, .entry_key = "in front"},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "xx", "edess\xE4"}}, .codes = "039001", .target_step = 2}},
        {"a Finnish word is never cut in two", "see in front", {"n\xE4hd\xE4", "edess\xE4"}, "03",
         {.word_class = 9, .entry_key = "in front"}, {.exit = Flow::Leave, .codes = "0308"}},
        {"punctuation after the group", "see in .", {"n\xE4hd\xE4", "xx edess\xE4"}, "03",
         {.word_class = 9, .entry_key = "in front"}, {.exit = Flow::Leave, .codes = "0308"}},
        {"a group of another word", "see up front", {"n\xE4hd\xE4", "xx edess\xE4"}, "03",
         {.word_class = 9, .entry_key = "up front"}},
        {"a number after a preposition and a noun", "in house 5", {"in", "talo", "5"}, "9001", {.word_class = 5},
         {.target = {{"", "talo", "5"}}, .codes = "9008",
          .check = [](const Engine& e) { EXPECT_EQ(e.TargetWords.get(4), ", "); }}},
        {"a multiword adverbial after an article", "the very much", {"the", "hyvin paljon"}, "61", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"hyvin paljon the"}}, .codes = "08", .target_step = -2}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
