// The second block of the first stage: verb groups, prepositions and genitive phrases.
#include "stage_1_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The English order is the reverse of the Finnish, so the current phrase is put in front of text
// already written in word 1. The joined entry then changes from 01 to 88, and no code is added for
// the current word.
TEST(Stage1Block2Test, GenitivePhrases) {
    // The second row folds three words into one: "in the year", "three" and "house" become a
    // single entry, codes "0105" shrink to "88", and the tags of words 1 and 2 are both blanked so
    // that neither is matched again. The company row looks ahead instead: word 1 is current,
    // "Oy:n" is word 2 and so slot 3, which is consumed once "Ltd" is attached. The class changes
    // there too, from 2 on entry to code 01.
    ExpectStageRows({
        {"an agent phrase moves before its genitive",
         {.source = {"is\xE4n", "kirjoittama"},
          .english = {"father", "written by"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .word_class = 8},
         "written by father",
         "88",
         1},
        {"a number and a noun move before a prepositional phrase",
         {.source = {"vuonna", "kolme", "taloa"},
          .english = {"in the year", "three", "house"},
          .codes = "0105",
          .tags = {{1, "pr"}, {2, "Nu"}},
          .entry_key = "talo"},
         "three houses in the year",
         "88",
         1,
         {},
         {{1, "  "}, {2, "  "}}},
        {"elative + alkaen: \"starting\" before the phrase",
         {.source = {"talosta", "alkaen"},
          .english = {"house", "starting"},
          .codes = "01",
          .word_class = 9,
          .previous_pending = "from"},
         "starting house",
         "88",
         1},
        {"a company form",
         {.source = {"Alfa", "Oy:n", "talo"}, .index = 1, .english = {"Alfa"}, .word_class = 2},
         "Alfa Ltd",
         "01",
         0,
         {},
         {},
         3},
    });
}

// The tag "pr" that the first row expects is the one the number-and-noun rule needs on word 1
// before it moves a group in front of a prepositional phrase. If it is lost here, that rule no
// longer applies.
TEST(Stage1Block2Test, PrepositionalPhrasesAndGenitives) {
    // The two translative rows have the same shape and differ in the stem alone. "kaunis" is found
    // as an adjective, so "to be beautiful" stands and closes with 88. "xyz" is not found, the
    // word falls through to the next rules, loses "to be" and ends with 01. Both results depend on
    // what the dictionary holds.
    ExpectStageRows({
        {"a prepositional phrase opening the sentence",
         {.source = {"talossa", "on"}, .index = 1, .english = {"in the house"}, .word_class = 9},
         "in the house",
         "01",
         0,
         {},
         {{1, "pr"}}},
        {"a genitive after a genitive: one slot",
         {.source = {"talon", "katon", "v\xE4ri"},
          .index = 2,
          .english = {"house", "roof"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .genitive = {2},
          .entry_key = "katto"},
         "house roof",
         "01",
         1},
        {"genitive + translative: an adjective stem completes the word",
         {.source = {"is\xE4n", "kaunisksi"},
          .english = {"father", "to be beautiful"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .word_class = 9},
         "to be beautiful",
         "0188"},
        {"genitive + translative: a stem the dictionary lacks goes on to the prepositional phrases",
         {.source = {"is\xE4n", "xyzksi"},
          .english = {"father", "to be xyz"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .word_class = 9},
         "xyz",
         "0101"},
    });
}

// A number word before "aikaan" is the time of day already here, where its genitive would
// otherwise end it as an adjective; without "aikaan" the genitive number keeps that.
TEST(Stage1Block2Test, ANumberWordBeforeAikaanIsATimeOfDay) {
    // The three rows start alike, with a class 5 word marked as a genitive, so only the next word
    // decides. The time-of-day rule must therefore run before the one that tags a genitive number
    // "g1". In the second row "päivällä" is word 3, which makes it slot 5, and the phrase grows by
    // "in the day". The third row shows the other path: plain "three", code 05 and the tag.
    ExpectStageRows({
        {"\"kolmen aikaan\": \"at about three\", \"aikaan\" used up",
         {.source = {"Kolmen", "aikaan", "h\xE4n", "tuli"},
          .index = 1,
          .english = {"three"},
          .genitive = {1},
          .word_class = 5},
         "at about three",
         "08",
         0,
         {},
         {},
         3},
        {"... and \"p\xE4iv\xE4ll\xE4\" after it: \"in the day\"",
         {.source = {"kolmen", "aikaan", "p\xE4iv\xE4ll\xE4"},
          .index = 1,
          .english = {"three"},
          .genitive = {1},
          .word_class = 5},
         "at about three in the day",
         "08",
         0,
         {},
         {},
         5},
        {"a genitive number before a noun stays a genitive adjective",
         {.source = {"kolmen", "talon", "katto"},
          .index = 1,
          .english = {"three"},
          .genitive = {1},
          .word_class = 5},
         "three",
         "05",
         0,
         {},
         {{1, "g1"}}},
    });
}

TEST(Stage1Block2Test, ConditionalAfterANegation) {
    // The pending "would" and the "no" of word 2 are merged into the verb's own text. Word 2 must
    // then be emptied, or the sentence would carry the negation twice, and its code goes from 78
    // to 88 so that a later search for 78 does not find it again.
    ExpectStageRows({
        {"\"would not\" and the negation slot emptied",
         {.source = {"h\xE4n", "ei", "juoksisi", "x"},
          .index = 3,
          .english = {"he", "no", "run"},
          .codes = "0978",
          .word_class = 3,
          .pending = "would",
          .entry_key = "juosta"},
         "would not run",
         "098803",
         0,
         {{2, ""}}},
    });
}

// "X and" + a noun before a postposition: the "and" slot is consumed only when it ends in " and".
TEST(Stage1Block2Test, NounBeforeAPostpositionConsumesAnAndSlot) {
    // The rows differ only in word 1, "cat and" or "cat". The current noun reads "house" and adds
    // 01 in both, so the first code, 88 or 01, is the whole difference. The blank before "and"
    // matters: a word such as "sand" ends in the same three letters.
    ExpectStageRows({
        {"after \"and\"",
         {.source = {"kissa", "talo", "alla"},
          .index = 2,
          .english = {"cat and", "house"},
          .codes = "01",
          .entry_key = "xxx"},
         "house",
         "8801"},
        {"after another noun",
         {.source = {"kissa", "talo", "alla"},
          .index = 2,
          .english = {"cat", "house"},
          .codes = "01",
          .entry_key = "xxx"},
         "house",
         "0101"},
    });
}

TEST(Stage1Block2Test, NegationsAndAuxiliaries) {
    // In the first row the negation stays in word 2 as "do not " with its closing blank, and the
    // verb stays bare, unlike "would not run", where the verb takes the negation in. The modal
    // rows both have class 3, but only the one that already contains its verb changes code, from
    // 03 to 95. In the last row the pending "to" is written in front of the verb.
    ExpectStageRows({
        {"\"eiv\xE4t\" + a present verb: \"do not\"",
         {.source = {"he", "eiv\xE4t", "juokse", "x"},
          .index = 3,
          .english = {"they", "no", "run"},
          .codes = "2978",
          .word_class = 3,
          .entry_key = "juosta"},
         "run",
         "298803",
         0,
         {{2, "do not "}}},
        {"a modal alone",
         {.source = {"voi", "x"}, .index = 1, .english = {"can"}, .word_class = 3},
         "can",
         "03"},
        {"a modal at the head",
         {.source = {"voisi", "x"}, .index = 1, .english = {"would run"}, .word_class = 3},
         "would run",
         "95"},
        {"the infinitive after \"to\"",
         {.source = {"x", "juosta", "y"},
          .index = 2,
          .english = {"x", "run"},
          .codes = "09",
          .word_class = 3,
          .pending = "to",
          .entry_key = "juosta"},
         "to run",
         "0903"},
    });
}

// The negation and the auxiliary are found at code boundaries only: "07" "81" holds no
// negation, "09" "50" no auxiliary.
TEST(Stage1Block2Test, NegationAndAuxiliaryAreFoundAtCodeBoundaries) {
    {
        // "0781" has the digits "78" at offset 1, between two codes, so "not" must stay and the
        // verb just adds 03. Each case has its own engine, so nothing carries over from the one
        // before.
        RuleEngine t;
        t.Place({.source = {"x", "y", "juossut", "z"},
                 .index = 3,
                 .english = {"he", "not", "run"},
                 .codes = "0781",
                 .word_class = 3,
                 .tense = 2,
                 .entry_key = "juosta"});
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.W(2), "not");
        EXPECT_EQ(t.e.ClassCodes, "078103");
    }
    {
        // The counterpart: in "0978" the 78 is a code of its own at offset 2. The rule turns "not"
        // into "has not", changes 78 to 88 and tags the verb "pp".
        RuleEngine t;
        t.Place({.source = {"x", "y", "juossut", "z"},
                 .index = 3,
                 .english = {"he", "not", "run"},
                 .codes = "0978",
                 .word_class = 3,
                 .tense = 2,
                 .entry_key = "juosta"});
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.W(2), "has not");
        EXPECT_EQ(t.e.ClassCodes, "098803");
        EXPECT_EQ(t.Tag(3), "pp");
    }
    {
        // The same trap for the auxiliary: "0950" has the digits "95" at offset 1, across 09 and
        // 50, so the codes must only gain 03.
        RuleEngine t;
        t.Place({.source = {"x", "y", "juossut", "z"},
                 .index = 3,
                 .english = {"he", "is", "run"},
                 .codes = "0950",
                 .word_class = 3,
                 .tense = 2,
                 .entry_key = "juosta"});
        t.e.TargetWords[2] = "is";
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.e.TargetWords.get(2), "is");
        EXPECT_EQ(t.e.ClassCodes, "095003");
    }
    {
        // In "0995" the 95 is a real code at offset 2, so "is" becomes "has", its code turns into
        // 88 and the verb is tagged "pp".
        RuleEngine t;
        t.Place({.source = {"x", "y", "juossut", "z"},
                 .index = 3,
                 .english = {"he", "is", "run"},
                 .codes = "0995",
                 .word_class = 3,
                 .tense = 2,
                 .entry_key = "juosta"});
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        EXPECT_EQ(t.W(2), "has");
        EXPECT_EQ(t.e.ClassCodes, "098803");
        EXPECT_EQ(t.Tag(3), "pp");
    }
}

// A negated perfect after the first person's "am" the negation was split from ("en ole" is "am
// not"): "have not", and "am" gives way to "i", or to nothing after "i". Without "am" the rule
// writes "has not".
TEST(Stage1Block2Test, NegatedPerfectAfterAmTakesHaveNot) {
    struct Row {
        const char* name;
        std::vector<std::string> english;
        const char* codes;
        std::vector<std::pair<int, std::string>> words; // by word number afterwards
    };
    // Each code string covers the words before the verb and ends in 78, the code of "not". In the
    // first row "i" already stands before "am", so "am" is emptied; in the second nothing does, so
    // "am" itself becomes "i", or the sentence would have no subject.
    const Row rows[] = {
        {"\"i am not\": \"i have not\"", {"i", "am", "not", "run"}, "888878", {{1, "i"}, {2, ""}, {3, "have not"}}},
        {"\"am not\" first: \"i have not\"", {"am", "not", "run"}, "8878", {{1, "i"}, {2, "have not"}}},
        {"\"he not\" keeps \"has not\"", {"he", "not", "run"}, "8878", {{1, "he"}, {2, "has not"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        // Needs at least one English word, since size() - 1 is unsigned and would wrap round on an
        // empty list. For four English words this gives three times "x", then "juossut" as word 4
        // and "z" after it, so the verb is current but not last. With "x" before it, the negation
        // can be found only through the English words and the codes.
        std::vector<std::string> source(r.english.size() - 1, "x");
        source.push_back("juossut");
        source.push_back("z");
        t.Place({.source = source,
                 .index = static_cast<int>(r.english.size()),
                 .english = r.english,
                 .codes = r.codes,
                 .word_class = 3,
                 .tense = 2,
                 .entry_key = "juosta"});
        CloseAtSecondStage(t.e);
        Apply_FiEn_Rules_1(t.e);
        // The verb is not in the list; the check below covers it by its tag.
        for (const auto& [n, want] : r.words)
            EXPECT_EQ(t.W(n), want) << "word " << n;
        EXPECT_EQ(t.Tag(static_cast<int>(r.english.size())), "pp");
    }
}

} // namespace
} // namespace ombrix::testing
