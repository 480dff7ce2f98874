// The fifth inflection segment called directly on tiny dictionaries, one table per group: the
// key, its neighbours, codes and marks in; the slot, the state and the key out. The word comes as
// the entry segment leaves it, and the compound splitter is kept out (the word counts as
// re-analysed) so that a word no rule takes stays unfound.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_5/segment_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The headwords the fifth segment's rules reach, and a few non-words only a fixture holds.
const std::vector<FixtureHeadword>& Segment5Words() {
    static const std::vector<FixtureHeadword> words = {
        {"ajaa", {{"drive", 3}}},       {"haluata", {{"want", 3}}},   {"juosta", {{"run", 3}}},
        {"kauneus", {{"beauty", 1}}},   {"kirja", {{"book", 1}}},     {"kirjailija", {{"writer", 1}}},
        {"kirjoittaa", {{"write", 3}}}, {"kokous", {{"meeting", 1}}}, {"lukea", {{"read", 3}}},
        {"lumi", {{"snow", 1}}},        {"maala", {{"paint", 1}}},    {"maalata", {{"painting", 1}}},
        {"nimi", {{"name", 1}}},        {"ostaa", {{"buy", 3}}},      {"puhua", {{"speak", 3}}},
        {"talo", {{"house", 1}}},       {"vastaus", {{"answer", 1}}},
    };
    return words;
}

void Fifth(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_5(e);
}

/// The segment's own rules without the hand-on: for rows about what this segment refuses or
/// hands on, where a later segment's rule of its own would take the word or put the key back.
void Alone(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    inflection::Apply_Segment_5_Rules(e);
}

void ExpectSegment5(const std::vector<InflectionRow>& rows,
                    const std::vector<FixtureHeadword>& words = Segment5Words()) {
    ExpectRows(rows, words, Fifth);
}

void ExpectSegment5Alone(const std::vector<InflectionRow>& rows,
                         const std::vector<FixtureHeadword>& words = Segment5Words()) {
    ExpectRows(rows, words, Alone);
}

// Genitive plurals and the instructive, the conditional with its person, the plural -t, clitics.
TEST(InflectionSegment5Test, Group1InstructiveConditionalAndPlurals) {
    ExpectSegment5({
        {"-ten of a verb in -sta: when",
         "juosten",
         {},
         {.slot = "run", .found = 1, .word_class = 3, .pending = "when"}},
        {"-isin: i would, the key left in -isi",
         "ostaisin",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "i would", .key = "ostaisi"}},
        {"-isimme: we would",
         "ostaisimme",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "we would", .key = "ostaisi"}},
        {"-isi: would", "ostaisi", {}, {.slot = "buy", .found = 1, .word_class = 3, .pending = "would"}},
        {"-t of a noun: plural", "talot", {}, {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
        {"-han goes, the word keeps the short key",
         "kirjahan",
         {},
         {.slot = "book", .found = 1, .word_class = 1, .key = "kirja"}},
        {"a -hän word not found: the whole key comes back", "talossahan", {}, {}},
    });
}

// -tar, the listed first name, "nimesi" after a noun, elatives with a possessive suffix.
TEST(InflectionSegment5Test, Group2DerivationsNamesAndWholeWords) {
    ExpectSegment5({
        {"-tar: female", "kirjailijatar", {}, {.slot = "writer female", .found = 1, .word_class = 1}},
        {"the listed first name, capitalised without a look-up",
         "liisa",
         {},
         {.slot = "Liisa", .found = 1, .word_class = 2}},
        {"nimesi after a noun: name as a past verb",
         "nimesi",
         {.source = {"talo", "nimesi"}, .codes = "01"},
         {.slot = "name", .found = 1, .word_class = 3, .tense = 1}},
        {"nimesi after a genitive is not the past verb: the sixth segment reads your name",
         "nimesi",
         {.source = {"talon", "nimesi"}, .codes = "01", .previous_genitive = 1},
         {.slot = "name", .found = 1, .word_class = 1, .pending = "your"}},
    });
}

// With the verb "nimet\xE4" in the dictionary, "nimeni" and "nimesi" are still the noun "nimi"
// with its owner's suffix where no noun stands before them.
TEST(InflectionSegment5Test, TheSuffixedENounBeforeThePastVerb) {
    std::vector<FixtureHeadword> words = Segment5Words();
    words.push_back({"nimet\xE4", {{"name", 3}}});
    ExpectSegment5({
        {"nimeni opening the sentence: the e-stem noun nimi with its owner",
         "nimeni",
         {.source = {"nimeni"}, .index = 1},
         {.slot = "name", .found = 1, .word_class = 1, .pending = "my"}},
        {"nimeni after minun: the owner's suffix, not a past verb",
         "nimeni",
         {.source = {"minun", "nimeni"}, .codes = "88", .previous_class = 9},
         {.slot = "name", .found = 1, .word_class = 1, .pending = "my"}},
        {"nimesi after a verb: your name",
         "nimesi",
         {.source = {"mik\xE4", "on", "nimesi"}, .codes = "8803", .previous_class = 3},
         {.slot = "name", .found = 1, .word_class = 1, .pending = "your"}},
    }, words);
}

// -ttujen marks the next slot and makes the participle the saved key for the rest of the run.
TEST(InflectionSegment5Test, Group2TtujenHandsOnTheShortenedKey) {
    InflectionEngine t(Segment5Words());
    t.Place("kirjoitettujen", {.source = {"kirjoitettujen", "talojen"}, .index = 1});
    Alone(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.GenitiveMarks.get(1), 1);
    EXPECT_EQ(t.e.LookupKey, "kirjoitettu");
}

