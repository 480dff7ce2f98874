// Second block of the first inflection segment on a tiny dictionary: genitives, illatives,
// possession with "on", third-person plurals, agent participles and past forms.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(InflectionBlock2Test, EndingsAndWhatTheyLeave) {
    ExpectRows({
        {"-n: genitive", "talon", {}, {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
        {"-iin: illative, to", "kotiin", {}, {.slot = "home", .found = 1, .word_class = 1, .pending = "to"}},
        {"-ssaan: in its",
         "talossaan",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "in its"}},
        {"-en of an -i noun: genitive",
         "suuren",
         {},
         {.slot = "big", .found = 1, .word_class = 5, .genitive = 1}},
        {"-oi: past", "sanoi", {}, {.slot = "say", .found = 1, .word_class = 3, .tense = 1}},
        {"-ma: agent participle, by",
         "kirjoittama",
         {},
         {.slot = "write by", .found = 1, .word_class = 3, .tense = 2, .key = "kirjoittaman"}},
        {"-vat after they",
         "ostavat",
         {.source = {"he", "ostavat"}, .codes = "29"},
         {.slot = "buy", .found = 1, .word_class = 3}},
    });
}

TEST(InflectionBlock2Test, AdessiveBeforeOnIsPossession) {
    InflectionEngine t;
    const auto got = t.Analyse("talolla", {.source = {"talolla", "on", "auto"}, .index = 1});
    EXPECT_EQ(got.slot, "house has");
    EXPECT_EQ(got.word_class, 8);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(InflectionBlock2Test, ThirdPersonPluralAfterAPluralSubjectSetsTheirPossessive) {
    InflectionEngine t;
    const auto got =
        t.Analyse("ostavat", {.source = {"pojat", "ostavat"}, .codes = "01", .previous_class = 1});
    EXPECT_EQ(got.slot, "buy");
    EXPECT_EQ(t.e.SubjectPlural, 1);
    EXPECT_EQ(t.e.Possessive, "their");
}

// The partitive singular is read only where no negation word stands, and the search for one
// counts codes at code boundaries only: "17" followed by "80" holds no "78".
TEST(InflectionBlock2Test, PartitiveNegationSearchCountsOnlyAtCodeBoundaries) {
    ExpectRows({
        {"after a numeral's tag: plural",
         "taloa",
         {.source = {"x", "kolme", "taloa"}, .codes = "0101", .previous_tag = "Nu"},
         {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
        {"no negation word",
         "taloa",
         {.source = {"x", "y", "taloa"}, .codes = "1780"},
         {.slot = "house", .found = 1, .word_class = 1}},
    });
    // After a negation word the block leaves the partitive alone (the second segment's plain
    // partitive finds it later on the chain).
    InflectionEngine t;
    t.Place("taloa", {.source = {"x", "ei", "taloa"}, .codes = "0178"});
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_1_Block_2(t.e, run), suffix_rules::Outcome::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 4);
}

} // namespace
} // namespace ombrix::testing
