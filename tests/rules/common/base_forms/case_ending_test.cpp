// The case-ending analysis: the entry, the first rules, street names and adessive forms, the
// elative block and the case-ending step, the stem rules, the participles and the hand-over to the
// adessive phrases, one table per stretch of the rule list.
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

// Feeds inflected Finnish words to the case-ending analysis and checks the English word, its class
// and the preposition or grammatical marks left waiting for it. Each table row supplies a key and
// the sentence around it; the key is placed in an engine, the analysis runs, and the collected
// result is compared field by field. Placing must come first, since the analysis reads the word
// and its neighbours from the engine's state. Tests that also need to see moved positions or
// rewritten neighbouring words skip the table helper and read the engine directly.
struct CaseRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    BaseFormOutcome want;
    // An empty string switches the comparison off, so a row cannot use this field to demand an
    // empty key. It matters most where no word is found: the remaining key then shows how far the
    // ending was cut, as in "qwertyssa" leaving "qwerty".
    std::string key_after; // checked when given
    int case_cut = 0;      // what the caller passes
};

// The caller builds the engine, so the same steps serve the fixture's word list, an extended list
// or the shipped tables. Only the engine's state is reported back: the final case_cut and ending
// stay local and are dropped.
BaseFormOutcome Analyse(BaseFormEngine& t, const CaseRow& r) {
    t.Place(r.key, r.context);
    int case_cut = r.case_cut;
    std::string ending;
    Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
    return t.Result();
}

// Passing another word list changes what the look-ups can hit, which lets a test force a rule to
// find a word, or to find it with a chosen class, while key and context stay the same.
void ExpectCaseRows(const std::vector<CaseRow>& rows,
                    const std::vector<FixtureHeadword>& words = BaseFormWords()) {
    for (const CaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        // The analysis leaves its findings in the engine, so each row gets a new one. With a
        // shared engine, a pending "in" or a plural mark from one row could make the next row pass
        // or fail wrongly.
        BaseFormEngine t(words);
        const BaseFormOutcome got = Analyse(t, r);
        EXPECT_EQ(got.slot, r.want.slot);
        EXPECT_EQ(got.found, r.want.found);
        // Without a find the class is left out of the comparison, so a row that expects no word
        // makes no statement about it. The other fields are still compared.
        if (r.want.found) { EXPECT_EQ(got.word_class, r.want.word_class); }
        // From here on, fields that a row omits are compared too, against their defaults. Leaving
        // out .pending therefore demands that no preposition is waiting; it does not mean "don't
        // care".
        EXPECT_EQ(got.pending, r.want.pending);
        EXPECT_EQ(got.tense, r.want.tense);
        EXPECT_EQ(got.plural, r.want.plural);
        EXPECT_EQ(got.genitive, r.want.genitive);
        EXPECT_EQ(got.ing, r.want.ing);
        if (!r.key_after.empty()) { EXPECT_EQ(got.key, r.key_after); }
    }
}

// The two rows found at the entry expect no preposition, which shows that no ending was processed.
// In the last row the hyphen has to survive: "e-kirjassa" loses "ssa" and must be looked up as
// "e-kirja" to reach "e-book".
TEST(CaseEndingTest, EntryAndHyphenatedWords) {
    ExpectCaseRows({
        {"a blank key takes the current word",
         "",
         {.source = {"Talossa"}},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "in"}},
        {"known with its hyphen: no rule runs",
         "e-kirja",
         {},
         {.slot = "e-book", .found = 1, .word_class = 1}},
        {"known without the hyphen", "ta-lo", {}, {.slot = "house", .found = 1, .word_class = 1}},
        {"otherwise the rules see the hyphen",
         "e-kirjassa",
         {},
         {.slot = "e-book", .found = 1, .word_class = 1, .pending = "in"}},
    });
}

