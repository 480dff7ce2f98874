// The first block of nested block A: partitive pronouns, past forms, articles, possessors from
// names and gender words, glosses, "osa" phrases, hyphen coordination and "which" clauses.
#include "block_a_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Binds the tables below to one rule block, so a test lists nothing but its rows. Word n stands in
// slot 2n-1, as separators take the even slots. `.words` and `.source_slots` count slots, while
// `.tags` and `.genitive` count words: tag {3, "g1"} and text {5, "the house"} belong to the same
// word. `.codes` holds two digits for each word before the current one, so in "018801" the third
// word has 01.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Pronouns_Possessives_And_Restructuring, rows);
}

// Finnish puts the object of such a verb in the partitive where English needs a subject, so the
// rule rewrites the slot before the verb and leaves the verb's own text alone. The tense decides:
// 1 (past) and 2 (perfect) trigger it, and a row without `.tense` stands for the present.
TEST(BlockAPronounsTest, PartitivePronounBeforeAPastVerbBecomesSubjectAndBe) {
    // The capital in "Minua" must not hide the pronoun from the rule. The third row has the same
    // pronoun, code and class as the first and lacks the past tense, so "me" has to survive. In
    // the last row the change goes to the pending text instead of a slot: of "is this" just the
    // verb turns plural, giving "are this".
    Expect({
        {.name = "a capitalised \"Minua\" before a past verb: \"i am\"",
         .context = {.source = {"Minua", "kehuttiin"},
                     .english = {"me", "praised"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1},
         .want = "praised",
         .codes = "29",
         .words = {{1, "i am"}}},
        {.name = "\"h\xE4nt\xE4\" before a perfect: \"he is\"",
         .context = {.source = {"h\xE4nt\xE4", "kehuttu"},
                     .english = {"him", "praised"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 2},
         .want = "praised",
         .codes = "29",
         .words = {{1, "he is"}}},
        {.name = "a present verb keeps the object",
         .context =
             {.source = {"minua", "kehutaan"}, .english = {"me", "praise"}, .codes = "29", .word_class = 3},
         .want = "praise",
         .codes = "29",
         .words = {{1, "me"}}},
        {.name = "\"nuoria\" makes the pending \"is\" plural, \"this\" stays",
         .context = {.source = {"nuoria", "kehuttiin"},
                     .english = {"young", "praised"},
                     .codes = "05",
                     .word_class = 3,
                     .pending = "is this",
                     .tense = 1},
         .want = "praised",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "are this"); }},
    });
}

