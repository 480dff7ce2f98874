// The possessive-suffix analysis: the entry, the first rules, the infinitive and plural rules,
// the recognised suffix and the word without it, the stem rules, the whole-word rules, the suffix
// cut with its case endings and participles, the perfect forms and purpose clauses, and the end
// of the rule list, one table per stretch.
#include "base_forms_fixture.h"
#include "rules/common/base_forms/possessive_suffix_rules.h"

#include <utility>

namespace ombrix::testing {
namespace {

struct PossRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    BaseFormOutcome want;
    std::string possessive = "its"; // `Possessive`
    std::string key_after;          // checked when given
    int target_index = -1;          // `TargetIndex` afterwards, checked when given
};

/// The fixture words the possessive rules look up, beside the base-form fixture's.
std::vector<FixtureHeadword> PossessiveWords(const std::vector<FixtureHeadword>& extra = {}) {
    std::vector<FixtureHeadword> words = {
        {"hoitaa", {{"take care of", 3}}}, {"h\xE4\xE4p\xE4iv\xE4", {{"wedding day", 1}}},
        {"huone", {{"room", 1}}},          {"lapsi", {{"child", 1}}},
        {"ottaa", {{"take", 3}}},          {"rakas", {{"dear", 5}}},
        {"tekev\xE4", {{"doing", 5}}},     {"saada", {{"get", 3}}},
        {"tulla", {{"come", 3}}},          {"voida", {{"be able", 3}}},
        {"ajatella", {{"think", 3}}},
    };
    words.insert(words.end(), extra.begin(), extra.end());
    return BaseFormWordsWith(words);
}

struct Ran {
    BaseFormOutcome outcome;
    int target_index;
};

Ran Analyse(BaseFormEngine& t, const PossRow& r) {
    t.Place(r.key, r.context);
    t.e.Possessive = r.possessive;
    t.e.IrregularVerbs += "*get#got,got%*come#came,come%*think#thought,thought%*take#took,taken%";
    Analyse_Finnish_Possessive_Suffix(t.e);
    return {t.Result(), t.e.TargetIndex};
}

void ExpectRows(const std::vector<PossRow>& rows,
                const std::vector<FixtureHeadword>& words = PossessiveWords()) {
    for (const PossRow& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t(words);
        const Ran got = Analyse(t, r);
        EXPECT_EQ(got.outcome.slot, r.want.slot);
        EXPECT_EQ(got.outcome.found, r.want.found);
        if (r.want.found) { EXPECT_EQ(got.outcome.word_class, r.want.word_class); }
        EXPECT_EQ(got.outcome.pending, r.want.pending);
        EXPECT_EQ(got.outcome.tense, r.want.tense);
        EXPECT_EQ(got.outcome.plural, r.want.plural);
        EXPECT_EQ(got.outcome.genitive, r.want.genitive);
        EXPECT_EQ(got.outcome.ing, r.want.ing);
        if (!r.key_after.empty()) { EXPECT_EQ(got.outcome.key, r.key_after); }
        if (r.target_index >= 0) { EXPECT_EQ(got.target_index, r.target_index); }
    }
}

TEST(PossessiveSuffixTest, CapitalisedWordAfterTheFirstIsLeftAlone) {
    ExpectRows({
        {"a capitalised word in mid-sentence",
         "Taloni",
         {.source = {"iso", "Taloni"}},
         {},
         "its",
         "taloni",
         2},
        {"a word that begins with a digit", "3kuvieni", {.source = {"iso", "3kuvieni"}}, {}, "its", "", 2},
        {"the same word as the sentence's first is analysed",
         "Kuvieni",
         {.source = {"Kuvieni"}},
         {.slot = "picture", .found = 1, .word_class = 1, .pending = "my", .plural = 1}},
    });
}

TEST(PossessiveSuffixTest, FirstRules) {
    ExpectRows({
        {"-jemme: our, the noun of the plural stem",
         "talojemme",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "our"}},
        {"-jeni: my", "talojeni", {}, {.slot = "house", .found = 1, .word_class = 1, .pending = "my"}},
        {"-aksenne: in order for you to, a verb only",
         "lukeaksenne",
         {},
         {.slot = "read", .found = 1, .word_class = 3, .pending = "in order for you to"}},
        {"-tuani with the -da infinitive: when i have, the past form",
         "saatuani",
         {},
         {.slot = "when i have got", .found = 1, .word_class = 9}},
        {"-tuamme: we", "saatuamme", {}, {.slot = "when we have got", .found = 1, .word_class = 9}},
        {"-vieni: my, plural",
         "kuvieni",
         {},
         {.slot = "picture", .found = 1, .word_class = 1, .pending = "my", .plural = 1}},
    });
}

