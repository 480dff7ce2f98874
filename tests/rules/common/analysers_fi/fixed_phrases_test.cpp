// Fixed phrases: numbers passed through, "valtaa" and "kartan" by the class before, "lähteä ...
// kaduille", and the kept first name; a rule that writes reports through the fired flag, and none
// writes a second slot for a word already translated.
#include "late_rules_fixture.h"

namespace ombrix::testing {
namespace {

struct FixedRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    LateOutcome want;
    bool found_in = false; // the word has a translation on entry
};

void ExpectFixedRows(const std::vector<FixedRow>& rows) {
    for (const FixedRow& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t;
        t.Put(r.key, r.context);
        if (r.found_in) Write_Found(t.e, "earlier", 1);
        const int source_in = t.e.SourceIndex;
        const int index_in = t.e.TargetIndex;
        int fired = 0;
        Translate_Finnish_Fixed_Phrase(t.e, fired);
        LateOutcome want = r.want;
        if (r.found_in) {
            want.found = 1;
            want.slot = "earlier";
            want.word_class = 1;
            EXPECT_EQ(t.e.TargetIndex, index_in);
        }
        ExpectLate(t.Outcome(fired), want, source_in);
    }
}

TEST(FixedPhraseTest, Rules) {
    ExpectFixedRows({
        {"a number", "12a3", {}, {.slot = "12a3", .found = 1, .word_class = 5, .fired = 1}},
        {"a number already translated", "123", {}, {}, true},
        {"valtaa after an adjective",
         "valtaa",
         {.source = {"iso", "valtaa"}, .previous_class = 5},
         {.slot = "power", .found = 1, .word_class = 2, .fired = 1}},
        {"valtaa after a noun is not taken",
         "valtaa",
         {.source = {"talo", "valtaa"}, .previous_class = 1},
         {}},
        {"kartan after a verb",
         "kartan",
         {.source = {"osti", "kartan"}, .previous_class = 3},
         {.slot = "map", .found = 1, .word_class = 1, .genitive = 1, .fired = 1}},
        {"the kept first name",
         "aino",
         {.source = {"Aino"}},
         {.slot = "Aino", .found = 1, .word_class = 2, .fired = 1}},
        {"the first name in lower case is not kept", "aino", {.source = {"aino"}}, {}},
        {"the first name in capitals is not kept", "aino", {.source = {"AINO"}}, {}},
        {"valtaa already translated: no second slot",
         "valtaa",
         {.source = {"iso", "valtaa"}, .previous_class = 5},
         {},
         true},
        {"the kept name already translated: no second slot", "aino", {.source = {"Aino"}}, {}, true},
    });
}

// "lähteä X kaduille": the phrase, and X moved over "kaduille" to be translated next.
TEST(FixedPhraseTest, TakeToTheStreets) {
    struct Row {
        const char* key;
        const char* slot;
        int word_class;
    };
    for (const Row& r :
         {Row{"l\xE4hte\xE4", "take to the streets", 3}, Row{"l\xE4htiv\xE4t", "took to the streets", 8}}) {
        SCOPED_TRACE(r.key);
        LateEngine t;
        t.Put(r.key, {.source = {"he", r.key, "taas", "kaduille"}, .index = 2});
        int fired = 0;
        Translate_Finnish_Fixed_Phrase(t.e, fired);
        ExpectLate(t.Outcome(fired),
                   {.slot = r.slot, .found = 1, .word_class = r.word_class, .source_index = 5, .fired = 1},
                   3);
        EXPECT_EQ(t.e.SourceWords.get(7), "taas");
        EXPECT_EQ(t.e.LookupKey, r.key);
    }
}

} // namespace
} // namespace ombrix::testing
