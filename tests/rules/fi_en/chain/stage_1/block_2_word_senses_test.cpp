// The second block's second half: word senses, infinitives and agreement.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tries one rule block, Word_Senses_Infinitives_And_Agreement, on words whose English form depends
// on their neighbours: a progressive, a split-off "is", a month, a negated perfect or a genitive.
// Each test hands its rows to Expect, which passes them with the block to ExpectBlockRows, so a
// row is plain data: the Finnish words, the English so far, its class codes, and the text and
// codes wanted afterwards. Words lie at the odd slots 1, 3, 5 and the separators at the even slots
// between them. The codes take two characters for each English word before the current one, which
// gets its own pair only when it is closed.
void Expect(const std::vector<BlockRow>& rows) {
    // The block starts with NegationPos and AuxiliaryPos taken from the row; a column of zero or
    // less counts as no position.
    ExpectBlockRows(stage_1::Word_Senses_Infinitives_And_Agreement, rows);
}

// The block only rewrites the text here: "eating" becomes "is eating", or "are eating" with
// subject_plural at 1, while the codes stay "01" because the word is still open.
TEST(Stage1WordSensesTest, ProgressiveFromTheMassaForm) {
    // The Finnish letters are written as single bytes. A hex escape takes in every hex digit after
    // it, so a literal with a digit or a letter from a to f right after \xE4 has to be split in
    // two.
    Expect({
        {"a singular subject: \"is\"",
         {.source = {"kissa", "sy\xF6m\xE4ss\xE4"},
          .english = {"cat", "eating"},
          .codes = "01",
          .word_class = 8},
         "is eating",
         "01",
         false},
        {"a plural subject: \"are\"",
         {.source = {"kissat", "sy\xF6m\xE4ss\xE4"},
          .english = {"cats", "eating"},
          .codes = "01",
          .word_class = 8,
          .subject_plural = 1},
         "are eating",
         "01",
         false},
        {"an -ing text of two words is left alone",
         {.source = {"kissa", "sy\xF6m\xE4ss\xE4"},
          .english = {"cat", "was eating"},
          .codes = "01",
          .word_class = 8},
         "was eating",
         "01",
         false},
    });
}

// The split moves the current word: slot 3 held "he is", and afterwards it holds "he", slot 4 a
// blank and slot 5 "is". The codes grow from "01" to "0129" in the same step, because slot 3 is
// now a finished word; without its pair, later codes would belong to the wrong words.
TEST(Stage1WordSensesTest, ATrailingIsBecomesAWordOfItsOwn) {
    // The cut has to be made at the end of the text. A search for the first " is" in "the issue
    // is" would hit the start of " issue" and break the noun.
    Expect({
        {"\"he is\": the pronoun keeps its slot, \"is\" is the current word",
         {.source = {"talo", "h\xE4n"}, .english = {"house", "he is"}, .codes = "01"},
         "is",
         "0129",
         false,
         5,
         {{3, "he"}, {4, " "}},
         {},
         0,
         95},
        {"only the trailing \"is\" goes: \"the issue is\" keeps \"issue\"",
         {.source = {"talo", "asia"}, .english = {"house", "the issue is"}, .codes = "01"},
         "is",
         "0129",
         false,
         5,
         {{3, "the issue"}}},
    });
}