// A rule with a class test takes the wrong class back, and the word goes on to the later rules:
// the -je plural stem and the -kse purpose form accept any class.
TEST(PossessiveSuffixTest, ClassTestTakesTheWrongClassBack) {
    ExpectRows({{"a verb under -jemme: taken back, then the -je stem takes it",
                 "ajojemme",
                 {},
                 {.slot = "drive", .found = 1, .word_class = 3, .pending = "our", .plural = 1},
                 "its",
                 "",
                 1}},
               PossessiveWords({{"ajo", {{"drive", 3}}}}));
    ExpectRows({{"a noun under -aksenne: taken back, then the -kse form takes it",
                 "autoaksenne",
                 {},
                 {.slot = "cars", .found = 1, .word_class = 1, .pending = "your"},
                 "its",
                 "",
                 1}},
               PossessiveWords({{"autoa", {{"cars", 1}}}}));
}

// "be sorry" has no past form: the "be " goes and the rest follows "have".
TEST(PossessiveSuffixTest, PastParticipleWithBeDropsIt) {
    ExpectRows({{"-tuasi with a be- translation",
                 "voituasi",
                 {},
                 {.slot = "when you have able", .found = 1, .word_class = 9}}});
}

TEST(PossessiveSuffixTest, PurposePluralAndParticipleRules) {
    ExpectRows({
        {"-akseni: for me to, the verb as the dictionary has it",
         "lukeakseni",
         {},
         {.slot = "for me to read", .found = 1, .word_class = 9}},
        {"lastensa: of his children",
         "lastensa",
         {},
         {.slot = "child", .found = 1, .word_class = 1, .pending = "his", .plural = 1},
         "his"},
        {"-kaideni: the -kas adjective as an owner's noun, marked genitive",
         "rakkaideni",
         {},
         {.slot = "dear", .found = 1, .word_class = 5, .pending = "my", .genitive = 1}},
        {"-kaamme: let's",
         "tulkaamme",
         {},
         {.slot = "come", .found = 1, .word_class = 3, .pending = "let's"}},
        {"-aansa right after a number: a wedding day is an anniversary",
         "h\xE4\xE4p\xE4iv\xE4\xE4ns\xE4",
         {.source = {"50", "h\xE4\xE4p\xE4iv\xE4\xE4ns\xE4"}, .targets = {"50"}, .previous_class = 1},
         {.slot = "anniversary", .found = 1, .word_class = 1, .pending = "their"},
         "their"},
        {"-vansa on an -ing participle: that she is",
         "tekev\xE4ns\xE4",
         {},
         {.slot = "that she is doing", .found = 1, .word_class = 9},
         "her"},
    });
}

// An owner after an adjective in -aa: "vanhaa kirjaani"; once the previous slot has the owner,
// it is not given twice.
TEST(PossessiveSuffixTest, OwnerAfterAnAdjectiveIsGivenOnce) {
    ExpectRows({
        {"after an adjective: my",
         "kirjaani",
         {.source = {"vanhaa", "kirjaani"}, .codes = "05", .targets = {"old"}},
         {.slot = "book", .found = 1, .word_class = 1, .pending = "my"}},
        {"the previous slot has it already",
         "kirjaani",
         {.source = {"vanhaa", "kirjaani"}, .codes = "05", .targets = {"my old"}},
         {.slot = "book", .found = 1, .word_class = 1}},
    });
}

