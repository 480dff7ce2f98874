// Second block of the first inflection segment on a tiny dictionary: genitives, illatives,
// possession with "on", third-person plurals, agent participles and past forms.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ombrix::testing {
namespace {

TEST(InflectionBlock2Test, EndingsAndWhatTheyLeave) {
    ExpectRows({
        {"-n: genitive", "talon", {}, {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
        {"-iin: illative, to", "kotiin", {}, {.slot = "home", .found = 1, .word_class = 1, .pending = "to"}},
        {"-ssaan: in its",
         "talossaan",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "in its"}},
        {"-en of an -i noun: genitive",
         "suuren",
         {},
         {.slot = "big", .found = 1, .word_class = 5, .genitive = 1}},
        {"-oi: past", "sanoi", {}, {.slot = "say", .found = 1, .word_class = 3, .tense = 1}},
        {"-ma: agent participle, by",
         "kirjoittama",
         {},
         {.slot = "write by", .found = 1, .word_class = 3, .tense = 2, .key = "kirjoittaman"}},
        {"-vat after they",
         "ostavat",
         {.source = {"he", "ostavat"}, .codes = "29"},
         {.slot = "buy", .found = 1, .word_class = 3}},
    });
}

TEST(InflectionBlock2Test, AdessiveBeforeOnIsPossession) {
    InflectionEngine t;
    const auto got = t.Analyse("talolla", {.source = {"talolla", "on", "auto"}, .index = 1});
    EXPECT_EQ(got.slot, "house has");
    EXPECT_EQ(got.word_class, 8);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

// An open place in the adessive says where a thing is: the yard has nothing, and the "on" after
// it stays for the rules ("Pihalla on koira.": "There is a dog in the yard."). Any other noun
// still owns.
TEST(InflectionBlock2Test, AnOpenPlaceBeforeOnIsNoPossessor) {
    std::vector<FixtureHeadword> words = InflectionWords();
    words.push_back({"piha", {{"yard", 1}}});
    words.push_back({"tori", {{"marketplace", 1}}});
    for (const char* word : {"pihalla", "torilla"}) {
        SCOPED_TRACE(word);
        InflectionEngine t(words);
        const auto got = t.Analyse(word, {.source = {word, "on", "koira"}, .index = 1});
        EXPECT_EQ(got.slot.find(" has"), std::string::npos) << got.slot;
        EXPECT_EQ(t.e.SourceIndex, 1);
    }
    InflectionEngine owner(words);
    EXPECT_EQ(owner.Analyse("talolla", {.source = {"talolla", "on", "auto"}, .index = 1}).slot, "house has");
}

TEST(InflectionBlock2Test, ThirdPersonPluralAfterAPluralSubjectSetsTheirPossessive) {
    InflectionEngine t;
    const auto got =
        t.Analyse("ostavat", {.source = {"pojat", "ostavat"}, .codes = "01", .previous_class = 1});
    EXPECT_EQ(got.slot, "buy");
    EXPECT_EQ(t.e.SubjectPlural, 1);
    EXPECT_EQ(t.e.Possessive, "their");
}

// The partitive singular is read only where no negation word stands, and the search for one
// counts codes at code boundaries only: "17" followed by "80" holds no "78".
TEST(InflectionBlock2Test, PartitiveNegationSearchCountsOnlyAtCodeBoundaries) {
    ExpectRows({
        {"after a numeral's tag: plural",
         "taloa",
         {.source = {"x", "kolme", "taloa"}, .codes = "0101", .previous_tag = "Nu"},
         {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
        {"no negation word",
         "taloa",
         {.source = {"x", "y", "taloa"}, .codes = "1780"},
         {.slot = "house", .found = 1, .word_class = 1}},
    });
    // After a negation word the block leaves the partitive alone (the second segment's plain
    // partitive finds it later on the chain).
    InflectionEngine t;
    t.Place("taloa", {.source = {"x", "ei", "taloa"}, .codes = "0178"});
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_1_Block_2(t.e, run), suffix_rules::Flow::GoOn);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 4);
}

/// The fixture words with a few short ones whose inflected forms look like genitives.
std::vector<FixtureHeadword> WordsWithShortStems() {
    std::vector<FixtureHeadword> words = InflectionWords();
    for (FixtureHeadword w : std::vector<FixtureHeadword>{
             {"jo", {{"already", 8}}}, {"te", {{"you", 9}}}, {"tuli", {{"fire", 1}}}, {"iso", {{"big", 5}}},
             {"kuka", {{"who", 9}}}, {"kukka", {{"flower", 1}}}})
        words.push_back(w);
    std::stable_sort(words.begin(), words.end(),
                     [](const FixtureHeadword& a, const FixtureHeadword& b) { return a.headword < b.headword; });
    return words;
}

// The genitive ending -en follows a consonant or the -e of a longer stem; after another vowel,
// or the -e of a word of two letters, the vowel is the stem's and the genitive the -n alone: no
// short word before an -en ("jo", "te") is read.
TEST(InflectionBlock2Test, TheGenitiveEnFollowsAConsonantOrALongerStemInE) {
    std::vector<FixtureHeadword> words = WordsWithShortStems();
    for (FixtureHeadword w : std::vector<FixtureHeadword>{
             {"joki", {{"river", 1}}}, {"tee", {{"tea", 1}}}, {"tuloste", {{"output", 1}}}})
        words.push_back(w);
    std::stable_sort(words.begin(), words.end(),
                     [](const FixtureHeadword& a, const FixtureHeadword& b) { return a.headword < b.headword; });
    ExpectRows(
        {
            {"-n after the stem's vowel: tee",
             "teen",
             {},
             {.slot = "tea", .found = 1, .word_class = 1, .genitive = 1}},
            // the rows that keep the -en: after a consonant and after the -e of a longer stem
            {"-en after a consonant",
             "h\xE4nen",
             {},
             {.slot = "he", .found = 1, .word_class = 9, .genitive = 1}},
            {"-en after a longer stem in -e",
             "tulosteen",
             {},
             {.slot = "output", .found = 1, .word_class = 1, .genitive = 1}},
        },
        words);
    // "joen": the noun's ending rules give "jo" (an adverb, which takes no case ending) before
    // "joki"; the search goes on to the noun.
    InflectionEngine t(words);
    t.e.NounEndingRules.reset(0, 10);
    t.e.NounEndingRules.set(1, "/en#/en#ki/");
    const WordOutcome got = t.Analyse("joen", {});
    EXPECT_EQ(got.slot, "river");
    EXPECT_EQ(got.word_class, 1);
    EXPECT_EQ(got.genitive, 1);
}

// A genitive in -in or -n is a noun's, a name's or (for -in) an adjective's: "join" is no
// genitive of "jo" (already), nor "tein" of "te" (you). After a first- or second-person subject
// the -n form is that person's verb ("minä tulin": came, not the fire's).
TEST(InflectionBlock2Test, GenitiveOnlyOfNounsAndVerbFirstAfterAPersonalSubject) {
    struct Row {
        const char* name;
        std::vector<std::string> source;
        std::string slot; // "" for no find
        int word_class;
        int genitive;
        int tense;
    };
    const Row rows[] = {
        {"-in of an adverb is no genitive", {"join"}, "", 0, 0, 0},
        {"-in of a pronoun is no genitive", {"tein"}, "", 0, 0, 0},
        {"-in on an adjective's stem is a genitive", {"isoin"}, "big", 5, 1, 0},
        {"-n of a noun after a word that is no subject", {"x", "tulin"}, "fire", 1, 1, 0},
        {"-in opening the sentence, a past stem: the first person past", {"tulin"}, "come", 3, 0, 1},
        {"-in opening the sentence, no verb: the genitive", {"isoin"}, "big", 5, 1, 0},
        {"-n after minä: the past verb", {"min\xE4", "tulin"}, "come", 3, 0, 1},
        {"-n after minä: the present verb", {"min\xE4", "asun"}, "live", 3, 0, 0},
        {"-n after he: the noun's genitive", {"h\xE4n", "tulin"}, "fire", 1, 1, 0},
        {"-n after minä with no verb: the genitive", {"min\xE4", "talon"}, "house", 1, 1, 0},
        {"-n of a pronoun's base is no genitive", {"kukan"}, "", 0, 0, 0},
        {"-n after minä on a pronoun's base: no genitive", {"min\xE4", "kukan"}, "", 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(WordsWithShortStems());
        t.e.VerbEndingRules.reset(0, 10);
        t.e.VerbEndingRules.set(1, "/u#ua/");
        t.e.VerbEndingRules.set(2, "/li#lla/");
        t.Place(r.source.back(), {.source = r.source, .codes = r.source.size() > 1 ? "29" : ""});
        inflection::Segment1Run run;
        run.SavedKey = t.e.LookupKey;
        inflection::Segment_1_Block_2(t.e, run);
        EXPECT_EQ(t.e.WordFound > 0, !r.slot.empty());
        if (r.slot.empty()) continue;
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.WordClass, r.word_class);
        EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), r.genitive);
        EXPECT_EQ(t.e.Tense, r.tense);
    }
}

// Closing a question right after its question word, an -n or -t form is that person's verb, its
// subject pending ("Mit\xE4 tulin?": "I" ... came); elsewhere the noun's reading stays.
TEST(InflectionBlock2Test, APersonFormClosingAQuestionAfterItsQuestionWordIsTheVerb) {
    struct Row {
        const char* name;
        std::vector<std::string> source;
        bool question;
        std::string slot;
        int word_class;
        std::string pending;
    };
    const Row rows[] = {
        {"-n: the first person", {"Mit\xE4", "tulin"}, true, "come", 3, "I"},
        {"-t: the second person", {"Miss\xE4", "asut"}, true, "live", 3, "you"},
        {"no question", {"Mit\xE4", "tulin"}, false, "fire", 1, ""},
        {"no question word first", {"Nyt", "tulin"}, true, "fire", 1, ""},
        {"not right after the question word", {"Mit\xE4", "x", "tulin"}, true, "fire", 1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(WordsWithShortStems());
        t.e.VerbEndingRules.reset(0, 10);
        t.e.VerbEndingRules.set(1, "/u#ua/");
        t.e.VerbEndingRules.set(2, "/li#lla/");
        t.Place(r.source.back(), {.source = r.source, .codes = "88", .question = r.question});
        inflection::Segment1Run run;
        run.SavedKey = t.e.LookupKey;
        inflection::Segment_1_Block_2(t.e, run);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.WordClass, r.word_class);
        EXPECT_EQ(t.e.PendingWord, r.pending);
    }
}

// "kukan" is the genitive of "kukka"; the genitive of the pronoun "kuka" is "kenen", so no rule
// of the whole analysis reads "kukan" as "kuka" with its -n cut.
TEST(InflectionBlock2Test, AnNFormIsNoGenitiveOfAPronoun) {
    ExpectRows(
        {
            {"\"kukan\": the flower's", "kukan", {}, {.slot = "flower", .found = 1, .word_class = 1, .genitive = 1}},
            {"\"talon\" stays the house's", "talon", {}, {.slot = "house", .found = 1, .word_class = 1, .genitive = 1}},
        },
        WordsWithShortStems(), +[](Engine& e) {
            e.CompoundReanalysis = true;
            Analyse_Finnish_Inflection_1(e);
        });
}

} // namespace
} // namespace ombrix::testing
