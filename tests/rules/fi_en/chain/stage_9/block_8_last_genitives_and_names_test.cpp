// Question "can", preposition phrases before their noun, "and not ... ole" and the last genitive
// rules of the ninth stage's eighth block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks the ninth stage's eighth block on its own, mainly the rules that join the current word to
// the one before it. A join gives up the current slot, so the index falls back to the earlier word
// and the codes must not grow. Several rows also look at the source side, where the block moves or
// replaces marks between words. Cases that must not fire stand beside many of those that do.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Last_Genitive_And_Name_Rules, WithAlignedCodes(rows));
}

// Both rows hold the same words; only the "?" on source slot 6, the separator after the third word
// (2 * 3), makes it a question. The join drops slot 3, so "08" already has the two characters slot
// 1 needs.
TEST(Stage9Block8Test, CanBehindTheQuestionWord) {
    Expect({
        {.name = "\"how\" opens the question: \"how can\", the slot dropped",
         .context = {.source = {"miten", "voin", "auttaa"},
                     .index = 2,
                     .english = {"how", "can"},
                     .codes = "08",
                     .word_class = 9,
                     .source_slots = {{6, "?"}}},
         .want = "how can",
         .codes = "08",
         .ends_word = true,
         .target_index = 1},
        {.name = "not a question: nothing",
         .context = {.source = {"miten", "voin", "auttaa"},
                     .index = 2,
                     .english = {"how", "can"},
                     .codes = "08",
                     .word_class = 9},
         .want = "can",
         .codes = "08",
         .ends_word = false},
    });
}

// The Finnish postposition follows its noun, so the two change places on slot 1, the code becomes
// "88" and the noun's tag is blanked. Source slot 4 follows "takana": when another word comes
// after, it turns into a comma, but at the sentence's end it keeps the full stop. The capital of
// "Helsinki" is what keeps "the" out.
TEST(Stage9Block8Test, PrepositionPhraseBeforeItsNoun) {
    Expect({
        {.name = "\"the\" before a lower-case noun, a comma after",
         .context = {.source = {"talon", "takana", "on"},
                     .index = 2,
                     .english = {"house", "behind"},
                     .codes = "01",
                     .word_class = 81},
         .want = "behind the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), ", "); }},
        {.name = "a name takes no \"the\"; a closing mark stays",
         .context = {.source = {"Helsingin", "takana"},
                     .english = {"Helsinki", "behind"},
                     .codes = "01",
                     .word_class = 81},
         .want = "behind Helsinki",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), "."); }},
    });
}

// A final "ole" after "and not" is dropped: the closing mark moves into the freed separator slot,
// so the sentence keeps its full stop.
TEST(Stage9Block8Test, FinalOleAfterAndNotKeepsTheClosingMark) {
    Expect({
        {.name = "\"eik\xE4 ole.\"",
         .context = {.source = {"kissa", "eik\xE4", "ole"},
                     .index = 2,
                     .english = {"cat", "and not"},
                     .codes = "01",
                     .word_class = 9},
         .want = "and not",
         .codes = "01",
         .ends_word = false,
         .check =
             [](const Engine& e) {
                 // "ole" was on source slot 5 with the full stop on slot 6. The sentence now ends
                 // at the separator after its second word, 2 * 2 = 4, so "ole" is not translated
                 // as a word of its own.
                 EXPECT_EQ(e.SourceLast, 4);
                 EXPECT_EQ(e.SourceWords.get(4), ".");
                 EXPECT_EQ(e.SourceWords.get(5), "");
             }},
    });
}

// The match needs the pending word and a blank: "in the park" opens with "in ", while "in" alone
// has no blank after it. On a match the pending word is cleared, otherwise "in" could be placed a
// second time. Without one it must stay, since nothing has used it yet.
TEST(Stage9Block8Test, PreviousSlotOpeningWithThePendingWord) {
    Expect({
        {.name = "the pending word and a blank open it: the word joins, the pending word goes",
         .context = {.source = {"puistossa", "talossa"},
                     .english = {"in the park", "house"},
                     .codes = "01",
                     .pending = "in"},
         .want = "in the park house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a slot that is the pending word alone does not match",
         .context = {.source = {"sis\xE4ll\xE4", "talossa"},
                     .english = {"in", "house"},
                     .codes = "01",
                     .pending = "in"},
         .want = "house",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "in"); }},
    });
}

// "'s" or "s" is one choice by the subject's number.
TEST(Stage9Block8Test, GenitiveInMisenAfterANoun) {
    // The genitive mark counts words, so 2 is "rakentamisen", the current word, and not its
    // neighbour "talon".
    const RuleContext singular{.source = {"talon", "rakentamisen"},
                               .english = {"house", "building"},
                               .codes = "01",
                               .genitive = {2}};
    RuleContext plural = singular;
    // The plural row is a copy with this one field changed, so the different ending can come from
    // nothing else.
    plural.subject_plural = 1;
    // Both joins give up slot 3 and keep the single code "01", which is enough for slot 1.
    Expect({
        {.name = "a singular subject: \"'s\"",
         .context = singular,
         .want = "house's building",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a plural subject: \"s\"",
         .context = plural,
         .want = "houses building",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// Here the mark is on the earlier noun, word 1, and the preposition moves in front of it with no
// article added. The second row sets its index because the default would be the last source word;
// at the first word there is no earlier noun to join, so the word goes on without a code.
TEST(Stage9Block8Test, PaallaAfterAGenitive) {
    Expect({
        {.name = "\"on\" before the genitive noun",
         .context = {.source = {"p\xF6yd\xE4n", "p\xE4\xE4ll\xE4"},
                     .english = {"table", "on"},
                     .codes = "01",
                     .genitive = {1},
                     .word_class = 9},
         .want = "on table",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "the sentence's first word: nothing",
         .context = {.source = {"p\xE4\xE4ll\xE4", "on"}, .index = 1, .english = {"on"}, .word_class = 9},
         .want = "on",
         .codes = "",
         .ends_word = false},
    });
}

// "is not" and the participle after a negation: the negation's slot is emptied and the word keeps
// a code of its own, so the codes stay one per slot.
TEST(Stage9Block8Test, IsNotAfterANegationKeepsTheCodesAligned) {
    // Three things change together: "not" leaves slot 3, its code turns from "78" to "88", and the
    // pending "is" goes into the phrase. The word ends here, so it adds its own "03": "298803" has
    // six characters, the 5 + 1 that slot 5 needs.
    Expect({
        {.name = "a perfect with \"is\" pending",
         .context = {.source = {"se", "ei", "kirjoitettu"},
                     .english = {"it", "not", "write"},
                     .codes = "2978",
                     .word_class = 3,
                     .pending = "is",
                     .tense = 2},
         .want = "is not written",
         .codes = "298803",
         .ends_word = true,
         .words = {{3, ""}},
         .check = [](const Engine& e) { EXPECT_EQ(Len(e.ClassCodes), e.TargetIndex + 1); }},
    });
}

} // namespace
} // namespace ombrix::testing
