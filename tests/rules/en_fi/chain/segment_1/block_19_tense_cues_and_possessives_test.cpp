// Nineteenth block of the chain: tense cues, repeated words, case-preposition word groups,
// "milloin", "about" after speaking and a word after a possessive.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Tense_Cue_And_Possessive_Rules;

/// The source token `k` once the block has run.
std::function<void(const Engine&)> Source_Is(int k, std::string token) {
    // The token is captured by value because the check runs after this function has returned, when
    // a reference to its parameter would dangle. Words stand at odd positions, so 3 is the second
    // word.
    return [k, token](const Engine& e) { EXPECT_EQ(e.SourceWords.get(k), token); };
}

// clang-format off
TEST(TenseCueRules, TenseWordsAndWordChoices) {
    // For "house house" the slots and codes stay and only the index goes back by 2, so the
    // repeated word adds nothing. In "in house live" the verb recodes both earlier slots, 9001 to
    // 8888, while a noun in the same place changes nothing. The last two rows are the counterpart
    // of WordAfterAPossessive: a genitive mark or a pending word keeps the possessive rule from
    // acting.
    Expect_Block(Apply_Tense_Cue_And_Possessive_Rules, {
        {"a verb after an article", "the written", {"the", "kirjoittaa"}, "61", {.word_class = 3}, {.tense = 3}},
        {"a verb after a capital article", "The written", {"The", "kirjoittaa"}, "61", {.word_class = 3}, {.tense = 3}},
        {"the same word again", "house house", {"talo", "talo"}, "01", {}, {.target_step = -2}},
        {"a verb after a preposition and its noun", "in house live", {"in", "talossa", "asua"}, "9001",
         {.word_class = 3}, {.codes = "8888"}},
        {"a noun after a preposition and its noun", "in house garden", {"in", "talossa", "puutarha"}, "9001", {}},
        {"when outside a question", "when he came .", {"milloin"}, "", {.word_class = 8}, {.target = {{"kun"}}}, 1},
        {"when in a question", "when did he come ?", {"milloin"}, "", {.word_class = 8}, {}, 1},
        {"talk about", "Talk about it", {"puhua"}, "", {.word_class = 3}, {.check = Source_Is(3, "from")}, 1},
        {"About with a capital stays", "talk About it", {"puhua"}, "", {.word_class = 3},
         {.check = Source_Is(3, "About")}, 1},
        {"about after another verb", "think about it", {"ajatella"}, "", {.word_class = 3},
         {.check = Source_Is(3, "about")}, 1},
        {"a passive request after a noun", "house built", {"talo", "rakentaa"}, "01",
         {.word_class = 3, .tense = 3}, {.tense = 1}},
        {"a past after an auxiliary", "will built", {"will", "rakentaa"}, "95",
         {.word_class = 3, .tense = 1}, {.tense = 2}},
        {"a marked genitive after a possessive", "my house roof", {"my", "talo", "katto"}, "9801",
         {.genitive = 1}},
        {"a pending word after a possessive", "my house roof", {"my", "talo", "katto"}, "9801",
         {.pending = "of"}},
    });
}
// clang-format on

/// A word whose headword is a word group.
struct WordGroup {
    const char* what;
    const char* headword;
    // Word slots only, without the separators; the last one is the word the block is run on.
    std::vector<std::string> target;
    // Two digits for each slot before the current word, so "9001" goes with three target slots.
    const char* codes;
    Flow exit;
    std::vector<std::string> target_after;
    const char* codes_after;
    int word_class_after;
    // Change of TargetIndex, which counts separators too: -2 is one word back.
    int target_step;
};

// The headword must have several words and open with a case preposition; "front" and "front of"
// each miss one condition. With 9001 before it, the group joins the noun's slot after a comma, so
// the index goes back by 2 and no code is added. Elsewhere it keeps its slot, becomes class 8 and
// appends 08, giving "0108".
TEST(TenseCueRules, WordGroupOpenedByACasePreposition) {
    const WordGroup rows[] = {
        {"after a preposition and its noun",
         "in front of",
         {"in", "talo", "edess\xE4"},
         "9001",
         Flow::Leave,
         {"in", "talo, edess\xE4"},
         "9001",
         9,
         -2},
        {"elsewhere an adverbial",
         "in front of",
         {"talo", "edess\xE4"},
         "01",
         Flow::Leave,
         {"talo", "edess\xE4"},
         "0108",
         8,
         0},
        {"a single word",
         "front",
         {"talo", "edess\xE4"},
         "01",
         Flow::GoOn,
         {"talo", "edess\xE4"},
         "01",
         9,
         0},
        {"a group opened by another word",
         "front of",
         {"talo", "edess\xE4"},
         "01",
         Flow::GoOn,
         {"talo", "edess\xE4"},
         "01",
         9,
         0},
    };
    for (const WordGroup& r : rows) {
        SCOPED_TRACE(r.what);
        ChainEngine t;
        t.Set_Up({"", "word word word", r.target, r.codes, {.word_class = 9}});
        t.e.FoundHeadword = r.headword;
        // Read after the set-up and before the rules run, because the rows give a step and not an
        // absolute index.
        const int target_index = t.e.TargetIndex;
        ChainCall call;
        EXPECT_EQ(Apply_Tense_Cue_And_Possessive_Rules(t.e, call), r.exit);
        // Only as many slots as the row lists are compared, so after a join the slot left behind
        // is not looked at.
        EXPECT_EQ(Odd_Slots(t.e, r.target_after.size()), r.target_after);
        EXPECT_EQ(t.e.ClassCodes, r.codes_after);
        EXPECT_EQ(t.e.WordClass, r.word_class_after);
        EXPECT_EQ(t.e.TargetIndex - target_index, r.target_step);
    }
}

// A noun after a possessive and a noun takes the possessive suffix builder's work.
TEST(TenseCueRules, WordAfterAPossessive) {
    ChainEngine t;
    t.Set_Up({"", "my house roof .", {"my", "talo", "katto"}, "9801", {}});
    ChainCall call;
    const Flow exit = Apply_Tense_Cue_And_Possessive_Rules(t.e, call);
    // Leaving the chain and counting a fired rule must go together; the word that is built is not
    // compared here.
    EXPECT_EQ(exit == Flow::Leave, call.Fired > 0);
}

} // namespace
} // namespace ombrix::testing
