// The third inflection segment called directly on tiny dictionaries, one table per block: the
// ending, its neighbours, codes and marks in; the slot, the state and the key out.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_3/segment_3.h"

#include "data/first_names.h"
#include "data/word_list_literals.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The segment and those after it, with the word as the entry leaves it: the entry's key
/// recorded (the analysis gives an unfound word that key back) and the compound splitter held
/// off, as while a compound's parts are analysed, so that a word no rule finds stays unfound
/// instead of being copied by the splitter's last resorts.
void Segment3Alone(Engine& e) {
    e.InitialAnalysisWord = e.LookupKey;
    e.CompoundReanalysis = true;
    Analyse_Finnish_Inflection_3(e);
}

void ExpectSegment3(const std::vector<InflectionRow>& rows,
                    const std::vector<FixtureHeadword>& words = InflectionWords()) {
    ExpectRows(rows, words, Segment3Alone);
}

// Local cases, -kohan, the clitic -kin stripped and put back, -vat at the start, -vansa.
TEST(InflectionSegment3Test, Block1CasesCliticsAndPlurals) {
    const std::vector<FixtureHeadword> words = {
        {"juokseva", {{"running", 5}}}, {"kirja", {{"book", 1}}}, {"koti", {{"home", 1}}},
        {"osta", {{"buy", 3}}},         {"ostaa", {{"buy", 3}}},  {"ostava", {{"buying", 5}}},
        {"talo", {{"house", 1}}},
    };
    ExpectSegment3(
        {
            {"-kohan on a verb: does one",
             "ostakohan",
             {},
             {.slot = "does one buy", .found = 1, .word_class = 8}},
            {"-kohan on a noun is taken back", "kirjakohan", {}, {}},
            {"-lleen: to", "talolleen", {}, {.slot = "house", .found = 1, .word_class = 1, .pending = "to"}},
            {"-kin stripped for the participle, kept stripped",
             "ostanutkin",
             {},
             {.slot = "buy", .found = 1, .word_class = 3, .tense = 2, .key = "ostanut"}},
            {"-kin that no rule of the segment takes comes back for the next segment",
             "talokin",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "also"}},
            {"-vat at the first word: plural",
             "juoksevat",
             {},
             {.slot = "running", .found = 1, .word_class = 5, .plural = 1}},
            {"-vat after he",
             "ostavat",
             {.source = {"he", "ostavat"}},
             {.slot = "buy", .found = 1, .word_class = 3}},
            {"-vansa with its: it is",
             "ostavansa",
             {},
             {.slot = "buying", .found = 1, .word_class = 5, .pending = "it is"}},
        },
        words);
}

TEST(InflectionSegment3Test, Block1VansaLeavesAnUnknownPossessive) {
    InflectionEngine t({{"ostava", {{"buying", 5}}}});
    t.Place("ostavansa", {});
    t.e.Possessive = "";
    t.e.PendingWord = "so far";
    Analyse_Finnish_Inflection_3(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.PendingWord, "so far");
}

// Whole words of the second block, the hyphen dropped for good, genitives and participles.
TEST(InflectionSegment3Test, Block2WholeWordsAndHyphens) {
    const std::string name(inflection::kFirstNameAlsoWord);
    const std::vector<FixtureHeadword> words = {{"arvo", {{"value", 1}}}, {"talo", {{"house", 1}}}};
    ExpectSegment3(
        {
            {"a number + -vuotiaan: one word, a genitive",
             "5-vuotiaan",
             {.source = {"on", "5-vuotiaan"}, .targets = {"is"}},
             {.slot = "5-year-old", .found = 1, .word_class = 5, .genitive = 1}},
            {"the first name's genitive inside a sentence",
             name + "n",
             {.source = {"talo", name + "n"}},
             {.slot = name, .found = 1, .word_class = 2, .genitive = 1}},
            {"the same word in lower case is the ordinary word, a genitive",
             LCase(name) + "n",
             {.source = {"talo", LCase(name) + "n"}},
             {.slot = "value", .found = 1, .word_class = 1, .genitive = 1}},
            {"m\xE4"
             "en capitalised: M\xE4ki",
             "m\xE4"
             "en",
             {.source = {"talo", "M\xE4"
                                 "en"}},
             {.slot = "M\xE4ki", .found = 1, .word_class = 2}},
            // An unfound word leaves the analysis with the key the entry received, hyphen and all.
            {"a hyphen is dropped for good", "-xyzsta", {.source = {"talo", "-xyzsta"}}, {.key = "-xyzsta"}},
        },
        words);
    EXPECT_NE(first_names::kMale.find(" " + name + " "), std::string_view::npos);
}