// Several rows differ only in class or context, to pin down which one decides. "kirjoitetuista"
// alone is the adjective "written" with "from", but between "talon" and "kirjoista" it becomes the
// verb "write" with nothing pending. "isoksi" gives "to be" and "taloksi" gives "for". The
// "saatavissa" row has an empty outcome on purpose: its "-ssa" must not leave the "in" that
// "talossa" gets.
TEST(CaseEndingTest, FirstRules) {
    ExpectCaseRows({
        {"elative plural of a passive participle",
         "kirjoitetuista",
         {},
         {.slot = "written", .found = 1, .word_class = 5, .pending = "from"}},
        {"the same between an -n word and an elative: no preposition",
         "kirjoitetuista",
         {.source = {"talon", "kirjoitetuista", "kirjoista"}, .index = 2, .previous_pending = "from"},
         {.slot = "write", .found = 1, .word_class = 3, .tense = 3}},
        {"translative of an adjective: to be",
         "isoksi",
         {},
         {.slot = "big", .found = 1, .word_class = 5, .pending = "to be"}},
        {"translative of a noun goes to the case-ending step",
         "taloksi",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "for"}},
        {"-ksilla: with, plural",
         "rakennuksilla",
         {},
         {.slot = "building", .found = 1, .word_class = 1, .pending = "with", .plural = 1}},
        {"-ksella: with",
         "rakennuksella",
         {},
         {.slot = "building", .found = 1, .word_class = 1, .pending = "with"}},
        {"mudasta: from the mud",
         "mudasta",
         {},
         {.slot = "mud", .found = 1, .word_class = 1, .pending = "from"}},
        {"-ksissa: in, plural",
         "rakennuksissa",
         {},
         {.slot = "building", .found = 1, .word_class = 1, .pending = "in", .plural = 1}},
        {"-misista: from, plural",
         "lukemisista",
         {},
         {.slot = "reading", .found = 1, .word_class = 1, .pending = "from", .plural = 1}},
        {"-sella before anything else: with",
         "punaisella",
         {.source = {"punaisella", "kyn\xE4ll\xE4"}, .index = 1},
         {.slot = "red", .found = 1, .word_class = 5, .pending = "with"}},
        {"an elative after a noun: from",
         "talosta",
         {.source = {"kirja", "talosta"}, .codes = "01"},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "from"}},
        {"-tavissa leaves at once", "saatavissa", {}, {}},
        {"inessive: in, the stem found as it stands",
         "talossa",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "in"}},
    });
}

