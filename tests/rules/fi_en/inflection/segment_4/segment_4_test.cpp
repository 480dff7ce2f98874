// The fourth inflection segment called directly on tiny dictionaries, one table per block: the
// ending, its neighbours, codes and marks in; the slot, the state and the key out. The word comes
// as the entry segment leaves it, and the compound splitter is kept out (the word counts as
// re-analysed) so that a word no rule takes stays unfound.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_4/segment_4.h"

#include "data/word_list_literals.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix::testing {
namespace {

/// The headwords in the order the dictionary files keep them.
std::vector<FixtureHeadword> Sorted(std::vector<FixtureHeadword> words) {
    std::sort(words.begin(), words.end(),
              [](const FixtureHeadword& a, const FixtureHeadword& b) { return a.headword < b.headword; });
    return words;
}

/// The Finnish word lists the rules read in place, and the word as the entry segment leaves it.
void Prepare(Engine& e) {
    e.FinnishCaseEndings = std::string(word_list_literals::kFiFinnishCaseEndings);
    e.EnglishCasePrepositions = std::string(word_list_literals::kFiEnglishCasePrepositions);
    e.NumberWords = std::string(word_list_literals::kFiNumberWords);
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
}

/// The segment with its hand-on to the later segments.
void WithLists(Engine& e) {
    Prepare(e);
    Analyse_Finnish_Inflection_4(e);
}

/// The segment's own rules without the hand-on: for rows about what this segment refuses or
/// hands on, where a later segment's rule of its own would take the word.
void Alone(Engine& e) {
    Prepare(e);
    inflection::Apply_Segment_4_Rules(e);
}

void ExpectSegment4(const std::vector<InflectionRow>& rows,
                    const std::vector<FixtureHeadword>& words = InflectionWords()) {
    ExpectRows(rows, Sorted(words), WithLists);
}

void ExpectSegment4Alone(const std::vector<InflectionRow>& rows,
                         const std::vector<FixtureHeadword>& words = InflectionWords()) {
    ExpectRows(rows, Sorted(words), Alone);
}

// Plural partitives, negative passives, -kerroksinen, -matta, whole-word questions, -n, the case
// + possessive analysis and the word given back after it.
TEST(InflectionSegment4Test, Block1PluralsPassivesAndQuestions) {
    const std::vector<FixtureHeadword> words = {
        {"hidas", {{"slow", 5}}},  {"kirja", {{"book", 1}}}, {"ostaa", {{"buy", 3}}},
        {"talo", {{"house", 1}}},  {"sano", {{"say", 3}}},   {"kirjata", {{"register", 3}}},
    };
    ExpectSegment4(
        {
            {"-taat: plural of -das", "hitaat", {}, {.slot = "slow", .found = 1, .word_class = 5, .plural = 1}},
            {"-aa at the first word: the read before the first slot counts as met",
             "kirjaa",
             {},
             {.slot = "book", .found = 1, .word_class = 1}},
            {"-aa before a capitalised word: partitive plural of -ta",
             "kirjaa",
             {.source = {"x", "kirjaa", "Helsinki"}, .index = 2},
             {.slot = "register", .found = 1, .word_class = 3, .plural = 1}},
            {"-aa before a lower-case word: a later rule's partitive",
             "kirjaa",
             {.source = {"x", "kirjaa", "talo"}, .index = 2},
             {.slot = "book", .found = 1, .word_class = 1}},
            {"5-kerroksinen: 5-floor, no look-up",
             "5-kerroksinen",
             {.source = {"x", "5-kerroksinen"}},
             {.slot = "5-floor", .found = 1, .word_class = 5}},
            {"viisikerroksinen is no number word", "viisikerroksinen", {.source = {"x", "viisikerroksinen"}}, {}},
            {"haisevatko: does ... smell",
             "haisevatko",
             {},
             {.slot = "does", .found = 1, .word_class = 3, .held_phrase = "smell"}},
            {"tekeek\xF6: does ... make",
             "tekeek\xF6",
             {},
             {.slot = "does", .found = 1, .word_class = 3, .held_phrase = "make"}},
            {"-n on a noun: a genitive",
             "talon",
             {.source = {"x", "talon"}},
             {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
            {"-n on a verb: i", "sanon", {.source = {"x", "sanon"}}, {.slot = "say", .found = 1, .word_class = 3, .pending = "i"}},
            {"-ssaan: the case of the word less the suffix",
             "talossaan",
             {.source = {"x", "talossaan"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "in"}},
            // The key comes back; the later segments give up the pending word no rule used.
            {"-ssaan of an unknown word: the key comes back",
             "qqqssaan",
             {.source = {"x", "qqqssaan"}},
             {.pending = ""}},
        },
        words);
}

// -matta: "without" + the verb through its stem.
TEST(InflectionSegment4Test, Block1MattaGivesWithout) {
    // The verb stem found whole leaves the key as the stem.
    ExpectSegment4({{"-matta: without",
                     "ostamatta",
                     {.source = {"x", "ostamatta"}},
                     {.slot = "buy", .found = 1, .word_class = 3, .pending = "without", .ing = 1, .key = "osta"}}},
                   {{"osta", {{"buy", 3}}}});
}

// A negative passive after "... not": the "not" moves from the word before to the participle.
TEST(InflectionSegment4Test, Block1NegativePassiveAfterNot) {
    InflectionEngine t({{"ostaa", {{"buy", 3}}}});
    t.Place("osteta", {.source = {"x", "ei", "osteta"}, .targets = {"x", "is not"}});
    WithLists(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "is not bought");
    // "is not" lost its " not"; the past form then turns the "is" two slots back into "has".
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 2), "has");
    EXPECT_EQ(t.e.WordClass, 8);
    EXPECT_EQ(t.e.Tense, 0);

    // " not " inside a longer phrase stays, and the participle gets no prefix.
    InflectionEngine u({{"ostaa", {{"buy", 3}}}});
    u.Place("osteta", {.source = {"x", "ei", "osteta"}, .targets = {"x", "do not x"}});
    WithLists(u.e);
    EXPECT_GT(u.e.WordFound, 0);
    EXPECT_FALSE(StartsWith(u.e.TargetWords.get(u.e.TargetIndex), "is not"));
    EXPECT_EQ(u.e.TargetWords.get(u.e.TargetIndex - 2), "do not x");
    EXPECT_EQ(u.e.WordClass, 8);
}

// Participles as adjectives, conditionals, -eeko, possessives and genitives of the second block.
TEST(InflectionSegment4Test, Block2ConditionalsAndPossessives) {
    const std::vector<FixtureHeadword> words = {
        {"talo", {{"house", 1}}}, {"sanoa", {{"say", 3}}}, {"hyv\xE4", {{"good", 5}}},
        {"sopua", {{"agree", 3}}}, {"kirja", {{"book", 1}}}, {"kysymys", {{"question", 1}}},
    };
    ExpectSegment4(
        {
            {"-aankin: also to", "kirjaankin", {}, {.slot = "book", .found = 1, .word_class = 1, .pending = "also to"}},
            {"-aankin on the word less -aankin: the possessive",
             "taloaankin",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "its"}},
            {"-eeko: do ... agree",
             "sopeeko",
             {},
             {.slot = "do", .found = 1, .word_class = 3, .held_verb = "agree"}},
            {"-mani on a verb: my", "sanomani", {}, {.slot = "say", .found = 1, .word_class = 3, .pending = "my", .tense = 2}},
            {"-masi on a verb: your",
             "sanomasi",
             {},
             {.slot = "say", .found = 1, .word_class = 3, .pending = "your", .tense = 2}},
            {"-iini: to my", "kirjiini", {}, {.slot = "book", .found = 1, .word_class = 1, .pending = "to my", .plural = 1}},
            {"-iisi: to your",
             "kirjiisi",
             {},
             {.slot = "book", .found = 1, .word_class = 1, .pending = "to your", .plural = 1}},
            {"-si after an adjective: your",
             "talosi",
             {.source = {"iso", "talosi"}, .codes = "05"},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "your"}},
            {"-ksen: a genitive", "kysymyksen", {}, {.slot = "question", .found = 1, .word_class = 1, .genitive = 1}},
        },
        words);
}

