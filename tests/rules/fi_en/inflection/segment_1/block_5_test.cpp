// Fifth block of the first inflection segment on a tiny dictionary: verb person and tense,
// questions in -ko/-kö with the question clitic, the past of -vata in and out of questions, a
// listed surname, and the find its last rule leaves for the second segment.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_1/segment_1.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The whole analysis with the compound splitter held off, as while a compound's parts are
/// analysed: a word no rule finds stays unfound instead of being copied by the splitter's last
/// resorts.
void AnalyseWithoutSplitter(Engine& e) {
    e.CompoundReanalysis = true;
    Analyse_Finnish_Inflection_1(e);
}

TEST(InflectionBlock5Test, EndingsAndWhatTheyLeave) {
    ExpectRows(
        {
            {"-uu: third person of a long-vowel verb",
             "asuu",
             {},
             {.slot = "live", .found = 1, .word_class = 3, .plural = 1}},
            {"-ko after a separator that is no blank: do we",
             "ostaako",
             {.source = {"x", "ostaako"}, .before = "-"},
             {.slot = "do we buy", .found = 1, .word_class = 8}},
            {"pannaanko: do ... put",
             "pannaanko",
             {},
             {.slot = "do", .found = 1, .word_class = 8, .held_phrase = "put"}},
            {"-ko handed to the question clitic",
             "tuliko",
             {},
             {.slot = "did", .found = 1, .word_class = 8, .held_verb = "come"}},
            {"Niinist\xF6 as typed: a name",
             "Niinist\xF6",
             {},
             {.slot = "Niinist\xF6", .found = 1, .word_class = 2}},
            {"the surname in lower case is no name", "niinist\xF6", {.source = {"niinist\xF6"}}, {}},
        },
        InflectionWords(), AnalyseWithoutSplitter);
}

// -ko, -kö after "älkää" or "älä" is the verb of the negative imperative, no question: its
// stem takes the infinitive's ending. Elsewhere the word stays a question.
TEST(InflectionBlock5Test, KoAfterANegativeImperativeIsTheVerb) {
    ExpectRows(
        {
            {"\"menk\xF6\": go", "menk\xF6", {.source = {"\xE4lk\xE4\xE4", "menk\xF6"}},
             {.slot = "go", .found = 1, .word_class = 3}},
            {"\"tulko\": come", "tulko", {.source = {"\xC4lk\xE4\xE4", "tulko"}},
             {.slot = "come", .found = 1, .word_class = 3}},
            {"\"ostako\": buy", "ostako", {.source = {"\xE4lk\xE4\xE4", "ostako"}},
             {.slot = "buy", .found = 1, .word_class = 3}},
            {"\"sy\xF6k\xF6\": eat", "sy\xF6k\xF6", {.source = {"\xE4l\xE4", "sy\xF6k\xF6"}},
             {.slot = "eat", .found = 1, .word_class = 3}},
            {"\"tuliko\" after another word: still the question", "tuliko", {.source = {"talo", "tuliko"}},
             {.slot = "did", .found = 1, .word_class = 8, .held_verb = "come"}},
        },
        InflectionWords(), AnalyseWithoutSplitter);
}

// -pasit, -pasin: "did you" + verb in a question, else the subject pending and the past.
TEST(InflectionBlock5Test, PastOfVataInAndOutOfQuestions) {
    ExpectRows({
        {"in a question: did you",
         "tapasit",
         {.source = {"tapasit", "h\xE4net"}, .index = 1, .question = true},
         {.slot = "did you meet", .found = 1, .word_class = 8}},
        {"in a question, first person: did I",
         "tapasin",
         {.source = {"tapasin", "h\xE4net"}, .index = 1, .question = true},
         {.slot = "did I meet", .found = 1, .word_class = 8}},
        {"not a question: you pending, past",
         "tapasit",
         {.source = {"tapasit", "h\xE4net"}, .index = 1},
         {.slot = "meet", .found = 1, .word_class = 3, .pending = "you", .tense = 1}},
        {"-pasimme: we pending",
         "tapasimme",
         {},
         {.slot = "meet", .found = 1, .word_class = 3, .pending = "we", .tense = 1}},
    });
}