// "-sella" + "on": the owner has; the "on" token is stepped over. "ei ole": has not.
TEST(CaseEndingTest, SellaWithOnIsPossession) {
    // The table helper does not compare the position in the sentence, so this test has its own row
    // type. The step counts tokens, not words.
    struct Row {
        const char* name;
        std::string next;
        std::string slot;
        std::string pending;
        int step;
    };
    const Row rows[] = {
        {"on", "on", "red has", "", 2},
        {"ei ole", "ei ole", "red has not", "", 2},
        {"another word", "auto", "red", "with", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t;
        // Words sit at odd token positions, so word 1 is token 1 and word 2 is token 3. Consuming
        // the following word thus moves the index by 2, and a step of 0 leaves it for the normal
        // pass over the sentence.
        t.Place("punaisella", {.source = {"punaisella", r.next, "auto"}, .index = 1});
        int case_cut = 0;
        std::string ending;
        Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        EXPECT_EQ(t.e.SourceIndex, 1 + r.step);
    }
}

// "Onko" before an adessive word asks about possession: "does the ... have".
TEST(CaseEndingTest, OnkoWithAnAdessiveAsksDoesTheHave) {
    BaseFormEngine t;
    // The target "is" stands for the translation already given to "Onko". It has to be there
    // because the rule reaches back and rewrites it.
    t.Place("talolla", {.source = {"Onko", "talolla", "katto"}, .index = 2, .targets = {"is"}});
    int case_cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
    // Slot 1 belongs to the earlier word: its "is" has become "does the". The current word is the
    // second one, so its own text is in slot 3.
    EXPECT_EQ(t.e.TargetWords.get(1), "does the");
    EXPECT_EQ(t.e.TargetWords.get(3), "house have");
    // The combined phrase takes class 8, although "talo" by itself is a noun of class 1.
    EXPECT_EQ(t.e.WordClass, 8);
}

// A rule that leaves ends the analysis before the adessive phrases: a following "Ei" stays.
TEST(CaseEndingTest, LeavingRuleSkipsTheHandOver) {
    // Lower-casing of the following "Ei" serves as the visible trace of the hand-over, because the
    // outcome fields alone would not show whether it ran.
    BaseFormEngine t;
    t.Place("saatavissa", {.source = {"saatavissa", "Ei"}, .index = 1});
    int case_cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
    EXPECT_EQ(t.e.SourceWords.get(3), "Ei");

    // The counterpart run proves that the trace works: "talossa" goes through to the hand-over and
    // its "Ei" does become "ei". Without it, the unchanged word above could simply mean that
    // nothing ever alters it.
    BaseFormEngine u;
    u.Place("talossa", {.source = {"talossa", "Ei"}, .index = 1});
    Analyse_Finnish_Case_Ending(u.e, case_cut, ending);
    EXPECT_EQ(u.e.SourceWords.get(3), "ei");
}

// The key is lower-case in both street rows, so only the source word can carry the capital that
// decides. The following word matters as well: before "ovat", "rakennuksella" takes "by", while
// alone it takes "with". Finnish letters are written as single bytes, \xE4 for ä. A hex escape
// also swallows any digit or letter a to f right after it, so a word with such a letter there
// needs its literal split in two.
TEST(CaseEndingTest, StreetNamesAdessiveFormsAndWholeWords) {
    ExpectCaseRows({
        {"a capitalised -tiellä word is a street",
         "mannerheimintiell\xE4",
         {.source = {"asun", "Mannerheimintiell\xE4"}},
         {.slot = "mannerheimin road", .found = 1, .word_class = 2, .pending = "on"}},
        {"a lower-case one is not",
         "mannerheimintiell\xE4",
         {.source = {"asun", "mannerheimintiell\xE4"}},
         {.pending = "on"}},
        {"-eillä before on ollut: on, plural",
         "pieneill\xE4",
         {.source = {"pieneill\xE4", "on ollut"}, .index = 1},
         {.slot = "small", .found = 1, .word_class = 5, .pending = "on", .plural = 1}},
        {"a rifle before on: on",
         "kiv\xE4\xE4rill\xE4",
         {.source = {"kiv\xE4\xE4rill\xE4", "on"}, .index = 1},
         {.slot = "rifle", .found = 1, .word_class = 1, .pending = "on"}},
        {"a rifle: with",
         "kiv\xE4\xE4rill\xE4",
         {},
         {.slot = "rifle", .found = 1, .word_class = 1, .pending = "with"}},
        {"the essive: no preposition", "talona", {}, {.slot = "house", .found = 1, .word_class = 1}},
        {"at the stations",
         "asemilla",
         {},
         {.slot = "station", .found = 1, .word_class = 1, .pending = "at", .plural = 1}},
        {"at the station", "asemalla", {}, {.slot = "station", .found = 1, .word_class = 1, .pending = "at"}},
        {"with a needle", "neulalla", {}, {.slot = "needle", .found = 1, .word_class = 1, .pending = "with"}},
        {"teillä: you",
         "teill\xE4",
         {.source = {"teill\xE4", "asuu"}, .index = 1},
         {.slot = "you", .found = 1, .word_class = 2}},
        {"teillä before on is no pronoun",
         "teill\xE4",
         {.source = {"teill\xE4", "on"}, .index = 1},
         {.pending = "on"}},
        {"pystytetyksi: to be erected",
         "pystytetyksi",
         {},
         {.slot = "erect", .found = 1, .word_class = 3, .pending = "to be", .tense = 3}},
        {"-ksella before ovat: by",
         "rakennuksella",
         {.source = {"rakennuksella", "ovat"}, .index = 1},
         {.slot = "building", .found = 1, .word_class = 1, .pending = "by"}},
        {"-vista: from, plural",
         "kuvista",
         {},
         {.slot = "picture", .found = 1, .word_class = 1, .pending = "from", .plural = 1}},
    });
}

// The reflexive "itsellään" after an adessive word is replaced by the word, which is analysed
// at the reflexive's place.
TEST(CaseEndingTest, AdessiveWithItsellaanMovesOntoTheReflexive) {
    BaseFormEngine t;
    t.Place("talolla", {.source = {"talolla", "itsell\xE4\xE4n", "on"}, .index = 1});
    int case_cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
    // Token 3 is where "itsellään" stood, so the analysis ends one word further on than it began.
    EXPECT_EQ(t.e.SourceIndex, 3);
    EXPECT_EQ(t.e.SourceWords.get(3), "talolla");
    // The slot is plain "house" even though "on" comes next; the possession wording that
    // "punaisella" gets before "on" is not expected here.
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "house");
}