// Agent participles, the partitive of -eus, a staying find, the elative after a number.
TEST(InflectionSegment5Test, Group3ParticiplesPartitivesAndNeighbours) {
    ExpectSegment5({
        {"-mansa without the -ma noun: a participle adjective, the possessive",
         "kirjoittamansa",
         {},
         {.slot = "written", .found = 1, .word_class = 5, .pending = "its"}},
        {"-eutta: the noun in -eus", "kauneutta", {}, {.slot = "beauty", .found = 1, .word_class = 1}},
        {"-sta after a number: plural",
         "vastausta",
         {.source = {"3", "vastausta"}, .targets = {"3"}},
         {.slot = "answer", .found = 1, .word_class = 1, .plural = 1}},
        {"-ttava with no verb still ends the word, with the -ing request",
         "kirjoituttava",
         {.source = {"a", "b", "c", "kirjoituttava"}},
         {.ing = 1}},
        {"seuraavat before a plural: following",
         "seuraavat",
         {.source = {"seuraavat", "talot"}, .index = 1},
         {.slot = "following", .found = 1, .word_class = 5, .plural = 1}},
        {"seuraavat after a plural subject is not met",
         "seuraavat",
         {.source = {"seuraavat", "talot"}, .index = 1, .subject_plural = 1},
         {}},
    });
    // The segment on its own: the seventh segment's elative rules read the word by their own tests.
    ExpectSegment5Alone({{"-sta after another word is not met (nor any later rule here)",
                          "vastausta",
                          {.source = {"iso", "vastausta"}, .targets = {"big"}},
                          {}}});
}

// An English number word before an elative makes it plural; the list is read, not guessed. The
// segment on its own: a later segment's elative rule takes the word after any other word.
TEST(InflectionSegment5Test, Group3ElativeAfterANumberWord) {
    for (const auto& [previous, plural] : {std::pair{"two", 1}, std::pair{"one", 0}}) {
        SCOPED_TRACE(previous);
        InflectionEngine t(Segment5Words());
        t.e.NumberWords = " two three twenty ";
        t.Place("vastausta", {.source = {"x", "vastausta"}, .targets = {previous}});
        Alone(t.e);
        EXPECT_EQ(t.e.WordFound > 0, plural == 1);
        EXPECT_EQ(t.e.PluralFlag, plural);
    }
}

// A find of another class that the -aa rule keeps stays in its slot; the next find lands after.
TEST(InflectionSegment5Test, Group3StayingFindPushesTheNextOneSlotOn) {
    InflectionEngine t(Segment5Words());
    t.Place("maalaa", {});
    Fifth(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords.get(1), "painting");
    EXPECT_EQ(t.e.TargetWords.get(2), "paint");
}

// -vansa, "halutaan", the passive with its clitics reduced for the rest of the run.
TEST(InflectionSegment5Test, Group4ParticiplesPassivesAndClitics) {
    ExpectSegment5({
        {"-vansa without the participle: to be + -ing",
         "lukevansa",
         {},
         {.slot = "to be reading", .found = 1, .word_class = 9}},
        {"halutaan after a noun: is + want",
         "halutaan",
         {.source = {"talo", "halutaan"}, .codes = "01"},
         {.slot = "want", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"halutaan after a held word is not met",
         "halutaan",
         {.source = {"talo", "halutaan"}, .codes = "01", .previous_pending = "the"},
         {}},
    });
    // The key as the segment hands it on (the last segment puts the entry's word back).
    ExpectSegment5Alone({
        {"-taankin: the plain passive for the rest", "otetaankin", {}, {.key = "otetaan"}},
        {"-takaan: the plain passive for the rest", "otetakaan", {}, {.key = "otetaan"}},
    });
}

// The personal infinitive in -essa-, the translative -kseen, -met as the plural of -i.
TEST(InflectionSegment5Test, Group5InfinitivesAndPlurals) {
    ExpectSegment5({
        {"-essani: when I am + -ing",
         "ajaessani",
         {},
         {.slot = "when I am driving", .found = 1, .word_class = 81}},
        {"-essani of a verb in -ea",
         "lukiessani",
         {},
         {.slot = "when I am reading", .found = 1, .word_class = 81}},
        {"-kseen of a noun in -s: to",
         "kokoukseen",
         {},
         {.slot = "meeting", .found = 1, .word_class = 1, .pending = "to"}},
        {"-met: the plural of a noun in -i",
         "nimet",
         {},
         {.slot = "name", .found = 1, .word_class = 1, .plural = 1}},
        {"-met: lumet", "lumet", {}, {.slot = "snow", .found = 1, .word_class = 1, .plural = 1}},
    });
}

// The third infinitive, verb stems, -vat after "jotka"; the hand-over keeps the key.
TEST(InflectionSegment5Test, Group6ThirdInfinitiveAndShortStems) {
    ExpectSegment5({
        {"-malla after a verb: by + -ing",
         "puhumalla",
         {.source = {"hän", "puhumalla"}, .codes = "03"},
         {.slot = "by speaking", .found = 1, .word_class = 81}},
        {"a short stem in -a: the verb in -ata", "halua", {}, {.slot = "want", .found = 1, .word_class = 3}},
        {"-vat after jotka: the verb alone",
         "haluavat",
         {.source = {"Jotka", "haluavat"}},
         {.slot = "want", .found = 1, .word_class = 3}},
        {"nothing found: the key handed on as it came", "xyzzyx", {}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
