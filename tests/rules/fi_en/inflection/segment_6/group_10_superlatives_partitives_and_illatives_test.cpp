// The sixth segment's tenth group on its own, on a tiny dictionary: superlatives, partitives after
// numerals and pronouns, -jaan, -hin with day names, "after has" of -uaan.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the tenth rule group alone on small dictionaries and compares the slot, class, pending
// word, marks and key that it leaves. The table tests pass through ExpectGroup10, which names the
// group's function and uses the headwords below unless a test hands in its own. The last test
// drives the engine by hand instead, because it has to set a pending word before the call and look
// at an earlier slot after it. Rows that expect nothing depend on the neighbours in their context,
// so a change to the headwords or to a context can change what a row proves.
const std::vector<FixtureHeadword>& Group10Words() {
    // "vuosi" is listed without "vuos", so "vuotta" after a numeral ends singular here. The -s
    // form, which ends plural, has a dictionary of its own further down.
    static const std::vector<FixtureHeadword> words = {
        {"auto", {{"car", 1}}},           {"halpa", {{"cheap", 5}}}, {"kirja", {{"book", 1}}},
        {"lapsi", {{"child", 1}}},        {"laukku", {{"bag", 1}}},  {"maanantai", {{"monday", 1}}},
        {"norja", {{"Norway", 2}}},       {"ostaa", {{"buy", 3}}},   {"saada", {{"get", 3}}},
        {"ter\xE4v\xE4", {{"sharp", 5}}}, {"vuosi", {{"year", 1}}},
    };
    return words;
}

void ExpectGroup10(const std::vector<GroupRow>& rows,
                   const std::vector<FixtureHeadword>& words = Group10Words()) {
    ExpectGroup(inflection::Segment_6_Group_10_Superlatives_Partitives_And_Illatives, rows, words);
}

TEST(InflectionSegment6Group10Test, Rules) {
    // Several rows differ only in spelling or neighbours. "norjaan" gets "to" because the source
    // word is "Norjaan": the key is lower case either way, so the capital must come from the
    // source. "laukkujaan" has a lower-case source and is cut to "laukku", which stays as the key,
    // with "its" pending and the plural set. "halvin" has no headword in -va, so v goes back to p,
    // "halpa" is found, and the result is a genitive without "most".
    ExpectGroup10({
        {"-vin of an adjective: most",
         "ter\xE4vin",
         {},
         {.slot = "sharp", .found = 1, .word_class = 5, .pending = "most"}},
        {"-vin found only in -pa: a genitive",
         "halvin",
         {},
         {.slot = "cheap", .found = 1, .word_class = 5, .genitive = 1}},
        {"-tta after a numeral: the noun, nothing further",
         "vuotta",
         {.source = {"kaksi", "vuotta"}, .previous_tag = "Nu"},
         {.slot = "year", .found = 1, .word_class = 1}},
        {"-tta as the first word is not taken", "vuotta", {}, {}},
        {"-aa after he: the verb in -da, plural",
         "saa",
         {.source = {"h\xE4n", "saa"}, .targets = {"he"}},
         {.slot = "get", .found = 1, .word_class = 3, .plural = 1}},
        {"-jaan of a capitalised word: to",
         "norjaan",
         {.source = {"Norjaan"}},
         {.slot = "Norway", .found = 1, .word_class = 2, .pending = "to"}},
        {"-jaan in lower case: the noun stem with the possessive",
         "laukkujaan",
         {.source = {"talo", "laukkujaan"}},
         {.slot = "bag", .found = 1, .word_class = 1, .pending = "its", .plural = 1, .key = "laukku"}},
        {"-hin of a day name: to, not plural",
         "maanantaihin",
         {},
         {.slot = "monday", .found = 1, .word_class = 1, .pending = "to"}},
        {"-hin of another word: to, plural",
         "autohin",
         {},
         {.slot = "car", .found = 1, .word_class = 1, .pending = "to", .plural = 1}},
        {"-a after many: the word less its -a, plural",
         "lapsia",
         {.source = {"monta", "lapsia"}, .targets = {"many"}},
         {.slot = "child", .found = 1, .word_class = 1, .plural = 1}},
        {"-aa by the partitive noun stem",
         "kirjaa",
         {},
         {.slot = "book", .found = 1, .word_class = 1, .key = "kirja"}},
    });
}

// The day name compared in lower case: a capitalised gloss ends singular too.
TEST(InflectionSegment6Group10Test, HinComparesDayNamesInLowerCase) {
    // This dictionary replaces the default one, so the gloss is "Monday" rather than "monday". The
    // slot must keep the capital while the plural stays unset, unlike "autohin", which ends
    // plural.
    ExpectGroup10({{"-hin of a capitalised day name: to, not plural",
                    "maanantaihin",
                    {},
                    {.slot = "Monday", .found = 1, .word_class = 1, .pending = "to"}}},
                  {{"maanantai", {{"Monday", 1}}}});
}

// After a numeral a form in -s found as a verb is taken as the plural of the -s word.
TEST(InflectionSegment6Group10Test, TtaAfterANumeralTriesTheSFormForPlural) {
    // "vuotta" less -tta is "vuo", and with -s it is "vuos". "vuosi" is left out so that the
    // singular noun cannot be found.
    const std::vector<FixtureHeadword> words = {{"vuos", {{"flow", 3}}}};
    // Both rows share the key and the dictionary; the tag "Nu" on the word before makes the
    // difference. The plural is set although the class stays 3.
    ExpectGroup10(
        {
            {"after a numeral",
             "vuotta",
             {.source = {"kaksi", "vuotta"}, .previous_tag = "Nu"},
             {.slot = "flow", .found = 1, .word_class = 3, .plural = 1}},
            {"after another word", "vuotta", {.source = {"talo", "vuotta"}}, {}},
        },
        words);
}

// -uaan: "after has" + participle; a possessive before it is emptied but keeps its code.
TEST(InflectionSegment6Group10Test, UaanAfterHasEmptiesAPossessiveBefore) {
    InflectionEngine t(Group10Words());
    SetGroupLists(t.e);
    t.Place("ostettuaan",
            {.source = {"x", "h\xE4nen", "ostettuaan"}, .codes = "0998", .targets = {"x", "his"}});
    // A pending word is set beforehand so that the empty one checked below shows that the rule
    // cleared it.
    t.e.PendingWord = "was";
    inflection::Segment6Run run;
    run.SavedKey = t.e.LookupKey;
    // Leave means the group has completed the word; GoOn would pass it to the next rules.
    EXPECT_EQ(inflection::Segment_6_Group_10_Superlatives_Partitives_And_Illatives(t.e, run),
              suffix_rules::Flow::Leave);
    // This slot and the one two back are counted from TargetIndex as the call leaves it, not as
    // Place set it.
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "after has bought");
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 2), "");
    EXPECT_EQ(t.e.ClassCodes, "0998");
    EXPECT_EQ(t.e.PendingWord, "");
    EXPECT_EQ(t.e.WordClass, 81);
    EXPECT_EQ(t.e.Tense, 0);
}

} // namespace
} // namespace ombrix::testing
