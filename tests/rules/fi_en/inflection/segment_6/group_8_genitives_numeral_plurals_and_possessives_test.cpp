// The sixth segment's eighth group on its own, on a tiny dictionary: possessive suffixes, the
// -oi past, -vaksi, and the join of an adjective with a following word in -iaan.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The second value of a meaning is its word class, as the rows expect it back: 1 noun, 3 verb, 5
// adjective. "kestoida" has the shape of a verb but is listed as a noun, and the -stoi row depends
// on that: the -oi rule must give it up before the -stoi rule completes it. Umlauts are single
// bytes written as hex escapes; such an escape swallows any hex digit after it, so a following a
// to f needs a split literal.
const std::vector<FixtureHeadword>& Group8Words() {
    static const std::vector<FixtureHeadword> words = {
        {"hyv\xE4", {{"good", 5}}}, {"imuroida", {{"vacuum", 3}}}, {"kestoida", {{"durability", 1}}},
        {"lapsi", {{"child", 1}}},  {"nimi", {{"name", 1}}},       {"ostaa", {{"buy", 3}}},
        {"salvata", {{"bolt", 3}}}, {"talo", {{"house", 1}}},
    };
    return words;
}

// Binds the group and its dictionary, so a row holds just the word, its context and the outcome.
// ExpectGroup builds a new engine per row, so no row depends on the one before it.
void ExpectGroup8(const std::vector<GroupRow>& rows) {
    ExpectGroup(inflection::Segment_6_Group_8_Genitives_Numeral_Plurals_And_Possessives, rows, Group8Words());
}

TEST(InflectionSegment6Group8Test, Rules) {
    // Several rows share a word and differ in context alone: "imuroi" is a past before "talon" but
    // a plural before "talot". An index counts source words from 1. The rows that want {} also
    // check that the group does not report the word as completed, because `completes` is left at
    // -1.
    ExpectGroup8({
        {"-oi of a verb before a word in -n: the past",
         "imuroi",
         {.source = {"imuroi", "talon"}, .index = 1},
         {.slot = "vacuum", .found = 1, .word_class = 3, .tense = 1}},
        {"-oi of a verb before another word: plural",
         "imuroi",
         {.source = {"imuroi", "talot"}, .index = 1},
         {.slot = "vacuum", .found = 1, .word_class = 3, .plural = 1}},
        {"-oi of a verb as the last word: plural",
         "imuroi",
         {},
         {.slot = "vacuum", .found = 1, .word_class = 3, .plural = 1}},
        {"-stoi of a noun: given up by the -oi rule, completed by the -stoi rule",
         "kestoi",
         {},
         {.slot = "durability", .found = 1, .word_class = 1}},
        {"-vaksi of a verb as the last word after a noun: to be, perfect",
         "ostavaksi",
         {.source = {"talo", "ostavaksi"}, .previous_class = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "to be", .tense = 2}},
        {"-vaksi of another word: to be + word",
         "hyv\xE4ksi",
         {.source = {"talo", "hyv\xE4ksi"}, .previous_class = 1},
         {.slot = "to be good", .found = 1, .word_class = 9}},
        {"-vaksi after a prepositional phrase: for",
         "hyv\xE4ksi",
         {.source = {"talossa", "hyv\xE4ksi"}, .previous_tag = "pr", .previous_class = 1},
         {.slot = "good", .found = 1, .word_class = 5, .pending = "for"}},
        {"-vaksi with a word after it is not taken",
         "hyv\xE4ksi",
         {.source = {"talo", "hyv\xE4ksi", "nyt"}, .index = 2, .previous_class = 1},
         {}},
        {"-vaksi after a verb is not taken",
         "hyv\xE4ksi",
         {.source = {"ostaa", "hyv\xE4ksi"}, .previous_class = 3},
         {}},
        {"-meni: my", "nimeni", {}, {.slot = "name", .found = 1, .word_class = 1, .pending = "my"}},
        {"-mesi: your", "nimesi", {}, {.slot = "name", .found = 1, .word_class = 1, .pending = "your"}},
        {"-voin of a verb: I + past",
         "salvoin",
         {},
         {.slot = "bolt", .found = 1, .word_class = 3, .pending = "I", .tense = 1}},
        {"-oihin: to, plural",
         "taloihin",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "to", .plural = 1}},
        {"-iaan after another word: the possessive, plural",
         "lapsiaan",
         {.source = {"talo", "lapsiaan"}, .codes = "01"},
         {.slot = "child", .found = 1, .word_class = 1, .pending = "its", .plural = 1}},
    });
}

// An adjective in -ia before a word in -iaan: one slot with both English words and the
// separator between them, the index two back, the adjective's code cut.
TEST(InflectionSegment6Group8Test, IaanJoinsThePreviousAdjective) {
    InflectionEngine t(Group8Words());
    // Codes take two characters a word, so "0905" gives "punaisia" the adjective code 05. Words
    // stand at odd positions with separators between them: "red" is in slot 3, and the separator
    // before "lapsiaan" is position 4.
    t.Place("lapsiaan", {.source = {"x", "punaisia", "lapsiaan"}, .codes = "0905", .targets = {"x", "red"}});
    // A hyphen instead of a blank shows in the result that the join uses the separator from the
    // source.
    t.e.SourceWords[4] = "-";
    t.e.Possessive = "his";
    // The mark and the tag of the adjective are set beforehand so that the checks below can see
    // the join clear them.
    t.e.GenitiveMarks[3] = 1;
    MidSet(t.e.WordTags, 3, 2, "g1");
    inflection::Segment6Run run;
    // Must follow Place, which supplies the lookup key that the run saves.
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_6_Group_8_Genitives_Numeral_Plurals_And_Possessives(t.e, run),
              suffix_rules::Flow::Leave);
    // The noun would have had slot 5; two back is slot 3, where "red" stood and the joined text
    // now stands.
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "red-child");
    EXPECT_EQ(t.e.ClassCodes, "09");
    EXPECT_EQ(Mid(t.e.WordTags, 3, 2), "  ");
    EXPECT_EQ(t.e.GenitiveMarks.get(3), 0);
    // The possessive set above is used here, where the table row without one gets "its".
    EXPECT_EQ(t.e.PendingWord, "his");
    EXPECT_EQ(t.e.PluralFlag, 1);
}

} // namespace
} // namespace ombrix::testing