// "kaunista" and "punaista" end in "-sta" just like "talosta", so these rows guard against a stray
// "from". "ostamista" sets the -ing mark because only the verb is found, whereas "lukemista" is
// found as a noun and leaves it unset. "kodissa" is cut to "kodi" and read as "koti". For "-hko",
// "lazy" drops its y before "ish", giving "lazish", while "old" gets "somewhat" in front.
TEST(CaseEndingTest, ElativeBlockAndCaseEndingStep) {
    ExpectCaseRows({
        {"the partitive of an -s adjective: no preposition",
         "kaunista",
         {.source = {"se", "oli", "kaunista"}},
         {.slot = "beautiful", .found = 1, .word_class = 5}},
        {"the partitive of an -inen adjective",
         "punaista",
         {.source = {"se", "oli", "punaista"}},
         {.slot = "red", .found = 1, .word_class = 5}},
        {"a -mista noun", "lukemista", {}, {.slot = "reading", .found = 1, .word_class = 1}},
        {"a -mista word found only as a verb: -ing to come",
         "ostamista",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .ing = 1}},
        {"the step: inessive",
         "kaupungissa",
         {},
         {.slot = "city", .found = 1, .word_class = 1, .pending = "in"}},
        {"the first d read as t",
         "kodissa",
         {},
         {.slot = "home", .found = 1, .word_class = 1, .pending = "in"}},
        {"-hko: somewhat", "vanhahko", {}, {.slot = "somewhat old", .found = 1, .word_class = 5}},
        {"-hko of a -y adjective: -ish", "laiskahko", {}, {.slot = "lazish", .found = 1, .word_class = 5}},
        {"nothing found: the step's key and preposition reach the hand-over",
         "qwertyssa",
         {},
         {.pending = "in"},
         "qwerty"},
    });
}

// An adverb found by the stem as it stands gives way: the plural stem rules find the noun.
TEST(CaseEndingTest, FindAboveTheAdjectiveIsDiscardedForTheNextStems) {
    // The added entry "kuvi" is what makes the first look-up succeed once "ssa" is cut off;
    // without it there would be no find to discard. The result must show no trace of it: slot,
    // class and plural all come from the noun "picture".
    ExpectCaseRows({{"kuvissa",
                     "kuvissa",
                     {},
                     {.slot = "picture", .found = 1, .word_class = 1, .pending = "in", .plural = 1}}},
                   BaseFormWordsWith({{"kuvi", {{"adverbially", 8}}}}));
}

// A rule that finds the word without leaving keeps its preposition, and the case-ending step
// stays skipped: when the find is an adverb, the discard lets it go and the later stems see the
// key with its ending still on.
TEST(CaseEndingTest, FindWithoutLeavingSkipsTheCaseEndingStep) {
    // Both calls use the same key and context and differ only in the class given to "kotimaa", 1
    // here and 8 below, so the class alone explains the different results.
    ExpectCaseRows({{"a noun stands",
                     "kotimaalla",
                     {.source = {"kotimaalla", "asuu"}, .index = 1},
                     {.slot = "homeland", .found = 1, .word_class = 1, .pending = "on"}}},
                   BaseFormWordsWith({{"kotimaa", {{"homeland", 1}}}}));
    // The pending "on" outlives the discarded adverb. The full key is the proof that the
    // case-ending step did not run, since that step would have cut it, as it cuts "qwertyssa" to
    // "qwerty".
    ExpectCaseRows({{"an adverb is let go",
                     "kotimaalla",
                     {.source = {"kotimaalla", "asuu"}, .index = 1},
                     {.pending = "on"},
                     "kotimaalla"}},
                   BaseFormWordsWith({{"kotimaa", {{"at home", 8}}}}));
}

// The plural mark comes from the stem that matched, not from the ending: "kirjoissa" and "käsissä"
// set it, "vuodena" does not.
TEST(CaseEndingTest, StemRulesAndWholeStems) {
    ExpectCaseRows({
        {"kirjoi: books",
         "kirjoissa",
         {},
         {.slot = "book", .found = 1, .word_class = 1, .pending = "in", .plural = 1}},
        {"vuode: year", "vuodena", {}, {.slot = "year", .found = 1, .word_class = 1}},
        {"a measure in metres: by",
         "metrill\xE4",
         {},
         {.slot = "metre", .found = 1, .word_class = 1, .pending = "by"}},
        {"käsi is plural when found",
         "k\xE4siss\xE4",
         {},
         {.slot = "hand", .found = 1, .word_class = 1, .pending = "in", .plural = 1}},
    });
}

