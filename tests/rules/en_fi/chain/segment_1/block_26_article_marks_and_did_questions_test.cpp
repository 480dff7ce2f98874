// Twenty-sixth block of the chain: the "a"/"an" phrase mark, did-questions, codes, agreement and
// slot joins.
#include "chain_fixture.h"
#include "rules/en_fi/chain/state.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Article_Mark_And_Did_Question_Rules;

/// `ArticledWordIndex` once the block has run.
std::function<void(const Engine&)> Articled_Is(int index) {
    // The index is captured by value because the check runs after this function has returned. It
    // counts source positions, where words stand at odd numbers and separators at even ones, so 3
    // is the second word; 0 means no phrase is marked.
    return [index](const Engine& e) { EXPECT_EQ(EnFiChain(e).ArticledWordIndex, index); };
}

// clang-format off
TEST(ArticleMarkRules, DidQuestionsAndCodes) {
    // Codes hold two digits for each finished slot, and the current word has none yet. "did" loses
    // its slot (a step of -2) and leaves its source position, 3, in QuestionRewindIndex. The verb
    // row starts from that 3, takes tense 1 and clears it to 0, so a later verb is not put in the
    // past as well. An empty rendering falls back to the source word.
    Expect_Block(Apply_Article_Mark_And_Did_Question_Rules, {
        {"did in a question", "where did he go ?", {"miss\xE4", "tehd\xE4"}, "08", {.word_class = 3},
         {.exit = Flow::Leave, .target_step = -2,
          .check = [](const Engine& e) { EXPECT_EQ(EnFiChain(e).QuestionRewindIndex, 3); }}},
        {"DID in capitals", "where DID he go ?", {"miss\xE4", "tehd\xE4"}, "08", {.word_class = 3},
         {.exit = Flow::Leave, .target_step = -2}},
        {"did outside a question", "where did he go .", {"miss\xE4", "tehd\xE4"}, "08", {.word_class = 3},
         {}},
        {"did as the first word", "did he go ?", {"tehd\xE4"}, "", {.word_class = 3}},
        {"the question's verb takes the past", "where he go ?", {"miss\xE4", "h\xE4n", "menn\xE4"}, "0829",
         {.word_class = 3, .question_rewind = 3},
         {.tense = 1, .check = [](const Engine& e) { EXPECT_EQ(EnFiChain(e).QuestionRewindIndex, 0); }}},
        {"a pronoun", "he", {"h\xE4n"}, "", {.word_class = 29}, {.exit = Flow::Leave, .codes = "29"}},
        {"a possessive", "my", {"minun"}, "", {.word_class = 98}, {.exit = Flow::Leave, .codes = "98"}},
        {"an empty rendering", "xyz", {""}, "", {.word_class = 1},
         {.exit = Flow::Leave, .target = {{"xyz"}}, .codes = "08", .word_class = 8}},
        {"an empty rendering after an article code", "the xyz", {"the", ""}, "61", {.word_class = 1},
         {.target = {{"the", "xyz"}}, .word_class = 8}},
    });
}

TEST(ArticleMarkRules, ArticlePhraseMark) {
    // "a" and "the" both carry code 61, so the code alone cannot decide: the word itself must be
    // compared, in either case, and "the" leaves the mark at 0.
    Expect_Block(Apply_Article_Mark_And_Did_Question_Rules, {
        {"a word after a", "a big house", {"a", "iso"}, "61", {.word_class = 5}, {.check = Articled_Is(3)}},
        {"a word after An", "An big house", {"An", "iso"}, "61", {.word_class = 5}, {.check = Articled_Is(3)}},
        {"a word after the", "the big house", {"the", "iso"}, "61", {.word_class = 5}, {.check = Articled_Is(0)}},
    });
    // A noun inside the phrase moves the mark to its source position; a verb ends the phrase.
    ChainEngine t;
    t.Set_Up({"", "a big house stands", {"a", "iso", "talo"}, "6105", {}});
    // Set by hand to the position of "big", as if the block had already run on that word.
    EnFiChain(t.e).ArticledWordIndex = 3;
    ChainCall call;
    Apply_Article_Mark_And_Did_Question_Rules(t.e, call);
    // "house" is the third word, so its source position is 5.
    EXPECT_EQ(EnFiChain(t.e).ArticledWordIndex, 5);
    // The mark lives in the engine, so the verb case gets its own one and starts from a mark set
    // to 5.
    ChainEngine v;
    v.Set_Up({"", "a big house stands", {"a", "iso", "talo", "seist\xE4"}, "610501", {.word_class = 3}});
    EnFiChain(v.e).ArticledWordIndex = 5;
    Apply_Article_Mark_And_Did_Question_Rules(v.e, call);
    EXPECT_EQ(EnFiChain(v.e).ArticledWordIndex, 0);
}

TEST(ArticleMarkRules, AgreementReorderingAndJoins) {
    // Codes must be read in pairs. "0905" has the digits 90 in its middle but holds 09 and 05, so
    // the plural still reaches the adjective; "9005" really begins with a preposition and blocks
    // it. Tags are paired the same way: "  77" belongs to the second slot, and without it the
    // participle phrase is not turned round. A join has to shorten the codes and the target index
    // together: three slots made into one give a step of -4.
    Expect_Block(Apply_Article_Mark_And_Did_Question_Rules, {
        {"a 90 across two codes is no preposition", "now big houses", {"nyt", "iso", "talot"}, "0905", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"nyt", "isot", "talot"}}, .codes = "090501", .fired = 1}},
        // after a verb the plural noun is no subject: the partitive plural
        {"a plural noun after a verb", "see big houses", {"n\xE4hd\xE4", "iso", "talo"}, "0305", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "isoja", "taloja"}}, .codes = "030501", .fired = 1}},
        {"a plural noun in a prepositional phrase", "in big houses", {"in", "iso", "talot"}, "9005", {.plural = 1}},
        {"a plural noun after a possessive", "my houses", {"minun", "talot"}, "98", {.plural = 1}},
        {"the verb after an agent-participle phrase", "book written man is", {"kirja", "kirjoittama", "mies", "olla"},
         "016101", {.word_class = 3, .tags = "  77"},
         {.target = {{"mies kirjoittama kirja", "olla"}}, .codes = "08", .target_step = -4}},
        {"without the tag", "book written man is", {"kirja", "kirjoittama", "mies", "olla"}, "016101", {.word_class = 3}},
        {"in ... juoksu asti", "in run until", {"in", "juoksu", "asti"}, "9001", {},
         {.exit = Flow::Leave, .target = {{"asti"}}, .codes = "61", .target_step = -4}},
        {"a capitalised source word", "Helsinki", {"helsinki"}, "", {.word_class = 2}, {.target = {{"Helsinki"}}}},
        {"a noun joins a slot of several words", "house roof", {"talolla on", "katto"}, "01", {},
         {.target = {{"talolla on katto"}}, .codes = "", .target_step = -2}},
        {"a possessor is not joined", "house boy's", {"talolla on", "poika"}, "01", {}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
