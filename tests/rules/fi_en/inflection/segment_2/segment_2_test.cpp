// The second inflection segment called directly on a tiny dictionary: its whole words, the
// necessive at the first word, the subject pronoun before a passive, comparatives, and the key
// put back for the next segment.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The segment and those after it, with the word as the entry leaves it: the entry's key
/// recorded (the analysis gives an unfound word that key back) and the compound splitter held
/// off, as while a compound's parts are analysed, so that a word no rule finds stays unfound
/// instead of being copied by the splitter's last resorts.
void Segment2Alone(Engine& e) {
    e.InitialAnalysisWord = e.LookupKey;
    e.CompoundReanalysis = true;
    Analyse_Finnish_Inflection_2(e);
}

void ExpectSegment2(const std::vector<InflectionRow>& rows,
                    const std::vector<FixtureHeadword>& words = InflectionWords()) {
    ExpectRows(rows, words, Segment2Alone);
}

TEST(InflectionSegment2Test, WholeWordsAndEndings) {
    ExpectSegment2({
        {"saivatko: did ... get",
         "saivatko",
         {},
         {.slot = "did", .found = 1, .word_class = 8, .held_phrase = "get"}},
        {"saavatko: do ... get",
         "saavatko",
         {},
         {.slot = "do", .found = 1, .word_class = 8, .held_phrase = "get"}},
        {"maannut: lain", "maannut", {}, {.slot = "lay", .found = 1, .word_class = 3, .tense = 2}},
        {"miettisi: would consider",
         "miettisi",
         {},
         {.slot = "consider", .found = 1, .word_class = 3, .pending = "would"}},
        {"-isitko: would you", "ostaisitko", {}, {.slot = "would you buy", .found = 1, .word_class = 8}},
        {"-matta: without + -ing", "ostamatta", {}, {.slot = "without buying", .found = 1, .word_class = 8}},
        {"pelk\xE4\xE4v\xE4t without a plural subject goes on",
         "pelk\xE4\xE4v\xE4t",
         {.source = {"poika", "pelk\xE4\xE4v\xE4t"}},
         {}},
        {"pelk\xE4\xE4v\xE4t after a plural subject: fear",
         "pelk\xE4\xE4v\xE4t",
         {.source = {"pojat", "pelk\xE4\xE4v\xE4t"}, .subject_plural = 1},
         {.slot = "fear", .found = 1, .word_class = 3}},
    });
}

// "on" + -vaa: "must" in the slot of "on". At the first word the previous word cannot be read
// and counts as "on"; the write before the first slot is skipped and the verb stays.
TEST(InflectionSegment2Test, NecessiveWritesMustOverOn) {
    InflectionEngine t;
    t.Place("ostavaa", {.source = {"on", "ostavaa"}, .targets = {"is"}});
    Analyse_Finnish_Inflection_2(t.e);
    EXPECT_EQ(t.e.TargetWords.get(1), "must");
    EXPECT_EQ(t.e.TargetWords.get(3), "buy");

    InflectionEngine first;
    first.Place("ostavaa", {.source = {"ostavaa"}});
    Analyse_Finnish_Inflection_2(first.e);
    EXPECT_GT(first.e.WordFound, 0);
    EXPECT_EQ(first.e.TargetIndex, 1);
    EXPECT_EQ(first.e.TargetWords.get(1), "buy");
}

// An object pronoun before a passive becomes the English subject; the passive then reads "is".
TEST(InflectionSegment2Test, PronounBeforeAPassiveBecomesTheSubject) {
    InflectionEngine t;
    t.Place("ostetaan", {.source = {"minua", "ostetaan"}, .codes = "98", .targets = {"me"}});
    Analyse_Finnish_Inflection_2(t.e);
    EXPECT_EQ(t.e.TargetWords.get(1), "i");
    EXPECT_EQ(t.e.ClassCodes, "29");
}

// -mmaksi: "to be the most" before the superlative's stem, "to be more" before the comparative.
TEST(InflectionSegment2Test, TranslativeOfComparatives) {
    const std::vector<FixtureHeadword> words = {{"suurin", {{"most big", 5}}},
                                                {"nopeampi", {{"more fast", 5}}}};
    ExpectSegment2(
        {
            {"superlative",
             "suurimmaksi",
             {},
             {.slot = "big", .found = 1, .word_class = 9, .pending = "to be the most "}},
            {"comparative",
             "nopeammaksi",
             {},
             {.slot = "fast", .found = 1, .word_class = 9, .pending = "to be more"}},
        },
        words);
}

// A word that no rule completes reaches the next segment with the key it came in with.
TEST(InflectionSegment2Test, KeyIsPutBackForTheNextSegment) {
    InflectionEngine t;
    t.Place("xyzsta", {});
    Segment2Alone(t.e);
    EXPECT_EQ(t.e.LookupKey, "xyzsta");
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);
}

} // namespace
} // namespace ombrix::testing
