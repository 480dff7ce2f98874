// The sixth segment's ninth group on its own, on a tiny dictionary: the temporal -essa, the
// negated -tunut, -misella with and without a following "on", -dut by the subject's number and
// -miseen.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Some entries exist for one reading. "tehdy" is what "tehdyt" leaves without its -t, and "vene"
// is a noun whose -eessä form must not pass as a temporal verb form. There is no "ostaminen", so
// "ostamiseen" has to be completed from the verb "ostaa"; adding that headword would change what
// its row tests.
const std::vector<FixtureHeadword>& Group9Words() {
    static const std::vector<FixtureHeadword> words = {
        {"hattu", {{"hat", 1}}},        {"kolme", {{"three", 9}}}, {"kyll\xE4sty\xE4", {{"tire", 3}}},
        {"lukea", {{"read", 3}}},       {"ostaa", {{"buy", 3}}},   {"seuraava", {{"next", 5}}},
        {"suuttua", {{"be angry", 3}}}, {"tehd\xE4", {{"do", 3}}}, {"tehdy", {{"deed", 1}}},
        {"tekeminen", {{"doing", 1}}},  {"vene", {{"boat", 1}}},
    };
    return words;
}

void ExpectGroup9(const std::vector<GroupRow>& rows,
                  const std::vector<FixtureHeadword>& words = Group9Words()) {
    ExpectGroup(inflection::Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives, rows, words);
}

TEST(InflectionSegment6Group9Test, Rules) {
    // Pairs of rows pin the choice between readings. "tehdyt" gives "done", class 5, by default,
    // but "deed", class 1, once subject_plural is set. "tekemisellä" before "on" gives "doing has"
    // with a source step of 2, because "on" is used up with it; before "oli" it gives "by doing"
    // and takes no extra word. The last row expects ing to be still 1 after the find, so that
    // state outlives the group.
    ExpectGroup9({
        {"-essa of a verb: when + past, the fifth attempt lukea",
         "lukiessa",
         {},
         {.slot = "read", .found = 1, .word_class = 8, .pending = "when"}},
        {"-eessa is no temporal form", "veneess\xE4", {}, {}},
        {"kolmeen: to", "kolmeen", {}, {.slot = "three", .found = 1, .word_class = 9, .pending = "to"}},
        {"seuraavan before a number: a genitive",
         "seuraavan",
         {.source = {"seuraavan", "5"}, .index = 1},
         {.slot = "next", .found = 1, .word_class = 5, .genitive = 1}},
        {"seuraavan before a word", "seuraavan", {.source = {"seuraavan", "viikon"}, .index = 1}, {}},
        {"-tunut without a negation: the perfect",
         "suuttunut",
         {.source = {"he", "suuttunut"}},
         {.slot = "be angry", .found = 1, .word_class = 3, .tense = 2}},
        {"-misella before on: the word + has, on taken along",
         "tekemisell\xE4",
         {.source = {"tekemisell\xE4", "on", "auto"}, .index = 1},
         {.slot = "doing has", .found = 1, .word_class = 1, .source_step = 2}},
        {"-misella otherwise: by + the -ing word",
         "tekemisell\xE4",
         {.source = {"tekemisell\xE4", "oli", "auto"}, .index = 1},
         {.slot = "by doing", .found = 1, .word_class = 81}},
        {"-un: the consonant doubled back, a genitive",
         "hatun",
         {},
         {.slot = "hat", .found = 1, .word_class = 1, .genitive = 1}},
        {"-dyt with a singular subject: only the participle",
         "tehdyt",
         {},
         {.slot = "done", .found = 1, .word_class = 5, .plural = 1}},
        {"-dyt with a plural subject: the word less its -t first",
         "tehdyt",
         {.source = {"he", "tehdyt"}, .subject_plural = 1},
         {.slot = "deed", .found = 1, .word_class = 1, .plural = 1}},
        {"-miseen without the verbal noun: for + -ing, the -ing request left standing",
         "ostamiseen",
         {},
         {.slot = "buying", .found = 1, .word_class = 5, .pending = "for", .ing = 1}},
    });
}

