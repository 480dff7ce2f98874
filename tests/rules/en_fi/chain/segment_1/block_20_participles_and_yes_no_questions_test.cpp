// Twentieth block of the chain: participles and perfects of a past verb, a sentence-initial
// auxiliary, "joka", the case after a preposition, "did not" and yes/no questions.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Participle_And_Yes_No_Question_Rules;

// clang-format off
TEST(ParticipleRules, PastVerbAfterAnEarlierWord) {
    // The codes hold one pair of digits for each target word before the current one, so "03"
    // belongs to "haluta" and the first word of a sentence starts with none. The target word in
    // front decides the result: after "haluta" the verb becomes "kirjoitettu", while "olemasta"
    // turns into "olla" and gives "kirjoitettuna". After "minulla on" the verb stays as it is; the
    // slot before it becomes "olen" and the tense request goes from 1 to 2. The match on "is"
    // depends on case, as the row with "Is" expects no such change.
    Expect_Block(Apply_Participle_And_Yes_No_Question_Rules, {
        {"a participle after a verb", "want written", {"haluta", "kirjoittaa"}, "03", {.word_class = 3, .tense = 1},
         {.target = {{"haluta", "kirjoitettu"}}, .word_class = 5}},
        {"being done", "from being written", {"olemasta", "kirjoittaa"}, "01", {.word_class = 3, .tense = 1},
         {.target = {{"olla", "kirjoitettuna"}}, .word_class = 8, .tense = 3}},
        {"minulla on before a past verb", "I have written", {"minulla on", "kirjoittaa"}, "88",
         {.word_class = 3, .tense = 1}, {.target = {{"olen", "kirjoittaa"}}, .tense = 2}},
        {"silla on before a past verb", "it have written", {"silla on", "kirjoittaa"}, "88",
         {.word_class = 3, .tense = 1}, {.target = {{"se on", "kirjoittaa"}}, .tense = 2}},
        {"a past verb after is", "is written", {"is", "kirjoittaa"}, "88", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"a past verb after Is", "Is written", {"Is", "kirjoittaa"}, "88", {.word_class = 3, .tense = 1}},
        {"the first word", "written", {"kirjoittaa"}, "", {.word_class = 3, .tense = 1}},
    });
}

TEST(ParticipleRules, AuxiliariesRelativesAndPrepositions) {
    // The end of the sentence decides about "kuka": before a full stop it becomes the relative
    // "joka", before a question mark it stays. The change is made one word late, in the slot
    // already written, when the verb or auxiliary after it arrives. The "did not" rule needs both
    // "did" and "ei" in front of the verb; a verb that already carries tense request 3 has no
    // change expected.
    Expect_Block(Apply_Participle_And_Yes_No_Question_Rules, {
        {"a sentence-initial auxiliary", "Are you tired ?", {"are"}, "", {.word_class = 95},
         {.exit = Flow::Leave, .codes = "95"}, 1},
        {"kuka before a verb", "who came .", {"kuka", "tulla"}, "29", {.word_class = 3}, {.target = {{"joka", "tulla"}}}},
        {"kuka before an auxiliary", "who will come .", {"kuka", "will"}, "29", {.word_class = 95},
         {.target = {{"joka", "will"}}}},
        {"kuka in a question", "who came ?", {"kuka", "tulla"}, "29", {.word_class = 3}},
        {"a pronoun after an adverbial", "then he came", {"sitten", "h\xE4n"}, "08", {.word_class = 29},
         {.exit = Flow::Leave}},
        {"did not", "did not go", {"did", "ei", "menn\xE4"}, "9508", {.word_class = 3}, {.tense = 2}},
        {"did not with a past request", "did not go", {"did", "ei", "menn\xE4"}, "9508", {.word_class = 3, .tense = 3}},
    });
}

TEST(ParticipleRules, YesNoQuestions) {
    // A pronoun is fused with the auxiliary before it: "are" and "you" become "oletko", the target
    // position steps back by 2 (a word and its separator) and the pair "95" leaves the codes,
    // which keeps codes and slots in step. A noun is not fused; just the auxiliary slot changes,
    // "Is" to "onko". The rows without a result show the conditions: a question mark at the end,
    // the auxiliary as first word, and a known form for the pair.
    Expect_Block(Apply_Participle_And_Yes_No_Question_Rules, {
        {"are you", "Are you tired ?", {"are", "you"}, "95", {.word_class = 29},
         {.target = {{"oletko"}}, .codes = "", .word_class = 9, .target_step = -2}},
        {"are You", "Are You tired ?", {"Are", "You"}, "95", {.word_class = 29},
         {.target = {{"oletko"}}, .codes = "", .word_class = 9, .target_step = -2}},
        {"is it", "is it big ?", {"is", "it"}, "95", {.word_class = 29},
         {.target = {{"onko se"}}, .codes = "", .word_class = 9, .target_step = -2}},
        {"they", "are they here ?", {"are", "they"}, "95", {.word_class = 29},
         {.target = {{"olevatko he"}}, .codes = "", .word_class = 9, .target_step = -2}},
        {"a pronoun without a row", "is me here ?", {"is", "me"}, "95", {.word_class = 29}},
        {"Is and a noun", "Is house big ?", {"Is", "talo"}, "95", {}, {.target = {{"onko", "talo"}}}},
        {"were and a noun", "were houses big ?", {"were", "talot"}, "95", {}, {.target = {{"oliko", "talot"}}}},
        {"can and a noun", "can houses fly ?", {"can", "talot"}, "95", {}},
        {"not a question", "are you tired .", {"are", "you"}, "95", {.word_class = 29}},
        {"not the second word", "so are you ?", {"niin", "are", "you"}, "0895", {.word_class = 29}},
    });
}
// clang-format on

// A word after a preposition goes to the case builder; the block ends when it acted.
TEST(ParticipleRules, WordAfterAPreposition) {
    for (const char* codes : {"90", "9001", "9005"}) {
        SCOPED_TRACE(codes);
        ChainEngine t;
        std::vector<std::string> target = {"in", "talo"};
        // Four digits stand for two earlier words, so "iso" has to come between the preposition
        // and the noun to keep one pair per word.
        if (Len(codes) == 4) target = {"in", "iso", "talo"};
        t.Set_Up({"", Len(codes) == 4 ? "in big house ." : "in house .", target, codes, {}});
        ChainCall call;
        const Flow exit = Apply_Participle_And_Yes_No_Question_Rules(t.e, call);
        // Leaving and firing must go together: a Leave without a fired rule fails, and so does a
        // fired rule that lets the word go on.
        EXPECT_EQ(exit == Flow::Leave, call.Fired > 0);
    }
}

} // namespace
} // namespace ombrix::testing
