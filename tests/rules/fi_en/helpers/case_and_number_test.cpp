// Capitals and number of the target word: the source word's capitals, the preposition and
// month lists, the numeral before a noun and the plural.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

struct CaseRow {
    const char* name;
    RuleContext context;
    std::string want;         // W(i) afterwards
    std::string pending = ""; // `PendingWord` afterwards
    int word_class = 1;       // `WordClass` afterwards
    int plural = 0;           // `PluralFlag` afterwards
};

void ExpectCaseRows(const std::vector<CaseRow>& rows) {
    for (const CaseRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        const int i = t.e.TargetIndex;
        const std::string codes = t.e.ClassCodes;
        Fix_Target_Case_And_Number(t.e);
        EXPECT_EQ(t.e.TargetWords.get(i), r.want);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        EXPECT_EQ(t.e.WordClass, r.word_class);
        EXPECT_EQ(t.e.PluralFlag, r.plural);
        // Nothing else of the state moves, so the caller's merge sees the same indices.
        EXPECT_EQ(t.e.TargetIndex, i);
        EXPECT_EQ(t.e.ClassCodes, codes);
    }
}

TEST(CaseAndNumberTest, PrepositionsMonthsAndPendingWords) {
    ExpectCaseRows({
        {"a phrase headed by a preposition gets its capital",
         {.source = {"talossa"}, .english = {"in the house"}},
         "In the house"},
        {"the pending preposition is not put twice",
         {.source = {"talossa"}, .english = {"in the house"}, .pending = "in"},
         "in the house",
         "",
         9},
        {"a weekday alone", {.source = {"maanantaina"}, .english = {"monday"}}, "Monday"},
        {"a month alone", {.source = {"toukokuussa"}, .english = {"may"}}, "May"},
        {"a phrase headed by a month", {.source = {"toukokuussa"}, .english = {"may be"}}, "May be"},
        {"an empty head word is in the preposition list",
         {.source = {"talo"}, .english = {" house"}},
         " house",
         "",
         9},
        {"an empty head word with something else pending",
         {.source = {"talo"}, .english = {" house"}, .pending = "on"},
         " house",
         "on",
         1},
    });
}

TEST(CaseAndNumberTest, CapitalsFollowTheSourceWord) {
    ExpectCaseRows({
        {"an abbreviation gives every word a capital",
         {.source = {"EU"}, .english = {"european union"}},
         "European Union"},
        {"a source word in capitals puts the target in capitals",
         {.source = {"EU"}, .english = {"eu"}},
         "EU"},
        {"a name keeps the capital of its source",
         {.source = {"Helsinki"}, .english = {"helsinki"}},
         "Helsinki"},
        {"a one-letter source word counts as capitals",
         {.source = {"A"}, .english = {"vitamin a tablet"}},
         "Vitamin A Tablet"},
        {"digits alone upper-case the whole target", {.source = {"3"}, .english = {"three"}}, "THREE"},
        {"a digit and small letters give an initial capital",
         {.source = {"3-vuotias"}, .english = {"three-year-old"}},
         "Three-year-old"},
        {"a target that already begins with a capital", {.source = {"talo"}, .english = {"House"}}, "House"},
        {"an empty target stays empty", {.source = {"talo"}, .english = {""}, .plural = 1}, "", "", 1, 1},
        {"\"to be\" keeps its small letters and the predicate is raised",
         {.source = {"onnelliseksi"}, .english = {"to be happy"}, .plural = 1},
         "to be Happy",
         "",
         1,
         1},
        // Capitals at both ends of a source word that begins with a number: every word but one
        // after a double blank.
        {"a search after a double blank starts past it",
         {.source = {"x", "3BaC"}, .english = {"x", "one  two three"}},
         "One  two Three"},
        {"every word after a blank, double blanks too",
         {.source = {"EU"}, .english = {"one  two three"}},
         "One  Two Three"},
    });
}

TEST(CaseAndNumberTest, NumeralBeforeANounMakesItPlural) {
    ExpectCaseRows({
        {"after a numeral",
         {.source = {"kolme", "taloa"}, .english = {"three", "house"}, .codes = "05", .tags = {{1, "Nu"}}},
         "houses",
         "",
         1,
         1},
        {"after an adjective that is no numeral",
         {.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05"},
         "house"},
        {"the plural flag of the word itself",
         {.source = {"talot"}, .english = {"house"}, .plural = 1},
         "houses",
         "",
         1,
         1},
        {"the plural comes before the capital",
         {.source = {"Talot"}, .english = {"house"}, .plural = 1},
         "Houses",
         "",
         1,
         1},
    });
}

// A sentence's first word has no numeral before it: a code "05" left at the end of the codes
// must not pluralise it through the tag read before the first slot.
TEST(CaseAndNumberTest, FirstWordOfASentenceIsNeverMadePluralByANumeral) {
    ExpectCaseRows({
        {"no codes", {.source = {"talo"}, .english = {"house"}}, "house"},
        {"a code 05 without a slot before",
         {.source = {"talo"}, .english = {"house"}, .codes = "05"},
         "house"},
    });
}

} // namespace
} // namespace ombrix::testing
