// The possessive-suffix analysis: the entry, the first rules, the infinitive and plural rules,
// the recognised suffix and the word without it, the stem rules, the whole-word rules, the suffix
// cut with its case endings and participles, the perfect forms and purpose clauses, and the end
// of the rule list, one table per stretch.
#include "base_forms_fixture.h"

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
        {"huone", {{"room", 1}}},    {"saada", {{"get", 3}}},      {"tulla", {{"come", 3}}},
        {"voida", {{"be able", 3}}}, {"ajatella", {{"think", 3}}},
    };
    words.insert(words.end(), extra.begin(), extra.end());
    return BaseFormWordsWith(words);
}

struct Ran {
    BaseFormOutcome outcome;
    int target_index;
};

Ran Run(BaseFormEngine& t, const PossRow& r) {
    t.Place(r.key, r.context);
    t.e.Possessive = r.possessive;
    t.e.IrregularVerbs += "*get#got,got%*come#came,come%*think#thought,thought%";
    Analyse_Finnish_Possessive_Suffix(t.e);
    return {t.Result(), t.e.TargetIndex};
}

void ExpectRows(const std::vector<PossRow>& rows,
                const std::vector<FixtureHeadword>& words = PossessiveWords()) {
    for (const PossRow& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t(words);
        const Ran got = Run(t, r);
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

} // namespace
} // namespace ombrix::testing
