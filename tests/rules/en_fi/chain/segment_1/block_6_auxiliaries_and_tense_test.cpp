// Sixth block of the chain: auxiliaries, conjunctions, "että", genitive marks, word-list classes,
// slot repairs and tense adjustments.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Auxiliary_And_Tense_Rules;

// clang-format off
TEST(AuxiliaryRules, AuxiliariesAndConjunctions) {
    // Position matters for "oli": as the first word it becomes "was" and goes on through the
    // chain, while after "se" the block leaves and stores 95. "Herra" shows that the stored code
    // and the class can differ, 01 against 2, and that the capital is required.
    Expect_Block(Apply_Auxiliary_And_Tense_Rules, {
        {"has rendered as is", "he has", {"h\xE4n", "is"}, "29", {.word_class = 95},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "has"}}, .codes = "2995"}},
        {"oli as the first word", "was", {"oli"}, "", {.word_class = 95}, {.target = {{"was"}}}},
        {"oli later", "it was", {"se", "oli"}, "29", {.word_class = 95},
         {.exit = Flow::Leave, .target = {{"se", "was"}}, .codes = "2995"}},
        {"on ollut", "it has been", {"se", "on ollut"}, "29", {.word_class = 95},
         {.exit = Flow::Leave, .codes = "2995"}},
        {"on alone is no auxiliary item", "it on", {"se", "on"}, "29", {.word_class = 9}, {.word_class = 90}},
        {"a conjunction left untranslated", "house and", {"talo", "and"}, "01", {.word_class = 9},
         {.exit = Flow::Leave, .codes = "0108"}},
        {"the of link", "roof of", {"katto", "of"}, "01", {.word_class = 91}, {.exit = Flow::Leave, .codes = "0191"}},
        {"Herra", "Mr", {"Herra"}, "", {}, {.exit = Flow::Leave, .codes = "01", .word_class = 2}},
        {"herra", "mister", {"herra"}, "", {}},
    });
}

// In the first three rows the word before is recoded from 08 to 95 while the verb goes on without
// a code of its own.
TEST(AuxiliaryRules, VerbsAfterFinnishAuxiliaries) {
    // The finite form carries the person, so "i" is emptied and "menn\xE4" becomes "menen"; the
    // slot keeps its code, giving 2903. After "my" the past becomes "kirjoitettu" and is stored as
    // 05, although its class was 3.
    Expect_Block(Apply_Auxiliary_And_Tense_Rules, {
        {"ole", "not go", {"ole", "menn\xE4"}, "08", {.word_class = 3, .pending = "x"}, {.codes = "95"}},
        {"tulee olemaan", "will be go", {"tulee olemaan", "menn\xE4"}, "08", {.word_class = 3, .pending = "x"},
         {.codes = "95"}},
        {"oleva", "oleva go", {"x", "menn\xE4"}, "08", {.word_class = 3, .pending = "x"},
         {.target = {{"was", "menn\xE4"}}, .codes = "95"}},
        // the finite form: the person of the subject pronoun
        {"a verb after I", "i go", {"i", "menn\xE4"}, "29", {.word_class = 3},
         {.exit = Flow::Leave, .target = {{"", "menen"}}, .codes = "2903", .fired = 1}},
        {"a past after a possessive", "my written", {"my", "kirjoittaa"}, "98", {.word_class = 3, .tense = 1, .ing = 1},
         {.exit = Flow::Leave, .target = {{"my", "kirjoitettu"}}, .codes = "9805"}},
    });
}

// Each changed rendering has a near miss beside it. "aika" becomes "kerta" after "3" but not after
// a word or at the start, and "hoitaa" becomes "ehtiä" only when "to" follows "manage".
TEST(AuxiliaryRules, WordChoices) {
    // A source step of 2 passes one word, since the gaps have indexes of their own; the second
    // "Pekka" is skipped because the first already renders it.
    Expect_Block(Apply_Auxiliary_And_Tense_Rules, {
        {"time after a number", "3 times", {"3", "aika"}, "05", {}, {.target = {{"3", "kerta"}}}},
        {"time after a word", "the time", {"se", "aika"}, "61", {}},
        {"time first", "time", {"aika"}, "", {}},
        {"is for on", "on", {"is"}, "", {.word_class = 9}, {.target = {{"on"}}, .word_class = 90}},
        {"a rendering opening with on", "yes", {"on kyll\xE4"}, "", {.word_class = 9}, {.word_class = 8}},
        {"ei", "no", {"ei"}, "", {.word_class = 9}, {.word_class = 8}},
        {"manage to", "manage to", {"hoitaa"}, "", {.word_class = 3, .pending = "x", .entry_key = "manage"},
         {.target = {{"ehti\xE4"}}}, 1},
        {"manage alone", "manage it", {"hoitaa"}, "", {.word_class = 3, .pending = "x", .entry_key = "manage"}, {}, 1},
        {"a phrase opening with a preposition", "in front", {"xx"}, "",
         {.word_class = 9, .source_word = "in front"}, {.exit = Flow::Leave, .codes = "08"}, 1},
        {"the next word repeats the translation", "Pekka Pekka", {"Pekka"}, "", {}, {.source_step = 2}, 1},
    });
}

// The mark is kept under the index of the target slot, here 1. It records an ending that the
// rendering "poika" does not show.
TEST(AuxiliaryRules, GenitiveMarks) {
    auto marked = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); };
    auto unmarked = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); };
    // Both the singular "'s" and the bare apostrophe of a plural set it.
    Expect_Block(Apply_Auxiliary_And_Tense_Rules, {
        {"'s", "boy's house", {"poika"}, "", {}, {.check = marked}, 1},
        {"'", "boys' house", {"poika"}, "", {}, {.check = marked}, 1},
        {"none", "boy house", {"poika"}, "", {}, {.check = unmarked}, 1},
    });
}