// The guarded group for -vat: the subject's number from the context, and the plural flag the
// earlier stages kept compared with the slot before the word. The segment on its own: the
// seventh segment's plural-verb rules read the context by their own, looser tests.
TEST(InflectionSegment4Test, Block2ThirdPersonPluralReadsTheContext) {
    const std::vector<FixtureHeadword> words = {{"sanoa", {{"say", 3}}}, {"lukea", {{"read", 3}}}};
    ExpectSegment4Alone(
        {
            {"after a noun, a singular subject, no plural context: no find",
             "sanovat",
             {.source = {"x", "talo", "sanovat"}, .codes = "0101", .previous_class = 1},
             {}},
            {"after they: the verb",
             "sanovat",
             {.source = {"he", "sanovat"}, .codes = "29", .targets = {"they"}, .previous_class = 9},
             {.slot = "say", .found = 1, .word_class = 3}},
            {"the kept plural flag is 1 and the word is the second slot: plural context",
             "sanovat",
             {.source = {"x", "sanovat"}, .previous_class = 9, .subject_plural = 0},
             {}},
            {"-ivat in a plural context: the past",
             "lukivat",
             {.source = {"he", "lukivat"}, .targets = {"x"}, .previous_class = 9},
             {.slot = "read", .found = 1, .word_class = 3, .tense = 1}},
        },
        words);

    // SavedPluralFlag = TargetIndex - 1 holds at the second word with the flag 1 only.
    InflectionEngine t(Sorted(words));
    t.Place("sanovat", {.source = {"x", "sanovat"}, .previous_class = 9});
    t.e.SavedPluralFlag = 1;
    WithLists(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "say");
}

