// Present passives: the verb with its auxiliary held back, "let's" at the start of a sentence,
// an object pronoun before it made the subject, the negation carried by the auxiliary, and a
// noun with a possessive suffix last.
#include "base_forms_fixture.h"
#include "rules/common/analysers_fi/analysers_fi.h"

namespace ombrix::testing {
namespace {

// Rows are filled by position, so the order of the fields is part of every table. A row that sets
// a late field has to spell out the ones before it: the opening-quote row passes {} for the slots
// and -1 for the plural to reach its separator.
struct PassiveRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    BaseFormOutcome want;
    // Entry k is compared with target slot 2k + 1, because words stand in the odd slots and
    // separators in the even ones. An empty list checks nothing, while an entry "" demands an
    // emptied slot.
    std::vector<std::string> slots; // the previous words' slots afterwards, checked when given
    // -1 means unchecked, which leaves 0 free as a value a row can expect.
    int subject_plural_after = -1;  // checked when given
    std::string separator_before;   // the separator slot before the word, when given
};

// Only the words these tables need beyond the fixture's own: "alutaan" must reach alkaa and
// "tarvitaan" must reach tarvita. "zzztaan" has to stay without a headword, or the nothing-found
// row loses its point.
std::vector<FixtureHeadword> PassiveWords() {
    return BaseFormWordsWith({{"alkaa", {{"begin", 3}}}, {"tarvita", {{"need", 3}}}});
}

void ExpectPassiveRows(const std::vector<PassiveRow>& rows) {
    for (const PassiveRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row, since the analysis rewrites earlier slots and SubjectPlural,
        // and these must not leak into the next row. The rules set on it read
        // /ending#replacement/: "ostettiin" less "ettiin" plus "aa" gives ostaa, "tarvittiin" less
        // "ttiin" plus "ta" gives tarvita.
        BaseFormEngine t(PassiveWords());
        // "-ttiin" of an -ita verb ("tarvittiin") beside the fixture's "-ettiin" of an -aa verb
        t.e.VerbEndingRules.set(6, "/ettiin#aa/ttiin#ta/");
        t.Place(r.key, r.context);
        // This has to follow Place and precede the analysis: until the word is written,
        // TargetIndex still stands on the separator slot before it.
        if (!r.separator_before.empty()) t.e.TargetWords.set(t.e.TargetIndex, r.separator_before);
        // Set for every row, though only the possessive noun "autoansa" expects to see it, as its
        // pending word.
        t.e.Possessive = "its";
        Analyse_Finnish_Passive(t.e);
        ExpectOutcome(t.Result(), r.want, r.key);
        for (size_t k = 0; k < r.slots.size(); ++k)
            EXPECT_EQ(t.e.TargetWords.get(static_cast<int>(2 * k + 1)), r.slots[k]);
        if (r.subject_plural_after >= 0) { EXPECT_EQ(t.e.SubjectPlural, r.subject_plural_after); }
    }
}

// "let's" and "we" are written into the word's own slot, with no pending word and no tense. A
// one-word sentence instead holds "is" or "are" back as pending and sets tense 2. The quoted row
// is second in its sentence, yet the quotation mark in the separator makes it count as a
// beginning.
TEST(PassiveTest, SentenceStart) {
    ExpectPassiveRows({
        {"a sentence-initial passive: let's",
         "ostetaan",
         {.source = {"ostetaan", "talo"}, .index = 1},
         {.slot = "let's buy", .found = 1, .word_class = 3}},
        {"the dictionary form tarvita: we",
         "tarvitaan",
         {.source = {"tarvitaan", "talo"}, .index = 1},
         {.slot = "we need", .found = 1, .word_class = 3}},
        {"after an opening quote",
         "ostetaan",
         {.source = {"sanoi", "ostetaan", "talo"}, .index = 2, .targets = {"said"}},
         {.slot = "let's buy", .found = 1, .word_class = 3},
         {},
         -1,
         " \" "},
        {"a one-word sentence: is",
         "ostetaan",
         {},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"a one-word sentence with a plural subject: are",
         "ostetaan",
         {.subject_plural = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "are", .tense = 2}},
        {"alutaan is looked up as alkaa",
         "alutaan",
         {.source = {"alutaan", "nyt"}, .index = 1},
         {.slot = "let's begin", .found = 1, .word_class = 3}},
    });
}

TEST(PassiveTest, SubjectAndAuxiliary) {
    ExpectPassiveRows({
        {"after me: I am",
         "ostetaan",
         {.source = {"he", "minut", "ostetaan", "nyt"}, .index = 3, .targets = {"they", "me"}},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2},
         {"they", "I am"}},
        {"after them: they are",
         "ostetaan",
         {.source = {"x", "heid\xE4t", "ostetaan", "nyt"}, .index = 3, .targets = {"x", "them"}},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2},
         {"x", "they are"}},
        {"after a noun in mid-sentence: is",
         "ostetaan",
         {.source = {"talo", "ostetaan", "nyt"}, .index = 2, .targets = {"house"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"after you with a singular subject: are",
         "ostetaan",
         {.source = {"te", "ostetaan", "nyt"}, .index = 2, .targets = {"you"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "are", .tense = 2}},
        {"their becomes they, a plural subject",
         "ostetaan",
         {.source = {"heid\xE4n", "ostetaan", "nyt"}, .index = 2, .targets = {"their"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "are", .tense = 2},
         {"they"},
         1},
        {"the last word after a word that is no genitive: will be",
         "ostetaan",
         {.source = {"talo", "ostetaan"}, .targets = {"house"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "will be", .tense = 2}},
        {"after a negated past: no auxiliary",
         "ostetaan",
         {.source = {"talo", "ei", "ostetaan", "nyt"}, .index = 3, .targets = {"x", "it wasn't"}},
         {.slot = "buy", .found = 1, .word_class = 3, .tense = 2}},
        {"that not: the negation after the word before",
         "ostetaan",
         {.source = {"x", "ettei", "talo", "ostetaan", "nyt"},
          .index = 4,
          .targets = {"x", "that not", "house"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "is", .tense = 2},
         {"x", "that", "house is not"}},
    });
}

// "no" before the verb is emptied: the negation goes with the auxiliary.
TEST(PassiveTest, NegatedPassiveKeepsItsNot) {
    // subject_plural chooses between "is not" and "are not". With no word after the verb the
    // auxiliary is "will be", and the negation goes inside it: "will not be".
    ExpectPassiveRows({
        {"is not",
         "ostetaan",
         {.source = {"talo", "ei", "ostetaan", "nyt"}, .index = 3, .targets = {"house", "no"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "is not", .tense = 2},
         {"house", ""}},
        {"are not",
         "ostetaan",
         {.source = {"talot", "ei", "ostetaan", "nyt"},
          .index = 3,
          .targets = {"houses", "no"},
          .subject_plural = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "are not", .tense = 2},
         {"houses", ""}},
        {"will not be",
         "ostetaan",
         {.source = {"talo", "ei", "ostetaan"}, .index = 3, .targets = {"house", "no"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "will not be", .tense = 2},
         {"house", ""}},
    });
}

// Here the verb ends its sentence and still gets "is", where "ostetaan" in the same place gets
// "will be". The plural comes from agreement_plural, not subject_plural. For "autoansa" the key
// itself is also expected to change, to "auto".
TEST(PassiveTest, TtaanFormsAndPossessiveNouns) {
    ExpectPassiveRows({
        {"-ttaan after a noun: the verb only, is",
         "ostettaan",
         {.source = {"talo", "ostettaan"}, .codes = "01", .targets = {"house"}},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "is", .tense = 2}},
        {"-ttaan with a plural agreement: are",
         "ostettaan",
         {.source = {"talo", "ostettaan"}, .codes = "01", .targets = {"house"}, .agreement_plural = 1},
         {.slot = "buy", .found = 1, .word_class = 3, .pending = "are", .tense = 2}},
        {"a noun with a possessive suffix",
         "autoansa",
         {},
         {.slot = "car", .found = 1, .word_class = 1, .pending = "its", .key = "auto"}},
        {"nothing found", "zzztaan", {.source = {"talo", "zzztaan"}}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
