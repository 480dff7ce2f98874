// Hyphenated Finnish words: one table per block of the rule list, each row a word in its
// sentence and what the analysis left, and the repeat guard, the prefix table and the part loop.
#include "rules/common/analysers_fi/analyser_rules.h"
#include "rules/common/analysers_fi/analysers_fi_fixture.h"

namespace ombrix::testing {
namespace {

struct Row {
    const char* name;
    Context context;
    Expected expected;
};

using Block = analysers_fi::Flow (*)(Engine&, analysers_fi::HyphenWord&);

/// Puts the word in place as the compound split hands it to the analysis: the split is
/// analysing the word already, so the inflection analysis that the rules call hands no word on
/// to it (whose copy of a short unknown word would stand for any part that nothing translates).
void PlaceForTheSplit(AnalyserEngine& t, const Context& c) {
    t.Place(c);
    t.e.CompoundReanalysis = true;
}

/// One block of the list by itself, on the word as the entry leaves it for the blocks.
analysers_fi::Flow RunBlock(AnalyserEngine& t, Block block) {
    t.e.LastHyphenWord = t.e.LookupKey;
    t.e.LastSplitSourceIndex = t.e.SourceIndex;
    analysers_fi::HyphenWord h;
    h.EntryWord = t.e.LookupKey;
    return block(t.e, h);
}

/// The whole analysis on each row, or only `block` (which must then end the analysis).
void RunRows(const std::vector<Row>& rows, Block block = nullptr) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        AnalyserEngine t;
        PlaceForTheSplit(t, r.context);
        if (block == nullptr)
            Translate_Finnish_Hyphen_Word(t.e);
        else
            EXPECT_EQ(RunBlock(t, block), analysers_fi::Flow::Leave);
        ExpectOutcome(t, r.expected);
    }
}

TEST(HyphenWordWholeWordRules, Table) {
    RunRows({
        {"a plural of a hyphenated headword",
         {.source = {"Se", "tv-ohjelmat", "on"}, .index = 2},
         {.slot = "TV programme", .word_class = 1, .plural = 1}},
        {"a genitive of a hyphenated headword",
         {.source = {"Se", "tv-ohjelman", "on"}, .index = 2},
         {.slot = "TV programme", .word_class = 1, .genitive = 1}},
        {"an essive",
         {.source = {"Se", "tv-ohjelmana", "on"}, .index = 2},
         {.slot = "TV programme", .word_class = 1, .pending = "as"}},
        {"world championship and the tail",
         {.source = {"Se", "mm-kisat", "on"}, .index = 2},
         {.slot = "world championship games", .word_class = 1}},
        {"finnish championship",
         {.source = {"sm-kisat", "on"}},
         {.slot = "finnish championship games", .word_class = 1}},
        {"finnish record", {.source = {"se-kisat", "on"}}, {.slot = "finnish record games", .word_class = 1}},
        {"world record", {.source = {"me-kisat", "on"}}, {.slot = "world record games", .word_class = 1}},
        {"the word as the dictionary holds it",
         {.source = {"tv-ohjelma", "on"}},
         {.slot = "TV programme", .word_class = 1}},
    });
}

// The block by itself: before it the whole word goes to the inflection analysis, whose own rules
// take some of these words first ("4-tien" as a street).
TEST(HyphenWordNumberLedRules, Table) {
    RunRows({
        {"a road number",
         {.source = {"Se", "4-tien", "on"}, .index = 2},
         {.slot = "highway 4", .word_class = 4}},
        {"a page count", {.source = {"300-sivuinen", "on"}}, {.slot = "300 page", .word_class = 5}},
        {"from the beginning of a decade, the next word consumed",
         {.source = {"Se", "1980-luvun", "alusta"}, .index = 2},
         {.slot = "from the beginning of the 1980s", .word_class = 8, .source_moved = 2}},
        {"from the end",
         {.source = {"1980-luvun", "lopulta"}},
         {.slot = "from the end of the 1980s", .word_class = 8, .source_moved = 2}},
        {"at the end",
         {.source = {"1980-luvun", "lopussa"}},
         {.slot = "at the end of the 1980s", .word_class = 8, .source_moved = 2}},
        {"a number range unchanged", {.source = {"5-10", "on"}}, {.slot = "5-10", .word_class = 1}},
        {"a one-character head", {.source = {"f-16", "on"}}, {.slot = "f-16", .word_class = 1}},
        {"an age",
         {.source = {"Se", "5-vuotias", "on"}, .index = 2},
         {.slot = "5-year-old", .word_class = 2}},
        {"an age in the genitive",
         {.source = {"5-vuotiaan", "on"}},
         {.slot = "5-year-old", .word_class = 5, .genitive = 1}},
        {"an age in the allative",
         {.source = {"5-vuotiaalle", "on"}},
         {.slot = "5-year-old", .word_class = 2, .pending = "to"}},
        {"ages in the plural", {.source = {"5-vuotiaat", "on"}}, {.slot = "5-year-olds", .word_class = 2}},
        {"a month count", {.source = {"3-kuukautinen", "on"}}, {.slot = "3-month-old", .word_class = 2}},
        {"an age range", {.source = {"2-3-vuotias", "on"}}, {.slot = "2-3-year-old", .word_class = 2}},
        {"since the 1980s, asti consumed",
         {.source = {"Se", "1980-luvulta", "asti", "on"}, .index = 2},
         {.slot = "since the 1980s", .word_class = 8, .source_moved = 2}},
        {"since the 1980s with lähtien",
         {.source = {"1980-luvulta", "l\xE4htien", "on"}},
         {.slot = "since the 1980s", .word_class = 1, .source_moved = 2}},
        {"from the 1980s",
         {.source = {"1980-luvulta", "on"}},
         {.slot = "1980s", .word_class = 2, .pending = "from"}},
        {"a decade in the genitive",
         {.source = {"1980-luvun", "on"}},
         {.slot = "1980s", .word_class = 2, .genitive = 1}},
        {"the beginning of a decade",
         {.source = {"1980-luvun", "alun", "on"}},
         {.slot = "the beginning of the 1980s", .word_class = 2, .genitive = 1, .source_moved = 2}},
        {"a second part kept as typed before the last part's English",
         {.source = {"3-D-tulostin", "on"}},
         {.slot = "3-D-printer", .word_class = 1}},
    },
            analysers_fi::Hyphen_Number_Led_Rules);
}

