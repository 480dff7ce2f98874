// Participle phrase restructuring: the word in its sentence through the whole rule list, and the
// later blocks on their own for the states that earlier rules take first.
#include "rules/fi_en/helpers/fien_rules_fixture.h"
#include "rules/fi_en/participles/participles.h"
#include "rules/fi_en/participles/participle_rules.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using participles::Flow;

/// The fixture words and a postposition.
const std::vector<FixtureHeadword>& ParticipleWords() {
    static const std::vector<FixtureHeadword> words = [] {
        std::vector<FixtureHeadword> w = RuleWords();
        w.push_back({"takana", {{"behind", 8}}});
        w.push_back({"juosta", {{"run", 3}}});
        return w;
    }();
    return words;
}

struct Want {
    int fired = 0;
    int target_index = 0;                           // 0: not checked
    std::vector<std::pair<int, std::string>> slots; // slot number and its text
    std::string codes = "?";                        // "?": not checked
    std::string tags = "?";                         // the first characters of `WordTags`; "?": not checked
    int source_index = 0;                           // 0: not checked
    std::string separator_after = "?";              // S(s + 1) of the word as placed; "?": not checked
};

struct Row {
    const char* name;
    RuleContext context;
    Want want;
    std::vector<std::pair<int, std::string>> separators = {}; // target separator slots to write
};

void Check(const RuleEngine& t, const Want& w, int placed_source_index, int fired) {
    EXPECT_EQ(fired, w.fired);
    if (w.target_index > 0) { EXPECT_EQ(t.e.TargetIndex, w.target_index); }
    for (const auto& [k, text] : w.slots)
        EXPECT_EQ(t.e.TargetWords.get(k), text) << "slot " << k;
    if (w.codes != "?") { EXPECT_EQ(t.e.ClassCodes, w.codes); }
    if (w.tags != "?") { EXPECT_EQ(t.e.WordTags.substr(0, w.tags.size()), w.tags); }
    if (w.source_index > 0) { EXPECT_EQ(t.e.SourceIndex, w.source_index); }
    if (w.separator_after != "?") {
        EXPECT_EQ(t.e.SourceWords.get(placed_source_index + 1), w.separator_after);
    }
}

void RunRows(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(ParticipleWords());
        t.Place(r.context);
        for (const auto& [k, text] : r.separators)
            t.e.TargetWords[k] = text;
        const int s = t.e.SourceIndex;
        int fired = 7;
        Restructure_Participle_Phrase(t.e, fired);
        Check(t, r.want, s, fired);
    }
}