TEST(InflectionSegment3Test, Block2KeepsTheKeyForTheFourthSegment) {
    InflectionEngine t;
    t.Place("-qqq", {.source = {"talo", "-qqq"}});
    Segment3Alone(t.e);
    EXPECT_EQ(t.e.SavedAnalysisWord, "qqq");
    // Unfound, the word leaves the analysis with the key the entry received.
    EXPECT_EQ(t.e.LookupKey, "-qqq");
}

// The whole words of the third block and the question forms that hold the verb back.
TEST(InflectionSegment3Test, Block3WholeWordsAndQuestions) {
    const std::vector<FixtureHeadword> words = {{"juoda", {{"drink", 3}}}, {"ostaa", {{"buy", 3}}}};
    ExpectSegment3(
        {
            {"satuta: hurt",
             "satuta",
             {},
             {.slot = "hurt", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
            {"lait: law", "lait", {}, {.slot = "law", .found = 1, .word_class = 1, .plural = 1}},
            {"saivatko: did ... get",
             "saivatko",
             {},
             {.slot = "did", .found = 1, .word_class = 88, .held_phrase = "get"}},
            {"paraneeko: do ... improve",
             "paraneeko",
             {},
             {.slot = "do", .found = 1, .word_class = 8, .held_phrase = "improve"}},
            {"a longer word is no exception", "laitx", {}, {}},
            {"-tuaan: after + -ing",
             "juotuaan",
             {},
             {.slot = "after drinking", .found = 1, .word_class = 81}},
        },
        words);

    InflectionEngine t(words);
    t.Analyse("saivatko", {}, Analyse_Finnish_Inflection_3);
    EXPECT_EQ(t.e.Possessive, "their");
}

// A partitive after a number written in digits is plural; at the first word that rule does not
// run, and the word is the plain partitive of a later rule.
TEST(InflectionSegment3Test, Block3PartitiveAfterANumberInDigitsOnly) {
    const std::vector<FixtureHeadword> words = {{"kirja", {{"book", 1}}}};
    ExpectSegment3(
        {
            {"after 5",
             "kirjaa",
             {.source = {"5", "kirjaa"}},
             {.slot = "book", .found = 1, .word_class = 1, .plural = 1}},
            {"first word", "kirjaa", {.source = {"kirjaa"}}, {.slot = "book", .found = 1, .word_class = 1}},
        },
        words);
}

// -ttua before "enemmän": the next word belongs to this one; "Enemmän" does not.
TEST(InflectionSegment3Test, Block4ParticipleBeforeMoreConsumesTheNextWord) {
    const std::vector<FixtureHeadword> words = {{"mitata", {{"measure", 3}}}};
    ExpectSegment3(
        {
            {"enemm\xE4n",
             "mitattua",
             {.source = {"mitattua", "enemm\xE4n"}, .index = 1},
             {.slot = "more than measured", .found = 1, .word_class = 8, .source_step = 2}},
            {"v\xE4hemm\xE4n",
             "mitattua",
             {.source = {"mitattua", "v\xE4hemm\xE4n"}, .index = 1},
             {.slot = "less than measured", .found = 1, .word_class = 8, .source_step = 2}},
            {"Enemm\xE4n is not consumed",
             "mitattua",
             {.source = {"mitattua", "Enemm\xE4n"}, .index = 1},
             {.slot = "measured", .found = 1, .word_class = 5}},
        },
        words);
}

// -vat before a word in -t: the next word's find is taken back, the key is the current word.
TEST(InflectionSegment3Test, Block4NextWordLookUpIsWithdrawn) {
    InflectionEngine t({{"ostava", {{"buying", 5}}}, {"talo", {{"house", 1}}}});
    t.Place("ostavat", {.source = {"se", "ostavat", "talot"}, .index = 2});
    Segment3Alone(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "buying");
    EXPECT_EQ(t.e.LookupKey, "ostavat");

    InflectionEngine miss({{"talo", {{"house", 1}}}});
    miss.Place("ostavat", {.source = {"se", "ostavat", "talot"}, .index = 2});
    Segment3Alone(miss.e);
    EXPECT_EQ(miss.e.WordFound, 0);
    EXPECT_EQ(miss.e.TargetIndex, 2);
    EXPECT_EQ(miss.e.LookupKey, "ostavat");
}

// The perfect infinitive, "osta", and the case + possessive suffix.
TEST(InflectionSegment3Test, Block5PerfectInfinitiveAndWholeWord) {
    ExpectSegment3({
        {"-neen: to have bought", "ostaneen", {}, {.slot = "to have bought", .found = 1, .word_class = 8}},
        {"osta: buy", "osta", {}, {.slot = "buy", .found = 1, .word_class = 3}},
    });
}

// A local case + the third-person possessive: the case's preposition + " his"; when the case
// analysis finds nothing the next rules see the whole word again.
TEST(InflectionSegment3Test, Block5CaseWithPossessiveSuffix) {
    auto with_case_lists = +[](Engine& e) {
        e.FinnishCaseEndings = std::string(word_list_literals::kFiFinnishCaseEndings);
        e.EnglishCasePrepositions = std::string(word_list_literals::kFiEnglishCasePrepositions);
        Segment3Alone(e);
    };
    ExpectRows(
        {
            {"-staan: from his",
             "talostaan",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "from his"}},
            {"-llaan: with his",
             "talollaan",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "with his"}},
            // The next segment's case analysis of the word less its suffix leaves its preposition.
            // The later segments give up the pending word of a word no rule finds.
            {"-st\xE4\xE4n of an unknown word", "qqqst\xE4\xE4n", {}, {.pending = ""}},
        },
        InflectionWords(), with_case_lists);
}