TEST(HyphenWordNumberLedRules, ThenBeforeADecadeReadsSinceThe) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "sitten", "1980-luvun", "on"}, .index = 3, .english = {"it", "then"}});
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.Slot(), "1980s");
    EXPECT_EQ(t.e.TargetWords[3], "since the");
}

TEST(HyphenWordHalves, Table) {
    RunRows({
        {"the two halves joined by a blank",
         {.source = {"Se", "sy\xF6p\xE4-l\xE4\xE4k\xE4ri", "on"}, .index = 2},
         {.slot = "cancer doctor", .word_class = 1}},
        {"touko is May without a look-up",
         {.source = {"touko-talo", "on"}},
         {.slot = "May house", .word_class = 1}},
        {"a head translated as coil is the agency",
         {.source = {"kela-korvaus", "on"}},
         {.slot = "Kela compensation", .word_class = 1}},
        {"a tapahtuma tail is an event with its preposition",
         {.source = {"kissa-tapahtumaan", "on"}},
         {.slot = "cat event", .word_class = 1, .pending = "to"}},
        {"a phrase tail gives up its preposition and article",
         {.source = {"kissa-sis\xE4ll\xE4", "on"}},
         {.slot = "cat house", .word_class = 9, .pending = "in"}},
    });
}

TEST(HyphenWordHalves, UntranslatableTailLeavesTheWordUntranslated) {
    AnalyserEngine t;
    PlaceForTheSplit(t, {.source = {"Se", "kissa-blaah", "on"}, .index = 2});
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.Moved(), 0);
    EXPECT_EQ(t.e.LookupKey, "kissa-blaah");
}

TEST(HyphenWordLateRulesAndPrefixes, Table) {
    RunRows({
        {"a-klinikkasäätiön",
         {.source = {"a-klinikkas\xE4\xE4ti\xF6n", "on"}},
         {.slot = "A-clinic foundation", .word_class = 1, .genitive = 1}},
        {"lgn-lastia", {.source = {"lgn-lastia", "on"}}, {.slot = "LGN load", .word_class = 1}},
        {"a genitive after an apostrophe",
         {.source = {"abc-x'n", "on"}},
         {.slot = "abc-x", .word_class = 2, .genitive = 1}},
        {"the ELY centres",
         {.source = {"ely-keskus", "on"}},
         {.slot = "Economic Development, Transport and Environment centre", .word_class = 1}},
        {"a compass point before Finland, in the genitive",
         {.source = {"Se", "pohjois-suomen", "on"}, .index = 2},
         {.slot = "north-Finland", .word_class = 2, .genitive = 1}},
        {"before Korea", {.source = {"pohjois-korea", "on"}}, {.slot = "north-Korea", .word_class = 2}},
        {"a compass point before a translated tail",
         {.source = {"pohjois-karjala", "on"}},
         {.slot = "north-Karelia", .word_class = 2}},
        {"the trade unions, spelt right",
         {.source = {"ay-liike", "on"}},
         {.slot = "Trade Union-movement", .word_class = 1}},
        {"west with its umlaut",
         {.source = {"l\xE4nsi-suomen", "on"}},
         {.slot = "west-Finland", .word_class = 2, .genitive = 1}},
        {"ex before a translated tail", {.source = {"ex-kissa", "on"}}, {.slot = "ex-cat", .word_class = 1}},
        {"uv", {.source = {"uv-valo", "on"}}, {.slot = "uv-light", .word_class = 1}},
    });
}