// Persons, -masta, -neen, the key put back from the third segment's copy, -teta after "not".
TEST(InflectionSegment4Test, Block3PersonsParticiplesAndTheSavedWord) {
    const std::vector<FixtureHeadword> words = {
        {"sanoa", {{"say", 3}}},  {"talo", {{"house", 1}}}, {"ostaa", {{"buy", 3}}},
        {"olla", {{"be", 3}}},    {"hallita", {{"rule", 3}}}, {"lukea", {{"read", 3}}},
    };
    ExpectSegment4(
        {
            {"-isin: i + past", "hallisin", {}, {.slot = "rule", .found = 1, .word_class = 3, .pending = "i", .tense = 1}},
            {"-isit: you + past",
             "hallisit",
             {},
             {.slot = "rule", .found = 1, .word_class = 3, .pending = "you", .tense = 1}},
            {"-masta after a noun before -sta: the verb + by",
             "lukemasta",
             {.source = {"talo", "lukemasta", "talosta"}, .index = 2, .codes = "01"},
             {.slot = "read by", .found = 1, .word_class = 3, .tense = 2}},
            {"-masta after a noun otherwise: from + -ing",
             "lukemasta",
             {.source = {"talo", "lukemasta", "ja"}, .index = 2, .codes = "01"},
             {.slot = "read", .found = 1, .word_class = 3, .pending = "from", .ing = 1}},
            {"-neen on a verb: to have + participle",
             "ostaneen",
             {.source = {"x", "ostaneen"}},
             {.slot = "to have bought", .found = 1, .word_class = 8}},
        },
        words);
    // The segment on its own: the seventh segment's plural verb takes the word by its own rules.
    ExpectSegment4Alone({{"-vat after ja two words back: exact case",
                          "sanovat",
                          {.source = {"Ja", "x", "sanovat"}, .targets = {"x", "x"}},
                          {}}},
                        words);
}

// The block on its own: the segment's later possessive rule gives the whole word back again.
TEST(InflectionSegment4Test, Block3AankinPutsBackTheThirdSegmentsWord) {
    InflectionEngine t;
    t.Place("qqqaankin", {.source = {"x", "qqqaankin"}});
    t.e.FinnishCaseEndings = std::string(word_list_literals::kFiFinnishCaseEndings);
    t.e.SavedAnalysisWord = "saved";
    inflection::Segment4Run run{t.e.LookupKey};
    EXPECT_EQ(inflection::Segment_4_Block_3(t.e, run), suffix_rules::Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.LookupKey, "saved");
}

// A passive in -teta at the second word, with no negation before it, gets no "is not": the
// negation rule needs three earlier slots before it reads the word three slots back.
TEST(InflectionSegment4Test, Block1NoNegationInventedAtTheSecondWord) {
    InflectionEngine t({{"ostaa", {{"buy", 3}}}});
    t.Place("osteta", {.source = {"talo", "osteta"}});
    WithLists(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex).find("not"), std::string::npos);
}

TEST(InflectionSegment4Test, Block3TetaAfterHeldNot) {
    InflectionEngine t({{"osta", {{"buy", 3}}}});
    t.Place("osteta", {.source = {"x", "osteta"}});
    t.e.HeldPhrase = "not";
    t.e.HeldVerb = "x";
    WithLists(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "bought");
    EXPECT_EQ(t.e.PendingWord, "has not");
    EXPECT_EQ(t.e.HeldPhrase, "");
    EXPECT_EQ(t.e.HeldVerb, "");
    EXPECT_EQ(t.e.WordClass, 9);
}

