// The verb base-form look-up: the reduced key, its fixed forms, the rule search over the verb
// endings with its pre-check, and what each verb form adds.
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

struct VerbRow {
    const char* name;
    std::string key;
    int stem_class;
    int cut;
    std::string ending;
    BaseFormContext context;
    BaseFormOutcome want;
};

BaseFormOutcome LookUpVerb(BaseFormEngine& t, const VerbRow& r) {
    t.Place(r.key, r.context);
    int stem_class = r.stem_class;
    int cut = r.cut;
    std::string ending = r.ending;
    Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
    return t.Result();
}

void ExpectVerbRows(const std::vector<VerbRow>& rows) {
    for (const VerbRow& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t;
        ExpectOutcome(LookUpVerb(t, r), r.want, r.key);
    }
}

TEST(VerbStemTest, FixedFormsAndTheReducedKey) {
    ExpectVerbRows({
        {"-ttu: the verb in -a, passive",
         "sanottu",
         1,
         0,
         "",
         {},
         {.slot = "say", .found = 1, .word_class = 3, .tense = 3, .key = "sanottu"}},
        {"hoidi in the past",
         "hoidin",
         2,
         1,
         "",
         {},
         {.slot = "take care of", .found = 1, .word_class = 3, .key = "hoidi"}},
        {"hoidi is fixed only for the past", "hoidin", 1, 1, "", {}, {}},
        {"lykkäisi: would postpone, whatever the class",
         "lykk\xE4isin",
         6,
         1,
         "",
         {},
         {.slot = "postpone", .found = 1, .word_class = 3, .pending = "would", .key = "lykk\xE4isi"}},
        {"the reduced key is a verb: nothing more set",
         "ostaaksi",
         2,
         3,
         "",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .key = "ostaa"}},
        {"an ending is appended before the look-up",
         "osta",
         1,
         0,
         "a",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .key = "ostaa"}},
        {"a cut reaching into an earlier word does nothing", "voi osta", 1, 5, "", {}, {}},
        {"a one-letter key does nothing", "o", 1, 0, "staa", {}, {}},
    });
}

TEST(VerbStemTest, EachFormClassAddsItsTenseOrAuxiliary) {
    ExpectVerbRows({
        {"present after no: doesn't",
         "osta",
         1,
         0,
         "",
         {.source = {"h\xE4n", "ei", "osta"}, .targets = {"he", "no"}},
         {.slot = "buy", .found = 1, .word_class = 3, .key = "osta"}},
        {"past", "ostin", 2, 1, "", {}, {.slot = "buy", .found = 1, .word_class = 3, .tense = 1}},
        {"conditional",
         "ostaisin",
         3,
         1,
         "",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "would"}},
        {"active past participle",
         "ostanut",
         4,
         0,
         "",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2}},
        {"past passive after he: was",
         "ostettiin",
         6,
         0,
         "",
         {.source = {"h\xE4n", "ostettiin"}, .targets = {"he"}, .agreement_plural = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "was", .tense = 2}},
        {"past passive after they: were",
         "ostettiin",
         6,
         0,
         "",
         {.source = {"he", "ostettiin"}, .targets = {"they"}, .agreement_plural = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "were", .tense = 2}},
        {"class 7 has no rule search", "ostettiin", 7, 0, "", {}, {}},
    });
}

TEST(VerbStemTest, SlotTwoBackIsRewrittenByTheFormAndTheSubjectNumber) {
    struct Row {
        const char* name;
        std::string key;
        int stem_class;
        std::string before;
        int agreement_plural;
        std::string two_back_after;
    };
    const Row rows[] = {
        {"no + singular subject", "osta", 1, "no", 0, "doesn't"},
        {"no + plural subject", "osta", 1, "no", 1, "don't"},
        {"are + plural participle: the perfect", "ostaneet", 5, "are", 0, "have"},
        {"another word stays", "ostaneet", 5, "is", 0, "is"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t;
        t.Place(r.key, {.source = {"he", "x", r.key}, .targets = {"they", r.before}});
        t.e.AgreementPlural = r.agreement_plural;
        int stem_class = r.stem_class, cut = 0;
        std::string ending;
        Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
        ASSERT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 2), r.two_back_after);
    }
}

// A noun reading of the reduced key is taken back before the rules are tried; the noun's class
// stays in `WordClass` when no verb is found either.
TEST(VerbStemTest, NounHitIsTakenBackAndTheRuleSearchFollows) {
    BaseFormEngine t({{"osti", {{"receipt", 1}}}, {"ostaa", {{"buy", 3}}}});
    t.Place("osti", {});
    int stem_class = 2, cut = 0;
    std::string ending;
    Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
    EXPECT_EQ(t.Result().slot, "buy");
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.Tense, 1);

    BaseFormEngine u({{"osti", {{"receipt", 1}}}});
    u.Place("osti", {});
    Look_Up_Finnish_Verb_Stem(u.e, stem_class, cut, ending);
    EXPECT_EQ(u.e.WordFound, 0);
    EXPECT_EQ(u.e.TargetIndex, 0);
    EXPECT_EQ(u.e.WordClass, 1);
    EXPECT_EQ(u.e.LookupKey, "osti");
}