// -ivat after a word in -t: at the first word the previous word cannot be read, so the
// condition counts as met and the rule acts.
TEST(InflectionBlock5Test, ThirdPluralAfterWordInTActsAtTheFirstWord) {
    InflectionEngine t;
    t.Place("ostivat", {.source = {"ostivat", "talot"}, .index = 1});
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_1_Block_5(t.e, run), suffix_rules::Flow::Leave);
    EXPECT_EQ(t.e.Possessive, "their");
    EXPECT_EQ(t.e.Tense, 1);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "buy");

    // Later in the sentence, after a word that does not end in -t, it is silent.
    InflectionEngine u;
    u.Place("ostivat", {.source = {"poika", "ostivat"}});
    inflection::Segment1Run later;
    later.SavedKey = u.e.LookupKey;
    EXPECT_EQ(inflection::Segment_1_Block_5(u.e, later), suffix_rules::Flow::GoOn);
    EXPECT_EQ(u.e.Possessive, "its");
}

// -ttamasta before a word in -sta: a noun found here stays for the second segment, whose next
// find writes the same slot.
TEST(InflectionBlock5Test, NounFindOfTheLastRuleStandsForTheSecondSegment) {
    const std::vector<FixtureHeadword> words = {{"kirjoittaa", {{"writer", 1}}},
                                                {"kirjoittama", {{"written", 5}}}};
    InflectionEngine t(words);
    t.Place("kirjoittamasta", {.source = {"x", "kirjoittamasta", "talosta"}, .index = 2});
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    EXPECT_EQ(inflection::Segment_1_Block_5(t.e, run), suffix_rules::Flow::GoOn);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "writer");

    // After a genitive the second segment's -sta rule looks the word up again: its find takes
    // the standing one back and writes the same slot.
    t.e.GenitiveMarks[2] = 1;
    Analyse_Finnish_Inflection_2(t.e);
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords.get(3), "written");
    EXPECT_EQ(t.e.PendingWord, "from");
}

// A -ko word that an earlier block left found: the question clitic starts from the slot before
// the word, so a miss leaves the index there.
TEST(InflectionBlock5Test, QuestionCliticStartsBeforeAStandingFind) {
    InflectionEngine t;
    t.Place("xyztko", {});
    t.e.TargetIndex = 1;
    t.e.TargetWords[1] = "earlier";
    t.e.WordFound = 1;
    inflection::Segment1Run run;
    run.SavedKey = t.e.LookupKey;
    inflection::Segment_1_Block_5(t.e, run);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);
}

// -vansa on an -ing adjective: "he will be" and the like by the current possessive; another
// possessive leaves the pending word alone; any other find is "to be".
TEST(InflectionBlock5Test, VansaByThePossessive) {
    const std::vector<FixtureHeadword> words = {{"lukeva", {{"reading", 5}}}, {"ostava", {{"buyer", 1}}}};
    struct Row {
        const char* key;
        const char* possessive;
        const char* pending;
    };
    const Row rows[] = {
        {"lukevansa", "its", "it will be "},
        {"lukevansa", "his", "he will be "},
        {"lukevansa", "her", "she will be "},
        {"lukevansa", "their", "they will be "},
        {"lukevansa", "my", ""},
        {"ostavansa", "his", "to be"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.key) + " " + r.possessive);
        InflectionEngine t(words);
        t.Place(r.key, {});
        t.e.Possessive = r.possessive;
        inflection::Segment1Run run;
        run.SavedKey = t.e.LookupKey;
        EXPECT_EQ(inflection::Segment_1_Block_5(t.e, run), suffix_rules::Flow::Leave);
        EXPECT_EQ(t.e.PendingWord, r.pending);
    }
}

// -misesta whose noun is missing: the later rules see the saved key.
TEST(InflectionBlock5Test, MisestaPutsTheSavedKeyBack) {
    InflectionEngine t;
    t.Place("xmisesta", {});
    inflection::Segment1Run run;
    run.SavedKey = "saved";
    inflection::Segment_1_Block_5(t.e, run);
    EXPECT_EQ(t.e.LookupKey, "saved");
}

} // namespace
} // namespace ombrix::testing