// A verb that gets its past form here is finished: the block ends the word and hands it on as
// class 8. The first row also wants `Tense` back at 0, because "ran" already carries the past and
// a tense left standing could be applied a second time.
TEST(BlockAPronounsTest, PastFormsAfterTheSubjectLeaveTheBlock) {
    // The first two rows share the verb, the tense and `PreviousEntryKey`, and differ in the
    // number of earlier words: codes "01" against "0101". So a base-form subject counts when it is
    // the sole word before the verb. The -vat rows set no `PreviousEntryKey`, as the plural ending
    // is enough for them; without a past tense "run" keeps its form but still leaves as class 8.
    Expect({
        {.name = "the subject in its base form + a past verb: the past form",
         .context = {.source = {"koira", "juoksi"},
                     .english = {"dog", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 1},
         .want = "ran",
         .codes = "01",
         .ends_word = true,
         .word_class = 8,
         .setup = [](Engine& e) { e.PreviousEntryKey = "koira"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 0); }},
        {.name = "two earlier words are no sentence-initial subject",
         .context = {.source = {"iso", "koira", "juoksi"},
                     .english = {"big", "dog", "run"},
                     .codes = "0101",
                     .word_class = 3,
                     .tense = 1},
         .want = "run",
         .codes = "0101",
         .setup = [](Engine& e) { e.PreviousEntryKey = "koira"; }},
        {.name = "a plural verb in -vat: past form, an adverbial",
         .context = {.source = {"koirat", "juoksivat"},
                     .english = {"dogs", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 1},
         .want = "ran",
         .codes = "01",
         .ends_word = true,
         .word_class = 8},
        {.name = "a present plural in -vat leaves as an adverbial with no past form",
         .context =
             {.source = {"koirat", "juoksevat"}, .english = {"dogs", "run"}, .codes = "01", .word_class = 3},
         .want = "run",
         .codes = "01",
         .ends_word = true,
         .word_class = 8},
        {.name = "a genitive subject + a past verb",
         .context = {.source = {"koiran", "juoksi"},
                     .english = {"dog's", "run"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .word_class = 3,
                     .tense = 1},
         .want = "ran",
         .codes = "01",
         .ends_word = true,
         .word_class = 8},
    });
}

// Consuming a word overwrites its code with 88 and does not cut it out. The code string keeps its
// length, so the two digits of each other word stay at the position that matches its slot.
TEST(BlockAPronounsTest, ArticlesAndConsumedSlots) {
    // The consumed pair can be read off the codes: "0305" to "0388" marks the second word, and
    // "018801" to "018888" marks the third, whose text in slot 5 becomes "the house". The second
    // pair of "018801" was 88 before the block ran. "three" gets an empty article, yet the joining
    // blank is still written, so the expected text starts with a blank.
    Expect({
        {.name = "one word after a verb before an adverbial: \"the\"",
         .context = {.source = {"n\xE4ki", "koiran", "eilen"},
                     .english = {"saw", "dog", "yesterday"},
                     .codes = "0301",
                     .word_class = 9},
         .want = "yesterday",
         .codes = "0301",
         .words = {{3, "the dog"}}},
        {.name = "a phrase of two words takes none",
         .context = {.source = {"n\xE4ki", "koiran", "eilen"},
                     .english = {"saw", "a dog", "yesterday"},
                     .codes = "0301",
                     .word_class = 9},
         .want = "yesterday",
         .codes = "0301",
         .words = {{3, "a dog"}}},
        {.name = "an adverb in -ingly between a verb and a noun is consumed",
         .context = {.source = {"juoksi", "yll\xE4tt\xE4v\xE4n", "koira"},
                     .english = {"ran", "surprisingly", "dog"},
                     .codes = "0305"},
         .want = "dog",
         .codes = "0388"},
        {.name = "a genitive after a past form takes its article and is consumed",
         .context = {.source = {"mies", "osti", "talon", "katolle"},
                     .english = {"man", "bought", "house", "roof"},
                     .codes = "018801",
                     .tags = {{2, "pt"}, {3, "g1"}},
                     .pending = "to"},
         .want = "roof",
         .codes = "018888",
         .ends_word = true,
         .words = {{5, "the house"}}},
        {.name = "the article's blank stands even when there is no article",
         .context = {.source = {"mies", "osti", "kolme", "katolle"},
                     .english = {"man", "bought", "three", "roof"},
                     .codes = "018801",
                     .tags = {{2, "pt"}, {3, "g1"}},
                     .pending = "to"},
         .want = "roof",
         .codes = "018888",
         .ends_word = true,
         .words = {{5, " three"}}},
        {.name = "the object of \"to have\" + verb: the verb's slot is consumed",
         .context = {.source = {"kadottanut", "avaimen", "taloon"},
                     .english = {"to have lost", "key", "house"},
                     .codes = "0301",
                     .pending = "in"},
         .want = "house",
         .codes = "0388"},
    });
}

/// First-name lists with "kai" in both.
void FirstNames(Engine& e) {
    // Each name has a blank on both sides, the first and the last included, so that a search for a
    // name with its blanks finds whole names. The names are in lower case while the rows say
    // "Matti" and "Aino", so a match may not depend on the capital.
    e.MaleFirstNames = " matti kai ";
    // "kai" is in this list too, to fix which one wins: the row for "Kai" expects "her", so the
    // female list has the last word.
    e.FemaleFirstNames = " aino kai ";
}

// The possessive comes from the English text of the current word, for the source words are the
// same in every row. Each row starts from "its", so "his" or "her" shows that a rule has matched.
TEST(BlockAPronounsTest, PossessorFromFirstNamesAndGenderWords) {
    struct Row {
        const char* english;
        const char* possessive;
    };
    // "old man" and "old woman" show that a gender word counts at the end of a phrase. "chairman"
    // must stay "its" and "woman" must give "her", so finding the letters "man" inside a longer
    // word is not enough.
    const Row rows[] = {
        {"Matti", "his"}, {"Aino", "her"}, {"Kai", "her"},   {"old man", "his"},  {"old woman", "her"},
        {"women", "her"}, {"man", "his"},  {"woman", "her"}, {"chairman", "its"}, {"dog", "its"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        // The lists are filled through `.setup`, on the engine that the row runs on. The check
        // captures `r` by reference, which holds because the row is built and run within this turn
        // of the loop.
        Expect({{.name = r.english,
                 .context = {.source = {"talo", "sana"}, .english = {"house", r.english}, .codes = "01"},
                 .want = r.english,
                 .codes = "01",
                 .possessive = "its",
                 .setup = FirstNames,
                 .check = [&](const Engine& e) { EXPECT_EQ(e.Possessive, r.possessive); }}});
    }
}

// These rules look at the current word alone or change its own text and class. Where it is the
// first word the expected codes are empty: the block does not add the current word's code to the
// string.
TEST(BlockAPronounsTest, WordClassesAndGlosses) {
    // The two number rows differ in the pending "in", which alone keeps "three" from becoming
    // class 5. "third" goes from class 4 to 5 and also gets a genitive mark on slot 1. In "big i
    // left" the ending is replaced and "big" is kept, giving "big giant".
    Expect({
        {.name = "a number word is an adjective",
         .context = {.source = {"kolme"}, .english = {"three"}},
         .want = "three",
         .codes = "",
         .word_class = 5},
        {.name = "a number word before a pending preposition keeps its class",
         .context = {.source = {"kolmessa"}, .english = {"three"}, .pending = "in"},
         .want = "three",
         .codes = "",
         .word_class = 1},
        {.name = "\"third\" of the nameless class: an adjective for a genitive",
         .context = {.source = {"kolmas"}, .english = {"third"}, .word_class = 4},
         .want = "third",
         .codes = "",
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"parane\": \"improve\", a verb",
         .context = {.source = {"talo", "parane"}, .english = {"house", "parane"}, .codes = "01"},
         .want = "improve",
         .codes = "01",
         .word_class = 3},
        {.name = "\"i left\" at the end: \"giant\"",
         .context = {.source = {"talo", "jättil\xE4inen"}, .english = {"house", "big i left"}, .codes = "01"},
         .want = "big giant",
         .codes = "01"},
        {.name = "the first word untranslated keeps its capital",
         .context = {.source = {"Helsinki"}, .english = {"helsinki"}, .word_class = 2},
         .want = "Helsinki",
         .codes = ""},
        {.name = "\"vastaisia\": \"contrary to\"",
         .context = {.source = {"talo", "vastaisia"}, .english = {"house", "opposing"}, .codes = "01"},
         .want = "contrary to",
         .codes = "01",
         .word_class = 81},
    });
}

// "would" moves from the pending text into the previous slot, over the "do" or "does" that heads
// it. The pending text must be emptied in the same step, or "would" would still be waiting to be
// written again.
TEST(BlockAPronounsTest, WouldTakesThePlaceOfDo) {
    // The first slot holds "do" twice, at its head and inside "undo". Replacing each occurrence
    // would give "unwould it", so the expected "would it and undo it" ties the change to the head
    // of the slot.
    Expect({
        {.name = "\"do\" heading the previous slot becomes \"would\"; \"undo\" stays",
         .context = {.source = {"h\xE4n", "tekisi"},
                     .english = {"do it and undo it", "run"},
                     .codes = "95",
                     .word_class = 3,
                     .pending = "would"},
         .want = "run",
         .codes = "95",
         .words = {{1, "would it and undo it"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "\"does\" likewise",
         .context = {.source = {"h\xE4n", "tekisi"},
                     .english = {"does he", "run"},
                     .codes = "95",
                     .word_class = 3,
                     .pending = "he would"},
         .want = "run",
         .codes = "95",
         .words = {{1, "would he"}}},
    });
}

// Unlike consumed slots, joined ones disappear: the target index moves back and the codes of the
// joined words are cut off. With everything in slot 1 no earlier word is left, so the codes are
// empty.
TEST(BlockAPronounsTest, JoinsAndClauses) {
    // The "osa" rows rewrite slots 1 and 3 in place and move nothing. In the "which" rows the
    // fourth word, from slot 7, comes first in the joined text, and source slot 8 is the separator
    // after it: a blank there becomes ", ", a full stop stays. In the last row "man" joins "old"
    // in slot 5, so the index falls from 7 to 5 and "010505" loses its last pair.
    Expect({
        {.name = "\"osa\" + genitive + noun: \"part of X's\"",
         .context = {.source = {"osa", "talon", "kattoa"},
                     .english = {"part", "house", "roof"},
                     .codes = "0101",
                     .genitive = {2}},
         .want = "roof",
         .codes = "0101",
         .words = {{1, "part of"}, {3, "house's"}}},
        {.name = "\"osa\" + genitive + adjective",
         .context = {.source = {"osa", "talon", "vanhaa"},
                     .english = {"part", "house", "old"},
                     .codes = "0101",
                     .genitive = {2},
                     .word_class = 5},
         .want = "old",
         .codes = "0101",
         .words = {{1, "part of"}, {3, "house's"}}},
        {.name = "\"X- ja Y\": the three words in the first slot",
         .context = {.source = {"puu", "ja", "metalliteollisuus"},
                     .english = {"wood", "and", "industry"},
                     .codes = "0588",
                     .pending = "in",
                     .source_slots = {{2, "- "}}},
         .want = "wood and industry",
         .codes = "",
         .target_index = 1},
        {.name = "preposition phrase + auxiliary + participle + noun: a \"which\" clause and a comma",
         .context = {.source = {"talossa", "ovat", "asuneet", "ihmiset"},
                     .english = {"in the house", "have", "lived", "people"},
                     .codes = "019503",
                     .tags = {{1, "pr"}, {3, "pp"}},
                     .source_slots = {{8, " "}}},
         .want = "people which have lived in the house",
         .codes = "",
         .target_index = 1,
         .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(8), ", "); }},
        {.name = "... the comma goes over a plain blank only: the sentence's closing mark stays",
         .context = {.source = {"talossa", "ovat", "asuneet", "ihmiset"},
                     .english = {"in the house", "have", "lived", "people"},
                     .codes = "019503",
                     .tags = {{1, "pr"}, {3, "pp"}}},
         .want = "people which have lived in the house",
         .codes = "",
         .target_index = 1,
         .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(8), "."); }},
        {.name = "a noun after a phrase and a present participle joins the participle",
         .context = {.source = {"kotona", "istuva", "vanha", "mies"},
                     .english = {"at home", "sitting", "old", "man"},
                     .codes = "010505",
                     .tags = {{1, "pr"}, {2, "va"}}},
         .want = "old man",
         .codes = "0105",
         .target_index = 5},
    });
}

// The Finnish word before is read only where there is one: a read before the sentence would
// otherwise let every pronoun row write over the previous slot.
TEST(BlockAPronounsTest, PartitivePronounWithoutAPreviousFinnishWordLeavesTheSlot) {
    // `.index` and `.slot` are set apart on purpose: the current word is the first in the source
    // but the second in the target. The code 29, the verb class and the past tense all fit the
    // pronoun rule, so the lack of a Finnish word before it is the one thing that keeps "me" from
    // being rewritten.
    Expect({
        {.name = "the sentence's first Finnish word with two slots before it",
         .context = {.source = {"kehuttiin", "x"},
                     .index = 1,
                     .slot = 3,
                     .english = {"me", "praised"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1},
         .want = "praised",
         .codes = "29",
         .words = {{1, "me"}}},
    });
}

// The joins never take the word before the sentence's first slot.
TEST(BlockAPronounsTest, HyphenJoinWithoutTwoEarlierWordsDoesNothing) {
    // The source has all that the hyphen join looks for, with "- " in slot 2 and "ja" as the
    // middle word. The target has just "and" in slot 1 and "industry" in slot 3, so the first part
    // of the join would be at slot 3 - 4 = -1. Text, codes and slot 1 must therefore come out
    // unchanged.
    Expect({
        {.name = "the current word at the second slot",
         .context = {.source = {"x", "ja", "metalliteollisuus"},
                     .slot = 3,
                     .english = {"and", "industry"},
                     .codes = "0588",
                     .pending = "in",
                     .source_slots = {{2, "- "}}},
         .want = "industry",
         .codes = "0588",
         .words = {{1, "and"}}},
    });
}

} // namespace
} // namespace ombrix::testing
