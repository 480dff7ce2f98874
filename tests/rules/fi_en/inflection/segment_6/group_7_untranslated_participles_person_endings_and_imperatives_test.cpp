// The sixth segment's seventh group on its own, on a tiny dictionary: the stop of past
// participles, plural -t, -n, the adjective forms and the imperative.
#include "rules/fi_en/inflection/segment_6/group_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tests the seventh rule group alone, where the order of rules matters as much as the endings:
// past participles stop the analysis before the later -t rule can read them as verbs, and -n tries
// its genitive and verb readings in an order set by the word before. Table rows go through
// ExpectGroup7 or straight to ExpectGroup when a test has its own dictionary. The tests of a
// standing find and of the previous word's tag build the engine and the run themselves, since they
// set or read state that the tables do not cover.
const std::vector<FixtureHeadword>& Group7Words() {
    // Some headwords are here so that a refusal proves something: "ostava", "kirja" and "kalkka"
    // are present, yet "ostavat", "kirjahko" and "kalkkaa" must stay unfound. Removing them would
    // let those rows pass even if the rule had gone.
    static const std::vector<FixtureHeadword> words = {
        // verb readings in -a that the rules after the stop would find for -nut and -sut keys
        {"juossua", {{"run", 3}}},   {"kalkka", {{"lime", 1}}}, {"kirja", {{"book", 1}}},
        {"kukka", {{"flower", 1}}},  {"lukea", {{"read", 3}}},  {"lukeminen", {{"reading", 1}}},
        {"matto", {{"carpet", 1}}},  {"ostaa", {{"buy", 3}}},   {"ostava", {{"buying", 5}}},
        {"painava", {{"heavy", 5}}}, {"talo", {{"house", 1}}},  {"tullua", {{"come", 3}}},
        {"vanha", {{"old", 5}}},
    };
    return words;
}

void ExpectGroup7(const std::vector<GroupRow>& rows,
                  const std::vector<FixtureHeadword>& words = Group7Words()) {
    ExpectGroup(inflection::Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives, rows,
                words);
}

TEST(InflectionSegment6Group7Test, PastParticiplesStopWithNothingLookedUp) {
    // The closing 1 expects the group to end the analysis although nothing is found. A target
    // index still at 2 shows that no slot was taken.
    ExpectGroup7({
        {"-nut: the analysis ends, nothing found, the slot index as it was",
         "tullut",
         {.source = {"talo", "tullut"}},
         {.target_index = 2},
         1},
        {"-sut stops as -syt does", "juossut", {.source = {"talo", "juossut"}}, {.target_index = 2}, 1},
        {"the key su", "su", {}, {}, 1},
    });
}