// A few stems mark a plural whether or not their look-up finds the word.
TEST(CaseEndingTest, SomeStemsArePluralEvenWithoutAFind) {
    // These rows expect no find and yet a plural of 1, unlike "qwertyssa", where the plural stays
    // unset. The key shows that the ending was cut first: "hauissa" becomes "haui".
    ExpectCaseRows({
        {"haui", "hauissa", {}, {.pending = "in", .plural = 1}, "haui"},
        {"hampai", "hampaissa", {}, {.pending = "in", .plural = 1}, "hampai"},
    });
}

// Different forms of one verb must stay apart: "ostavassa" and "ostamisessa" both give "buying",
// but as class 5 and class 1. In the last row the code "01" marks "talo" as a noun, and that is
// what removes the "in" which the "-ssa" would bring.
TEST(CaseEndingTest, ParticiplesComparativesAndLastStems) {
    ExpectCaseRows({
        {"a comparative stem: more", "isompana", {}, {.slot = "more big", .found = 1, .word_class = 5}},
        {"a passive participle: the English participle, passive",
         "puhutussa",
         {},
         {.slot = "spoken", .found = 1, .word_class = 5, .pending = "in", .tense = 3}},
        {"a present participle: -ing",
         "ostavassa",
         {},
         {.slot = "buying", .found = 1, .word_class = 5, .pending = "in"}},
        {"a -minen noun: the verb's -ing",
         "ostamisessa",
         {},
         {.slot = "buying", .found = 1, .word_class = 1, .pending = "in"}},
        {"-va after a noun found as a passive: no preposition",
         "ostettavassa",
         {.source = {"talo", "ostettavassa"}, .codes = "01"},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2}},
    });
    // Once "isompi" is listed, the same key gives "bigger" and no "more" is added. The entry
    // therefore has to stay out of the default list, or the "more big" row above would change its
    // result.
    ExpectCaseRows(
        {{"the -mpi form itself: no more", "isompana", {}, {.slot = "bigger", .found = 1, .word_class = 5}}},
        BaseFormWordsWith({{"isompi", {{"bigger", 5}}}}));
}

// The adessive phrases complete what the rules found.
TEST(CaseEndingTest, HandOverToTheAdessivePhrases) {
    // The "-ssa" of "pöydässä" calls for "in", so the expected "at" can only appear if the phrase
    // step replaces the preposition afterwards.
    ExpectCaseRows({
        {"at the counter",
         "tiskill\xE4",
         {.source = {"tiskill\xE4", "seisoi"}, .index = 1},
         {.slot = "counter", .found = 1, .word_class = 1, .pending = "at"}},
        {"in at a table: at",
         "p\xF6yd\xE4ss\xE4",
         {.source = {"p\xF6yd\xE4ss\xE4", "istui"}, .index = 1},
         {.slot = "table", .found = 1, .word_class = 1, .pending = "at"}},
    });
    BaseFormEngine t;
    t.Place("taloilla", {.source = {"taloilla", "on ollut", "katto"}, .index = 1});
    int case_cut = 0;
    std::string ending;
    Analyse_Finnish_Case_Ending(t.e, case_cut, ending);
    // The plural found by the rules shapes both parts of the phrase: "houses", and "have" instead
    // of "has" for "on ollut".
    EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), "houses have been");
    // The words "on ollut" are now part of the current slot, so their token is emptied; left in
    // place, they would be translated a second time.
    EXPECT_EQ(t.e.SourceWords.get(3), "");
    EXPECT_EQ(t.e.WordClass, 8);
}

// The grammar tables and word lists the program ships.
TEST(CaseEndingTest, ShippedTablesGiveTheInessive) {
    BaseFormEngine t(BaseFormWords(), true);
    // The row's expected outcome is left empty because it is not used here: the helper only reads
    // key, context and case_cut. Just the slot and the preposition are checked below.
    const BaseFormOutcome got = Analyse(t, {"kaupungissa", "kaupungissa", {}, {}});
    EXPECT_EQ(got.slot, "city");
    EXPECT_EQ(got.pending, "in");
}

} // namespace
} // namespace ombrix::testing
