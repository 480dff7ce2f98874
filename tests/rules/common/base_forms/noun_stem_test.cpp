// The noun base-form look-up: its fixed forms, the reduced key, the rule search over the noun
// endings with its blank stop and acceptance test, and what each noun form adds.
#include "base_forms_fixture.h"

namespace ombrix::testing {
namespace {

struct NounRow {
    const char* name;
    std::string key;
    int stem_class;
    int cut;
    BaseFormContext context;
    BaseFormOutcome want;
};

void ExpectNounRows(const std::vector<NounRow>& rows,
                    const std::vector<FixtureHeadword>& words = BaseFormWords()) {
    for (const NounRow& r : rows) {
        SCOPED_TRACE(r.name);
        BaseFormEngine t(words);
        t.Place(r.key, r.context);
        int stem_class = r.stem_class;
        int cut = r.cut;
        std::string ending;
        Look_Up_Finnish_Noun_Stem(t.e, stem_class, cut, ending);
        ExpectOutcome(t.Result(), r.want, r.key);
    }
}

TEST(NounStemTest, EachFormClassAddsItsNumberMarkOrPreposition) {
    ExpectNounRows({
        {"genitive: the mark, no preposition",
         "talon",
         1,
         0,
         {},
         {.slot = "house", .found = 1, .word_class = 1, .genitive = 1, .key = "talo"}},
        {"genitive plural",
         "kirjojen",
         2,
         0,
         {},
         {.slot = "book", .found = 1, .word_class = 1, .plural = 1, .genitive = 1, .key = "kirja"}},
        {"partitive singular: nothing more",
         "kirjaa",
         7,
         0,
         {},
         {.slot = "book", .found = 1, .word_class = 1, .key = "kirja"}},
        {"plural stem",
         "taloi",
         6,
         0,
         {},
         {.slot = "house", .found = 1, .word_class = 1, .plural = 1, .key = "talo"}},
        {"illative",
         "taloon",
         8,
         0,
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "to", .key = "talo"}},
        {"illative plural",
         "taloihin",
         9,
         0,
         {},
         {.slot = "house", .found = 1, .word_class = 1, .pending = "to", .plural = 1, .key = "talo"}},
        {"the reduced key as it stands: any class, nothing set",
         "talossa",
         1,
         3,
         {},
         {.slot = "house", .found = 1, .word_class = 1, .key = "talo"}},
        {"nothing found: the entry key comes back", "tuolin", 1, 0, {}, {}},
    });
}

TEST(NounStemTest, FixedFormsBeforeTheRules) {
    ExpectNounRows(
        {
            {"asui: clothing",
             "asui",
             5,
             0,
             {},
             {.slot = "clothing", .found = 1, .word_class = 2, .plural = 1}},
            {"-eihin: illative plural of an -i noun",
             "pieneihin",
             5,
             0,
             {},
             {.slot = "small", .found = 1, .word_class = 5, .pending = "to", .plural = 1}},
            {"nominative plural less its t",
             "talot",
             3,
             0,
             {},
             {.slot = "house", .found = 1, .word_class = 1, .plural = 1}},
            {"-pun: weak grade of a -ppu genitive",
             "lapun",
             1,
             0,
             {},
             {.slot = "patch", .found = 1, .word_class = 1, .genitive = 1}},
            {"a one-letter key does nothing", "a", 1, 0, {}, {}},
            {"a cut reaching into an earlier word does nothing", "iso talon", 1, 6, {}, {}},
        },
        BaseFormWordsWith({{"lappu", {{"patch", 1}}}}));
}

// A plural "-t" verb form is no nominative plural: the verb is taken back and the rules go on.
TEST(NounStemTest, NominativePluralIsNoVerb) {
    ExpectNounRows({{"puhut: the verb is refused", "puhut", 3, 0, {}, {}}}, {{"puhu", {{"speak", 3}}}});
}

// A capitalised word inside the sentence is a name, never an adjective reading; at the start of
// the sentence the adjective stands.
TEST(NounStemTest, CapitalisedWordInsideTheSentenceIsNoAdjective) {
    ExpectNounRows({
        {"inside the sentence", "Kauniin", 1, 0, {.source = {"se", "on", "Kauniin"}}, {}},
        {"lower case inside the sentence",
         "kauniin",
         1,
         0,
         {.source = {"se", "on", "kauniin"}},
         {.slot = "beautiful", .found = 1, .word_class = 5, .genitive = 1, .key = "kaunis"}},
        {"first word",
         "Kauniin",
         1,
         0,
         {.source = {"Kauniin", "talo"}, .index = 1},
         {.slot = "beautiful", .found = 1, .word_class = 5, .genitive = 1, .key = "kaunis"}},
    });
}

// The tails stop at a word group's blank counted from the key's start, not from its end.
TEST(NounStemTest, BlankInAWordGroupStopsTheTails) {
    ExpectNounRows({
        {"blank at position 3: no tail of three is tried",
         "on taloon",
         8,
         0,
         {.user_pairs = "\r\non talo{1}house\r\n"},
         {}},
        {"blank at position 4: the tail of three is tried first",
         "iso taloon",
         8,
         0,
         {.user_pairs = "\r\niso talo{1}big house\r\n"},
         {.slot = "big house", .found = 1, .word_class = 1, .pending = "to", .key = "iso talo"}},
    });
}

// A tail at least as long as the key: the replacement goes after the whole key.
TEST(NounStemTest, TailLongerThanTheKeyAppendsTheReplacement) {
    ExpectNounRows({
        {"uu + si",
         "uu",
         8,
         0,
         {.user_pairs = "\r\nuusi{5}new\r\n"},
         {.slot = "new", .found = 1, .word_class = 5, .pending = "to", .key = "uusi"}},
    });
}

// After a plural noun subject, the owner of a found noun is "their".
TEST(NounStemTest, PluralSubjectMakesTheOwnerTheir) {
    for (const auto& [subject_plural, previous_class, possessive] :
         {std::tuple{1, 1, "their"}, std::tuple{1, 3, "its"}, std::tuple{0, 1, "its"}}) {
        SCOPED_TRACE(possessive);
        BaseFormEngine t;
        t.Place("talon", {.source = {"pojat", "talon"},
                          .previous_class = previous_class,
                          .subject_plural = subject_plural});
        int stem_class = 1, cut = 0;
        std::string ending;
        Look_Up_Finnish_Noun_Stem(t.e, stem_class, cut, ending);
        ASSERT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.Possessive, possessive);
    }
}

// The grammar tables the program ships: the genitive "talon" through its -on rule.
TEST(NounStemTest, ShippedNounRulesRebuildTheGenitive) {
    BaseFormEngine t(BaseFormWords(), true);
    t.Place("talon", {});
    int stem_class = 1, cut = 0;
    std::string ending;
    Look_Up_Finnish_Noun_Stem(t.e, stem_class, cut, ending);
    ExpectOutcome(t.Result(), {.slot = "house", .found = 1, .word_class = 1, .genitive = 1, .key = "talo"},
                  "talon");
}

} // namespace
} // namespace ombrix::testing