TEST(InflectionSegment6Group7Test, Rules) {
    // "matot" loses -t, which leaves "mato", and is found only once the consonant is doubled to
    // "matto". "ostat" has no noun to match, so "ostaa" is found and "you" is left pending.
    // "lukemiseksi" is "for reading" as the last word, but with "nyt" after it the -seksi rule
    // takes it and leaves "to be" pending. "painavahko" and "vanhahko" are both adjectives, but
    // only the first gets its own word, "heavish"; the other is put together as "little old".
    ExpectGroup7({
        {"-t: the fourth attempt doubles the consonant back",
         "matot",
         {},
         {.slot = "carpet", .found = 1, .word_class = 1, .plural = 1}},
        {"-t of a verb only: the verb in -a holds you",
         "ostat",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "you"}},
        {"-vat is no plural -t", "ostavat", {}, {}},
        {"-n after a genitive: the genitive",
         "talon",
         {.source = {"x", "talon"}, .previous_genitive = 1},
         {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
        {"-n as the first word: the genitive after the verb reading",
         "talon",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
        {"-n of a verb after a noun: i",
         "ostan",
         {.source = {"talo", "ostan"}, .codes = "01", .previous_class = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "i"}},
        {"-hko of heavy: heavish", "painavahko", {}, {.slot = "heavish", .found = 1, .word_class = 5}},
        {"-hko of another adjective: little + adjective",
         "vanhahko",
         {},
         {.slot = "little old", .found = 1, .word_class = 5}},
        {"-hko of a noun is given up", "kirjahko", {}, {}},
        {"-miseksi as the last word after a noun: for + word",
         "lukemiseksi",
         {.source = {"talo", "lukemiseksi"}, .previous_class = 1},
         {.slot = "for reading", .found = 1, .word_class = 81}},
        {"-miseksi with a word after it: the -seksi rule, to be",
         "lukemiseksi",
         {.source = {"talo", "lukemiseksi", "nyt"}, .index = 2, .previous_class = 1},
         {.slot = "reading", .found = 1, .word_class = 1, .pending = "to be"}},
        {"-kaa after digits: plural",
         "kukkaa",
         {.source = {"3", "kukkaa"}, .targets = {"3"}},
         {.slot = "flower", .found = 1, .word_class = 1, .plural = 1}},
        {"-kaa after a word that is no number",
         "kukkaa",
         {.source = {"talo", "kukkaa"}},
         {.slot = "flower", .found = 1, .word_class = 1}},
        {"-kaa of a verb as the first word: please + verb",
         "lukekaa",
         {},
         {.slot = "please read", .found = 1, .word_class = 9}},
        {"-kaa of a verb later: the verb alone",
         "lukekaa",
         {.source = {"talo", "lukekaa"}},
         {.slot = "read", .found = 1, .word_class = 3}},
        {"-lkkaa is not taken", "kalkkaa", {}, {}},
    });
}

// After a genitive the key is first tried as a genitive; after a plain noun the verb comes first.
TEST(InflectionSegment6Group7Test, EndingNTriesTheGenitiveFirstOnlyAfterAGenitiveOrAVerb) {
    // Both readings of "ostan" can be found here: less -n it is the noun "osta", and with another
    // -a it is the verb "ostaa". The result therefore shows which one was tried first.
    const std::vector<FixtureHeadword> words = {{"osta", {{"tenant", 1}}}, {"ostaa", {{"buy", 3}}}};
    // The first and last rows have the same codes, "01", so the code cannot be what separates
    // them; the genitive mark gives "tenant" in one, and without it the verb "buy" with "i" wins
    // in the other.
    ExpectGroup(inflection::Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives,
                {
                    {"after a genitive",
                     "ostan",
                     {.source = {"talon", "ostan"}, .codes = "01", .previous_genitive = 1},
                     {.slot = "tenant", .found = 1, .word_class = 1, .genitive = 1}},
                    {"after a verb",
                     "ostan",
                     {.source = {"tulen", "ostan"}, .codes = "03", .previous_class = 3},
                     {.slot = "tenant", .found = 1, .word_class = 1, .genitive = 1}},
                    {"after a plain noun",
                     "ostan",
                     {.source = {"talo", "ostan"}, .codes = "01", .previous_class = 1},
                     {.slot = "buy", .found = 1, .word_class = 3, .pending = "i"}},
                },
                words);
}

// "sivusi" after a genitive makes no look-up, but a find that stands still completes it.
TEST(InflectionSegment6Group7Test, SivusiTestsAStandingFindWithoutALookUp) {
    // The only headword is the verb: "sivusi" less -si and with -ttaa is "sivuttaa".
    const std::vector<FixtureHeadword> words = {{"sivuttaa", {{"pass", 3}}}};
    for (const bool genitive : {false, true}) {
        SCOPED_TRACE(genitive ? "after a genitive" : "after a plain noun");
        // A new engine for each pass, so that the find of the first cannot stand in the second.
        InflectionEngine t(words);
        t.Place("sivusi",
                {.source = {"talo", "sivusi"}, .codes = "01", .previous_genitive = genitive ? 1 : 0});
        inflection::Segment6Run run;
        run.SavedKey = t.e.LookupKey;
        const bool done =
            inflection::Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives(t.e, run) ==
            suffix_rules::Flow::Leave;
        // After a plain noun the word is found and completed in the past; after a genitive the
        // group goes on with nothing found and no tense.
        EXPECT_EQ(done, !genitive);
        EXPECT_EQ(t.e.WordFound > 0, !genitive);
        EXPECT_EQ(t.e.Tense, genitive ? 0 : 1);
    }
    // A find kept standing by an earlier rule: no look-up, the word completes in the past.
    InflectionEngine t(words);
    t.Place("sivusi", {.source = {"talo", "sivusi"}, .codes = "01", .previous_genitive = 1});
    // The index moves on first, as a find would move it, so that the word written below has a slot
    // of its own.
    t.e.TargetIndex += 1;
    // With the index moved, the genitive mark has to be set in the slot just before the new one,
    // or the word would no longer count as following a genitive.
    t.e.GenitiveMarks[t.e.TargetIndex - 1] = 1;
    // "side" is not in this dictionary, so finding it unchanged after the call shows that no
    // look-up replaced it.
    t.e.TargetWords[t.e.TargetIndex] = "side";
    t.e.WordFound = 1;
    t.e.WordClass = 1;
    inflection::Segment6Run run;
    run.SavedKey = t.e.LookupKey;
    // Tells the group that the find made before the call still stands. Without a look-up of its
    // own, the rule has only this find to complete.
    run.Finds = suffix_rules::Standing::Stays;
    EXPECT_EQ(inflection::Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives(t.e, run),
              suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "side");
    // The past is set even though the standing find is a noun of class 1.
    EXPECT_EQ(t.e.Tense, 1);
}

// -miseksi tags the noun before it as a genitive.
TEST(InflectionSegment6Group7Test, MiseksiTagsThePreviousWord) {
    InflectionEngine t(Group7Words());
    // The class of the previous word is given as 1 because the -miseksi rule wants a noun before
    // it, and the key is the last word, which the "for" reading needs.
    t.Place("lukemiseksi", {.source = {"talon", "lukemiseksi"}, .previous_class = 1});
    inflection::Segment6Run run;
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_6_Group_7_Untranslated_Participles_Person_Endings_And_Imperatives(t.e, run),
              suffix_rules::Flow::Leave);
    // One past the index of 2 that the untouched two-word rows keep, so the phrase has taken a new
    // slot.
    EXPECT_EQ(t.e.TargetIndex, 3);
    // Mid counts from 1, so this reads the first two characters, the tag of "talon".
    EXPECT_EQ(Mid(t.e.WordTags, 1, 2), "g1");
}

} // namespace
} // namespace ombrix::testing
