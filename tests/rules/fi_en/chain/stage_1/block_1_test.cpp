// The first block of the first stage: articles and word fixes, joins and coordination.
#include "driver/repairs/repairs.h"
#include "stage_1_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(Stage1Block1Test, Articles) {
    ExpectStageRows({
        {"after a question word",
         {.source = {"mik\xE4", "talo", "on"}, .index = 2, .english = {"which", "house"}, .codes = "09"},
         "a house",
         "0901"},
        {"after a verb, the first mention",
         {.source = {"n\xE4kee", "talo", "nyt"}, .index = 2, .english = {"sees", "house"}, .codes = "03"},
         "a house",
         "0301"},
        {"after a verb, a capitalised source word gets none",
         {.source = {"n\xE4kee", "Talo", "nyt"}, .index = 2, .english = {"sees", "house"}, .codes = "03"},
         "house",
         "0301"},
        {"after a verb, nothing when a preposition is pending",
         {.source = {"n\xE4kee", "talossa", "nyt"},
          .index = 2,
          .english = {"sees", "house"},
          .codes = "03",
          .pending = "in",
          .entry_key = "talossa"},
         "house",
         "0301"},
        {"a plural after an adjective takes the article off it",
         {.source = {"isot", "talot", "ovat"},
          .index = 2,
          .english = {"a big", "house"},
          .codes = "05",
          .plural = 1,
          .entry_key = "talo"},
         "house",
         "0501",
         0,
         {{1, "big"}}},
    });
}

