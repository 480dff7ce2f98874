// The verb-stem look-up as the inflection analysis calls it: the rebuilt key looked up as a verb,
// its fixed cases, and the key put back on a miss.
#include "rules/common/base_forms/base_forms.h"

#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(VerbStemInInflectionTest, RebuiltKeyFixedCasesAndMisses) {
    struct Row {
        const char* name;
        std::string key;
        int stem_class;
        int cut;
        std::string ending;
        std::string slot; // "" for no find
        int tense;
        std::string pending;
        std::string key_after;
    };
    const Row rows[] = {
        {"the rebuilt key is a verb", "ostama", 1, 2, "a", "buy", 0, "", "ostaa"},
        {"a noun is no verb: the key comes back", "talon", 1, 1, "", "", 0, "", "talon"},
        {"-ttu: the passive participle of a -ttaa verb", "kirjoitettu", 1, 0, "", "", 0, "", "kirjoitettu"},
        {"-ttu found by its verb in -a", "puhuttu", 1, 0, "", "speak", 3, "", "puhuttu"},
        {"hoidi in the past", "hoidin", 2, 1, "", "take care of", 0, "", "hoidi"},
        {"lykk\xE4isi: would postpone", "lykk\xE4isin", 3, 1, "", "postpone", 0, "would", "lykk\xE4isi"},
        {"a cut that reaches a blank does nothing", "olla ostaa", 1, 6, "", "", 0, "", "olla ostaa"},
        {"a one-character key does nothing", "o", 1, 0, "staa", "", 0, "", "o"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        InflectionEngine t;
        t.Place(r.key, {});
        int stem_class = r.stem_class;
        int cut = r.cut;
        std::string ending = r.ending;
        Look_Up_Finnish_Verb_Stem(t.e, stem_class, cut, ending);
        EXPECT_EQ(t.e.WordFound > 0, !r.slot.empty());
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot.empty() ? "" : r.slot);
        EXPECT_EQ(t.e.Tense, r.tense);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        EXPECT_EQ(t.e.LookupKey, r.key_after);
    }
}

} // namespace
} // namespace ombrix::testing
