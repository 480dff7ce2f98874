// The yes/no question clitic called directly on a tiny dictionary: whole words, question forms
// with the verb held back, the subject before the verb, person endings and the word without its
// clitic.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/question_clitic.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs each row through the clitic step alone instead of the step `ExpectRows` takes by default. A
// test that needs other headwords passes its own list, which then replaces the usual one.
void ExpectClitic(const std::vector<InflectionRow>& rows,
                  const std::vector<FixtureHeadword>& words = InflectionWords()) {
    ExpectRows(rows, words, Translate_Finnish_Question_Clitic);
}

TEST(QuestionCliticTest, WholeWordsAndHeldVerbs) {
    // A question that splits round its subject leaves only "do", "does" or "did" in the slot and
    // keeps the verb back, in `held_verb` for "tuleeko" but in `held_phrase` for "ostavatko"; the
    // rows pin down which of the two is used. "can" and "should" hold nothing back. In the last
    // row `index = 1` makes "ostaako" the current word, with "se" after it.
    ExpectClitic({
        {"tuliko: did ... come",
         "tuliko",
         {},
         {.slot = "did", .found = 1, .word_class = 8, .held_verb = "come"}},
        {"saako: can", "saako", {}, {.slot = "can", .found = 1, .word_class = 3}},
        {"pit\xE4\xE4k\xF6: should", "pit\xE4\xE4k\xF6", {}, {.slot = "should", .found = 1, .word_class = 8}},
        {"l\xE4mpeneek\xF6: do ... get warm",
         "l\xE4mpeneek\xF6",
         {},
         {.slot = "do", .found = 1, .word_class = 3, .held_phrase = "get warm"}},
        {"-eeko of -lla: does ... come",
         "tuleeko",
         {},
         {.slot = "does", .found = 1, .word_class = 3, .held_verb = "come"}},
        {"-vatko: do ... buy",
         "ostavatko",
         {},
         {.slot = "do", .found = 1, .word_class = 3, .held_phrase = "buy"}},
        {"-aako before se: does ... buy",
         "ostaako",
         {.source = {"ostaako", "se"}, .index = 1},
         {.slot = "does", .found = 1, .word_class = 3, .held_verb = "buy"}},
    });
}

TEST(QuestionCliticTest, SubjectBeforeTheVerb) {
    // The subject comes from the ending: "kirjoititko" gives "did you write" in one slot. The
    // conditional leaves "buy" in the slot and "would i" pending. With "minä" next, `source_step`
    // is 2, one word and its separator, so the pronoun is not translated a second time; without it
    // no step is expected.
    ExpectClitic({
        {"-itko on -taa: did you", "kirjoititko", {}, {.slot = "did you write", .found = 1, .word_class = 8}},
        {"-immeko on -kea: did we", "luimmeko", {}, {.slot = "did we read", .found = 1, .word_class = 8}},
        {"-isinko before min\xE4: would i pending, the pronoun passed over",
         "ostaisinko",
         {.source = {"ostaisinko", "min\xE4"}, .index = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "would i", .source_step = 2}},
        {"-isinko alone: would i pending",
         "ostaisinko",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "would i"}},
    });
}

// Person endings: the first entry of a key in the table is the one used.
TEST(QuestionCliticTest, PersonEndings) {
    // The key is left as the stem without the ending: "ostatko" less "tko" is "osta". Here
    // "ajattelevatko" has its verb in the slot, "do think", whereas "ostavatko" above, with the
    // same ending, gives a bare "do" and holds "buy" back.
    ExpectClitic({
        {"-vatko: do",
         "ajattelevatko",
         {},
         {.slot = "do think", .found = 1, .word_class = 8, .key = "ajattele", .agreement = 1}},
        {"-v\xE4tk\xF6: do they",
         "k\xE4ttelev\xE4tk\xF6",
         {},
         {.slot = "do they shake hands", .found = 1, .word_class = 8, .key = "k\xE4ttele", .agreement = 1}},
        {"-tko: do you",
         "ostatko",
         {},
         {.slot = "do you buy", .found = 1, .word_class = 8, .key = "osta", .agreement = 1}},
    });
}