// "ottavansa vastaan": accept, and the next word is consumed.
TEST(PossessiveSuffixTest, PresentParticipleOfOttaaVastaanIsAccepting) {
    BaseFormEngine t(PossessiveWords());
    Analyse(t, {"", "ottavansa", {.source = {"ottavansa", "vastaan"}, .index = 1}, {}, "his"});
    EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], "that he is accepting");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(PossessiveSuffixTest, SuffixRecognitionAndTheWordWithoutIt) {
    ExpectRows({
        {"-ni: my",
         "taloni",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "my"},
         "its",
         "taloni"},
        {"-nsa with her: her",
         "talonsa",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "her"},
         "her"},
        {"-eemme: huone and our",
         "huoneemme",
         {},
         {.slot = "room", .found = 1, .word_class = 1, .pending = "our"}},
        {"vuote-: year, written without a look-up",
         "vuoteni",
         {},
         {.slot = "year", .found = 1, .word_class = 1, .pending = "my"}},
        {"-doimme: we took care of",
         "hoidoimme",
         {},
         {.slot = "take care of", .found = 1, .word_class = 3, .pending = "we", .tense = 1}},
        {"-amani: that I wrote, as my and the past form",
         "kirjoittamani",
         {},
         {.slot = "wrote", .found = 1, .word_class = 79, .pending = "my"}},
        // the -va- test reads eight letters back: on a shorter key the read fails and counts as met
        {"a key too short for the middle read: the key less three",
         "talollamme",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "our"},
         "its",
         "talolla"},
        {"-essani after a word: have and the past participle",
         "puhuessani",
         {.source = {"kun", "puhuessani"}},
         {.slot = "have spoken", .found = 1, .word_class = 3}},
    });
}

TEST(PossessiveSuffixTest, StemRulesOnTheWordWithoutItsSuffix) {
    ExpectRows({
        {"-ojeni: kirja, plural, my",
         "kirjojeni",
         {},
         {.slot = "book", .found = 1, .word_class = 1, .pending = "my", .plural = 1}},
        {"-telisimme: we would",
         "ajattelisimme",
         {},
         {.slot = "think", .found = 1, .word_class = 3, .pending = "we would"}},
        {"a plural stem: the owner in the slot itself",
         "taloini",
         {},
         {.slot = "my house", .found = 1, .word_class = 1, .plural = 1}},
    });
}

// The -duimme past: when the participle stem found the verb, the -tua look-up does not run, so
// the word keeps the one slot it found.
TEST(PossessiveSuffixTest, DuiPastLooksUpTheTuaFormOnlyWhileNothingIsFound) {
    BaseFormEngine t(PossessiveWords());
    t.e.VerbEndingRules.set(5, "/neet#a/duit#da/");
    Analyse(t, {"", "saaduimme", {}, {}});
    EXPECT_EQ(t.e.WordFound > 0, true);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "that we had got");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.Tense, 0);
}

// An agent participle after an owner word: the owner's slot becomes "she was ...ing".
TEST(PossessiveSuffixTest, AgentParticipleAfterAnOwnerMergesIntoItsSlot) {
    BaseFormEngine t(PossessiveWords());
    Analyse(t,
            {"", "lukemani", {.source = {"h\xE4nen", "lukemani"}, .codes = "0198", .targets = {"her"}}, {}});
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords[1], "she was reading");
    EXPECT_EQ(t.e.WordClass, 81);
    EXPECT_EQ(t.e.ClassCodes, "01");
}

// An empty previous slot is no owner: the word keeps its own slot with its owner and past form
// instead of a merge into two blanks and the -ing form.
TEST(PossessiveSuffixTest, EmptyPreviousSlotIsNoOwner) {
    BaseFormEngine t(PossessiveWords());
    Analyse(t, {"", "lukemani", {.source = {"x", "lukemani"}, .codes = "0998", .targets = {""}}, {}});
    EXPECT_EQ(t.e.TargetIndex, 3);
    EXPECT_EQ(t.e.TargetWords[3], "my read");
    EXPECT_EQ(t.e.WordClass, 9);
    EXPECT_EQ(t.e.ClassCodes, "0998");
}

TEST(PossessiveSuffixTest, WholeWordRules) {
    ExpectRows({
        {"-mani as the first word: my and the past form",
         "lukemani",
         {},
         {.slot = "my read", .found = 1, .word_class = 9}},
        {"-maani after a noun with a held word: the verb alone, perfect",
         "ostamaani",
         {.source = {"talo", "ostamaani"}, .codes = "01", .previous_pending = "the"},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2}},
    });
}

TEST(PossessiveSuffixTest, SuffixRemovalCaseEndingsAndParticiples) {
    ExpectRows({
        {"a case ending before the suffix: in my",
         "talossani",
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "in my"},
         "its",
         "talossa"},
        {"-vani: that i, no third-person form",
         "puhuvani",
         {},
         {.slot = "that i speak", .found = 1, .word_class = 9}},
        // the third-person form is asked for; a verb first in its sentence keeps its own
        {"-vansa with her: that she, the third-person form asked for",
         "puhuvansa",
         {},
         {.slot = "that she speak", .found = 1, .word_class = 9, .plural = 1},
         "her"},
        {"voivani: that i could, written",
         "voivani",
         {},
         {.slot = "that i could", .found = 1, .word_class = 9}},
        {"a word without a possessive suffix ends without a translation",
         "talossa",
         {},
         {},
         "its",
         "talossa",
         0},
    });
}

