// The sixth inflection segment called directly on tiny dictionaries, one table per group: the
// key, its neighbours, codes and marks in; the slot, the state and the key out. The word comes as
// the entry segment leaves it, and the compound splitter is kept out (the word counts as
// re-analysed) so that a word no rule takes stays unfound.
#include "rules/fi_en/inflection/inflection_fixture.h"
#include "rules/fi_en/inflection/segment_6/segment_6.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// The headwords the sixth segment's rules reach.
const std::vector<FixtureHeadword>& Segment6Words() {
    static const std::vector<FixtureHeadword> words = {
        {"kartta", {{"map", 1}}},  {"kirja", {{"book", 1}}},  {"kirjoittaa", {{"write", 3}}},
        {"lukea", {{"read", 3}}},  {"lakki", {{"cap", 1}}},   {"maa", {{"country", 1}}},
        {"maksaa", {{"pay", 3}}},  {"ostaa", {{"buy", 3}}},   {"talos", {{"building", 1}}},
        {"tehd\xE4", {{"do", 3}}}, {"toivoa", {{"hope", 3}}}, {"tulla", {{"come", 3}}},
    };
    return words;
}

void Sixth(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_6(e);
}

/// The segment's own rules without the hand-on: for rows about what this segment refuses, where
/// a later segment's rule of its own would take the word.
void Alone(Engine& e) {
    e.CompoundReanalysis = true;
    e.InitialAnalysisWord = e.LookupKey;
    inflection::Apply_Segment_6_Rules(e);
}

void ExpectSegment6(const std::vector<InflectionRow>& rows,
                    const std::vector<FixtureHeadword>& words = Segment6Words()) {
    ExpectRows(rows, words, Sixth);
}

// The necessive after a noun, the participle with its clitic cut, the elative before -aa.
TEST(InflectionSegment6Test, Group1NecessiveAndPastParticiples) {
    ExpectSegment6({
        {"-tettava after a noun with is two words back: has to",
         "ostettava",
         {.source = {"x", "on", "poika", "ostettava"}, .codes = "090101", .targets = {"x", "is", "boy"}},
         {.slot = "buy", .found = 1, .word_class = 3}},
        {"-tettava after would be: would have to be",
         "ostettava",
         {.source = {"x", "olisi", "ostettava"}, .codes = "0901", .targets = {"x", "would be"}},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2}},
        {"-tettava otherwise: has to + verb",
         "ostettava",
         {.source = {"poika", "ostettava"}, .codes = "01"},
         {.slot = "has to buy", .found = 1, .word_class = 9}},
        {"-utkaan: the clitic cut, the participle a perfect, the key left short",
         "tullutkaan",
         {},
         {.slot = "come", .found = 1, .word_class = 3, .tense = 2, .key = "tullut"}},
    });
    // The segment on its own: the seventh segment's present participle reads -va by its own tests.
    ExpectRows({{"-tettava after a verb passes the rule by",
                 "ostettava",
                 {.source = {"poika", "ostettava"}, .codes = "03"},
                 {}}},
               Segment6Words(), Alone);
}

