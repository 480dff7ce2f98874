// The entry of the inflection analysis: the repeat guard, the hyphen and negated-passive
// rewrites, the whole words before the rules, and what a word no rule completes is left with.
#include "driver/driver.h"
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The whole analysis with the compound splitter held off, as while a compound's parts are
/// analysed: a word no rule finds stays unfound instead of being copied by the splitter's last
/// resorts.
void AnalyseWithoutSplitter(Engine& e) {
    e.CompoundReanalysis = true;
    Analyse_Finnish_Inflection_1(e);
}

TEST(InflectionEntryTest, WholeWordsAndRewritesBeforeTheRules) {
    ExpectRows(
        {
            {"fear: written without a look-up",
             "pelk\xE4\xE4m\xE4\xE4n",
             {},
             {.slot = "fear", .found = 1, .word_class = 3, .pending = "to"}},
            {"a listed surname is left to the name handling", "nieminen", {}, {}},
            {"a leading hyphen takes every hyphen away",
             "-talo-sta",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "from", .key = "talosta"}},
            {"a hyphen inside the word stays", "talo-sta", {}, {.key = "talo-sta"}},
            {"after a negation word -deta is spelt -teta",
             "hoideta",
             {.source = {"ei", "hoideta"}, .codes = "78", .targets = {"not"}},
             {.slot = "take care", .found = 1, .word_class = 3, .tense = 2, .key = "hoiteta"}},
            {"without a negation word -deta stays", "hoideta", {}, {}},
        },
        InflectionWords(), AnalyseWithoutSplitter);
}

TEST(InflectionEntryTest, LeadingHyphenRewritesTheSourceWordAndKeepsTheInitialKey) {
    InflectionEngine t;
    t.Analyse("-talo-sta", {.source = {"-talo-sta"}});
    EXPECT_EQ(t.e.SourceWords.get(1), "talosta");
    EXPECT_EQ(t.e.InitialAnalysisWord, "-talo-sta");
}

TEST(InflectionEntryTest, NegatedPassiveWritesIsNotIntoTheNegationSlot) {
    InflectionEngine t;
    const auto got = t.Analyse("osteta", {.source = {"ei", "osteta"}, .codes = "78", .targets = {"not"}});
    EXPECT_EQ(got.slot, "buy");
    EXPECT_EQ(got.tense, 2);
    EXPECT_EQ(t.e.TargetWords.get(1), "is not");
}

// A negated passive in -ta is read as its affirmative form in -taan; the negation word gets the
// auxiliary that form asks for.
TEST(InflectionEntryTest, NegatedPassiveInTaIsReadAsItsTaanForm) {
    InflectionEngine t;
    const auto got = t.Analyse("puhuta", {.source = {"ei", "puhuta"}, .codes = "78", .targets = {"not"}});
    EXPECT_EQ(got.slot, "speak");
    EXPECT_EQ(got.tense, 2);
    EXPECT_EQ(got.key, "puhutaan");
    EXPECT_EQ(t.e.TargetWords.get(1), "is not");
}

// "17" followed by "80" holds the characters "78" across the two codes: no negation word.
TEST(InflectionEntryTest, NegationCodeCountsOnlyAtCodeBoundaries) {
    InflectionEngine t;
    const auto got = t.Analyse("puhuta", {.source = {"x", "y", "puhuta"}, .codes = "1780"});
    EXPECT_EQ(got.key, "puhuta");
    EXPECT_EQ(t.e.TargetWords.get(1), "x");
    InflectionEngine u;
    const auto negated = u.Analyse("puhuta", {.source = {"x", "ei", "puhuta"}, .codes = "1778"});
    EXPECT_EQ(negated.key, "puhutaan");
    EXPECT_EQ(u.e.TargetWords.get(3), "is not");
}

TEST(InflectionEntryTest, SubjectNumberComesFromTheSavedPluralFlag) {
    InflectionEngine t;
    t.Analyse("xyzzy", {.subject_plural = 1});
    EXPECT_EQ(t.e.SubjectPlural, 1);
}

TEST(InflectionEntryTest, RepeatGuardRefusesTheSameKeyAtTheSameSlotOnce) {
    InflectionEngine t;
    const auto first = t.Analyse("talosta");
    ASSERT_EQ(first.found, 1);

    // The caller gives the find back and asks again: the guard refuses.
    t.Place("talosta", {});
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);

    // A key differing only in capitals is another key.
    t.Place("Talosta", {});
    t.e.LookupKey = "Talosta";
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_EQ(t.e.LastAnalysedWord, "Talosta");

    // The compound handling's second analysis runs.
    t.Place("talosta", {});
    Analyse_Finnish_Inflection_1(t.e);
    t.Place("talosta", {});
    t.e.CompoundReanalysis = true;
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetWords.get(1), "house");

    // The next sentence starts with a clear guard.
    t.Place("talosta", {});
    Reset_Sentence_State(t.e);
    t.Place("talosta", {});
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_GT(t.e.WordFound, 0);
}

TEST(InflectionEntryTest, RepeatGuardLetsTheSameKeyRunAtAnotherSlot) {
    InflectionEngine t;
    t.Analyse("talosta", {.source = {"talosta", "talosta"}, .index = 1});
    t.Place("talosta", {.source = {"talosta", "talosta"}, .index = 2});
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 3);
}

TEST(InflectionEntryTest, RunStartForgetsTheInitialKey) {
    InflectionEngine t;
    t.Analyse("talosta");
    ASSERT_EQ(t.e.InitialAnalysisWord, "talosta");
    Reset_Run_State(t.e);
    EXPECT_EQ(t.e.InitialAnalysisWord, "");
}

} // namespace
} // namespace ombrix::testing