TEST(PossessiveSuffixTest, PerfectFormsAndConditional) {
    ExpectRows({
        {"a case ending the case-ending analysis finds: its preposition, the owner in the slot",
         "kirjoissani",
         {},
         {.slot = "my book", .found = 1, .word_class = 1, .pending = "in", .plural = 1}},
        {"-neeni with the -da infinitive: i had, in lower case",
         "saaneeni",
         {},
         {.slot = "i had got", .found = 1, .word_class = 9}},
        {"-isimme: we would",
         "ostaisimme",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "we would"}},
        {"-neensa reaches the -duimme past first: that they had",
         "lukeneensa",
         {},
         {.slot = "that they had read", .found = 1, .word_class = 9},
         "their"},
    });
}

// The perfect form of -neensä, on the word without its suffix as the rules before it leave it; a
// -nee stem found with "a" or "da" is the past perfect of the rule before it.
TEST(PossessiveSuffixTest, NeeWithTheirIsTheyHave) {
    for (const auto& [possessive, want] : std::vector<std::pair<std::string, std::string>>{
             {"their", "they have gone"}, {"her", "she has gone"}}) {
        SCOPED_TRACE(possessive);
        BaseFormEngine t(PossessiveWords());
        t.e.VerbEndingRules.set(5, "/neet#a/nneet#nn\xE4/");
        t.Place("mennee", {.source = {"menneens\xE4"}});
        t.e.Possessive = possessive;
        base_forms::PossessiveCall c;
        c.EntryKey = "menneens\xE4";
        EXPECT_EQ(base_forms::Possessive_Perfect_And_Purpose_Rules(t.e, c), base_forms::Flow::Leave);
        EXPECT_EQ(t.e.TargetWords[t.e.TargetIndex], want);
        EXPECT_EQ(t.e.WordClass, 9);
        EXPECT_EQ(t.e.Tense, 0);
    }
}

// The end of the list: an -ing word of a -va participle takes "will be" with the subject of the
// suffix as typed; otherwise the owner of the suffix, after "to" or "as".
TEST(PossessiveSuffixTest, LastRulesWillBeAndTheOwner) {
    struct Case {
        const char* name;
        std::string typed;
        std::string key;
        std::string slot;
        int word_class;
        std::string possessive;
        std::string pending;
        int tense;
    };
    for (const Case& k : std::vector<Case>{
             {"-vansa, an -ing word, their", "ottavansa", "ottava", "taking", 1, "their", "they will be", 0},
             {"-vani: i", "ottavani", "ottava", "taking", 1, "their", "i will be", 0},
             {"typed in capitals: the third person", "OTTAVANI", "ottava", "taking", 1, "his", "he will be",
              0},
             {"-mme on a verb: we", "luemme", "lue", "read", 3, "its", "we", 0},
             {"-mme on a noun: our", "talomme", "talo", "house", 1, "its", "our", 0},
             {"-si on a verb: the past, no owner", "luitsi", "luit", "read", 3, "its", "", 1},
         }) {
        SCOPED_TRACE(k.name);
        BaseFormEngine t(PossessiveWords());
        t.Place(k.key, {.source = {k.typed}});
        t.e.Possessive = k.possessive;
        word_stage::Write(t.e, k.slot, k.word_class);
        base_forms::PossessiveCall c;
        c.EntryKey = LCase(k.typed);
        base_forms::Possessive_Last_Rules(t.e, c);
        EXPECT_EQ(t.e.PendingWord, k.pending);
        EXPECT_EQ(t.e.Tense, k.tense);
        EXPECT_GT(t.e.WordFound, 0);
    }
}

// Nothing found: the key comes back whole and nothing is held back.
TEST(PossessiveSuffixTest, NoTranslationLeavesTheKeyAsItCame) {
    ExpectRows({{"an unknown word with -ni", "zyxwni", {}, {}, "its", "zyxwni", 0},
                {"an unknown word with -nsa", "zyxwvansa", {}, {}, "his", "zyxwvansa", 0}});
}

} // namespace
} // namespace ombrix::testing