TEST(ParticiplePhrases, RebuildsOrLeavesThePatterns) {
    RunRows({
        {"the first word leaves with nothing changed",
         {.source = {"kissa"}, .english = {"cat"}},
         {.fired = 0, .target_index = 1, .slots = {{1, "cat"}}, .codes = "", .source_index = 1}},
        {"a perfect in slot 1 is consumed at the second word",
         {.source = {"on", "kissa"}, .english = {"has eaten", "cat"}, .codes = "03"},
         {.fired = 0, .target_index = 3, .codes = "88"}},
        {"a short sentence leaves",
         {.source = {"iso", "kissa"}, .english = {"big", "cat"}, .codes = "05"},
         {.fired = 0, .target_index = 3, .codes = "05"}},
        {"a genitive before a postposition takes it in and goes on",
         {.source = {"iso", "kissa", "talon", "takana"},
          .index = 3,
          .english = {"big", "cat", "house"},
          .codes = "0501",
          .genitive = {3}},
         {.fired = 0,
          .target_index = 5,
          .slots = {{5, "behind the house"}},
          .codes = "0501",
          .source_index = 7}},
        {"a genitive before a postposition the dictionary lacks stays as it is",
         {.source = {"iso", "kissa", "talon", "alla"},
          .index = 3,
          .english = {"big", "cat", "house"},
          .codes = "0501",
          .genitive = {3}},
         {.fired = 0, .target_index = 5, .slots = {{5, "house"}}, .codes = "0501", .source_index = 5}},
        {"five words and the current noun become one clause in slot 1",
         {.source = {"a1", "a2", "a3", "a4", "a5", "a6"},
          .english = {"a", "b", "have", "d", "e", "f"},
          .codes = "0101950305",
          .tags = {{1, "pr"}, {4, "pp"}}},
         {.fired = 1,
          .target_index = 1,
          .slots = {{1, "e f which has d b a"}},
          .codes = "88",
          .tags = "          ",
          .separator_after = ", "}},
        {"a genitive agent and a participle: which has",
         {.source = {"yhti\xf6n", "perustama", "mies"},
          .english = {"Company", "founded", "man"},
          .codes = "0103",
          .tags = {{1, "g1"}, {2, "pp"}}},
         {.fired = 1,
          .target_index = 1,
          .slots = {{1, "the man which has founded the company"}},
          .codes = "88",
          .tags = "    "}},
        {"a genitive agent and a perfect participle: which",
         {.source = {"yhti\xf6n", "perustama", "mies"},
          .english = {"Company", "has founded", "man"},
          .codes = "0103",
          .tags = {{1, "g1"}, {2, "pp"}}},
         {.fired = 1, .slots = {{1, "the man which has founded the company"}}, .codes = "88"}},
        {"an agent phrase in by after a noun",
         {.source = {"koiran", "sy\xf6m\xe4", "kissa"},
          .english = {"dog", "eaten by", "cat"},
          .codes = "0103",
          .tags = {{1, "Nu"}, {3, "pl"}}},
         {.fired = 1,
          .target_index = 1,
          .slots = {{1, "cat eaten by the dog"}},
          .codes = "88",
          .tags = "      "}},
        {"an agent phrase in by with a comma before the word leaves",
         {.source = {"koiran", "sy\xf6m\xe4", "kissa"},
          .english = {"dog", "eaten by", "cat"},
          .codes = "0103",
          .tags = {{1, "Nu"}, {3, "pl"}}},
         {.fired = 0,
          .target_index = 5,
          .slots = {{1, "dog"}, {3, "eaten by"}, {5, "cat"}},
          .codes = "0103",
          .tags = "Nu  pl"},
         {{4, ", "}}},
        {"four words before the current one: a clause, a comma, the word moved down",
         {.source = {"talossa", "on", "n\xe4hnyt", "koira", "kissa"},
          .english = {"in the house", "has", "seen", "dog", "cat"},
          .codes = "01950301",
          .tags = {{1, "pr"}}},
         {.fired = 0,
          .target_index = 3,
          .slots = {{1, "dog which has seen the in the house"}, {2, ", "}, {3, "cat"}},
          .codes = "88"}},
        {"three words before the current one merge, the current word moves down",
         {.source = {"koira", "sy\xf6m\xe4", "hiiri", "kissa"},
          .english = {"dog", "eaten", "mouse", "cat"},
          .codes = "010301",
          .tags = {{1, "Nu"}, {2, "pp"}}},
         {.fired = 0,
          .target_index = 3,
          .slots = {{1, "mouse eaten dog"}, {2, ", "}, {3, "cat"}},
          .codes = "88",
          .tags = "Nu      "}},
        {"an auxiliary agrees with a singular noun",
         {.source = {"talon", "on", "n\xe4hnyt", "kissa"},
          .english = {"house", "have", "seen", "cat"},
          .codes = "019503",
          .tags = {{1, "pr"}}},
         {.fired = 1,
          .target_index = 1,
          .slots = {{1, "cat has seen the house"}},
          .codes = "88",
          .separator_after = ", "}},
        {"a plural noun keeps have",
         {.source = {"talon", "on", "n\xe4hnyt", "kissat"},
          .english = {"house", "have", "seen", "cat"},
          .codes = "019503",
          .tags = {{1, "pr"}},
          .plural = 1},
         {.fired = 1, .slots = {{1, "cats have seen the house"}}}},
        {"a plural noun makes has have",
         {.source = {"talon", "on", "n\xe4hnyt", "kissat"},
          .english = {"house", "has", "seen", "cat"},
          .codes = "019503",
          .tags = {{1, "pr"}},
          .plural = 1},
         {.fired = 1, .slots = {{1, "cats have seen the house"}}}},
    });
}

// Replacing "is " must never touch the end of "this ".
TEST(ParticiplePhrases, AgreementReplacesWholeWordsOnly) {
    RunRows({
        {"a plural noun makes is plural, this stays",
         {.source = {"koira", "sy\xf6ty", "kissat"},
          .english = {"dog", "is this done", "cat"},
          .codes = "0103",
          .tags = {{2, "pp"}},
          .plural = 1},
         {.fired = 1, .target_index = 1, .slots = {{1, "cats which are this done the dog"}}, .codes = "88"}},
    });
}

TEST(ParticipleHelpers, CollapseAndShiftStopAtTheFirstSlot) {
    RuleEngine t(ParticipleWords());
    t.Place({.source = {"a", "b", "c"}, .english = {"a", "b", "c"}, .codes = "0103"});
    int fired = 0;
    EXPECT_EQ(participles::Collapse(t.e, fired, 5, -1, 6), Flow::GoOn);
    EXPECT_EQ(participles::Shift(t.e, 5, -1, 6), Flow::GoOn);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t.e.TargetIndex, 5);
    EXPECT_EQ(t.e.ClassCodes, "0103");
    EXPECT_EQ(participles::Collapse(t.e, fired, 5, 1, 4, "01"), Flow::Leave);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.ClassCodes, "01");
}

