// First block of the first inflection segment on a tiny dictionary: infinitives, local cases,
// genitives, possessive suffixes, participles and the potential.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(InflectionBlock1Test, EndingsAndWhatTheyLeave) {
    // "x" only keeps the place of the word under test, whose key each row gives itself. The
    // numeral is known by its code and its tag together: "maata" is plural with both, but singular
    // in the row that gives "05" without "Nu".
    const WordContext after_numeral{.source = {"kolme", "x"}, .codes = "05", .previous_tag = "Nu"};
    // Turns "puhuessa" from "speak" with "when" pending and tense 2 into "is speaking" with "as"
    // pending and no tense.
    const WordContext after_noun{.source = {"poika", "x"}, .codes = "01"};
    // Slots hold base forms wherever the tense or the -ing is left to a flag, so "tullut" is
    // "come" with tense 2 and "lukemassa" is "read" with `ing` 1. Endings that look alike are set
    // side by side because their order of trial decides between them: "kirjoitettua" is "written"
    // with "when" pending, "korjattua" a plain adjective "repaired", and "puhuttua" "has spoken"
    // with "when" pending.
    ExpectRows({
        {"-kseen on a verb: in order to",
         "ostaakseen",
         {},
         {.slot = "in order to buy", .found = 1, .word_class = 8}},
        {"-kseen on a noun: to",
         "talokseen",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "to"}},
        {"-sta: elative, from",
         "talosta",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "from"}},
        {"-sta on a stem in -s: partitive, plural",
         "kaunista",
         {},
         {.slot = "beautiful", .found = 1, .word_class = 5, .plural = 1}},
        {"-sten: genitive plural of -nen",
         "punaisten",
         {},
         {.slot = "red", .found = 1, .word_class = 5, .plural = 1, .genitive = 1}},
        {"-ien: genitive plural",
         "suurien",
         {},
         {.slot = "big", .found = 1, .word_class = 5, .plural = 1, .genitive = 1}},
        {"partitive in -aa after a numeral: plural",
         "kirjaa",
         after_numeral,
         {.slot = "book", .found = 1, .word_class = 1, .plural = 1}},
        {"partitive in -ta after a numeral: plural",
         "maata",
         after_numeral,
         {.slot = "country", .found = 1, .word_class = 1, .plural = 1}},
        {"a numeral's code without its tag is no numeral",
         "maata",
         {.source = {"kolme", "x"}, .codes = "05"},
         {.slot = "country", .found = 1, .word_class = 1}},
        {"-tettua: when + passive participle",
         "kirjoitettua",
         {},
         {.slot = "written", .found = 1, .word_class = 9, .pending = "when"}},
        {"-ttua of a -ta verb: an adjective participle",
         "korjattua",
         {},
         {.slot = "repaired", .found = 1, .word_class = 5}},
        {"-ttua otherwise: when ... has",
         "puhuttua",
         {},
         {.slot = "has spoken", .found = 1, .word_class = 8, .pending = "when"}},
        {"-lut: active past participle",
         "tullut",
         {},
         {.slot = "come", .found = 1, .word_class = 3, .tense = 2}},
        {"-nnyt: active past participle",
         "mennyt",
         {},
         {.slot = "go", .found = 1, .word_class = 3, .tense = 2}},
        {"-nut of a -da verb", "uinut", {}, {.slot = "swim", .found = 1, .word_class = 3, .tense = 2}},
        {"-essa: when, perfect",
         "puhuessa",
         {},
         {.slot = "speak", .found = 1, .word_class = 3, .pending = "when", .tense = 2}},
        {"-essa after a noun: is -ing, as",
         "puhuessa",
         after_noun,
         {.slot = "is speaking", .found = 1, .word_class = 8, .pending = "as"}},
        {"-massa: -ing asked of the later rules",
         "lukemassa",
         {},
         {.slot = "read", .found = 1, .word_class = 3, .ing = 1}},
        {"-mansa: participle with the possessive",
         "kirjoittamansa",
         {},
         {.slot = "written", .found = 1, .word_class = 5, .pending = "its"}},
        {"-mista on an -ing noun", "laulamista", {}, {.slot = "singing", .found = 1, .word_class = 2}},
        {"-mista on another noun is taken back, a later rule finds it",
         "asumista",
         {},
         {.slot = "occupancy", .found = 1, .word_class = 1}},
        {"-nee: the potential, will probably",
         "ostanee",
         {},
         {.slot = "will probably buy", .found = 1, .word_class = 8}},
        {"-maan: third infinitive, to",
         "ostamaan",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "to"}},
        {"alettua: start, after",
         "alettua",
         {},
         {.slot = "start", .found = 1, .word_class = 3, .pending = "after", .tense = 2}},
        {"alettu: start", "alettu", {}, {.slot = "start", .found = 1, .word_class = 3, .tense = 2}},
        {"-sella: on", "punaisella", {}, {.slot = "red", .found = 1, .word_class = 5, .pending = "on"}},
        {"-sessa: in", "punaisessa", {}, {.slot = "red", .found = 1, .word_class = 5, .pending = "in"}},
        {"-laiset as the word itself: a plural adjective",
         "helsinkil\xE4iset",
         {},
         {.slot = "Helsinki resident", .found = 1, .word_class = 5, .plural = 1}},
        {"-na: essive, as", "kotina", {}, {.slot = "home", .found = 1, .word_class = 1, .pending = "as"}},
        {"-nsa: possessive suffix", "talonsa", {}, {.slot = "house", .found = 1, .word_class = 1}},
    });
}