TEST(InflectionSegment4Test, Block3TiedotMakesTheSubjectPlural) {
    InflectionEngine t;
    t.Place("qqqx", {.source = {"tiedot", "qqqx"}});
    WithLists(t.e);
    EXPECT_EQ(t.e.SubjectPlural, 1);
}

// -vat after a noun through its past stems: the key stays shortened until the possessive rule.
TEST(InflectionSegment4Test, Block4PastPluralsAndPossessives) {
    const std::vector<FixtureHeadword> words = {
        {"talo", {{"house", 1}}},   {"sanoa", {{"say", 3}}},  {"kirja", {{"book", 1}}},
        {"nopea", {{"fast", 5}}},   {"maala", {{"country", 1}}}, {"vaates", {{"clothing", 1}}},
    };
    ExpectSegment4(
        {
            {"-vat after a noun, the next word in -t: the -oi past stem",
             "sanoivat",
             {.source = {"talo", "sanoivat", "talot"}, .index = 2, .codes = "01"},
             {.slot = "say", .found = 1, .word_class = 3, .tense = 1, .key = "sanoi"}},
            {"-vat after a noun, no -t word next, no ja: the key is not shortened",
             "qqqvat",
             {.source = {"talo", "qqqvat", "talo"}, .index = 2, .codes = "01"},
             {}},
            {"-teni: my", "vaateteni", {}, {.slot = "clothing", .found = 1, .word_class = 1, .pending = "my"}},
            {"-lainen: resident",
             "maalainen",
             {.source = {"x", "maalainen"}},
             {.slot = "country resident", .found = 1, .word_class = 1}},
            {"-ssani: in my",
             "talossani",
             {.source = {"x", "talossani"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "in my"}},
            {"-ssasi: in your",
             "talossasi",
             {.source = {"x", "talossasi"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "in your"}},
        },
        words);
}

TEST(InflectionSegment4Test, Block4PossessiveBeforeOnConsumesTheVerb) {
    struct Case {
        const char* name;
        std::vector<std::string> source;
        std::string slot;
        std::string pending;
        int step;
    };
    const Case cases[] = {
        {"-llani before on: has, my, the verb consumed", {"x", "talollani", "on"}, "house has", "my", 2},
        {"-llasi before ei ole: hasn't, your", {"x", "talollasi", "ei ole"}, "house hasn't", "your", 2},
        {"-llani before another word: on my", {"x", "talollani", "iso"}, "house", "on my", 0},
        {"-llani at the sentence's end: the step stops at the last token", {"x", "talollani"}, "house", "on my", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InflectionEngine t({{"talo", {{"house", 1}}}});
        t.Place(c.source[1], {.source = c.source, .index = 2});
        WithLists(t.e);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), c.slot);
        EXPECT_EQ(t.e.PendingWord, c.pending);
        EXPECT_EQ(t.e.SourceIndex, t.placed_source_index + c.step);
        EXPECT_LE(t.e.SourceIndex, t.e.SourceLast);
    }
}

// The guards in the middle of the fifth block end the analysis without a translation.
TEST(InflectionSegment4Test, Block5GuardsEndTheAnalysis) {
    const std::vector<FixtureHeadword> words = {
        {"a", {{"eh", 5}}}, {"p\xE4iv\xE4", {{"day", 1}}}, {"kirja", {{"book", 1}}}};
    ExpectSegment4(
        {
            {"a key with a comma and blank", "kirja, kirja", {}, {}},
            {"a key with a blank and a full stop", "kirja .", {}, {}},
            {"a two-character key ends at the restart point", "aa", {.source = {"x", "aa"}}, {}},
            {"p?iv?? is tested as p\xE4iv\xE4\xE4",
             "p?iv??",
             {.source = {"x", "p?iv??"}},
             {.slot = "day", .found = 1, .word_class = 1, .plural = 1, .key = "p\xE4iv\xE4\xE4"}},
        },
        words);

    // A word group of class 9 ends before the restart point.
    InflectionEngine t(Sorted(words));
    t.Place("kirja ja", {});
    t.e.WordClass = 9;
    WithLists(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.LookupKey, "kirja ja");
}

// A two-character key is first read as the present stem of a monosyllabic verb ("ui" of uida);
// a key the verb rules make no verb of still ends at the restart point, a noun they reach too.
TEST(InflectionSegment4Test, Block5TwoLetterVerbBeforeTheRestartPoint) {
    const std::vector<FixtureHeadword> words = {
        {"maa", {{"country", 1}}}, {"uida", {{"swim", 3}}}, {"yo", {{"yo", 9}}}};
    struct Row {
        const char* name;
        std::string key;
        std::string slot; // "" for no find
    };
    const Row rows[] = {
        {"ui: swim", "ui", "swim"},
        {"a stem the rules make a noun of: no find", "ma", ""},
        {"no rule for the key: no find", "xq", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(Sorted(words));
        t.e.VerbEndingRules.reset(0, 10);
        t.e.VerbEndingRules.set(1, "/i#ida/a#aa/");
        t.Place(r.key, {.source = {"poika", r.key}, .codes = "01"});
        WithLists(t.e);
        EXPECT_EQ(t.e.WordFound > 0, !r.slot.empty());
        if (r.slot.empty()) continue;
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.WordClass, 3);
    }
}

// Whole words, -aan, the case + -nsa analysis and the first word as a verb.
TEST(InflectionSegment4Test, Block5WholeWordsAndCases) {
    const std::vector<FixtureHeadword> words = {
        {"kauppa", {{"shop", 1}}}, {"talo", {{"house", 1}}}, {"sanoa", {{"say", 3}}},
        {"tapahtuma", {{"event", 1}}},
    };
    ExpectSegment4(
        {
            {"uusinut: renew", "uusinut", {}, {.slot = "renew", .found = 1, .word_class = 3, .tense = 2}},
            {"kuuden: six, a genitive", "kuuden", {}, {.slot = "six", .found = 1, .word_class = 1, .genitive = 1}},
            {"etsim\xE4: search by", "etsim\xE4", {}, {.slot = "search by", .found = 1, .word_class = 3, .tense = 2}},
            {"kiitosta: thanks", "kiitosta", {}, {.slot = "thanks", .found = 1, .word_class = 2}},
            {"veiv\xE4tk\xF6: does ... take",
             "veiv\xE4tk\xF6",
             {.source = {"x", "veiv\xE4tk\xF6"}},
             {.slot = "does", .found = 1, .word_class = 8, .held_phrase = "take"}},
            {"tapahtumien: a plural genitive",
             "tapahtumien",
             {.source = {"x", "tapahtumien"}},
             {.slot = "event", .found = 1, .word_class = 1, .plural = 1, .genitive = 1}},
            {"-aan on a noun: to",
             "kauppaan",
             {.source = {"x", "kauppaan"}},
             {.slot = "shop", .found = 1, .word_class = 1, .pending = "to"}},
            {"-nsa behind a case: his after the preposition",
             "talossansa",
             {.source = {"x", "talossansa"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "in his"}},
        },
        words);

    // tapahtumien ends here even when tapahtuma is not in the dictionary.
    InflectionEngine t({{"talo", {{"house", 1}}}});
    t.Place("tapahtumien", {.source = {"x", "tapahtumien"}});
    WithLists(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.PluralFlag, 1);
}

// -neet: the auxiliary of the first "95" word and the negation before the word become perfect.
TEST(InflectionSegment4Test, Block6PerfectTurnsTheAuxiliaryIntoHave) {
    const std::vector<FixtureHeadword> words = {{"haluta", {{"want", 3}}}};
    struct Case {
        const char* name;
        std::string codes;
        std::vector<std::string> targets;
        int slot;
        std::string want;
    };
    const Case cases[] = {
        {"on of the first 95 becomes has", "0195", {"x", "on"}, 3, "has"},
        {"are of the first 95 becomes have", "0195", {"x", "are"}, 3, "have"},
        {"a 95 across two codes is none", "1950", {"x", "on"}, 3, "on"},
        {"don't before the word becomes have not", "0101", {"x", "don't"}, 3, "have not"},
        {"are not before the word becomes have not", "0101", {"x", "are not"}, 3, "have not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InflectionEngine t(Sorted(words));
        t.Place("haluneet", {.source = {"x", "x", "tehneet"}, .codes = c.codes, .targets = c.targets});
        WithLists(t.e);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.Tense, 2);
        EXPECT_EQ(t.e.TargetWords.get(c.slot), c.want);
    }
}

// The sixth block's partitives, -stani, -va after "is", -stivat at the first word.
TEST(InflectionSegment4Test, Block6PartitivesAndNecessive) {
    const std::vector<FixtureHeadword> words = {
        {"talo", {{"house", 1}}}, {"tehd\xE4", {{"do", 3}}}, {"ostaa", {{"buy", 3}}},
        {"kirja", {{"book", 1}}},
    };
    ExpectSegment4(
        {
            {"-stani: from my", "talostani", {}, {.slot = "house", .found = 1, .word_class = 1, .pending = "from my"}},
            {"-stasi: from your",
             "talostasi",
             {},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "from your"}},
            {"-stivat at the first word: the read two back counts as met",
             "ostivat",
             {},
             {.slot = "buy", .found = 1, .word_class = 3, .tense = 1}},
        },
        words);

    // -va after "on": that "is" becomes "must". The comparative analysis of the first block
    // takes the participle after "on" before this block's rule, and keeps the verb's class.
    InflectionEngine t(Sorted(words));
    t.Place("ostava", {.source = {"x", "on", "ostava"}, .targets = {"x", "is"}});
    WithLists(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetWords.get(3), "must");
    EXPECT_EQ(t.e.WordClass, 3);
}

// The genitive of -nen takes every -lisin word before the superlative can: the superlative rule
// acts only on a -lisin word that the genitive look-up does not find.
TEST(InflectionSegment4Test, Block7LisinIsTakenByTheGenitiveFirst) {
    const std::vector<FixtureHeadword> words = {{"tavallinen", {{"usual", 5}}}};
    ExpectSegment4({{"tavallisin: the genitive of tavallinen",
                     "tavallisin",
                     {.source = {"x", "tavallisin"}},
                     {.slot = "usual", .found = 1, .word_class = 5, .genitive = 1}}},
                   words);

    // The superlative row on its own: "most " + the adjective.
    InflectionEngine t(Sorted(words));
    t.Place("tavallisin", {.source = {"x", "tavallisin"}});
    inflection::Segment4Run run{t.e.LookupKey};
    EXPECT_EQ(inflection::Segment_4_Block_7(t.e, run), suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "most usual");
}

// Conditional and past persons of the seventh block.
TEST(InflectionSegment4Test, Block7ConditionalPersons) {
    const std::vector<FixtureHeadword> words = {
        {"sanoa", {{"say", 3}}}, {"sanoia", {{"sayish", 1}}}, {"puhua", {{"speak", 3}}}, {"talo", {{"house", 1}}}};
    ExpectSegment4(
        {
            {"sanoisimme: sanoia before sanoa",
             "sanoisimme",
             {.source = {"x", "sanoisimme"}},
             {.slot = "sayish", .found = 1, .word_class = 1, .pending = "we would"}},
            {"-uen: when + -ing",
             "puhuen",
             {.source = {"x", "puhuen"}},
             {.slot = "when speaking", .found = 1, .word_class = 8, .ing = 1}},
            {"-kin on a noun: also", "talokin", {.source = {"x", "talokin"}}, {.slot = "house", .found = 1, .word_class = 1, .pending = "also"}},
        },
        words);
    ExpectSegment4({{"sanoisimme without sanoia: sanoa",
                     "sanoisimme",
                     {.source = {"x", "sanoisimme"}},
                     {.slot = "say", .found = 1, .word_class = 3, .pending = "we would"}}},
                   {{"sanoa", {{"say", 3}}}});
}

// The eighth block: the illative, -mme, the leading hyphen, -llen, and the hand-on.
TEST(InflectionSegment4Test, Block8IllativesPersonsAndHyphens) {
    const std::vector<FixtureHeadword> words = {
        {"talo", {{"house", 1}}}, {"sanoa", {{"say", 3}}}, {"kotimaa", {{"homeland", 1}}},
        {"lukea", {{"read", 3}}},  {"halata", {{"hug", 3}}},
    };
    ExpectSegment4(
        {
            {"taloon: to", "taloon", {.source = {"x", "taloon"}}, {.slot = "house", .found = 1, .word_class = 1, .pending = "to"}},
            {"talomme: our", "talomme", {.source = {"x", "talomme"}}, {.slot = "house", .found = 1, .word_class = 1, .pending = "our"}},
            {"sanomme: we", "sanomme", {.source = {"x", "sanomme"}}, {.slot = "say", .found = 1, .word_class = 3, .pending = "we"}},
            {"halaa at the first word: the first block's partitive plural of halata",
             "halaa",
             {},
             {.slot = "hug", .found = 1, .word_class = 3, .plural = 1}},
        },
        words);

    // -mme is "we" on a verb and "our" on a noun only: a stem of another class ("joi", which)
    // is taken back and the next form tried.
    ExpectSegment4Alone(
        {
            {"joimme: no 'our which'", "joimme", {.source = {"x", "joimme"}}, {}},
            {"luemme: the -a form after a stem of another class",
             "luemme",
             {.source = {"x", "luemme"}},
             {.slot = "read", .found = 1, .word_class = 3, .pending = "we"}},
        },
        {{"joi", {{"which", 9}}}, {"lue", {{"lue", 9}}}, {"luea", {{"read", 3}}}});

    // The key as the segment hands it on (the last segment puts the entry's word back).
    ExpectSegment4Alone({{"-talo after the first word loses its hyphen",
                          "-talo",
                          {.source = {"x", "-qqq"}},
                          {.key = "talo"}}},
                        words);

    // The hyphen goes from the source word too; at the first word it stays.
    InflectionEngine t(Sorted(words));
    t.Place("-qqq", {.source = {"x", "-qqq"}});
    Alone(t.e);
    EXPECT_EQ(t.e.LookupKey, "qqq");
    EXPECT_EQ(t.e.SourceWords[t.e.SourceIndex], "qqq");
    InflectionEngine first(Sorted(words));
    first.Place("-qqq", {});
    Alone(first.e);
    EXPECT_EQ(first.e.LookupKey, "-qqq");
}

// -imme of a verb in -sta/-stä is its past with "we", before the present of a verb in -iä made
// of the same letters ("pesiä", to nest); a verb in -ia keeps its present.
TEST(InflectionSegment4Test, Block8PastInImmeOfAVerbInSta) {
    const std::vector<FixtureHeadword> words = {
        {"nousta", {{"rise", 3}}},
        {"pesi\xE4", {{"nest", 3}}},
        {"pest\xE4", {{"wash", 3}}},
        {"sopia", {{"agree", 3}}},
    };
    ExpectSegment4Alone(
        {
            {"nousimme: we rose",
             "nousimme",
             {.source = {"x", "nousimme"}},
             {.slot = "rise", .found = 1, .word_class = 3, .pending = "we", .tense = 1}},
            {"pesimme: we washed, not we nest",
             "pesimme",
             {.source = {"x", "pesimme"}},
             {.slot = "wash", .found = 1, .word_class = 3, .pending = "we", .tense = 1}},
            {"sopimme: the -ia verb's present",
             "sopimme",
             {.source = {"x", "sopimme"}},
             {.slot = "agree", .found = 1, .word_class = 3, .pending = "we"}},
        },
        words);
}

// -timme is the past of a verb in -ttaa with "we"; with another letter before -imme the word is
// no such past ("vetää" of veimme).
TEST(InflectionSegment4Test, Block7PastInTimmeOfATtaaVerb) {
    const std::vector<FixtureHeadword> words = {
        {"ottaa", {{"take", 3}}}, {"sataa", {{"rain", 3}}}, {"vet\xE4\xE4", {{"pull", 3}}},
    };
    ExpectSegment4Alone(
        {
            {"otimme: we took", "otimme", {.source = {"x", "otimme"}},
             {.slot = "take", .found = 1, .word_class = 3, .pending = "we", .tense = 1}},
            {"veimme: no vetää", "veimme", {.source = {"x", "veimme"}}, {}},
            {"saimme: no sataa", "saimme", {.source = {"x", "saimme"}}, {}},
        },
        words);
}

// -oivat is the past plural of a verb in -aa; with one letter before it, of a monosyllabic -da
// verb through its past stem (söi- of syödä), never "saa" or the particle "jaa".
TEST(InflectionSegment4Test, Block4PastPluralOfAMonosyllabicDaVerb) {
    const std::vector<FixtureHeadword> words = {
        {"jaa", {{"yes", 9}}}, {"juoda", {{"drink", 3}}},     {"maksaa", {{"pay", 3}}},
        {"saa", {{"may", 3}}}, {"sy\xF6" "d\xE4", {{"eat", 3}}},
    };
    struct Row {
        const char* name;
        std::string key;
        std::string slot;
    };
    const Row rows[] = {
        {"s\xF6iv\xE4t: ate", "s\xF6iv\xE4t", "eat"},
        {"joivat: drank", "joivat", "drink"},
        {"maksoivat: the -aa verb", "maksoivat", "pay"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(Sorted(words));
        t.e.VerbEndingRules.reset(0, 10);
        t.e.VerbEndingRules.set(2, "/\xF6i#y\xF6" "d\xE4/oi#uoda/oi#aa/");
        t.Place(r.key, {.source = {"he", r.key}, .codes = "29"});
        Alone(t.e);
        ASSERT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.WordClass, 3);
        EXPECT_EQ(t.e.Tense, 1);
    }
}

// Before a possessive suffix the translative is -kse-: "juoksimme" less -mme is no translative of
// "juo" (the dictionary's "juko" once came of it), and the word goes on to the past.
TEST(InflectionSegment4Test, Block5KsiLessItsSuffixIsNoTranslative) {
    InflectionEngine t(Sorted({{"juko", {{"yoke", 1}}}, {"talo", {{"house", 1}}}}));
    t.Place("juoksimme", {.source = {"me", "juoksimme"}, .codes = "29"});
    Prepare(t.e);
    t.e.LookupKey = "juoksi";
    EXPECT_FALSE(inflection::KeyEndsInCaseEnding(t.e));
    t.e.LookupKey = "talossa";
    EXPECT_TRUE(inflection::KeyEndsInCaseEnding(t.e));
}

// At the start of the sentence a word with "a" added is read as a verb only where it ends in a
// vowel, as an imperative does: "suuret" is the plural of suuri, not a form of "suureta".
TEST(InflectionSegment4Test, Block5ImperativeAtTheStartEndsInAVowel) {
    const std::vector<FixtureHeadword> words = {
        {"puhua", {{"speak", 3}}},
        {"suureta", {{"grow bigger", 3}}},
        {"talo", {{"house", 1}}},
    };
    ExpectSegment4Alone(
        {
            {"puhu: speak", "puhu", {}, {.slot = "speak", .found = 1, .word_class = 3}},
            {"suuret: no verb", "suuret", {}, {}},
        },
        words);
}

// -maan is left to other rules; the block on its own finds nothing for it.
TEST(InflectionSegment4Test, Block8IllativeLeavesMaan) {
    InflectionEngine t({{"kotimaa", {{"homeland", 1}}}});
    t.Place("kotimaan", {.source = {"x", "kotimaan"}});
    inflection::Segment4Run run{t.e.LookupKey};
    EXPECT_EQ(inflection::Segment_4_Block_8(t.e, run), suffix_rules::Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
}

// The segment on its own: the last segment's case analysis reads the illative of any word.
TEST(InflectionSegment4Test, Block8IllativeVerbIsWithdrawn) {
    InflectionEngine t({{"sanoo", {{"say", 3}}}});
    t.Place("sanooon", {.source = {"x", "sanooon"}});
    Alone(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 2);
}

// At the first word the previous source word lies before the first slot: the conditions that
// read it count as met, so -stivat (any class of find) and -vat go through their look-ups there.
TEST(InflectionSegment4Test, FirstWordReadsBeforeTheFirstSlotCountAsMet) {
    ExpectSegment4(
        {
            {"-stivat at the first word: a find of any class",
             "ostivat",
             {},
             {.slot = "purchase", .found = 1, .word_class = 1, .tense = 1}},
        },
        {{"ostaa", {{"purchase", 1}}}});
    // The segment on its own: a later segment's -stivat row takes a find of any class anywhere.
    ExpectSegment4Alone({{"-stivat later after a word not in -t: nothing",
                          "ostivat",
                          {.source = {"x", "talo", "ostivat"}, .codes = "0101"},
                          {}}},
                        {{"ostaa", {{"purchase", 1}}}});
    ExpectSegment4({{"-vat at the first word: the plural verb of the last -vat rule",
                     "sanovat",
                     {},
                     {.slot = "say", .found = 1, .word_class = 3}}},
                   {{"sanoa", {{"say", 3}}}});
}

// The -ta rule is refused only while the code "78" stands as a whole code; "17" followed by "80"
// holds no such code.
TEST(InflectionSegment4Test, Block1Code78CountsOnlyAtCodeBoundaries) {
    const std::vector<FixtureHeadword> words = {{"talo", {{"house", 1}}}};
    ExpectSegment4(
        {
            {"17 then 80: the rule applies",
             "talota",
             {.source = {"x", "x", "talota"}, .codes = "1780"},
             {.slot = "house", .found = 1, .word_class = 1}},
            {"a whole 78: refused",
             "talota",
             {.source = {"x", "x", "talota"}, .codes = "0178"},
             {}},
        },
        words);
}

} // namespace
} // namespace ombrix::testing