// The later blocks on their own, for states that earlier rules would take first.
struct BlockRow {
    const char* name;
    RuleContext context;
    Flow flow;
    Want want;
};

void RunBlockRows(Flow (*block)(Engine&, int&), const std::vector<BlockRow>& rows) {
    for (const BlockRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(ParticipleWords());
        t.Place(r.context);
        const int s = t.e.SourceIndex;
        int fired = 0;
        EXPECT_EQ(block(t.e, fired), r.flow);
        Check(t, r.want, s, fired);
    }
}

// One code more than the words before the current one (the state a later rule repairs): the
// merge of three words would start before slot 1. It is not made, so the index never goes below
// 1 and slot 1 keeps its word.
TEST(ParticipleBlocks, MergeNeverMovesTheIndexBeforeTheFirstSlot) {
    RunBlockRows(
        participles::Rules_R42_To_R78,
        {
            {"three codes before the third word",
             {.source = {"koira", "sy\xf6", "kissa"},
              .english = {"dog", "eats", "cat"},
              .codes = "010301",
              .tags = {{1, "pp"}}},
             Flow::GoOn,
             {.fired = 0, .target_index = 5, .slots = {{0, ""}, {1, "dog"}, {5, "cat"}}, .codes = "010301"}},
        });
}

// The same state at the second word: the whole-sentence clause that moves the index four slots
// back stops at slot 1.
TEST(ParticipleBlocks, SentenceClauseNeverMovesTheIndexBelowOne) {
    RunBlockRows(participles::Rules_Closing_Second, {
                                                        {"two codes before the second word",
                                                         {.source = {"sy\xf6m\xe4", "kissa"},
                                                          .english = {"eaten", "cat"},
                                                          .codes = "0103",
                                                          .tags = {{2, "pp"}}},
                                                         Flow::Leave,
                                                         {.fired = 1, .target_index = 1, .codes = "88"}},
                                                    });
}

TEST(ParticipleBlocks, MiddleBlockEmptiesTheFirstThreeWordsInPlace) {
    RunBlockRows(participles::Rules_Middle,
                 {
                     {"three words become one clause in slot 5, the current word stays",
                      {.source = {"koira", "sy\xf6m\xe4", "hiiri", "kissa"},
                       .english = {"dog", "eaten", "mouse", "cat"},
                       .codes = "010301",
                       .tags = {{2, "pp"}}},
                      Flow::Leave,
                      {.fired = 0,
                       .target_index = 7,
                       .slots = {{1, ""}, {3, ""}, {5, "mouse which eaten dog"}, {6, ", "}, {7, "cat"}},
                       .codes = "888888",
                       .tags = "      "}},
                 });
}

TEST(ParticipleBlocks, MiddleBlockJoinsANumberOrANameWithTheNextWord) {
    RunBlockRows(participles::Rules_Middle,
                 {
                     {"an empty translation counts as a number and takes the next noun",
                      {.source = {"koira", "sy\xf6", "kolme", "kissa"},
                       .index = 3,
                       .english = {"dog", "eats", ""},
                       .codes = "0103"},
                      Flow::Leave,
                      {.fired = 0, .target_index = 5, .slots = {{5, " cat"}}, .source_index = 7}},
                     {"a number does not take a verb",
                      {.source = {"koira", "sy\xf6", "3", "juosta"},
                       .index = 3,
                       .english = {"dog", "eats", "3"},
                       .codes = "0103"},
                      Flow::Leave,
                      {.fired = 0, .target_index = 5, .slots = {{5, "3"}}, .source_index = 5}},
                     {"a name takes a capitalised next word",
                      {.source = {"iso", "koira", "Matti", "Kissa"},
                       .index = 3,
                       .english = {"big", "dog", "Matti"},
                       .codes = "0501"},
                      Flow::GoOn,
                      {.fired = 0, .target_index = 5, .slots = {{5, "Matti Cat"}}, .source_index = 7}},
                 });
}