// The past in -si of a verb in -sta/-stä is read before the -taa past (whose t-s change makes
// "noutaa" of nousi) and the -siä verb ("pesiä" of pesi); -ksi is the past of juosta. A word
// whose -sta form is no verb keeps its readings.
TEST(InflectionBlock1Test, PastInSiOfAVerbInStaComesFirst) {
    // Both readings of a word are in the list on purpose: "nousi" can come from "nousta" or
    // "noutaa", "pesi" from "pestä" or "pesiä". Only the order of the rules picks one, so a
    // changed order shows up here as "fetch" or "nest". "juko" is a noun that "juoksi" must not
    // end up with.
    std::vector<FixtureHeadword> words = {
        {"huutaa", {{"shout", 3}}},  {"juko", {{"yoke", 1}}},   {"juosta", {{"run", 3}}},
        {"noutaa", {{"fetch", 3}}},  {"nousta", {{"rise", 3}}}, {"pesi\xE4", {{"nest", 3}}},
        {"pest\xE4", {{"wash", 3}}},
    };
    // The slot keeps the base form and tense 1 marks the past, so "rose" appears as "rise".
    // "huusi" has no -sta verb in the list and therefore goes on to the -taa reading, "huutaa".
    ExpectRows(
        {
            {"nousi: rose", "nousi", {}, {.slot = "rise", .found = 1, .word_class = 3, .tense = 1}},
            {"pesi: washed", "pesi", {}, {.slot = "wash", .found = 1, .word_class = 3, .tense = 1}},
            {"juoksi: ran", "juoksi", {}, {.slot = "run", .found = 1, .word_class = 3, .tense = 1}},
            {"huusi: the -taa past", "huusi", {}, {.slot = "shout", .found = 1, .word_class = 3, .tense = 1}},
        },
        words);
    // The same two words without their -sta verbs. The earlier rule has to leave the word
    // untouched when its verb is missing, or the later readings "fetch" and "nest" could not be
    // reached.
    ExpectRows({{"pesi with no pestä: nested",
                 "pesi",
                 {},
                 {.slot = "nest", .found = 1, .word_class = 3, .tense = 1}},
                {"nousi with no nousta: fetched",
                 "nousi",
                 {},
                 {.slot = "fetch", .found = 1, .word_class = 3, .tense = 1}}},
               {{"noutaa", {{"fetch", 3}}}, {"pesi\xE4", {{"nest", 3}}}});
}

// A -laiset word that is not itself the plural (the source word differs) stays a noun.
TEST(InflectionBlock1Test, LaisetStaysANounWhenTheSourceWordDoesNotEndInT) {
    InflectionEngine t;
    // The key is the same as in the row that gives class 5; only the source word differs, ending
    // in "kin" where the key ends in "t". The plural is expected in both cases, so the source word
    // decides the class alone.
    const auto got = t.Analyse("helsinkil\xE4iset", {.source = {"Helsinkil\xE4isetkin"}});
    EXPECT_EQ(got.word_class, 1);
    EXPECT_EQ(got.plural, 1);
}

// After a genitive the "when" goes before the owner: "when the boy had spoken".
TEST(InflectionBlock1Test, TtuaAfterAGenitiveMovesWhenBeforeIt) {
    InflectionEngine t;
    // "pojan" stands in slot 1 with its English "boy", and "puhuttua" is the current word in slot
    // 3. Apart from the genitive before it, this is the "puhuttua" row of the first test.
    const auto got = t.Analyse(
        "puhuttua",
        {.source = {"pojan", "puhuttua"}, .codes = "01", .targets = {"boy"}, .previous_genitive = 1});
    EXPECT_EQ(got.slot, "has spoken");
    // Without a genitive "when" waits here to go before the participle. Now it has been written
    // into the owner's slot, and leaving it pending as well would put it into the sentence twice.
    EXPECT_EQ(got.pending, "");
    // The word is put in front of what the slot already held, so the owner's English is kept.
    EXPECT_EQ(t.e.TargetWords.get(1), "when boy");
}

} // namespace
} // namespace ombrix::testing
