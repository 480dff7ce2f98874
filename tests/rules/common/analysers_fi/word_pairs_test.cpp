// Expressions decided by the word with its neighbours: fixed words after a noun, years and
// decades, numbers with a colon ending, names, "ex-" and ":laisten", and "on" with a participle
// looked up as one phrase.
#include "late_rules_fixture.h"

namespace ombrix::testing {
namespace {

// One expression, the state around it and what must come of it. A row that leaves `want` at its
// defaults is one that no rule takes.
struct PairRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    LateOutcome want;
    std::string key_after; // `LookupKey` afterwards, checked when given
    // The compound split is analysing the word already: the inflection analysis hands it no
    // short unknown word to copy, so a rest that nothing translates stays unfound.
    bool compound_reanalysis = false;
};

void ExpectPairRows(const std::vector<PairRow>& rows) {
    for (const PairRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row keeps flags, slots and keys of one expression from deciding
        // the next.
        LateEngine t;
        t.Put(r.key, r.context);
        // Set after `Put`, so that the row's value is the one the call sees.
        t.e.CompoundReanalysis = r.compound_reanalysis;
        // Read before the call, because a rule that uses up the following words moves
        // `SourceIndex`. Words stand on the odd slots: "vuoden 1990 jälkeen" starts at slot 1 and
        // ends at slot 5, the slot of its last word.
        const int source_in = t.e.SourceIndex;
        int fired = 0;
        Translate_Finnish_Word_Pair(t.e, fired);
        ExpectLate(t.Outcome(fired), r.want, source_in);
        if (!r.key_after.empty()) { EXPECT_EQ(t.e.LookupKey, r.key_after); }
    }
}

// The code "01" marks the word before as a noun. For "vastaa" a plural subject blocks the rule,
// but a pending word such as "in" lets it through again, so the three rows have to be read
// together. "vuoden" needs a number in the next word slot: with "sen" there, nothing fires and the
// word is left for other rules.
TEST(WordPairTest, WordsWithTheirNeighbours) {
    ExpectPairRows({
        {"t\xE4ytt\xE4\xE4 t\xE4n\xE4\xE4n",
         "t\xE4ytt\xE4\xE4",
         {.source = {"t\xE4ytt\xE4\xE4", "t\xE4n\xE4\xE4n"}, .index = 1},
         {.slot = "today becomes", .found = 1, .word_class = 8, .source_index = 3, .fired = 1}},
        {"vastaa after a noun with a pending word",
         "vastaa",
         {.source = {"talo", "vastaa"}, .codes = "01", .previous_pending = "in", .subject_plural = 1},
         {.slot = "answer", .found = 1, .word_class = 3, .fired = 1}},
        {"vastaa after a singular noun",
         "vastaa",
         {.source = {"talo", "vastaa"}, .codes = "01"},
         {.slot = "answer", .found = 1, .word_class = 3, .fired = 1}},
        {"vastaa after a plural noun without a pending word is not taken",
         "vastaa",
         {.source = {"talot", "vastaa"}, .codes = "01", .subject_plural = 1},
         {}},
        {"olivat stays was", "olivat", {}, {.slot = "was", .found = 1, .word_class = 95, .fired = 1}},
        {"lsd:ll\xE4",
         "lsd:ll\xE4",
         {},
         {.slot = "LSD", .found = 1, .word_class = 2, .pending = "with", .fired = 1}},
        {"a decade in the genitive",
         "1990-luvun",
         {},
         {.slot = "1990's", .found = 1, .word_class = 2, .genitive = 1, .fired = 1}},
        {"vuoden N j\xE4lkeen",
         "vuoden",
         {.source = {"vuoden", "1990", "j\xE4lkeen"}, .index = 1},
         {.slot = "since the year 1990", .found = 1, .word_class = 8, .source_index = 5, .fired = 1}},
        {"vuoden before no number is not taken",
         "vuoden",
         {.source = {"vuoden", "sen", "j\xE4lkeen"}, .index = 1},
         {}},
        {"virtaa after a noun",
         "virtaa",
         {.source = {"vesi", "virtaa"}, .codes = "01"},
         {.slot = "flow", .found = 1, .word_class = 3, .fired = 1}},
        {"teill\xE4 after a noun",
         "teill\xE4",
         {.source = {"autot", "teill\xE4"}, .codes = "01"},
         {.slot = "on the roads", .found = 1, .word_class = 9, .fired = 1}},
    });
}

// The part before the colon or the case ending becomes the translation and the ending becomes the
// pending preposition: "2020:aan" leaves "2020" in the slot and in `LookupKey`, with "to" pending.
// A genitive sets the genitive mark instead and leaves no preposition. Capitals matter here:
// "kolarissa" is a collision but "Kolarissa" a place, and ":laisten" is accepted after "SDP" but
// not after "sdp".
TEST(WordPairTest, NumbersAndNames) {
    ExpectPairRows({
        {"2020:aan",
         "2020:aan",
         {},
         {.slot = "2020", .found = 1, .word_class = 1, .pending = "to", .fired = 1},
         "2020"},
        {"2020:lla",
         "2020:lla",
         {},
         {.slot = "2020", .found = 1, .word_class = 1, .pending = "by", .fired = 1},
         "2020"},
        {"ab:aan has no number", "ab:aan", {}, {}},
        {"a-studion",
         "a-studion",
         {},
         {.slot = "a-studio", .found = 1, .word_class = 1, .genitive = 1, .fired = 1}},
        {"a-studiossa",
         "a-studiossa",
         {},
         {.slot = "a-studio", .found = 1, .word_class = 1, .pending = "in", .fired = 1}},
        {"X:ss\xE4 as typed",
         "X:ss\xE4",
         {},
         {.slot = "X", .found = 1, .word_class = 2, .pending = "in", .fired = 1}},
        {"kolarissa: in a collision",
         "kolarissa",
         {},
         {.slot = "collision", .found = 1, .word_class = 1, .pending = "in", .fired = 1}},
        {"Kolarissa: the place",
         "Kolarissa",
         {},
         {.slot = "kolari", .found = 1, .word_class = 1, .pending = "in", .fired = 1}},
        {"SDP:laisten",
         "SDP:laisten",
         {},
         {.slot = "SDP people", .found = 1, .word_class = 2, .genitive = 1, .fired = 1}},
        {"sdp:laisten in lower case is not taken", "sdp:laisten", {}, {}},
        {"ps", "ps", {}, {.slot = "True Finns", .found = 1, .word_class = 2, .fired = 1}},
    });
}

// These rules change `LookupKey` to try another form, so the rows also check what is left in it.
// "on" with "sopiva" is looked up as "on sopiva"; when found, that key stays and `SourceIndex`
// goes from 3 to 5. When the dictionary lacks the phrase, the key must be "on" again, or later
// rules would look up a phrase that failed. "jaa" loses its last letter and is found as "ja",
// while "kirjaa" is too long for that cut.
TEST(WordPairTest, LookedUpForms) {
    ExpectPairRows({
        {"ex-: former and the rest",
         "ex-presidentti",
         {},
         {.slot = "former president", .found = 1, .word_class = 1, .fired = 1}},
        {"ex- with an unknown rest: the key back", "ex-zzzz", {}, {}, "ex-zzzz", true},
        {"on + participle as a dictionary phrase",
         "on",
         {.source = {"se", "on", "sopiva"}, .index = 2},
         {.slot = "is suitable", .found = 1, .word_class = 5, .source_index = 5, .fired = 1},
         "on sopiva"},
        {"on + participle that the dictionary lacks: the key back",
         "on",
         {.source = {"se", "on", "zzzva"}, .index = 2},
         {},
         "on"},
        {"a short word in -aa: the word without its last letter",
         "jaa",
         {},
         {.slot = "and", .found = 1, .word_class = 8, .fired = 1}},
        {"a longer word in -aa is not cut", "kirjaa", {}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