TEST(ParticipleBlocks, UntranslatedCapitalisedWordTakesTheNextWord) {
    RuleEngine t(ParticipleWords());
    t.Place({.source = {"iso", "koira", "sy\xf6", "Xyz", "Kissa"},
             .index = 4,
             .english = {"big", "dog", "eats", "xyz"},
             .codes = "050103",
             .tags = {{3, "pp"}}});
    int fired = 0;
    EXPECT_EQ(participles::Rules_Closing_Second(t.e, fired), Flow::GoOn);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t.e.TargetWords.get(7), "xyz Cat");
    EXPECT_EQ(t.e.TargetIndex, 7);
    EXPECT_EQ(t.e.SourceIndex, 9);
    EXPECT_EQ(t.e.LookupKey, "kissa");
    EXPECT_EQ(t.e.LookAheadAnalysis, 0);
}

TEST(ParticipleBlocks, ClosingBlockMakesTheProgressiveAfterAPerfect) {
    RunBlockRows(
        participles::Rules_Closing_First,
        {
            {"is done becomes is being done, and the being phrase leaves",
             {.source = {"iso", "tehty", "kissa"},
              .english = {"big", "is done", "cat"},
              .codes = "0501",
              .previous_tense = 2},
             Flow::Leave,
             {.fired = 0, .slots = {{3, "is being done"}}}},
            {"every whole is gets being, this keeps its ending",
             {.source = {"iso", "tehty", "kissa"},
              .english = {"big", "is this is done", "cat"},
              .codes = "0501",
              .previous_tense = 2},
             Flow::Leave,
             {.fired = 0, .slots = {{3, "is being this is being done"}}}},
            {"without a perfect before nothing changes",
             {.source = {"iso", "tehty", "kissa"}, .english = {"big", "is done", "cat"}, .codes = "0501"},
             Flow::GoOn,
             {.fired = 0, .slots = {{3, "is done"}}}},
        });
}

TEST(ParticipleBlocks, ClosingBlockJoinsTheNextNounAndBuildsTheClause) {
    RunBlockRows(participles::Rules_Closing_First,
                 {
                     {"the next noun joins the current one, then the adjective phrase",
                      {.source = {"talossa", "tehty", "iso", "koira", "kissa"},
                       .index = 4,
                       .english = {"in house", "made", "big", "dog"},
                       .codes = "010305",
                       .tags = {{1, "pr"}}},
                      Flow::Leave,
                      // The article of the adjective's slot leads the phrase: the joined noun is
                      // the current word, found as its own headword, which takes "the".
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, "the big dog cat made in house"}},
                       .codes = "88",
                       .source_index = 9}},
                     {"an adjective with a vowel first after the adjective code takes an",
                      {.source = {"talossa", "tehty", "vanha", "koira", "kissa"},
                       .index = 4,
                       .english = {"in house", "made", "old", "dog"},
                       .codes = "010305",
                       .tags = {{1, "pr"}}},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, "an old dog cat made in house"}},
                       .codes = "88",
                       .source_index = 9}},
                 });
}

TEST(ParticipleBlocks, LastBlockClausesAndTheLoneNoun) {
    RunBlockRows(participles::Rules_Closing_Second,
                 {
                     {"a sentence of a noun, a participle and the current noun",
                      {.source = {"koira", "sy\xf6m\xe4", "kissa"},
                       .english = {"dog", "eaten", "cat"},
                       .codes = "0103",
                       .tags = {{2, "pp"}}},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, "the cat which eaten dog"}},
                       .codes = "88",
                       .separator_after = ", "}},
                     {"a capitalised current word takes no the",
                      {.source = {"koira", "sy\xf6m\xe4", "kissa"},
                       .english = {"dog", "eaten", "Cat"},
                       .codes = "0103",
                       .tags = {{2, "pp"}}},
                      Flow::Leave,
                      {.fired = 1, .slots = {{1, "Cat which eaten dog"}}}},
                     {"a lone noun after untagged words gets the and its own code",
                      {.source = {"iso", "koira", "sy\xf6", "kissa"},
                       .english = {"big", "dog", "eats", "cat"},
                       .codes = "050103"},
                      Flow::Leave,
                      {.fired = 1, .target_index = 7, .slots = {{7, "the cat"}}, .codes = "05010301"}},
                     {"two nouns and a participle before a verb: merged, the verb kept",
                      {.source = {"koira", "sy\xf6m\xe4", "hiiri", "juoksee"},
                       .english = {"dog", "eaten", "mouse", "runs"},
                       .codes = "010301",
                       .tags = {{2, "pp"}},
                       .word_class = 3},
                      Flow::Leave,
                      {.fired = 0,
                       .target_index = 3,
                       .slots = {{1, "the mouse which eaten the dog,"}, {3, "runs"}},
                       .codes = "88",
                       .tags = "      "}},
                 });
}

