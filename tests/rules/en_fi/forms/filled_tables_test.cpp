// The fills kept within a run answer as the fill itself: a word filled again in the same run gets
// the table, cut, word and fault the fill gives it, for every path of the fill.
#include "forms_fixture.h"
#include "rules/en_fi/forms/inflection_table.h"

#include <gtest/gtest.h>

#include <array>

namespace ombrix::testing {
namespace {

/// Everything a fill leaves that a caller can read.
struct FillResult {
    std::array<std::string, 11> slots;
    int cut = 0;
    std::string word;
    bool faulted = false;
    int yields = 0;
    std::string target_1, target_3;

    bool operator==(const FillResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FillResult& r) {
    out << "cut " << r.cut << " word [" << r.word << "] fault " << r.faulted << " yields " << r.yields << " slots";
    for (const std::string& s : r.slots)
        out << " [" << s << "]";
    return out << " targets [" << r.target_1 << "] [" << r.target_3 << "]";
}

/// A fill of `word` as `form_class` with the number `plural`; the target slots 1 and 3 hold "joka"
/// before it (a "joka" freed of its quote rewrites them).
FillResult Fill_Once(Engine& e, HeadlessRuntime& rt, int form_class, const std::string& word, int plural) {
    e.PluralFlag = plural;
    e.TargetIndex = 4;
    e.TargetWords.set(1, "joka");
    e.TargetWords.set(3, "joka");
    std::string w = word;
    const int yields_before = rt.yields;
    Fill_Finnish_Inflection_Table(e, form_class, w);
    FillResult r;
    r.faulted = fault_raised();
    clear_fault();
    for (int k = 0; k <= 10; ++k)
        r.slots[static_cast<size_t>(k)] = e.InflectionTable.get(k);
    r.cut = e.InflectionCut;
    r.word = w;
    r.yields = rt.yields - yields_before;
    r.target_1 = e.TargetWords.get(1);
    r.target_3 = e.TargetWords.get(3);
    return r;
}

struct Case {
    int form_class;
    const char* word;
    int plural;
};

// Every path of the fill: list endings of both lists, a nominal of several words, the special
// words (rewritten, settled, colon and quote forms, pronouns, two letters, digits), the verb path
// with its number, words of other classes, and texts too short for the derived slots.
constexpr Case kCases[] = {
    {kNominalParts, "talo", 0},
    {kNominalParts, "talo", 1},
    {kNominalParts, "kerrostalo", 0},
    {kNominalParts, "iso talo", 0},
    {kNominalParts, "hyvin iso talo", 0},
    {kNominalParts, "KES\xC4TALO", 0},
    {kNominalParts, "Helsinki", 0},
    {kNominalParts, "Helsinki:", 0},
    {kNominalParts, "Boston", 0},
    {kNominalParts, "suurin", 0},
    {kNominalParts, "joka", 0},
    {kNominalParts, "joka\"", 0},
    {kNominalParts, "kertaa\"", 0},
    {kNominalParts, "\"", 0},
    {kNominalParts, "vaatteet", 0},
    {kNominalParts, "min\xE4", 0},
    {kNominalParts, "minut", 0},
    {kNominalParts, "USA", 0},
    {kNominalParts, "eu", 0},
    {kNominalParts, "ab", 0},
    {kNominalParts, "y\xF6", 0},
    {kNominalParts, "123", 0},
    {kNominalParts, "varakansleri", 0},
    {kNominalParts, "kansainv\xE4linen", 0},
    {kNominalParts, "parempi", 0},
    {kNominalParts, "tapahtuma", 0},
    {kNominalParts, "housut", 0},
    {kNominalParts, "rata", 0},
    {kNominalParts, "linen", 0},
    {kNominalParts, "nen", 0},
    {kNominalParts, "", 0},
    {kNominalParts, "x", 0},
    {kNominalParts, " ", 0},
    {kNominalParts, "a b ", 0},
    {kVerbParts, "antaa", 0},
    {kVerbParts, "antaa", 1},
    {kVerbParts, "analysoida", 0},
    {kVerbParts, "sy\xF6", 0},
    {kVerbParts, "tiet\xE4\xE4", 1},
    {kVerbParts, "juosta", 0},
    {kVerbParts, "", 0},
    {kVerbParts, "talo", 0},
    {3, "talo", 0},
    {0, "kerta", 0},
};

TEST(FilledTables, AFillKeptInARunAnswersAsTheFill) {
    GeneratedFormsEngine plain;
    GeneratedFormsEngine kept;
    kept.e.FixedListsRun = 5;
    // Twice over: the first pass fills and keeps, the second answers from what was kept, in an
    // order where a word meets its other number and class in between.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::to_string(pass) + " " + std::to_string(c.form_class) + " [" + c.word + "] " +
                         std::to_string(c.plural));
            const FillResult want = Fill_Once(plain.e, plain.rt, c.form_class, c.word, c.plural);
            EXPECT_EQ(Fill_Once(kept.e, kept.rt, c.form_class, c.word, c.plural), want);
        }
}

// The kept fills belong to their run: lists loaded anew for another run are read again, and
// outside a run every fill reads the lists.
TEST(FilledTables, ANewRunReadsTheListsAgain) {
    const std::string kTalo = "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#";
    const std::string kOther = "#x#y#z#w#v#u#t#s#r#";
    FormsEngine t;
    t.e.FixedListsRun = 3;
    t.Use_Nominal_Lists({{"talo", kTalo}});
    EXPECT_EQ(t.Fill("kes\xE4talo"), "kes\xE4talo");
    EXPECT_EQ(t.e.InflectionTable.get(1), "talon");
    t.e.FixedListsRun = 4;
    t.Use_Nominal_Lists({{"talo", kOther}});
    t.Fill("kes\xE4talo");
    EXPECT_EQ(t.e.InflectionTable.get(1), "x");
    t.e.FixedListsRun = 0;
    t.Use_Nominal_Lists({{"talo", kTalo}});
    t.Fill("kes\xE4talo");
    EXPECT_EQ(t.e.InflectionTable.get(1), "talon");
}

// A built superlative is asked about before anything is kept: the superlatives the run builds
// after a word was filled give it their own table.
TEST(FilledTables, ASuperlativeBuiltLaterIsStillFound) {
    GeneratedFormsEngine t;
    t.e.FixedListsRun = 9;
    t.Fill("vanhin");
    const std::string before = t.e.InflectionTable.get(1);
    ASSERT_EQ(Finnish_Superlative(t.e, "vanha", 5), "vanhin");
    t.Fill("vanhin");
    EXPECT_EQ(t.e.InflectionTable.get(1), "imman");
    EXPECT_NE(before, "imman");
}

// Inside a procedure that ends at its first fault the fill ends where it faults: nothing kept
// stands in for the part it did not run.
TEST(FilledTables, AGuardedFillRunsAsTheFill) {
    GeneratedFormsEngine plain;
    GeneratedFormsEngine kept;
    kept.e.FixedListsRun = 2;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.form_class) + " [" + c.word + "]");
        Fill_Once(kept.e, kept.rt, c.form_class, c.word, c.plural);
        FillResult want, got;
        const bool plain_done = guarded([&] { want = Fill_Once(plain.e, plain.rt, c.form_class, c.word, c.plural); });
        const bool kept_done = guarded([&] { got = Fill_Once(kept.e, kept.rt, c.form_class, c.word, c.plural); });
        EXPECT_EQ(kept_done, plain_done);
        for (int k = 0; k <= 10; ++k)
            EXPECT_EQ(kept.e.InflectionTable.get(k), plain.e.InflectionTable.get(k)) << k;
        EXPECT_EQ(kept.e.InflectionCut, plain.e.InflectionCut);
        if (plain_done) EXPECT_EQ(got, want);
    }
}

} // namespace
} // namespace ombrix::testing