// A question's held "does" goes after the noun before a verb, but not before a form of "be" or a
// modal, where English has none: there it is dropped.
TEST(Stage1WordSensesTest, AHeldDoesFollowsItsNounButNotBeforeBeOrAModal) {
    const auto held_does = [](Engine& e) { e.HeldVerb = "does"; };
    // The held text must be gone whether it was written or dropped; a leftover "does" could turn
    // up again after a later noun.
    const auto nothing_held = [](const Engine& e) {
        EXPECT_EQ(e.HeldVerb, "");
        EXPECT_EQ(e.HeldPhrase, "");
    };
    // A braced row cannot skip columns, so the zeros, -1 and empty values fill the way to the two
    // functions at its end. In the first row "does" joins "the boy" in slot 3 instead of taking a
    // slot of its own, so the codes "8801" still match the words before "eat".
    Expect({
        {"before a verb: after the noun",
         {.source = {"mit\xE4", "poika", "sy\xF6"},
          .english = {"what", "the boy", "eat"},
          .codes = "8801",
          .word_class = 3},
         "eat",
         "8801",
         false,
         0,
         {{3, "the boy does"}},
         {},
         0,
         -1,
         -1,
         -1,
         "",
         false,
         held_does,
         nothing_held},
        {"before \"is\": dropped",
         {.source = {"mik\xE4", "talo", "on"},
          .english = {"what", "the house", "is"},
          .codes = "8801",
          .word_class = 3},
         "is",
         "8801",
         false,
         0,
         {{3, "the house"}},
         {},
         0,
         -1,
         -1,
         -1,
         "",
         false,
         held_does,
         nothing_held},
        {"before \"can\": dropped",
         {.source = {"mit\xE4", "poika", "voi"},
          .english = {"what", "the boy", "can"},
          .codes = "8801",
          .word_class = 3},
         "can",
         "8801",
         false,
         0,
         {{3, "the boy"}},
         {},
         0,
         -1,
         -1,
         -1,
         "",
         false,
         held_does,
         nothing_held},
    });
}

// "oak" is the other sense of "tammi"; the "- " in source slot 2 and the month after it turn the
// word into "january". With "ja" between them the wanted source position is 3, the place of "ja",
// so that its "and" is not written a second time.
TEST(Stage1WordSensesTest, MonthsAndYears) {
    // In the first two rows the word stands in the first slot, so there are no codes before it,
    // and none are added because it stays open.
    Expect({
        {"\"tammi- ja helmikuussa\": \"january and\", the driver goes on after \"ja\"",
         {.source = {"tammi", "ja", "helmikuussa"},
          .index = 1,
          .english = {"oak"},
          .source_slots = {{2, "- "}}},
         "january and",
         "",
         false,
         0,
         {},
         {},
         3},
        {"\"tammi-\" alone: january",
         {.source = {"tammi", "helmikuu"}, .index = 1, .english = {"oak"}, .source_slots = {{2, "- "}}},
         "january",
         "",
         false},
        {"a span of years: \"from ... to the year\"",
         {.source = {"vuodesta", "vuosia"}, .english = {"from 1990", "for years"}, .codes = "01"},
         "to the year",
         "01",
         false},
    });
}

// Two ways to finish a word appear here. "over" is joined with "house" in slot 1, so one pair
// remains and changes from 01 to 88; "to run" keeps its own slot and 03 is added to "290301".
TEST(Stage1WordSensesTest, GenitivesInfinitivesAndPersons) {
    // In the last three rows the Finnish form decides what happens to the word before.
    // "turkulaiset" and "asukkaat" both come with "Turku residents" and 01, yet only the first is
    // cut to "Turku"; "turkulainen" is cut too and its code goes from 01 to 05.
    Expect({
        {"\"yli\" after a genitive: \"over the ...\"",
         {.source = {"talon", "yli"}, .english = {"house", "over"}, .codes = "01", .tags = {{1, "g1"}}},
         "over the house",
         "88",
         true,
         1},
        {"the infinitive with \"to\" after a pending preposition",
         {.source = {"h\xE4n", "haluaa", "talossa", "juosta"},
          .english = {"he", "wants", "in house", "run"},
          .codes = "290301",
          .word_class = 3,
          .previous_pending = "in"},
         "to run",
         "29030103",
         true},
        {"\"Turku residents\" + noun: the resident word goes, the code stays",
         {.source = {"turkulaiset", "talo"}, .english = {"Turku residents", "house"}, .codes = "01"},
         "house",
         "01",
         false,
         0,
         {{1, "Turku"}}},
        {"an inhabitant noun in -lainen: adjective code",
         {.source = {"turkulainen", "talo"}, .english = {"Turku resident", "house"}, .codes = "01"},
         "house",
         "05",
         false,
         0,
         {{1, "Turku"}}},
        {"\"asukas\" itself keeps its word",
         {.source = {"asukkaat", "talo"}, .english = {"Turku residents", "house"}, .codes = "01"},
         "house",
         "01",
         false,
         0,
         {{1, "Turku residents"}}},
    });
}