TEST(ParticipleBlocks, LastBlockRebuildsTheSentenceIntoItsFirstSlot) {
    RunBlockRows(participles::Rules_Closing_Second,
                 {
                     {"three words and the current noun: to have becomes has after which",
                      {.source = {"koira", "sy\xf6nyt", "iso", "kissa"},
                       .english = {"dog", "to have eaten", "big", "cat"},
                       .codes = "010301"},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, "big cat which has eaten the dog"}},
                       .codes = "88"}},
                     {"a current word with an apostrophe is not joined",
                      {.source = {"koira", "sy\xf6nyt", "iso", "kissan"},
                       .english = {"dog", "to have eaten", "big", "cat's"},
                       .codes = "010301"},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, "big which to have eaten the dog"}},
                       .codes = "88"}},
                     {"a noun, a participle and a prepositional phrase",
                      {.source = {"talossa", "tehty", "kissa"},
                       .english = {"in the house", "been made", "cat"},
                       .codes = "0103",
                       .tags = {{1, "pr"}, {2, "pp"}}},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 1,
                       .slots = {{1, " cat which been made in the house"}},
                       .codes = "88",
                       .separator_after = "."}},
                     {"a numeral three words back makes the noun plural, with no which before has been",
                      {.source = {"kolme", "talossa", "tehty", "kissa"},
                       .english = {"three", "in the house", "has been made", "cat"},
                       .codes = "050103",
                       .tags = {{1, "Nu"}, {2, "pr"}, {3, "pp"}}},
                      Flow::Leave,
                      {.fired = 1,
                       .target_index = 3,
                       .slots = {{3, " cats have been made in the house"}},
                       .codes = "0588"}},
                 });
}

TEST(ParticipleBlocks, LastBlockTakesAPostpositionAfterTheGenitive) {
    RunBlockRows(
        participles::Rules_Closing_Second,
        {
            {"a found postposition: the phrase with its article stripped from the agent",
             {.source = {"yhti\xf6n", "perustama", "kissan", "takana"},
              .index = 3,
              .english = {"the company", "founded", "cat"},
              .codes = "0103",
              .tags = {{1, "g1"}, {2, "pp"}},
              .genitive = {3}},
             Flow::Leave,
             {.fired = 1,
              .target_index = 1,
              .slots = {{1, "behind the cat founded the company"}},
              .codes = "88",
              .source_index = 7}},
            {"a postposition the dictionary lacks leaves with nothing joined",
             {.source = {"yhti\xf6n", "perustama", "kissan", "alla"},
              .index = 3,
              .english = {"the company", "founded", "cat"},
              .codes = "0103",
              .tags = {{1, "g1"}, {2, "pp"}},
              .genitive = {3}},
             Flow::Leave,
             {.fired = 0, .target_index = 5, .slots = {{5, "cat"}}, .codes = "0103", .source_index = 5}},
        });
}

TEST(ParticipleBlocks, ClosingBlockMergesTheFirstThreeWordsInPlace) {
    RunBlockRows(
        participles::Rules_Closing_First,
        {
            {"be + participle becomes which has been, the two slots above are emptied",
             {.source = {"talossa", "sy\xf6ty", "hiiri", "kissa"},
              .english = {"in the house", "be eaten", "mouse", "cat"},
              .codes = "010301",
              .tags = {{1, "pr"}, {2, "pp"}}},
             Flow::Leave,
             {.fired = 0,
              .target_index = 7,
              .slots = {{1, "mouse which has been eaten in the house"}, {3, ""}, {5, ""}, {7, "cat"}},
              .codes = "888888"}},
        });
}

TEST(ParticipleBlocks, APossessiveInsideThePhraseStopsTheList) {
    RunBlockRows(participles::Rules_Closing_Second,
                 {
                     {"my inside the phrase leaves",
                      {.source = {"iso", "yst\xe4v\xe4ni", "tehty", "kissa"},
                       .english = {"big", "with my friend", "done", "cat"},
                       .codes = "050103",
                       .tags = {{3, "pp"}}},
                      Flow::Leave,
                      {.fired = 0}},
                     {"their inside the phrase leaves",
                      {.source = {"iso", "yst\xe4v\xe4ni", "tehty", "kissa"},
                       .english = {"big", "with their friend", "done", "cat"},
                       .codes = "050103",
                       .tags = {{3, "pp"}}},
                      Flow::Leave,
                      {.fired = 0}},
                     {"my at the very start does not stop the list",
                      {.source = {"iso", "yst\xe4v\xe4ni", "tehty", "kissa"},
                       .english = {"big", "my friend", "done", "cat"},
                       .codes = "050103",
                       .tags = {{3, "pp"}}},
                      Flow::GoOn,
                      {.fired = 0}},
                 });
}

} // namespace
} // namespace ombrix::testing
