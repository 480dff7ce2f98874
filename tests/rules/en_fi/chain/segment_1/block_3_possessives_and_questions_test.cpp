// Third block of the chain: possessive determiners, "yli" with a possessive, coordination after
// "of", progressives, question auxiliaries and the word state put in order.
#include "chain_fixture.h"
#include "rules/en_fi/chain/state.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Possessive_And_Question_Rules;

// clang-format off
TEST(PossessiveRules, PossessiveAfterAnArticleLikeWord) {
    Expect_Block(Apply_Possessive_And_Question_Rules, {
        {"his before a noun", "with his house", {"kanssa", "his"}, "61", {.word_class = 98},
         {.exit = Flow::Leave, .target = {{"kanssa", "h\xE4nen"}}, .codes = "6101"}},
        {"his closing the clause", "with his .", {"kanssa", "his"}, "61", {.word_class = 98},
         {.exit = Flow::Leave, .target = {{"h\xE4nen kanssa"}}, .codes = "88", .target_step = -2}},
        {"His with a capital keeps its rendering", "with His house", {"kanssa", "His"}, "61", {.word_class = 98},
         {.exit = Flow::Leave, .codes = "6101"}},
        {"han is a possessive", "with his house", {"kanssa", "h\xE4n"}, "61", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"kanssa", "h\xE4nen"}}, .codes = "6101", .word_class = 98}},
        {"yli with a possessive", "over his", {"yli", "his"}, "08", {.word_class = 98},
         {.exit = Flow::Leave, .target = {{"his", "from"}}, .codes = "8890"}},
    });
}

// Every "hän" was taken for a possessive, so the subject "he"/"she" made the next word's look-up
// pick a noun ("He lives" -> "Hän kova"): a "hän" for he or she stays a subject pronoun.
TEST(PossessiveRules, HanForHeOrSheIsASubjectNotAPossessor) {
    Expect_Block(Apply_Possessive_And_Question_Rules, {
        {"he", "he lives here", {"h\xE4n"}, "", {.word_class = 29}, {}, 1},
        {"He at the start", "He lives here", {"h\xE4n"}, "", {.word_class = 29}, {}, 1},
        {"she", "she sleeps", {"h\xE4n"}, "", {.word_class = 29}, {}, 1},
        {"after an article-like word", "that he sleeps", {"ett\xE4", "h\xE4n"}, "61", {.word_class = 29}, {}, 2},
        {"her stays a possessive", "her house", {"h\xE4n"}, "", {.word_class = 29}, {.word_class = 98}, 1},
    });
}

TEST(PossessiveRules, NounAfterOfBeforeAndOrOr) {
    Expect_Block(Apply_Possessive_And_Question_Rules, {
        {"and", "roof of house and garden", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"katto", "of", "talon ja"}}, .source_step = 2}},
        {"or", "roof of house or garden", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"katto", "of", "talon tai"}}, .source_step = 2}},
        {"plural", "roof of houses and gardens", {"katto", "of", "talo"}, "0191", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"katto", "of", "talojen ja"}}, .source_step = 2}},
        {"-nen in the plural", "hat of women and men", {"hattu", "of", "nainen"}, "0191", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"hattu", "of", "naisen ja"}}, .source_step = 2}},
        {"a capital from the source", "roof of House and garden", {"katto", "of", "talo"}, "0191", {},
         {.exit = Flow::Leave, .target = {{"katto", "of", "Talon ja"}}, .source_step = 2}},
        {"no conjunction", "roof of house is", {"katto", "of", "talo"}, "0191"},
    });
}