TEST(InflectionSegment6Test, Group1NecessiveRewritesTheAuxiliary) {
    struct Case {
        const char* name;
        WordContext context;
        int slot;
        std::string want;
    };
    const Case cases[] = {
        {"is two words back",
         {.source = {"x", "on", "poika", "ostettava"}, .codes = "090101", .targets = {"x", "is", "boy"}},
         3,
         "has to "},
        {"a plural subject",
         {.source = {"x", "ovat", "pojat", "ostettava"},
          .codes = "090101",
          .targets = {"x", "are", "boys"},
          .subject_plural = 1},
         3,
         "have to "},
        {"would be",
         {.source = {"x", "olisi", "ostettava"}, .codes = "0901", .targets = {"x", "would be"}},
         3,
         "would have to be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InflectionEngine t(Segment6Words());
        t.Analyse("ostettava", c.context, Sixth);
        EXPECT_EQ(t.e.TargetWords.get(c.slot), c.want);
    }
}

// The next word looked up first: its slot is given back and the current word takes it.
TEST(InflectionSegment6Test, Group1ElativeBeforeAWordInAaLooksTheNextWordUpFirst) {
    InflectionEngine t({{"sa", {{"it", 9}}}, {"talos", {{"building", 1}}}});
    t.Place("talosta", {.source = {"talosta", "saa"}, .index = 1});
    Sixth(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "building");
    EXPECT_EQ(t.e.LookupKey, "talosta");
}

// The past passive -attiin: "was" + perfect of a verb; a noun found so is given up.
TEST(InflectionSegment6Test, Group2PastPassive) {
    ExpectSegment6({{"-attiin of a verb: was",
                     "hypattiin",
                     {},
                     {.slot = "jump", .found = 1, .word_class = 3, .pending = "was", .tense = 2}}},
                   {{"hypata", {{"jump", 3}}}});
    ExpectSegment6({{"-attiin of a noun is no past passive", "hypattiin", {}, {}}},
                   {{"hypata", {{"jump", 1}}}});
}

// Genitives, the necessive gone, "lakin", the passive participles.
TEST(InflectionSegment6Test, Group3GenitivesAndParticiples) {
    ExpectSegment6({
        {"lakin: the genitive of lakki",
         "lakin",
         {},
         {.slot = "cap", .found = 1, .word_class = 1, .genitive = 1}},
        {"-tyä: the passive participle procedure",
         "tehty\xE4",
         {},
         {.slot = "done", .found = 1, .word_class = 5, .tense = 3}},
    });
}

// "toivotaan", "when i" + past, the question -aako.
TEST(InflectionSegment6Test, Group4PassiveWordAndTemporalParticiples) {
    ExpectSegment6({
        {"toivotaan as the first word: let's",
         "toivotaan",
         {},
         {.slot = "hope", .found = 1, .word_class = 3, .pending = "let's"}},
        {"toivotaan later: is + perfect",
         "toivotaan",
         {.source = {"sit\xE4", "toivotaan"}},
         {.slot = "hope", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"-ttuani: when i + past",
         "kirjoitettuani",
         {},
         {.slot = "when i wrote", .found = 1, .word_class = 81}},
        {"-ttuasi: when you + past",
         "kirjoitettuasi",
         {},
         {.slot = "when you wrote", .found = 1, .word_class = 81}},
    });
    // Without a find the word still completes with "is".
    ExpectSegment6({{"toivotaan without a find",
                     "toivotaan",
                     {.source = {"se", "toivotaan"}},
                     {.pending = "is", .tense = 2}}},
                   {{"talo", {{"house", 1}}}});
}

TEST(InflectionSegment6Test, Group4QuestionHoldsTheVerb) {
    ExpectSegment6({{"-aako: does, the verb held",
                     "ostaako",
                     {},
                     {.slot = "does", .found = 1, .word_class = 3, .held_verb = "buy"}}});
}

// "maksan" after a verb, -llen, -aamme.
TEST(InflectionSegment6Test, Group5WholeWordsAndPersons) {
    ExpectSegment6({
        {"maksan after a verb: liver, no look-up",
         "maksan",
         {.source = {"sy\xF6n", "maksan"}, .codes = "03"},
         {.slot = "liver", .found = 1, .word_class = 1, .genitive = 1}},
        {"-artan: a genitive", "kartan", {}, {.slot = "map", .found = 1, .word_class = 1, .genitive = 1}},
        {"-artat: a plural", "kartat", {}, {.slot = "map", .found = 1, .word_class = 1, .plural = 1}},
        {"-vansa of a verb: the subject from the possessive",
         "lukevansa",
         {},
         {.slot = "read", .found = 1, .word_class = 3, .pending = "it"}},
        {"-aamme after a word: our",
         "kirjaamme",
         {.source = {"luen", "kirjaamme"}},
         {.slot = "book", .found = 1, .word_class = 1, .pending = "our"}},
        {"-aamme as the first word: no pending word",
         "kirjaamme",
         {},
         {.slot = "book", .found = 1, .word_class = 1}},
        {"-aamme after our already: dropped",
         "kirjaamme",
         {.source = {"meid\xE4n", "kirjaamme"}, .targets = {"our house"}},
         {.slot = "book", .found = 1, .word_class = 1}},
        {"-llen of a verb: i", "tullen", {}, {.slot = "come", .found = 1, .word_class = 3, .pending = "i"}},
    });
}

} // namespace
} // namespace ombrix::testing
