// The last inflection segment called directly: place, street and water names, the name genitive
// and the hand-off to the compound splitter, and the reads that count as no match where a plain
// read would end the segment.
#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

void Eighth(Engine& e) {
    e.InitialAnalysisWord = e.LookupKey;
    Analyse_Finnish_Inflection_8(e);
}
void EighthReanalysing(Engine& e) {
    e.CompoundReanalysis = true;
    Eighth(e);
}

// Place words with a case ending: the typed name, the place word and the case's preposition.
TEST(InflectionSegment8Test, PlaceStreetAndWaterNames) {
    ExpectRows(
        {
            {"-kyl\xE4ss\xE4: in ... village",
             "M\xE4ntykyl\xE4ss\xE4",
             {.source = {"h\xE4n", "asuu", "M\xE4ntykyl\xE4ss\xE4"}},
             {.slot = "M\xE4nty village", .found = 1, .word_class = 2, .pending = "in",
              .key = "m\xE4ntykyl\xE4"}},
            {"-j\xE4rvell\xE4: on ... lake",
             "Sorsaj\xE4rvell\xE4",
             {.source = {"olimme", "Sorsaj\xE4rvell\xE4"}},
             {.slot = "Sorsa lake", .found = 1, .word_class = 2, .pending = "on", .key = "sorsaj\xE4rve"}},
            {"-tielt\xE4: from ... street",
             "Koivutielt\xE4",
             {.source = {"tulin", "Koivutielt\xE4"}},
             {.slot = "Koivu street", .found = 1, .word_class = 2, .pending = "from", .key = "koivutie"}},
            {"-seudulle: to ... region",
             "Oulunseudulle",
             {.source = {"muutin", "Oulunseudulle"}},
             {.slot = "Oulun region", .found = 1, .word_class = 2, .pending = "to", .key = "oulunseudu"}},
            {"-kadulla: on ... road",
             "H\xE4meenkadulla",
             {.source = {"asun", "H\xE4meenkadulla"}},
             {.slot = "H\xE4meen road", .found = 1, .word_class = 2, .pending = "on", .key = "h\xE4meenkadu"}},
            {"-kin after the case: also, and the name loses it too",
             "M\xE4ntykyl\xE4ss\xE4kin",
             {.source = {"asun", "M\xE4ntykyl\xE4ss\xE4kin"}},
             {.slot = "M\xE4nty village", .found = 1, .word_class = 2, .pending = "also in",
              .key = "m\xE4ntykyl\xE4"}},
            {"a street name in -katua",
             "Aleksanterinkatua",
             {.source = {"h\xE4n", "k\xE4velee", "Aleksanterinkatua"}},
             {.slot = "Aleksanterin Street", .found = 1, .word_class = 2, .genitive = 1}},
            {"a river name with -lta: from ... river",
             "Kemijoelta",
             {.source = {"tulin", "Kemijoelta"}},
             {.slot = "kemi river", .found = 1, .word_class = 2, .pending = "from"}},
            {"a river genitive: one word, marked",
             "kemijoen",
             {.source = {"x", "kemijoen"}},
             {.slot = "kemijoki", .found = 1, .word_class = 2, .genitive = 1}},
        },
        {}, EighthReanalysing);
}

TEST(InflectionSegment8Test, RoadNameConsumesTraffic) {
    InflectionEngine t(std::vector<FixtureHeadword>{});
    t.Place("sillankadun", {.source = {"x", "sillankadun", "liikenteen", "takia"}, .index = 2});
    EighthReanalysing(t.e);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "sillan  road traffic");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.SourceIndex - t.placed_source_index, 2);
}

// The name genitive of a capitalised word, or else the compound splitter.
TEST(InflectionSegment8Test, NameGenitiveOrHandOff) {
    ExpectRows(
        {
            {"a capitalised -in word after the second word: the name less -in, marked",
             "Jussin",
             {.source = {"t\xE4m\xE4", "on", "Jussin"}},
             {.slot = "Juss", .found = 1, .word_class = 2, .genitive = 1}},
            {"a capitalised -n word: the name less n",
             "Porvoon",
             {.source = {"t\xE4m\xE4", "on", "Porvoon"}},
             {.slot = "Porvoo", .found = 1, .word_class = 2, .genitive = 1}},
            {"a word all in capitals is no name: the compound splitter copies it whole, as typed",
             "VARHENNETAAN",
             {.source = {"n\xE4m\xE4", "paketit", "VARHENNETAAN"}},
             {.slot = "VARHENNETAAN", .found = 1, .word_class = 2, .genitive = 0}},
            {"at the second word and the sentence's end: the compound splitter copies it whole (no "
             "word follows that a genitive could belong to)",
             "Porvoon",
             {.source = {"kohti", "Porvoon"}},
             {.slot = "porvoon", .found = 1, .word_class = 2, .genitive = 0}},
        },
        {}, Eighth);
    // Re-analysed by the splitter already: nothing more is tried.
    ExpectRows({{"re-analysed: not handed on again", "Porvoon", {.source = {"kohti", "Porvoon"}}, {}}},
               {}, EighthReanalysing);
}

