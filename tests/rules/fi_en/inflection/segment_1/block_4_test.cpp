// Fourth block of the first inflection segment on a tiny dictionary: conditional questions,
// passives with "let's", "is" and "are", past forms and the whole words.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix::testing {
namespace {

TEST(InflectionBlock4Test, EndingsAndWhatTheyLeave) {
    ExpectRows({
        {"tulvii: floods", "tulvii", {}, {.slot = "flood", .found = 1, .word_class = 3, .plural = 1}},
        {"oksalla: the place name, on",
         "oksalla",
         {},
         {.slot = "Oksa", .found = 1, .word_class = 1, .pending = "on"}},
        {"-eeko: does + the verb held back",
         "tuleeko",
         {},
         {.slot = "does", .found = 1, .word_class = 3, .held_phrase = "come"}},
        {"-isiko: would + the verb held back",
         "ostaisiko",
         {},
         {.slot = "would", .found = 1, .word_class = 3, .held_phrase = "buy"}},
        {"-isivatko: would + be + participle held back",
         "ostaisivatko",
         {},
         {.slot = "would", .found = 1, .word_class = 8, .held_phrase = "be bought"}},
        {"-masta without a -minen noun: from + participle + by",
         "kirjoittamasta",
         {},
         {.slot = "write by", .found = 1, .word_class = 3, .pending = "from", .tense = 2}},
        {"-neita: a plural participle as an adjective",
         "lukeneita",
         {},
         {.slot = "read", .found = 1, .word_class = 5}},
        {"-tiin: past passive, was",
         "uitiin",
         {},
         {.slot = "swim", .found = 1, .word_class = 3, .pending = "was", .tense = 2}},
        {"-iin: illative, to", "kotiin", {}, {.slot = "home", .found = 1, .word_class = 1, .pending = "to"}},
        {"-tivat: past", "kirjoittivat", {}, {.slot = "write", .found = 1, .word_class = 3, .tense = 1}},
        {"-t on a noun: plural", "talot", {}, {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
        {"-aisiin: would be + participle",
         "ostaisiin",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "would be", .tense = 2}},
    });
}

// The present passive: "let's" at the start of a sentence; later "is", "are" after a plural
// subject, or "is not" when "not" is held.
TEST(InflectionBlock4Test, PresentPassiveByPlaceAndSubject) {
    const WordContext later{.source = {"talossa", "l\xE4hdet\xE4\xE4n"}, .codes = "01"};
    const WordContext plural_subject{
        .source = {"talossa", "l\xE4hdet\xE4\xE4n"}, .codes = "01", .subject_plural = 1};
    ExpectRows({
        {"first word: let's", "l\xE4hdet\xE4\xE4n", {}, {.slot = "let's leave", .found = 1, .word_class = 8}},
        {"later: is",
         "l\xE4hdet\xE4\xE4n",
         later,
         {.slot = "leave", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"after a plural subject: are",
         "l\xE4hdet\xE4\xE4n",
         plural_subject,
         {.slot = "leave", .found = 1, .word_class = 3, .pending = "are", .tense = 2}},
    });

    InflectionEngine t;
    t.Place("l\xE4hdet\xE4\xE4n", later);
    t.e.HeldPhrase = "not";
    Analyse_Finnish_Inflection_1(t.e);
    EXPECT_EQ(t.e.PendingWord, "is not");
    EXPECT_EQ(t.e.HeldPhrase, "");
    EXPECT_EQ(t.e.TargetIndex, 3);
}

/// Runs the fourth block alone on a word in its context, as the segment would reach it.
suffix_rules::Flow RunBlock4(InflectionEngine& t, const std::string& key, const WordContext& c) {
    t.Place(key, c);
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    return inflection::Segment_1_Block_4(t.e, run);
}

// -ta after a negation: a "78" counts only as a whole code, never as two digits across two
// neighbouring codes ("17" "80").
TEST(InflectionBlock4Test, NegationSearchCountsOnlyWholeCodes) {
    InflectionEngine t;
    ASSERT_EQ(RunBlock4(t, "puhuta", {.source = {"ei", "x", "puhuta"}, .codes = "7801"}),
              suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "speak");
    EXPECT_EQ(t.e.PendingWord, "is");
    EXPECT_EQ(t.e.Tense, 2);

    InflectionEngine u;
    EXPECT_EQ(RunBlock4(u, "puhuta", {.source = {"x", "y", "puhuta"}, .codes = "1780"}),
              suffix_rules::Flow::GoOn);
    EXPECT_EQ(u.e.WordFound, 0);
    EXPECT_EQ(u.e.PendingWord, "");
}

// Cuts that need a verb: -oi of a three-letter word ("söi" is no "saa", may), and -lleita read as
// the plural of a participle in -llut, of a word of its own or of a verb in -lla.
TEST(InflectionBlock4Test, ShortOiAndLleitaNeedTheirVerbOrParticiple) {
    const std::vector<FixtureHeadword> words = {
        {"jaa", {{"aye", 9}}},        {"saa", {{"may", 3}}},    {"kaivaa", {{"dig", 3}}},
        {"tervetullut", {{"welcome", 5}}}, {"tulla", {{"come", 3}}},
    };
    const std::vector<FixtureHeadword> sorted = [&] {
        std::vector<FixtureHeadword> w = words;
        std::stable_sort(w.begin(), w.end(), [](const auto& a, const auto& b) { return a.headword < b.headword; });
        return w;
    }();
    for (const char* word : {"s\xF6i", "joi"}) {
        SCOPED_TRACE(word);
        InflectionEngine t(sorted);
        t.Place(word, {.source = {"x", word}});
        inflection::Segment1Run run;
        run.SavedKey = t.e.LookupKey;
        EXPECT_EQ(inflection::Segment_1_Block_4(t.e, run), suffix_rules::Flow::GoOn);
        EXPECT_EQ(t.e.WordFound, 0);
    }
    ExpectRows(
        {
            {"-oi of a longer verb: past", "kaivoi", {.source = {"x", "kaivoi"}}, {.slot = "dig", .found = 1, .word_class = 3, .tense = 1}},
            {"-lleita of a participle word", "tervetulleita", {}, {.slot = "welcome", .found = 1, .word_class = 5}},
            {"-lleita of a verb in -lla", "tulleita", {}, {.slot = "come", .found = 1, .word_class = 5}},
        },
        sorted);
}

// -neita on a verb glossed "be ...": every whole word "be" goes, letters inside a word stay.
TEST(InflectionBlock4Test, NeitaDropsOnlyWholeWordsBe) {
    const std::vector<FixtureHeadword> words = {{"v\xE4sy\xE4", {{"be maybe tired", 3}}}};
    InflectionEngine t(words);
    const WordOutcome got = t.Analyse("v\xE4syneit\xE4");
    EXPECT_EQ(got.slot, "maybe tired");
    EXPECT_EQ(got.word_class, 5);
}

// -vat after a noun joined by "and": the verb of both; without the joint the rule is silent.
TEST(InflectionBlock4Test, VatAfterNounsJoinedByAnd) {
    InflectionEngine t;
    ASSERT_EQ(
        RunBlock4(t, "ostavat", {.source = {"poika", "ostavat"}, .codes = "01", .targets = {"boy and girl"}}),
        suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "buy");
    EXPECT_EQ(t.e.Possessive, "its");
}

// A find that an earlier block left standing is taken back by the next look-up: the word keeps
// one slot.
TEST(InflectionBlock4Test, StandingFindKeepsOneSlot) {
    InflectionEngine t;
    t.Place("tulvii", {});
    t.e.TargetIndex = 1;
    t.e.TargetWords[1] = "earlier";
    t.e.WordFound = 1;
    inflection::Segment1Run run;
    ASSERT_EQ(inflection::Segment_1_Block_4(t.e, run), suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "flood");
}

} // namespace
} // namespace ombrix::testing