// The word before decides here: tense 1 becomes 2 at the start of the sentence or after a
// negation, but stays 1 after a noun.
TEST(AuxiliaryRules, TenseAdjustments) {
    Expect_Block(Apply_Auxiliary_And_Tense_Rules, {
        {"a past opening the sentence", "broken", {"rikki"}, "", {.word_class = 5, .tense = 1}, {.tense = 2}},
        {"a past after a noun", "house broken", {"talo", "rikki"}, "01", {.word_class = 5, .tense = 1}},
        {"a past after a negation, a word pending", "not went", {"ei", "menn\xE4"}, "78",
         {.word_class = 3, .tense = 1, .pending = "x"}, {.tense = 2}},
    });
}
// clang-format on

// "että" is remembered; a negative imperative later in the clause turns it into "ettei".
TEST(AuxiliaryRules, NegativeImperativeAfterEtta) {
    // One engine serves both calls, because the place of "että" has to survive from the first to
    // the second.
    ChainEngine t;
    Engine& e = t.e;
    Put_Sentence(e, "said that");
    Put_Target(e, {"sanoa", "ett\xE4"});
    e.SourceIndex = 3;
    e.ClassCodes = "03";
    e.WordClass = 8;
    ChainCall call;
    Apply_Auxiliary_And_Tense_Rules(e, call);
    // The slot of "että" is remembered, so that a later word can still change it.
    EXPECT_EQ(e.ThatConjunctionIndex, 3);

    Put_Sentence(e, "said that not go");
    Put_Target(e, {"sanoa", "ett\xE4", "\xE4lk\xE4\xE4", "menn\xE4"});
    e.SourceIndex = 7;
    // Three codes stand for slots 1, 3 and 5, with 78 for the negation "älkää"; the verb in slot 7
    // is the current word.
    e.ClassCodes = "030878";
    e.WordClass = 3;
    e.PendingWord = "x";
    Apply_Auxiliary_And_Tense_Rules(e, call);
    // "ettei" holds both the conjunction and the negation, so slot 5 is emptied; otherwise the
    // clause would be negated twice.
    EXPECT_EQ(e.TargetWords.get(3), "ettei");
    EXPECT_EQ(e.TargetWords.get(5), "");
    // Clearing the index keeps a later negation from changing the same "että" again.
    EXPECT_EQ(e.ThatConjunctionIndex, 0);
}

TEST(AuxiliaryRules, ClassesFromTheWordLists) {
    struct Row {
        const char* word;
        int word_class;
    };
    // All three words start as class 1, so 61 and 90 can only come from the block; "talo" is the
    // control that keeps its class.
    const Row rows[] = {{"kanssa", 61}, {"in", 90}, {"talo", 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        ChainEngine t;
        Engine& e = t.e;
        // The blanks around the entry let a whole word be matched and not a part of one.
        e.FinnishPostpositions = " kanssa ";
        Put_Sentence(e, "xx");
        Put_Target(e, {r.word});
        e.SourceIndex = 1;
        e.WordClass = 1;
        ChainCall call;
        Apply_Auxiliary_And_Tense_Rules(e, call);
        EXPECT_EQ(e.WordClass, r.word_class);
    }
}

// A word on an even slot after a preposition left in English moves over the preposition.
TEST(AuxiliaryRules, WordMovesOverAnUntranslatedPreposition) {
    // Word slots have odd indexes, so a word on index 4 has to be brought down before the chain
    // goes on.
    ChainEngine t;
    Engine& e = t.e;
    Put_Sentence(e, "xx house");
    e.SourceIndex = 3;
    e.TargetWords.set(1, "xx");
    e.TargetWords.set(3, "in");
    e.TargetWords.set(4, "talo");
    e.GenitiveMarks.set(4, 1);
    e.TargetIndex = 4;
    // The codes hold one character fewer than the target index, three for index 4, which is why
    // the length is odd here.
    e.ClassCodes = "090";
    e.WordClass = 1;
    ChainCall call;
    Apply_Auxiliary_And_Tense_Rules(e, call);
    EXPECT_EQ(e.TargetIndex, 3);
    EXPECT_EQ(e.TargetWords.get(3), "talo");
    EXPECT_EQ(e.TargetWords.get(4), "");
    // The genitive mark is stored by slot and must move with the word, or it would stay behind on
    // the emptied slot 4.
    EXPECT_EQ(e.GenitiveMarks.get(3), 1);
}

// The word after the last of the sentence is none: an empty rendering never skips past it.
TEST(AuxiliaryRules, RepeatedWordNeverPastTheSentence) {
    // The tokens are set one by one so that "stale" can lie at index 3, past the last index 2,
    // like a leftover of a longer sentence.
    ChainEngine t;
    Engine& e = t.e;
    e.SourceWords.set(1, "xx");
    e.SourceWords.set(2, " ");
    e.SourceWords.set(3, "stale");
    e.SourceLast = 2;
    e.SourceIndex = 1;
    Put_Target(e, {""});
    e.WordClass = 9;
    ChainCall call;
    Apply_Auxiliary_And_Tense_Rules(e, call);
    // A skip would have moved the index by 2 to 3, onto that leftover word.
    EXPECT_EQ(e.SourceIndex, 1);
}

} // namespace
} // namespace ombrix::testing