// The name genitive cuts the typed word, so it stands only where the word is what it looks like:
// a Finnish name whose base the analysis does not know. An English word cited as typed, or a
// name in parts whose last part is one, keeps every letter and takes no mark; a part of a
// hyphenated word that the analysis is on cuts nothing of the whole word.
TEST(InflectionSegment8Test, TheNameGenitiveCutsOnlyAFinnishNamesOwnTypedWord) {
    const std::vector<FixtureHeadword> english = {
        {"frozen", {{"j\xE4\xE4tynyt", 5}}},
        {"karin", {{"Karin", 2}}},
        {"login", {{"kirjautuminen", 1}}},
        {"description", {{"kuvaus", 1}}},
    };
    struct Row {
        const char* name;
        std::string typed;
        std::string key;
        WordOutcome want;
    };
    const std::vector<Row> rows = {
        {"an English word as typed", "Frozen", "frozen",
         {.slot = "Frozen", .found = 1, .word_class = 2, .genitive = 0}},
        {"a name in parts whose last part is an English word", "ShowHideDescription", "showhidedescription",
         {.slot = "ShowHideDescription", .found = 1, .word_class = 2, .genitive = 0}},
        {"a setting's path whose last part is one", "Acquire::ftp::ProxyLogin", "acquire::ftp::proxylogin",
         {.slot = "Acquire::ftp::ProxyLogin", .found = 1, .word_class = 2, .genitive = 0}},
        // the rule's own cases
        {"an English headword that only names a person: a name's genitive", "Karin", "karin",
         {.slot = "Kar", .found = 1, .word_class = 2, .genitive = 1}},
        {"a name in parts whose last part is no English word", "MacBookin", "macbookin",
         {.slot = "MacBook", .found = 1, .word_class = 2, .genitive = 1}},
        {"a Finnish name", "Pekan", "pekan", {.slot = "Peka", .found = 1, .word_class = 2, .genitive = 1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t(InflectionWords(), english);
        t.Place(r.key, {.source = {"t\xE4m\xE4", "on", r.typed}});
        EighthReanalysing(t.e);
        const WordOutcome got = t.Result();
        EXPECT_EQ(got.slot, r.want.slot);
        EXPECT_EQ(got.found, r.want.found);
        EXPECT_EQ(got.word_class, r.want.word_class);
        EXPECT_EQ(got.genitive, r.want.genitive);
    }
    // The head "column" of "Column-m\xE4\xE4ritysten", analysed by itself: the typed word is not
    // cut, and the head goes on to the compound splitter, which copies the short part.
    InflectionEngine t(InflectionWords(), english);
    t.Place("column", {.source = {"t\xE4m\xE4", "on", "Column-m\xE4\xE4ritysten"}});
    Eighth(t.e);
    EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), 0);
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex).find("m\xE4\xE4rityste"), std::string::npos)
        << t.e.TargetWords.get(t.e.TargetIndex);
}

// Second persons and the person endings -mme/-tte.
TEST(InflectionSegment8Test, PersonEndings) {
    const std::vector<FixtureHeadword> words = {
        {"ostaa", {{"buy", 3}}}, {"sanoa", {{"say", 3}}}, {"talo", {{"house", 1}}}};
    ExpectRows(
        {
            {"-mme on a verb: we", "ostamme", {.source = {"x", "ostamme"}},
             {.slot = "buy", .found = 1, .word_class = 3, .pending = "we"}},
            {"-mme on a noun: our", "talomme", {.source = {"x", "talomme"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "our"}},
            {"-tte on a noun: you", "talotte", {.source = {"x", "talotte"}},
             {.slot = "house", .found = 1, .word_class = 1, .pending = "you"}},
            {"-t on a verb: you", "ostat", {.source = {"x", "ostat"}},
             {.slot = "buy", .found = 1, .word_class = 3, .pending = "you"}},
            {"-t on a noun: plural", "talot", {.source = {"x", "talot"}},
             {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
            {"-oisit: you would", "sanoisit", {.source = {"x", "sanoisit"}},
             {.slot = "say", .found = 1, .word_class = 3, .pending = "you would "}},
            {"-oisitkin: you would also", "sanoisitkin", {.source = {"x", "sanoisitkin"}},
             {.slot = "say", .found = 1, .word_class = 3, .pending = "you would also", .key = "sanoisit"}},
        },
        words, EighthReanalysing);
}

// Reads before the first character count as no match: the rules after them still run, and the
// word reaches the splitter.
TEST(InflectionSegment8Test, ShortReadsCountAsNoMatch) {
    ExpectRows(
        {
            {"a four-letter key in -mme", "amme", {.source = {"x", "amme"}},
             {.slot = "amme", .found = 1, .word_class = 2}},
            {"a five-letter key in -tte", "sotte", {.source = {"x", "sotte"}},
             {.slot = "sotte", .found = 1, .word_class = 2}},
            {"a short key with a case ending", "talla", {.source = {"x", "talla"}},
             {.slot = "talla", .found = 1, .word_class = 2}},
            {"-massa before a two-letter word", "uimassa",
             {.source = {"x", "uimassa", "ja", "y"}, .index = 2},
             {.slot = "uimassa", .found = 1, .word_class = 2}},
        },
        {}, Eighth);
}

// A failing read still ends the segment: the previous source word read before the first slot.
TEST(InflectionSegment8Test, AFailingReadEndsTheSegment) {
    InflectionEngine t(std::vector<FixtureHeadword>{});
    t.Place("taloista", {.source = {"taloista"}});
    t.e.TargetIndex = 4;
    const int before = t.e.TargetIndex;
    t.e.SourceIndex = -1;
    Eighth(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, before);
}

// While the next word is looked ahead, the rules that build from the typed word do not act.
TEST(InflectionSegment8Test, LookAheadLeavesTheWordUnfound) {
    for (const char* key : {"M\xE4ntykyl\xE4ss\xE4", "Aleksanterinkatua", "Kallion"}) {
        SCOPED_TRACE(key);
        InflectionEngine t(std::vector<FixtureHeadword>{});
        t.Place(key, {.source = {"t\xE4m\xE4", "on", key}});
        t.e.LookAheadAnalysis = true;
        Eighth(t.e);
        EXPECT_EQ(t.e.WordFound, 0);
    }
}

} // namespace
} // namespace ombrix::testing