// -tunut after a negation: "be" verbs become "was not" + adjective, others "did not" + verb.
TEST(InflectionSegment6Group9Test, NegatedTunutRewritesTheNegation) {
    // `before` is the slot of the negation, which the group rewrites; a GroupRow compares the slot
    // of the word itself and could not show this.
    struct Case {
        const char* name;
        std::string key;
        std::string negation;
        std::string slot;
        std::string before;
    };
    // "be angry" loses its "be" because "was" now carries it, while "tire" stays whole behind "did
    // not". The third case shows that "no" is replaced as a whole: the result is "was not", not
    // "was no".
    const Case cases[] = {
        {"be angry after not", "suuttunut", "not", "angry", "was not"},
        {"tire after not", "kyll\xE4stynyt", "not", "tire", "did not"},
        {"be angry after no", "suuttunut", "no", "angry", "was not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InflectionEngine t(Group9Words());
        t.Place(c.key, {.source = {"h\xE4n", "ei", c.key}, .targets = {"he", c.negation}});
        inflection::Segment6Run run;
        run.SavedKey = t.e.LookupKey;
        EXPECT_EQ(inflection::Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives(t.e, run),
                  suffix_rules::Flow::Leave);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), c.slot);
        // Target words are two slots apart: the negation is in slot 3 and the participle in slot
        // 5.
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 2), c.before);
        // The past is already in "was" or "did", so no tense may be left to inflect the word
        // again. Without a negation the same "suuttunut" gets tense 2 in the table above.
        EXPECT_EQ(t.e.Tense, 0);
    }
}

// An -essa word that no verb reading finds leaves the key as the segment received it, whatever an
// earlier rule did to it.
TEST(InflectionSegment6Group9Test, EssaWithoutAVerbPutsTheSegmentsKeyBack) {
    InflectionEngine t(Group9Words());
    t.Place("juostessa", {});
    inflection::Segment6Run run;
    // The saved key differs from the lookup key on purpose, as if an earlier rule had cut -ni.
    // With equal keys, as in the other tests, a missing restore would go unnoticed. The dictionary
    // has no "juosta", so the verb reading must fail.
    run.SavedKey = "juostessani";
    EXPECT_EQ(inflection::Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives(t.e, run),
              suffix_rules::Flow::GoOn);
    EXPECT_EQ(t.e.LookupKey, "juostessani");
    EXPECT_EQ(t.e.WordFound, 0);
}

// -dut with a singular subject makes no look-up of its own, but a find that stands completes it
// as a plural before the participle reading is tried.
TEST(InflectionSegment6Group9Test, DutTestsAStandingFindWithoutALookUp) {
    InflectionEngine t(Group9Words());
    t.Place("tehdyt", {.source = {"talo", "tehdyt"}});
    // Imitates what an earlier look-up leaves behind: the index moved from 2 to slot 3, a text in
    // that slot, and the found flag with noun class 1.
    t.e.TargetIndex += 1;
    // The dictionary has "deed" but not "deeds", so this text can survive only if no look-up
    // writes over it.
    t.e.TargetWords[t.e.TargetIndex] = "deeds";
    t.e.WordFound = 1;
    t.e.WordClass = 1;
    inflection::Segment6Run run;
    run.SavedKey = t.e.LookupKey;
    // Tells the group that the find made before it still counts.
    run.Finds = suffix_rules::Standing::Stays;
    EXPECT_EQ(inflection::Segment_6_Group_9_Genitive_Plurals_Passive_Genitives_And_Elatives(t.e, run),
              suffix_rules::Flow::Leave);
    // Still slot 3: the group completed the standing find without opening another slot.
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "deeds");
    EXPECT_EQ(t.e.PluralFlag, 1);
}

} // namespace
} // namespace ombrix::testing