// In the first row the negation has a slot of its own, so its code goes from 78 to 88 along with
// the new text; left at 78 it would still look like a negation waiting to be used. In the second
// row it is part of the pronoun's slot, and 29 stays.
TEST(Stage1WordSensesTest, NegatedPresentsBecomeNegatedPerfects) {
    Expect({
        {"\"eiv\xE4t\" + perfect: \"have not\", the negation is used",
         {.source = {"he", "eiv\xE4t", "n\xE4hneet"},
          .english = {"they", "not", "seen"},
          .codes = "2978",
          .word_class = 3,
          .tense = 2},
         "seen",
         "2988",
         false,
         0,
         {{3, "have not"}}},
        {"a longer text with \"do not\": \"have not\"",
         {.source = {"me", "n\xE4hneet"},
          .english = {"we do not", "seen"},
          .codes = "29",
          .word_class = 3,
          .tense = 2},
         "seen",
         "29",
         false,
         0,
         {{1, "we have not"}}},
        {"\"do not\" alone has no blank before it and stays",
         {.source = {"me", "n\xE4hneet"},
          .english = {"do not", "seen"},
          .codes = "29",
          .word_class = 3,
          .tense = 2},
         "seen",
         "29",
         false,
         0,
         {{1, "do not"}}},
    });
}

// A pending subject pronoun goes before a past verb once: not after the same pronoun that the
// Finnish pronoun wrote ("Sinä kävelit": "you walked").
TEST(Stage1WordSensesTest, APendingPronounBeforeAPastVerbOnce) {
    // The pending "you" is compared with the English word already in slot 1. In both rows "walk"
    // becomes "walked" and 03 is added; only the pronoun in front differs.
    Expect({
        {"after the same pronoun: the verb alone",
         {.source = {"sin\xE4", "k\xE4velit"},
          .english = {"you", "walk"},
          .codes = "88",
          .word_class = 3,
          .pending = "you",
          .tense = 1},
         "walked",
         "8803",
         true},
        {"after another word: the pronoun before the verb",
         {.source = {"eilen", "k\xE4velit"},
          .english = {"yesterday", "walk"},
          .codes = "08",
          .word_class = 3,
          .pending = "you",
          .tense = 1},
         "you walked",
         "0803",
         true},
    });
}

// A noun in -nsa after a consumed slot is a genitive attribute, but after the possessor pronoun
// its suffix agrees with ("hänen autonsa") it is the possessed noun and goes on.
TEST(Stage1WordSensesTest, ANounInNsaAfterItsPossessorPronounIsNoAttribute) {
    // The word before has the code 88 in all three rows, so the code cannot tell a possessor from
    // another consumed word; the Finnish word has to be read. Only the attribute is closed, with
    // 01 added and the tag g1 on its slot 3.
    Expect({
        {"after \"h\xE4nen\": the noun goes on",
         {.source = {"h\xE4nen", "autonsa"}, .english = {"his", "car"}, .codes = "88", .word_class = 1},
         "car",
         "88",
         false},
        {"after \"heid\xE4n\": the noun goes on",
         {.source = {"heid\xE4n", "autonsa"}, .english = {"their", "car"}, .codes = "88", .word_class = 1},
         "car",
         "88",
         false},
        {"after another consumed word: a genitive attribute",
         {.source = {"talo", "autonsa"}, .english = {"house", "car"}, .codes = "88", .word_class = 1},
         " car",
         "8801",
         true,
         0,
         {},
         {{3, "g1"}}},
    });
}

} // namespace
} // namespace ombrix::testing
