// Comparatives and participles: each ending rule with the state its form implies, the -va
// participle after "on", "olisi" and "on ... is", and the rules that take a hit of the wrong
// class back.
#include "base_forms_fixture.h"
#include "rules/common/analysers_fi/analysers_fi.h"
#include "ui/forms.h"

namespace ombrix::testing {
namespace {

// Checks how Finnish comparatives and participles are reduced to a dictionary word, and how the
// words before them are reworded to match. Each row's key and sentence are placed in a new engine,
// an irregular-verb entry is added, the comparative analysis runs, and the outcome is compared.
// Where a row lists earlier slots, those are compared afterwards, since a participle can turn a
// preceding "is" into "must".
struct ComparativeRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    BaseFormOutcome want;
    std::vector<std::string> slots; // the previous words' slots afterwards, checked when given
};

/// Forms the attempts reach; "korjattaa" and "lukea" stand for the verbs behind the participles.
std::vector<FixtureHeadword> ComparativeWords() {
    // Each entry is the target of a rebuilt stem: "isommin" minus three letters is "isom", and
    // "pi" makes it "isompi"; "rahattomat" has to lose a t to reach "rahaton". "lukea" is not
    // added here and comes from the shared list.
    return BaseFormWordsWith(
        {{"isompi", {{"bigger", 5}}}, {"korjattaa", {{"repair", 3}}}, {"rahaton", {{"penniless", 5}}}});
}

void ExpectComparativeRows(const std::vector<ComparativeRow>& rows) {
    for (const ComparativeRow& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t(ComparativeWords());
        t.Place(r.key, r.context);
        // Appending keeps the entries already there, and the text must follow the same pattern:
        // star, verb, hash, two forms, percent sign. It has to happen before the analysis, which
        // is the step that could read it.
        t.e.IrregularVerbs += "*repair#repaired,repaired%";
        Analyse_Finnish_Comparative(t.e);
        BaseFormOutcome got = t.Result();
        ExpectOutcome(got, r.want, r.key);
        // Earlier words occupy odd slots, so entries 0, 1 and 2 are compared with slots 1, 3 and
        // 5. An empty list checks nothing.
        for (size_t k = 0; k < r.slots.size(); ++k)
            EXPECT_EQ(t.e.TargetWords.get(static_cast<int>(2 * k + 1)), r.slots[k]);
    }
}

// "taloimmat" drops "immat" to reach the noun "talo", so "more" is written into the slot itself.
// "isompi" instead leaves "more" pending beside "big", although "isompi" is listed as "bigger".
TEST(ComparativeTest, ComparativeAndSuperlativeStems) {
    ExpectComparativeRows({
        {"-mmin by cut 3 pi: a plural, no pending word",
         "isommin",
         {},
         {.slot = "bigger", .found = 1, .word_class = 5, .plural = 1}},
        {"-mmat by the plural noun stem: more",
         "taloimmat",
         {},
         {.slot = "more house", .found = 1, .word_class = 1, .plural = 1, .key = "talo"}},
        {"-paa: the -pi stem", "isompaa", {}, {.slot = "bigger", .found = 1, .word_class = 5}},
        {"-mmaksi: to be more",
         "isommaksi",
         {},
         {.slot = "big", .found = 1, .word_class = 5, .pending = "to be more"}},
        {"-paan: to", "isompaan", {}, {.slot = "bigger", .found = 1, .word_class = 5, .pending = "to"}},
        {"-mpi: more", "isompi", {}, {.slot = "big", .found = 1, .word_class = 5, .pending = "more"}},
        {"-tomat: the -ton adjective", "rahattomat", {}, {.slot = "penniless", .found = 1, .word_class = 5}},
        {"-toman: its genitive",
         "rahattoman",
         {},
         {.slot = "penniless", .found = 1, .word_class = 5, .genitive = 1}},
        {"no base form", "zzzommin", {}, {}},
    });
}

// The codes hold two digits for each word before the participle: "0195" is 01 for "auto" and 95
// for "on". They must stay in step with the source words and targets. The same "korjattava" gives
// "repair" after "on" or "olisi" and "repairing" without them.
TEST(ComparativeTest, ParticiplesAfterAFormOfOlla) {
    ExpectComparativeRows({
        {"on + -va: must",
         "korjattava",
         {.source = {"auto", "on", "korjattava"}, .codes = "0195", .targets = {"car", "is"}},
         {.slot = "repair", .found = 1, .word_class = 3},
         {"car", "must"}},
        {"a possessive before the auxiliary becomes the subject",
         "korjattava",
         {.source = {"minun", "on", "korjattava"}, .codes = "9895", .targets = {"my", "is"}},
         {.slot = "repair", .found = 1, .word_class = 3},
         {"i", "must"}},
        {"olisi + -va: should be",
         "korjattava",
         {.source = {"auto", "olisi", "korjattava"}, .codes = "0195", .targets = {"car", "would be"}},
         {.slot = "repair", .found = 1, .word_class = 3, .tense = 2},
         {"car", "should be"}},
        {"on X + -va with the on as is: must there",
         "korjattava",
         {.source = {"se", "on", "nyt", "korjattava"}, .codes = "950108", .targets = {"it", "is", "now"}},
         {.slot = "repair", .found = 1, .word_class = 9},
         {"it", "must", "now"}},
        {"no form of olla: the -ing form",
         "korjattava",
         {.source = {"auto", "korjattava"}, .codes = "01", .targets = {"car"}},
         {.slot = "repairing", .found = 1, .word_class = 5},
         {"car"}},
        {"the first word: the -ing form",
         "korjattava",
         {},
         {.slot = "repairing", .found = 1, .word_class = 5}},
    });
}

// "-vaan" puts the finished "reading" in the slot, while "-van" keeps "read" and only sets the
// -ing mark. "mutvaan" must end with an entirely empty outcome, so taking back the noun has to
// remove the pending "to" as well.
TEST(ComparativeTest, OtherParticipleForms) {
    ExpectComparativeRows({
        {"-vaksi: to be",
         "lukevaksi",
         {},
         {.slot = "read", .found = 1, .word_class = 3, .pending = "to be", .tense = 2}},
        {"-vaan of a verb: to + -ing",
         "lukevaan",
         {},
         {.slot = "reading", .found = 1, .word_class = 5, .pending = "to"}},
        {"-vaan of a noun: taken back", "mutvaan", {}, {}},
        {"-vien: genitive plural",
         "kuvien",
         {},
         {.slot = "picture", .found = 1, .word_class = 1, .plural = 1, .genitive = 1}},
        {"-van: the -ing flag", "lukevan", {}, {.slot = "read", .found = 1, .word_class = 3, .ing = 1}},
    });
}

} // namespace
} // namespace ombrix::testing