// A modal verb asks the question itself: it stands before the ending's subject, with no "do".
TEST(QuestionCliticTest, PersonEndingOfAModal) {
    // A copy, so that the added verb does not reach the other tests.
    std::vector<FixtureHeadword> words = InflectionWords();
    // The headword is the bare stem "voi", which is what remains when "tko", "nko" or "mmeko" is
    // taken off the three modal forms.
    words.push_back({"voi", {{"can", 3}}});
    ExpectClitic(
        {
            {"-tko: can you", "voitko", {}, {.slot = "can you", .found = 1, .word_class = 8, .key = "voi", .agreement = 1}},
            {"-nko: can I", "voinko", {}, {.slot = "can I", .found = 1, .word_class = 8, .key = "voi", .agreement = 1}},
            {"-mmeko: can we",
             "voimmeko",
             {},
             {.slot = "can we", .found = 1, .word_class = 8, .key = "voi", .agreement = 1}},
            // any other verb keeps its "do"
            {"-tko of a plain verb: do you",
             "ostatko",
             {},
             {.slot = "do you buy", .found = 1, .word_class = 8, .key = "osta", .agreement = 1}},
        },
        words);
}

// "do you buy" already names the subject, so a "sinä" left in the source would give a second
// "you".
TEST(QuestionCliticTest, PersonEndingEmptiesTheSubjectPronoun) {
    InflectionEngine t;
    t.Analyse("ostatko", {.source = {"ostatko", "sin\xE4"}, .index = 1}, Translate_Finnish_Question_Clitic);
    // The pronoun is the second source word and so stands in slot 3, after the separator in slot
    // 2.
    EXPECT_EQ(t.e.SourceWords.get(3), "");
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "do you buy");
}

TEST(QuestionCliticTest, WordWithoutItsClitic) {
    const std::vector<FixtureHeadword> with_past = {
        {"kuella", {{"fly", 3}}}, {"uida", {{"swim", 3}}}, {"ostaa", {{"buy", 3}}}};
    // The key shows what is left once "ko" is off: "uiko" gives "ui", "ostaisiko" gives "ostaisi".
    // The present holds "swim" back behind "does", while the conditional has its subject and verb
    // in the slot and steps over "hän" by 2.
    ExpectClitic(
        {
            {"a present verb: does ... swim",
             "uiko",
             {},
             {.slot = "does",
              .found = 1,
              .word_class = 89,
              .key = "ui",
              .held_phrase = "swim",
              .agreement = 1}},
            {"a conditional before h\xE4n: would he, the pronoun passed over",
             "ostaisiko",
             {.source = {"ostaisiko", "h\xE4n"}, .index = 1},
             {.slot = "would he buy",
              .found = 1,
              .word_class = 8,
              .pending = "would",
              .key = "ostaisi",
              .source_step = 2}},
        },
        with_past);
}

// The past found without the clitic spreads over three slots: "did", a blank and the verb.
TEST(QuestionCliticTest, PastWithoutCliticSpreadsOverThreeSlots) {
    const std::vector<FixtureHeadword> words = {{"kuella", {{"fly", 3}}}};
    InflectionEngine t(words);
    t.Analyse("kuteliko", {}, Translate_Finnish_Question_Clitic);
    EXPECT_GT(t.e.WordFound, 0);
    // A first word normally ends at slot 1. This one fills two more, and the index must follow to
    // the last, or whatever is written next would land on the verb.
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(1), "did");
    EXPECT_EQ(t.e.TargetWords.get(2), " ");
    EXPECT_EQ(t.e.TargetWords.get(3), "fly");
    EXPECT_EQ(t.e.WordClass, 62);
    // "did" already carries the past, so the verb stays "fly" and no tense is left to apply to it.
    EXPECT_EQ(t.e.Tense, 0);
}

// Nothing found: the word, the index and the slot before it are as they came.
TEST(QuestionCliticTest, MissesChangeNothing) {
    ExpectClitic({
        {"a word group is left alone", "tuli ko", {}, {}},
        {"an unknown verb", "xyzko", {}, {}},
        {"an unknown verb with a person ending", "xyztko", {}, {}},
    });
    // Placed by hand and not through `Analyse`, so that a class can be set between placing the
    // word and calling the step.
    InflectionEngine t;
    t.Place("xyztko", {.source = {"talo", "xyztko"}});
    t.e.WordClass = 3; // a verb class left from an earlier look-up
    Translate_Finnish_Question_Clitic(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    // Slot 1 belongs to "talo" and slot 2 is the separator. A found word would have moved the
    // index on to 3.
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords.get(2), " ");
    EXPECT_EQ(t.e.PendingWord, "");
}

} // namespace
} // namespace ombrix::testing
