// The necessive: "is"/"are" of the first auxiliary of the sentence becomes "must" when the long
// -va participle is found as a verb; after a "... must" slot or at the sentence's end the word is
// looked up; the fired flag reports each.
#include "late_rules_fixture.h"

namespace ombrix::testing {
namespace {

struct NecessiveRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    LateOutcome want;
    std::string codes_after;        // `ClassCodes` afterwards; "" in a row: as they came in
    std::vector<std::string> slots; // the previous words' slots afterwards, checked when given
    int previous_genitive = 0;      // the genitive mark of the previous word
};

/// The forms the two attempts reach: cut 2 "a" ("korjattava" -> "korjattaa") and cut 7 "taa"
/// ("rakennettava" -> "rakentaa"). Some are fixture words only, there for the attempt to find.
std::vector<FixtureHeadword> NecessiveWords() {
    return LateWords({{"hoidettaa", {{"nurse", 1}}},
                      {"hoitaa", {{"take care of", 3}}},
                      {"juoksea", {{"run", 3}}},
                      {"korjattaa", {{"repair", 3}}},
                      {"rakentaa", {{"build", 3}}}});
}

void ExpectNecessiveRows(const std::vector<NecessiveRow>& rows) {
    for (const NecessiveRow& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t(NecessiveWords());
        t.Put(r.key, r.context);
        if (r.previous_genitive) t.e.GenitiveMarks.set(t.e.TargetIndex - 1, 1);
        const int source_in = t.e.SourceIndex;
        int fired = 7;
        Translate_Finnish_Necessive(t.e, fired);
        ExpectLate(t.Outcome(fired), r.want, source_in);
        EXPECT_EQ(t.e.ClassCodes, r.codes_after.empty() ? r.context.codes : r.codes_after);
        for (size_t k = 0; k < r.slots.size(); ++k)
            EXPECT_EQ(t.e.TargetWords.get(static_cast<int>(2 * k + 1)), r.slots[k]);
    }
}

TEST(NecessiveTest, RewriteToMust) {
    ExpectNecessiveRows({
        {"is + a verb found by cut 7 taa: must",
         "rakennettava",
         {.source = {"talo", "on", "rakennettava", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"house", "is"}},
         {.slot = "build", .found = 1, .word_class = 8, .fired = 1},
         "0188",
         {"house", "must"}},
        {"are + a verb found by cut 2 a",
         "korjattava",
         {.source = {"autot", "ovat", "korjattava", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"cars", "are"}},
         {.slot = "repair", .found = 1, .word_class = 8, .fired = 1},
         "0188",
         {"cars", "must"}},
        {"was: no rewrite",
         "korjattava",
         {.source = {"auto", "oli", "korjattava", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"car", "was"}},
         {},
         "",
         {"car", "was"}},
        {"the first auxiliary of the sentence is the one rewritten",
         "korjattava",
         {.source = {"se", "on", "iso", "ja", "on", "korjattava", "nyt", "heti"},
          .index = 6,
          .codes = "0195050895",
          .targets = {"it", "are", "big", "and", "is"}},
         {.slot = "repair", .found = 1, .word_class = 8, .fired = 1},
         "0188050895",
         {"it", "must", "big", "and", "is"}},
        {"a genitive subject: no rewrite",
         "korjattava",
         {.source = {"minun", "on", "korjattava", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"my", "is"}},
         {},
         "",
         {"my", "is"},
         1},
        {"eight characters: no rewrite",
         "juokseva",
         {.source = {"se", "on", "juokseva", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"it", "is"}},
         {},
         "",
         {"it", "is"}},
    });
}

TEST(NecessiveTest, AfterMustAndAtTheEnd) {
    ExpectNecessiveRows({
        {"a noun found first: given back, and no second attempt",
         "hoidettava",
         {.source = {"se", "on", "hoidettava", "nyt", "heti"},
          .index = 3,
          .codes = "0195",
          .targets = {"it", "is"}},
         {},
         "",
         {"it", "is"}},
        {"after a slot in  must: the verb",
         "korjattava",
         {.source = {"sinun", "korjattava", "nyt", "heti"},
          .index = 2,
          .codes = "98",
          .targets = {"you must"}},
         {.slot = "repair", .found = 1, .word_class = 3, .fired = 1}},
        {"the last word: looked up as it stands",
         "tuleva",
         {.source = {"se", "tuleva"}, .codes = "01"},
         {.slot = "future", .found = 1, .word_class = 5, .fired = 1}},
        {"two tokens before the end: not looked up",
         "tuleva",
         {.source = {"se", "tuleva", "talo"}, .index = 2, .codes = "01"},
         {}},
        {"the last word unknown: nothing", "zzzzva", {.source = {"se", "zzzzva"}, .codes = "01"}, {}},
    });
}

// The auxiliary is searched at code boundaries only: a "95" made of two neighbouring codes
// ("19" "50") is none, even where the slot it points at reads "is".
TEST(NecessiveTest, AuxiliaryCodeAtCodeBoundariesOnly) {
    LateEngine t(NecessiveWords());
    t.Put("korjattava", {.source = {"auto", "x", "korjattava", "nyt", "heti"}, .index = 3, .codes = "1950"});
    t.e.TargetWords.set(2, "is");
    int fired = 0;
    Translate_Finnish_Necessive(t.e, fired);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t.e.TargetWords.get(2), "is");
    EXPECT_EQ(t.e.ClassCodes, "1950");
}

} // namespace
} // namespace ombrix::testing