// A candidate is looked up in its own bucket: "kävi" loads the bucket "käv", and "mennä" is
// still found in the bucket "men", as in the user word pairs.
TEST(VerbStemTest, CandidateOfAnotherBucketIsFoundInItsOwnBucket) {
    ExpectVerbRows({
        {"in the dictionary only, another bucket",
         "k\xE4vi",
         2,
         0,
         "",
         {},
         {.slot = "go", .found = 1, .word_class = 3, .tense = 1}},
        {"in the user word pairs",
         "k\xE4vi",
         2,
         0,
         "",
         {.user_pairs = "\r\nmenn\xE4{3}go\r\n"},
         {.slot = "go", .found = 1, .word_class = 3, .tense = 1}},
        {"a tail as long as the key: the replacement alone",
         "sai",
         2,
         0,
         "",
         {.user_pairs = "\r\nsaada{3}get\r\n"},
         {.slot = "get", .found = 1, .word_class = 3, .tense = 1}},
    });
}

// The pre-check finds a user pair exactly where the look-up does: at a line start after a line
// feed (the pair editor starts a new file with a line break). A pair on a first line without one
// is reached by neither, so the search never looks up a candidate it cannot find.
TEST(VerbStemTest, UserPairPreCheckUsesTheLookUpsLineStart) {
    ExpectVerbRows({
        {"pair after a line break",
         "k\xE4vi",
         2,
         0,
         "",
         {.user_pairs = "\r\nsaada{3}get\r\nmenn\xE4{3}go\r\n"},
         {.slot = "go", .found = 1, .word_class = 3, .tense = 1}},
        {"pair at the very start of the text", "sai", 2, 0, "", {.user_pairs = "saada{3}get\r\n"}, {}},
    });
}

// A rule gathered from verbs of one vowel harmony serves a stem of the other: "kse#stä" and
// "ksi#stä" (of piestä) rebuild juosta from juokse- and juoksi, "i#ta" pestä from pesi. A
// candidate listed as the rule writes it goes first, and the noun search keeps its rules as
// written.
TEST(VerbStemTest, ARuleOfOneVowelHarmonyServesTheOther) {
    const std::vector<FixtureHeadword> words = BaseFormWordsWith(
        {{"juosta", {{"run", 3}}}, {"pest\xE4", {{"wash", 3}}}, {"piest\xE4", {{"whip", 3}}}});
    struct Row {
        const char* name;
        std::string key;
        int stem_class;
        int cut;
        BaseFormOutcome want;
    };
    const Row rows[] = {
        {"past, back stem", "juoksi", 2, 0, {.slot = "run", .found = 1, .word_class = 3, .tense = 1}},
        {"past with a person ending",
         "juoksin",
         2,
         1,
         {.slot = "run", .found = 1, .word_class = 3, .tense = 1}},
        {"present stem, back stem", "juoksevat", 1, 3, {.slot = "run", .found = 1, .word_class = 3}},
        {"past, front stem as written",
         "pieksi",
         2,
         0,
         {.slot = "whip", .found = 1, .word_class = 3, .tense = 1}},
        {"past, a stem without a/o/u is front",
         "pesi",
         2,
         0,
         {.slot = "wash", .found = 1, .word_class = 3, .tense = 1}},
        {"no verb of either harmony", "kuoksi", 2, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t(words);
        t.e.VerbEndingRules.set(1, "/kse#st\xE4/");
        t.e.VerbEndingRules.set(2, "/ksi#st\xE4/i#ta/");
        t.Place(r.key, {});
        int stem_class = r.stem_class, cut = r.cut;
        std::string ending;
        Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
        ExpectOutcome(t.Result(), r.want, r.key);
    }

    // The noun search takes its rules as written: "kse#st\xE4" gives no "juosta" there.
    BaseFormEngine n(words);
    n.e.NounEndingRules.set(5, "/kse#st\xE4/");
    n.Place("juokse", {});
    int stem_class = 5, cut = 0;
    std::string ending;
    Look_Up_Finnish_Noun_Stem(n.e, stem_class, cut, ending);
    EXPECT_EQ(n.e.WordFound, 0);
}

// A verb form of three letters is a monosyllabic verb's: its longer tails go first (vei: viedä,
// not vetää of the one-letter tail); a longer key keeps the shortest tails first.
TEST(VerbStemTest, AThreeLetterFormTriesItsLongerTailsFirst) {
    const std::vector<FixtureHeadword> words = BaseFormWordsWith({{"kevet\xE4\xE4", {{"lighten", 3}}},
                                                                  {"kevied\xE4", {{"carry lightly", 3}}},
                                                                  {"vet\xE4\xE4", {{"pull", 3}}},
                                                                  {"vied\xE4", {{"take", 3}}}});
    const struct {
        const char* key;
        const char* slot;
    } rows[] = {{"vei", "take"}, {"kevei", "lighten"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        BaseFormEngine t(words);
        t.e.VerbEndingRules.set(2, "/i#t\xE4\xE4/ei#ied\xE4/");
        t.Place(r.key, {});
        int stem_class = 2, cut = 0;
        std::string ending;
        Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
        ExpectOutcome(t.Result(), {.slot = r.slot, .found = 1, .word_class = 3, .tense = 1}, r.key);
    }
}

// The grammar tables the program ships: the past passive of "ostaa" through its -ettiin rule.
TEST(VerbStemTest, ShippedVerbRulesRebuildThePastPassive) {
    BaseFormEngine t(BaseFormWords(), true);
    t.Place("ostettiin", {.source = {"h\xE4n", "ostettiin"}, .targets = {"he"}});
    int stem_class = 6, cut = 0;
    std::string ending;
    Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
    ExpectOutcome(t.Result(), {.slot = "buy", .found = 1, .word_class = 3, .pending = "was", .tense = 2},
                  "ostettiin");
}

} // namespace
} // namespace ombrix::testing