TEST(Stage1Block1Test, WordFixesAndNumbers) {
    ExpectStageRows({
        {"genitive + varrelta: \"from the\" and the word is dropped",
         {.source = {"tien", "varrelta"},
          .english = {"road", "arm"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .entry_key = "varsi"},
         "from the road",
         "88",
         1,
         {},
         {{1, "  "}}},
        {"a numeral + \"in\" + a period",
         {.source = {"kolmesti", "vuodessa"},
          .english = {"three times", "year"},
          .codes = "05",
          .tags = {{1, "Nu"}},
          .pending = "in"},
         "three times a year",
         "05",
         1},
        {"a number before punctuation",
         {.source = {"talo", "3"}, .english = {"house", "3"}, .codes = "01", .word_class = 9},
         "3",
         "0105"},
        {"\"yksi\" after a noun",
         {.source = {"talo", "yksi", "on"},
          .index = 2,
          .english = {"house", "one"},
          .codes = "01",
          .word_class = 5},
         "one",
         "0105"},
        {"\"brought\" is a past verb",
         {.source = {"toi", "x"}, .index = 1, .english = {"brought"}, .word_class = 3},
         "brought",
         "03",
         0,
         {},
         {{1, "pt"}}},
        {"a negated verb phrase is complete",
         {.source = {"eik\xE4", "x"}, .index = 1, .english = {"do not run"}, .word_class = 3},
         "do not run",
         "88"},
        // The numeral tag lets the noun-group rules join the numeral and its noun.
        {"a sentence opening with a number word gets the numeral tag: one plural group",
         {.source = {"kolme", "taloa", "on"},
          .index = 2,
          .english = {"three", "house"},
          .codes = "05",
          .entry_key = "talo"},
         "three houses",
         "01",
         1,
         {},
         {{1, "  "}}},
        {"multi-word prepositions",
         {.source = {"x", "mukaisesti", "y"},
          .index = 2,
          .english = {"x", "in accordance with"},
          .codes = "09"},
         "in accordance with",
         "0981"},
    });
}

TEST(Stage1Block1Test, Joins) {
    ExpectStageRows({
        {"genitive noun + noun: \"X's Y\" in the genitive's slot",
         {.source = {"is\xE4n", "talo", "on"},
          .index = 2,
          .english = {"father", "house"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .entry_key = "xxx"},
         "father's house",
         "01",
         1,
         {},
         {{1, "  "}}},
        {"a single particle opening the sentence",
         {.source = {"h\xE4n", "on"}, .index = 1, .english = {"he"}, .word_class = 9},
         "he",
         "88"},
        {"\"X- ja\": the first part with \"and\", \"ja\" consumed",
         {.source = {"talo", "ja", "puutarha"},
          .index = 1,
          .english = {"house"},
          .source_slots = {{2, "- "}}},
         "house and",
         "01",
         0,
         {},
         {},
         3},
        {"\"X- ja Y\": the second part joins the first",
         {.source = {"talo", "ja", "puutarha"},
          .index = 3,
          .slot = 3,
          .english = {"house and", "garden"},
          .codes = "01",
          .source_slots = {{2, "- "}}},
         "house and garden",
         "01",
         1},
        {"\"is not\" becomes \"will not\" before a present verb",
         {.source = {"h\xE4n", "ei", "juokse", "x"},
          .index = 3,
          .english = {"he", "is not ", "run"},
          .codes = "0978",
          .word_class = 3,
          .entry_key = "juosta"},
         "will not run",
         "097803",
         0,
         {{2, " "}}},
        {"a noun + \"ei ole\" at the clause's end: \"there is nx\"",
         {.source = {"rahaa", "ei ole"},
          .english = {"money", "is not"},
          .codes = "01",
          .word_class = 9,
          .entry_key = "raha"},
         "there is nx money",
         "01",
         1},
    });
}

TEST(Stage1Block1Test, CoordinationAhead) {
    ExpectStageRows({
        {"a noun before \"ja\" takes its \"and\"; \"ja\" is consumed",
         {.source = {"kissa", "talo", "ja", "koira"},
          .index = 2,
          .english = {"cat", "house"},
          .codes = "01",
          .entry_key = "xxx"},
         "house and",
         "0101",
         0,
         {},
         {},
         5},
        {"a comma before \"ja\" keeps it: nothing is consumed",
         {.source = {"kissa", "talo", "ja", "koira"},
          .index = 2,
          .english = {"cat", "house"},
          .codes = "01",
          .entry_key = "xxx",
          .source_slots = {{4, ", "}}},
         "house",
         "0101"},
        {"genitive + \"m\xE4\xE4r\xE4\": \"amount of\" before the noun",
         {.source = {"rahan", "m\xE4\xE4r\xE4", "on"},
          .index = 2,
          .english = {"money", "amount"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .word_class = 9},
         "amount of  money",
         "01",
         1},
    });
}

// "... be" before a perfect becomes "... have" as a word: the "be" inside "beast" stays.
TEST(Stage1Block1Test, PerfectAfterBeReplacesTheWordBeOnly) {
    ExpectStageRows({
        {"\"be\" as a word",
         {.source = {"x", "y", "juossut", "z"},
          .index = 3,
          .english = {"x", "the beast must be", "run"},
          .codes = "0901",
          .word_class = 3,
          .tense = 2,
          .entry_key = "juosta"},
         "run",
         "090103",
         0,
         {{2, "the beast must have"}}},
    });
}

// A search for the negation code matches at code boundaries only: "07" "81" holds no "78".
TEST(Stage1Block1Test, InfinitiveAfterAGenitiveLooksForTheNegationCodeAtCodeBoundaries) {
    ExpectStageRows({
        {"no negation in the sentence",
         {.source = {"x", "y", "is\xE4n", "juosta"},
          .english = {"x", "y", "father", "run"},
          .codes = "078101",
          .tags = {{3, "g1"}},
          .word_class = 3},
         "to run",
         "07810103"},
        {"a negation in the sentence (the clause goes on)",
         {.source = {"x", "y", "is\xE4n", "juosta", "nyt"},
          .index = 4,
          .english = {"x", "no", "father", "run"},
          .codes = "017801",
          .tags = {{3, "g1"}},
          .word_class = 3},
         "run",
         "01780103"},
    });
}

// The marker the rules write before a noun reads "no" once the sentence is repaired.
TEST(Stage1Block1Test, ThereIsNxReadsThereIsNoAfterTheRepairs) {
    RuleEngine t;
    t.e.TranslatedSentence = "There is nx money.";
    Polish_Translated_Sentence(t.e);
    EXPECT_NE(t.e.TranslatedSentence.find("There is no money"), std::string::npos) << t.e.TranslatedSentence;
}

} // namespace
} // namespace ombrix::testing
