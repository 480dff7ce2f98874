// The ninth block of the fifth stage: pronouns, possessives, names and genitive phrases.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The auxiliaries as each run of the driver lists them.
constexpr const char* kAuxiliaries =
    " have has had must can could would should shall will can't couldn't shouldn't wouldn't ";

// Runs the pronoun and name block alone, through the same row checker as the other blocks. The
// unnamed namespace keeps this helper local to the file, so the function of the same name in
// another test does not clash with it.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Pronouns_Possessives_And_Names, rows);
}

// A completed word appends the code of what it turned out to be: "29" for a personal pronoun, "95"
// for an auxiliary, "05" for a number or "Dozens of". The lone hyphen is the counter-case: a sign
// without digits adds nothing and goes on.
TEST(Stage5PronounsAndNamesTest, WordsCompleteWithTheirCodes) {
    // "and not" splits one slot into three: "and" stays in slot 3, a blank goes to 4 and "not" to
    // 5, so `TargetIndex` moves from 3 to 5. Its codes grow by two pairs, "88" for the consumed
    // "and" and "78" for the negation. The auxiliary row has to fill `AuxiliaryVerbs` itself,
    // because no driver runs here to do it.
    Expect({
        {.name = "\"and not\": \"and\" consumed, \"not\" the negation",
         .context = {.source = {"a", "eik\xE4"}, .english = {"x", "and not"}, .codes = "01", .word_class = 9},
         .want = "not",
         .codes = "018878",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "and"}, {4, " "}}},
        {.name = "\"Dozens\": \"Dozens of\", an adjective",
         .context = {.source = {"a", "Kymmenet"}, .english = {"x", "Dozens"}, .codes = "03"},
         .want = "Dozens of",
         .codes = "0305",
         .ends_word = true,
         .word_class = 5},
        {.name = "an auxiliary",
         .context = {.source = {"h\xE4n", "voi"}, .english = {"he", "can"}, .codes = "29", .word_class = 3},
         .want = "can",
         .codes = "2995",
         .ends_word = true,
         .setup = [](Engine& e) { e.AuxiliaryVerbs = kAuxiliaries; }},
        {.name = "a personal pronoun",
         .context = {.source = {"nyt", "me"}, .english = {"now", "we"}, .codes = "08", .word_class = 9},
         .want = "we",
         .codes = "0829",
         .ends_word = true},
        {.name = "a plural \"he\": \"they\", a pronoun",
         .context = {.source = {"nyt", "He"}, .english = {"now", "he"}, .codes = "08", .word_class = 9},
         .want = "they",
         .codes = "0829",
         .ends_word = true},
        {.name = "a negative number",
         .context = {.source = {"a", "-5"}, .english = {"x", "-5"}, .codes = "08", .word_class = 9},
         .want = "-5",
         .codes = "0805",
         .ends_word = true},
        {.name = "a lone hyphen is no number",
         .context = {.source = {"a", "-"}, .english = {"x", "-"}, .codes = "08", .word_class = 9},
         .want = "-",
         .codes = "08",
         .ends_word = false},
    });
}

// The slot holds both "his" and "their", and "their" must win although "his" comes first.
// `Possessive` lives in the engine and outlasts the slot: the rows that set `.possessive` show it
// steering later replacements.
TEST(Stage5PronounsAndNamesTest, ThePossessiveFollowsTheSlot) {
    RuleEngine t;
    t.Place(
        {.source = {"a", "b"}, .english = {"x", "to his and their house"}, .codes = "08", .word_class = 9});
    stage_5::Locals v;
    stage_5::Pronouns_Possessives_And_Names(t.e, v);
    EXPECT_EQ(t.e.Possessive, "their");
}

// A possessive heading the slot follows `Possessive` as a whole word: "this" keeps its "his",
// "other" its "her".
TEST(Stage5PronounsAndNamesTest, PossessivesKeepLongerWordsWhole) {
    // Replacing "his " as plain text would give "her ther book", and "her " would give "his othis
    // book"; only the heading word may change. In the genitive row the slot before loses its
    // closing "by" and takes the tag "g1", while "house" itself goes on. For "huolimatta" the
    // current word moves to the front of slot 1 in place of "from", and the code "01" is replaced
    // by "88", not extended.
    Expect({
        {.name = "\"his this book\" with a female possessor",
         .context = {.source = {"a", "b"}, .english = {"x", "his this book"}, .codes = "08", .word_class = 9},
         .want = "her this book",
         .codes = "08",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\"her other book\" with a male possessor",
         .context =
             {.source = {"a", "b"}, .english = {"x", "her other book"}, .codes = "08", .word_class = 9},
         .want = "his other book",
         .codes = "08",
         .ends_word = false,
         .possessive = "his"},
        {.name = "a genitive after \"... by\": the whole-word \"by\" goes, \"bystander\" stays",
         .context = {.source = {"a", "talon"},
                     .english = {"the bystander by", "house"},
                     .codes = "05",
                     .genitive = {2}},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "the bystander"}},
         .tags = {{1, "g1"}}},
        {.name = "\"from ...\" and \"huolimatta\": \"despite ...\" in the slot before",
         .context = {.source = {"sateesta", "huolimatta"},
                     .english = {"from the rain", "despite"},
                     .codes = "01"},
         .want = "despite the rain",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// The genitive joins fold several slots into slot 1, so the codes of the earlier slots fold too:
// "0105" for "house's" and "big" becomes a single "88" once "roof" has joined them.
TEST(Stage5PronounsAndNamesTest, GenitivePhrasesAndTheFirstSlot) {
    // The tag "g1" on word 1 marks the genitive, which arrives either as "house's" or as plain
    // "house"; both end as "of the house". In the last row the slot does not change, so only the
    // check on `PendingWord` can show that "to" was kept.
    Expect({
        {.name = "genitive, adjective, noun: \"adjective noun of the genitive\"",
         .context = {.source = {"talon", "iso", "katto"},
                     .english = {"house's", "big", "roof"},
                     .codes = "0105",
                     .tags = {{1, "g1"}}},
         .want = "big roof of the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a genitive before the noun, a lower-case word after: \"noun of the genitive\"",
         .context = {.source = {"talon", "katto", "on"},
                     .index = 2,
                     .english = {"house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}}},
         .want = "roof of the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a phrase at the sentence's head loses its capital",
         .context = {.source = {"Talossa"}, .english = {"In the house"}, .word_class = 9},
         .want = "in the house",
         .codes = "",
         .ends_word = false},
        {.name = "\"to ...\" at the sentence's head keeps the pending word",
         .context = {.source = {"Taloon"}, .english = {"to the house"}, .word_class = 9, .pending = "to"},
         .want = "to the house",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "to"); }},
    });
}

} // namespace
} // namespace ombrix::testing