TEST(PossessiveRules, ProgressivesAndQuestionAuxiliaries) {
    Expect_Block(Apply_Possessive_And_Question_Rules, {
        {"are + -ing", "are singing", {"are", "laulaa"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "laulavat"}}, .codes = "9503"}},
        {"is + -ing", "is singing", {"is", "laulaa"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "laulaa"}}, .codes = "9503"}},
        {"are + -ing of a front-vowel verb", "are playing", {"are", "leikki\xE4"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "leikkiv\xE4t"}}, .codes = "9503"}},
        {"-ing after another word", "not singing", {"ei", "laulaa"}, "78", {.word_class = 3}},
        // a subject pronoun before the emptied be-form: the word goes on to the finite verbs, with
        // no -s number from "are" (they are singing -> he laulavat, not "laula")
        {"pronoun, are + -ing", "they are singing", {"they", "", "laulaa"}, "2988", {.word_class = 3, .plural = 1},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }}},
        {"did of a question", "did you go ?", {"tehd\xE4"}, "", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .codes = "dd"}, 1},
        {"do of a question", "do you go ?", {"tehd\xE4"}, "", {.word_class = 3}, {.exit = Flow::Leave, .codes = "do"}, 1},
        // after a question word and before a subject that is no pronoun, the do-word has no slot
        {"does after a question word", "how much does this cost ?", {"paljonko", "tehd\xE4"}, "08", {.word_class = 3},
         {.exit = Flow::Leave, .target_step = -2}, 3},
        {"does after a question word, before a pronoun", "how much does it cost ?", {"paljonko", "tehd\xE4"}, "08",
         {.word_class = 3}, {.exit = Flow::Leave, .codes = "08do"}, 3},
        {"does after a question word, before a possessive", "what does your father do ?", {"mik\xE4", "tehd\xE4"}, "08",
         {.word_class = 3}, {.exit = Flow::Leave, .codes = "08do"}, 2},
        // "did" is past also when its look-up gave no tense
        {"did of a question with no tense", "did you go ?", {"tehd\xE4"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .codes = "dd"}, 1},
        {"Did opening a question", "Did he go ?", {"tehd\xE4"}, "", {.word_class = 3},
         {.exit = Flow::Leave, .codes = "dd"}, 1},
        {"did outside a question", "did you go .", {"tehd\xE4"}, "", {.word_class = 3}, {}, 1},
    });
}

TEST(PossessiveRules, WordStateInOrder) {
    Expect_Block(Apply_Possessive_And_Question_Rules, {
        {"a name counts as a noun", "Pekka", {"Pekka"}, "", {.word_class = 2}, {.word_class = 1}},
        {"no class is an adverbial", "xx", {"xx"}, "", {.word_class = 0}, {.word_class = 8}},
    });
}
// clang-format on

TEST(PossessiveRules, WordMovesDownFromAnEvenSlot) {
    ChainEngine t;
    Engine& e = t.e;
    Put_Sentence(e, "big house");
    e.SourceIndex = 3;
    e.TargetWords.set(6, "talo");
    e.TargetIndex = 6;
    e.ClassCodes = "05090";
    e.WordClass = 1;
    ChainCall call;
    EXPECT_EQ(Apply_Possessive_And_Question_Rules(e, call), Flow::GoOn);
    EXPECT_EQ(e.TargetIndex, 5);
    EXPECT_EQ(e.TargetWords.get(5), "talo");
    EXPECT_EQ(e.ClassCodes, "0509");
}

TEST(PossessiveRules, WordBeforeTheFirstSlotMovesOntoIt) {
    ChainEngine t;
    Engine& e = t.e;
    Put_Sentence(e, "house");
    e.SourceIndex = 1;
    e.TargetWords.set(0, "talo");
    e.TargetIndex = 0;
    e.WordClass = 1;
    EnFiChain(e).QuestionRewindIndex = 5;
    ChainCall call;
    EXPECT_EQ(Apply_Possessive_And_Question_Rules(e, call), Flow::GoOn);
    EXPECT_EQ(e.TargetIndex, 1);
    EXPECT_EQ(e.TargetWords.get(1), "talo");
    EXPECT_EQ(e.ClassCodes, "");
    // Only a word that is on the first slot when the step runs clears the question's step back.
    EXPECT_EQ(EnFiChain(e).QuestionRewindIndex, 5);

    EnFiChain(e).QuestionRewindIndex = 5;
    EXPECT_EQ(Apply_Possessive_And_Question_Rules(e, call), Flow::GoOn);
    EXPECT_EQ(EnFiChain(e).QuestionRewindIndex, 0);
}

} // namespace
} // namespace ombrix::testing