TEST(HyphenWordLateRulesAndPrefixes, ListedPrefixWithAnUntranslatableTailGoesToThePartLoop) {
    AnalyserEngine t;
    PlaceForTheSplit(t, {.source = {"Se", "pohjois-blaah", "on"}, .index = 2});
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.Moved(), 0);
}

TEST(HyphenWordParts, Table) {
    RunRows({
        {"a name and a number",
         {.source = {"Se", "boeing-747", "on"}, .index = 2},
         {.slot = "boeing 747", .word_class = 2}},
        {"three parts, an untranslated first one copied",
         {.source = {"blaah-talo-kissa", "on"}},
         {.slot = "blaah house cat", .word_class = 1}},
        {"an untranslated last part of a capitalised word is copied",
         {.source = {"Se", "Blaah-Talo-Blaah", "on"}, .index = 2},
         {.slot = "blaah house blaah", .word_class = 2}},
        {"an untranslated last part gives the word up",
         {.source = {"Se", "blaah-kissa-blaah", "on"}, .index = 2},
         {.found = 0, .moved = 0}},
        {"a translatable head with an untranslatable tail stays untranslated",
         {.source = {"Se", "talo-kissa-blaah", "on"}, .index = 2},
         {.found = 0, .moved = 0}},
        {"a verb part gives the word up",
         {.source = {"Se", "blaah-juosta", "on"}, .index = 2},
         {.found = 0, .moved = 0}},
    });
}

TEST(HyphenWordParts, GivingUpClearsTheWordsState) {
    AnalyserEngine t;
    PlaceForTheSplit(t, {.source = {"Se", "blaah-kissa-blaah", "on"}, .index = 2});
    t.e.PluralFlag = 1;
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords[3], "");
    // The caller's later rules see the whole word again, not its last part.
    EXPECT_EQ(t.e.LookupKey, "blaah-kissa-blaah");
    EXPECT_EQ(t.e.PendingWord, "");
    EXPECT_EQ(t.e.PluralFlag, 0);
    EXPECT_EQ(t.e.Tense, 0);
}

TEST(HyphenWordParts, EmptySeparatorSlotIsNeverTakenForAPreposition) {
    // A class-9 word before: the separator slot (" ") must not pass the preposition test.
    AnalyserEngine t;
    t.Place({.source = {"Se", "Blaah-Talo", "on"}, .index = 2, .english = {"in"}});
    t.e.WordClass = 9;
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.TargetWords[2], " ");
    EXPECT_EQ(t.e.TargetWords[1], "in");
    EXPECT_EQ(t.Slot(), "blaah house");
}

TEST(HyphenWordParts, OnlyTheFirstPartIsRetriedWithoutItsGenitive) {
    // The first part's base with an apostrophe; the last part in -n goes to the inflection
    // analysis instead, which reads it as a genitive of its own.
    AnalyserEngine t({{"bbq", {{"barbecue", 1}}}, {"talo", {{"house", 1}}}});
    t.Place({.source = {"Se", "bbqn-blaah-talon", "on"}, .index = 2});
    t.e.LastHyphenWord = "bbqn-blaah-talon";
    analysers_fi::Translate_Hyphen_Word_Parts(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.Moved(), 1);
    EXPECT_EQ(t.Slot(), "barbecue' blaah house");
}

TEST(HyphenWordEntry, SecondCallForTheSameWordChangesNothing) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "tv-ohjelmat", "on"}, .index = 2});
    Translate_Finnish_Hyphen_Word(t.e);
    ASSERT_GT(t.e.WordFound, 0);
    const int index = t.e.TargetIndex;
    t.e.WordFound = 7;
    t.e.LookupKey = "tv-ohjelmat";
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.WordFound, 7);
    EXPECT_EQ(t.e.TargetIndex, index);

    // The same word at another position is analysed again.
    t.e.SourceIndex += 2;
    t.e.LookupKey = "tv-ohjelmat";
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_GT(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, index + 1);
}

// In a sentence (no compound split under way): the whole word in -ssa goes to the inflection
// analysis first, which reads the inessive's "in" and finds nothing; that "in" must not stay for
// the prefix table's "ex-cat", nor for the caller of a word given up.
TEST(HyphenWordEntry, AnAnalysisThatFindsNothingLeavesNoPreposition) {
    AnalyserEngine t;
    t.Place({.source = {"ex-kissa", "on"}});
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.Slot(), "ex-cat");
    EXPECT_EQ(t.e.PendingWord, "");

    AnalyserEngine u;
    u.Place({.source = {"Se", "blaah-talo-kissa", "on"}, .index = 2});
    Translate_Finnish_Hyphen_Word(u.e);
    EXPECT_EQ(u.e.PendingWord, "");
}

TEST(HyphenWordEntry, PendingWordIsEmptiedAtEntry) {
    AnalyserEngine t;
    t.Place({.source = {"Se", "5-vuotias", "on"}, .index = 2});
    t.e.PendingWord = "with";
    Translate_Finnish_Hyphen_Word(t.e);
    EXPECT_EQ(t.e.PendingWord, "");
}

} // namespace
} // namespace ombrix::testing
