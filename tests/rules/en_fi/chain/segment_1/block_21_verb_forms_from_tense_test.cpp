// Twenty-first block of the chain: the Finnish verb form from the tense request and -ing.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Verb_Form_From_Tense_Rules;

// clang-format off
TEST(VerbFormRules, PastParticiplesAndPresent) {
    // Not every new form ends the word. A simple past leaves at once and adds "03" to the codes,
    // but the participle after "nopeasti" goes on with class 5 and its tense request cleared to 0.
    // The passive leaves after "ja", where "0508" grows to "050805", and goes on after a noun. The
    // past perfect also rewrites the slot before it, "had" to "oli". The literal "sy\xF6" "d\xE4"
    // is split because "d" is a hex digit and would be read as part of the escape.
    Expect_Block(Apply_Verb_Form_From_Tense_Rules, {
        {"a simple past", "went", {"menn\xE4"}, "", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"meni"}}, .codes = "03"}},
        {"a past of several words: only the first word", "caught", {"ottaa kiinni"}, "", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"otti kiinni"}}, .codes = "03"}},
        {"a participle after -sti", "quickly written", {"nopeasti", "kirjoittaa"}, "05", {.word_class = 3, .tense = 2},
         {.target = {{"nopeasti", "kirjoitettu"}}, .word_class = 5, .tense = 0}},
        {"a passive after ja and a participle", "big and built", {"iso", "ja", "rakentaa"}, "0508",
         {.word_class = 3, .tense = 3},
         {.exit = Flow::Leave, .target = {{"iso", "ja", "rakennettu"}}, .codes = "050805", .word_class = 5, .tense = 0}},
        {"a passive after a noun goes on", "house built", {"talo", "rakentaa"}, "01", {.word_class = 3, .tense = 3},
         {.target = {{"talo", "rakennettu"}}, .word_class = 5, .tense = 0}},
        {"the third person: the last letter doubled", "comes", {"tulla"}, "", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"tulee"}}, .codes = "03"}},
        {"the third person of a phrase", "speaks plainly", {"puhua suoraan"}, "", {.word_class = 3, .plural = 1},
         {.exit = Flow::Leave, .target = {{"puhuu suoraan"}}, .codes = "03"}},
        {"after had: the past perfect", "had eaten", {"had", "sy\xF6" "d\xE4"}, "95",
         {.word_class = 3, .tense = 2, .previous_class = 95},
         {.exit = Flow::Leave, .target = {{"oli", "sy\xF6nyt"}}, .codes = "9503"}},
    });
}

TEST(VerbFormRules, IngForms) {
    // The ending -minen is cut and replaced by vowel harmony: "uiminen" gives "uimassa", while
    // "kääntäminen", with no back vowel, gives "kääntämässä". The next source word is the trigger,
    // so "in" starts the change and "quickly" does not. "ihminen" has the same ending by chance
    // and must stay whole. In the last two rows the verb is still in its dictionary form, and the
    // number of the subject decides: "koirat" gets "laulamassa", "koira" leaves the verb alone.
    Expect_Block(Apply_Verb_Form_From_Tense_Rules, {
        {"-minen before a case preposition", "they were swimming in", {"he", "were", "uiminen"}, "2995", {.word_class = 1},
         {.exit = Flow::Leave, .target = {{"he", "were", "uimassa"}}, .codes = "299503", .tag = "cc",
          .check = [](const Engine& e) { EXPECT_EQ(e.IngFlag, 1); }}, 3},
        {"-minen with front vowels", "they were dancing in", {"he", "were", "tanssiminen"}, "2995", {.word_class = 1},
         {.exit = Flow::Leave, .target = {{"he", "were", "tanssimassa"}}, .codes = "299503", .tag = "cc"}, 3},
        {"-minen with \xE4", "they were turning in", {"he", "were", "k\xE4\xE4nt\xE4minen"}, "2995", {.word_class = 1},
         {.exit = Flow::Leave, .target = {{"he", "were", "k\xE4\xE4nt\xE4m\xE4ss\xE4"}}, .codes = "299503", .tag = "cc"}, 3},
        {"-minen before another word", "they were swimming quickly", {"he", "were", "uiminen"}, "2995", {.word_class = 1},
         {}, 3},
        {"ihminen", "they were being in", {"he", "were", "ihminen"}, "2995", {.word_class = 1}, {}, 3},
        {"-ing after a plural subject", "the dogs singing", {"the", "koirat", "laulaa"}, "6101",
         {.word_class = 3, .previous_class = 1, .subject_plural = 1},
         {.exit = Flow::Leave, .target = {{"the", "koirat", "laulamassa"}}, .codes = "610103"}},
        {"-ing after a singular subject", "the dog singing", {"the", "koira", "laulaa"}, "6101",
         {.word_class = 3, .previous_class = 1}},
    });
}
// clang-format on

// A separator slot that holds the word after it becomes a blank.
TEST(VerbFormRules, SeparatorRepeatingTheWord) {
    ChainEngine t;
    // Words and separators alternate in TargetWords: "talo" is in slot 1, "katto" in slot 3, and
    // slot 2 is the gap between them. Here the gap starts out holding "katto" too, so the word
    // would stand twice in a row.
    t.Set_Up({"", "house house", {"talo", "katto"}, "01", {.separator = "katto"}});
    ChainCall call;
    // Blanking the gap settles nothing about the word itself, so the flow has to stay GoOn.
    EXPECT_EQ(Apply_Verb_Form_From_Tense_Rules(t.e, call), Flow::GoOn);
    EXPECT_EQ(t.e.TargetWords.get(2), " ");
}

} // namespace
} // namespace ombrix::testing