// A partitive in -ta is left alone after a negation verb; "78" counts only as a whole code.
TEST(InflectionSegment3Test, Block6PartitiveLooksForWholeNegationCodes) {
    const std::vector<FixtureHeadword> words = {{"kala", {{"fish", 1}}}};
    ExpectSegment3(
        {
            {"no negation",
             "kalata",
             {.source = {"x", "x", "kalata"}, .codes = "0101"},
             {.slot = "fish", .found = 1, .word_class = 1}},
            {"a negation code", "kalata", {.source = {"x", "x", "kalata"}, .codes = "7801"}, {}},
            {"17 then 80 holds no 78",
             "kalata",
             {.source = {"x", "x", "kalata"}, .codes = "1780"},
             {.slot = "fish", .found = 1, .word_class = 1}},
        },
        words);
}

// Local cases to prepositions.
TEST(InflectionSegment3Test, Block7LocalCases) {
    const std::vector<FixtureHeadword> words = {{"ostaa", {{"buy", 3}}}, {"talo", {{"house", 1}}}};
    ExpectSegment3(
        {
            {"-ssa: in", "talossa", {}, {.slot = "house", .found = 1, .word_class = 1, .pending = "in"}},
            {"-lle: to", "talolle", {}, {.slot = "house", .found = 1, .word_class = 1, .pending = "to"}},
        },
        words);
}

// A verb after a negation verb: "is not"; the negation's slot is emptied and recoded.
TEST(InflectionSegment3Test, Block8VerbAfterNegationEmptiesTheNegation) {
    {
        InflectionEngine t({{"halua", {{"want", 3}}}});
        t.Place("haluta",
                {.source = {"se", "ei", "x", "haluta"}, .codes = "017801", .targets = {"it", "not", "x"}});
        Analyse_Finnish_Inflection_3(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(7), "want");
        EXPECT_EQ(t.e.TargetWords.get(3), "");
        EXPECT_EQ(t.e.ClassCodes, "010801");
        EXPECT_EQ(t.e.PendingWord, "is not");
        EXPECT_EQ(t.e.Tense, 2);
    }
    {
        InflectionEngine t({{"halu", {{"want", 3}}}});
        t.Place("haluta",
                {.source = {"se", "x", "ei", "haluta"}, .codes = "010178", .targets = {"it", "x", "not"}});
        Analyse_Finnish_Inflection_3(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(5), "");
        EXPECT_EQ(t.e.ClassCodes, "010108");
        EXPECT_EQ(t.e.PendingWord, "is not");
    }
}

TEST(InflectionSegment3Test, Block8PossessiveOfTheParticipleKeepsTheRewrittenKey) {
    ExpectSegment3({
        {"-neeni: to have bought",
         "ostaneeni",
         {},
         {.slot = "to have bought", .found = 1, .word_class = 8, .key = "ostaneen"}},
    });
}

// Every word that goes through the whole segment leaves with no pending word and its key.
TEST(InflectionSegment3Test, AWordNoRuleTakesLeavesUnchanged) {
    InflectionEngine t;
    t.Place("qqqkin", {});
    t.e.PendingWord = "to";
    Segment3Alone(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.PendingWord, "");
    EXPECT_EQ(t.e.LookupKey, "qqqkin");
    EXPECT_EQ(t.e.TargetIndex, 0);
}

} // namespace
} // namespace ombrix::testing
