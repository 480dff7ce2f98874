// The whole sixth segment on a tiny dictionary: the stop of the past participles, the hand-on of
// a word that no rule completes, and words that reach the later groups through the earlier ones.
// The word comes as the entry segment leaves it, and the compound splitter is kept out (the word
// counts as re-analysed) so that a word no rule takes stays unfound.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword>& FrameWords() {
    static const std::vector<FixtureHeadword> words = {
        // verb readings in -a that the -t rule after the stop would find ("you" + verb)
        {"juossua", {{"run", 3}}},     {"maanantai", {{"Monday", 1}}}, {"matto", {{"carpet", 1}}},
        {"tekeminen", {{"doing", 1}}}, {"tullua", {{"come", 3}}},      {"vuosi", {{"year", 1}}},
    };
    return words;
}

void Sixth(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_6(e);
}

TEST(InflectionSegment6FrameTest, StopsAndHandOn) {
    // `handed_on` rows leave the word to the seventh segment: they are run through the segment's
    // own rules, which must not complete the word, so that the state handed on is what they check.
    struct Row {
        const char* name;
        std::string key;
        WordContext context;
        WordOutcome want;
        bool handed_on = false;
    };
    const Row rows[] = {
        {"-nut: the analysis ends with nothing looked up or changed",
         "tullut",
         {.source = {"talo", "tullut"}},
         {.target_index = 2}},
        {"-sut ends as -syt does, before the -t rule's verb reading",
         "juossut",
         {.source = {"talo", "juossut"}},
         {.target_index = 2}},
        {"the key su", "su", {.source = {"talo", "su"}}, {.target_index = 2}},
        {"a word no rule completes is handed on with the key it came with",
         "lukiessa",
         {.source = {"talo", "lukiessa"}},
         {.target_index = 2},
         true},
        {"a key cut for the participle rules is handed on whole, nothing pending",
         "sy\xF6ty\xE4\xE4n",
         {.source = {"talo", "sy\xF6ty\xE4\xE4n"}},
         {.target_index = 2},
         true},
        {"-t through the earlier groups: the fourth attempt",
         "matot",
         {.source = {"talo", "matot"}},
         {.slot = "carpet", .found = 1, .word_class = 1, .plural = 1, .target_index = 3}},
        {"-tta after a numeral through the earlier groups",
         "vuotta",
         {.source = {"kaksi", "vuotta"}, .previous_tag = "Nu"},
         {.slot = "year", .found = 1, .word_class = 1, .target_index = 3}},
        {"-hin of a capitalised day name: to, singular",
         "maanantaihin",
         {.source = {"talo", "maanantaihin"}},
         {.slot = "Monday", .found = 1, .word_class = 1, .pending = "to", .target_index = 3}},
        {"-misella before on: has, on taken along",
         "tekemisell\xE4",
         {.source = {"tekemisell\xE4", "on", "hauskaa"}, .index = 1},
         {.slot = "doing has", .found = 1, .word_class = 1, .target_index = 1, .source_step = 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(FrameWords());
        SetGroupLists(t.e);
        WordOutcome got;
        if (r.handed_on) {
            t.Place(r.key, r.context);
            EXPECT_EQ(inflection::Apply_Segment_6_Rules(t.e), suffix_rules::Flow::GoOn);
            got = t.Result();
        } else {
            got = t.Analyse(r.key, r.context, Sixth);
        }
        EXPECT_EQ(got.slot, r.want.slot);
        EXPECT_EQ(got.found, r.want.found);
        if (r.want.found) { EXPECT_EQ(got.word_class, r.want.word_class); }
        EXPECT_EQ(got.pending, r.want.pending);
        EXPECT_EQ(got.plural, r.want.plural);
        EXPECT_EQ(got.tense, r.want.tense);
        EXPECT_EQ(got.key, LCase(r.key));
        EXPECT_EQ(got.target_index, r.want.target_index);
        EXPECT_EQ(got.source_step, r.want.source_step);
    }
}

} // namespace
} // namespace ombrix::testing
