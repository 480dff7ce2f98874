// Passive participles on a tiny dictionary: the entry state (the neighbours, what the slots before
// hold) in, the participle's English, the auxiliaries before it, the tense and the key out.
#include "rules/fi_en/inflection/passive_participle.h"

#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The list is built at the first call and kept for the whole run, so the returned reference stays
// valid for every engine made from it. The two verbs carry code 3. The noun "talo" carries 1 and
// is there so that "talotu" meets a headword and must still come back as no participle.
const std::vector<FixtureHeadword>& ParticipleWords() {
    static const std::vector<FixtureHeadword> words = {
        {"sanoa", {{"say", 3}}},
        {"talo", {{"house", 1}}},
        {"tehd\xE4", {{"do", 3}}},
    };
    return words;
}

// One call of the step: first what goes in, then what the engine must hold afterwards. The rows
// name only the fields that matter to them; a field left out keeps its default, so an omitted
// tense or class is expected to be 0 whenever a verb is found.
struct ParticipleRow {
    const char* name;
    std::string key;
    WordContext context;
    // Start value of the `cut` argument. With 1, "tehtyä" ends as the key "tehty", while "sanotut"
    // is expected to keep its key although it also comes with 1.
    int cut = 0;
    std::string held_phrase;
    // what must come of it
    int found = 0;
    // Compared only when the word is found.
    std::string slot;   // the participle's slot
    std::string before; // the slot of the word before, afterwards
    int tense = 0;
    int word_class = 0;
    int plural = 0;
    std::string key_after; // "" for the key as it came
    // Words stand in the odd slots with a separator between them, so a found second word ends at 3
    // and a third at 5. A miss stays on the slot before: 2 for a second word, 0 for a first.
    int target_index = 0;  // `TargetIndex` afterwards
};

TEST(PassiveParticipleTest, OutcomesByContext) {
    // The slot and the class together show how far the step went. "done" or "said" with class 5 or
    // 9 means the participle was made; "do" with class 3 means that only the tense was set, as
    // after "would be", a held phrase or a genitive.
    const ParticipleRow rows[] = {
        {.name = "first word: the participle made with the perfect, passive afterwards",
         .key = "tehty",
         .found = 1,
         .slot = "done",
         .tense = 3,
         .word_class = 5,
         .target_index = 1},
        // The participle form itself makes "is" the perfect passive, so the class stays 5.
        {.name = "after on: is becomes has been",
         .key = "tehty",
         .context = {.source = {"on", "tehty"}, .targets = {"is"}},
         .found = 1,
         .slot = "done",
         .before = "has been",
         .tense = 3,
         .word_class = 5,
         .target_index = 3},
        {.name = "after oli: were becomes had been",
         .key = "tehty",
         .context = {.source = {"oli", "tehty"}, .targets = {"were"}},
         .found = 1,
         .slot = "done",
         .before = "had been",
         .tense = 3,
         .word_class = 9,
         .target_index = 3},
        {.name = "after would be: only the tense, the key keeps the participle",
         .key = "tehty\xE4",
         .context = {.source = {"olisi", "tehty\xE4"}, .targets = {"would be"}},
         .cut = 1,
         .found = 1,
         .slot = "do",
         .before = "would be",
         .tense = 3,
         .word_class = 3,
         .key_after = "tehty",
         .target_index = 3},
        {.name = "a held phrase: only the tense",
         .key = "tehty",
         .held_phrase = "not",
         .found = 1,
         .slot = "do",
         .tense = 3,
         .word_class = 3,
         .target_index = 1},
        {.name = "eivät + don't: are not, and the steps go on",
         .key = "tehty",
         .context = {.source = {"he", "eiv\xE4t", "tehty"}, .targets = {"they", "don't"}},
         .found = 1,
         .slot = "done",
         .before = "are not",
         .tense = 3,
         .word_class = 5,
         .target_index = 5},
        {.name = "after a genitive: the tense, no participle",
         .key = "tehty",
         .context = {.source = {"talon", "tehty"}, .previous_genitive = 1},
         .found = 1,
         .slot = "do",
         .before = "x",
         .tense = 3,
         .word_class = 3,
         .target_index = 3},
        {.name = "-tut: plural",
         .key = "sanotut",
         .cut = 1,
         .found = 1,
         .slot = "said",
         .tense = 3,
         .word_class = 5,
         .plural = 1,
         .target_index = 1},
        {.name = "a noun is no participle: nothing, the key back", .key = "talotu", .target_index = 0},
        {.name = "no verb: nothing, the key and the slot as they came",
         .key = "xyzty",
         .context = {.source = {"on", "xyzty"}, .targets = {"is"}},
         .before = "is",
         .target_index = 2},
    };
    for (const ParticipleRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for each row, so no slot, tense or class is carried over from the row
        // before.
        InflectionEngine t(ParticipleWords());
        // Gives "say" its participle, which the "sanotut" row needs for "said".
        t.e.IrregularVerbs += "*say#said,said%";
        t.Place(r.key, r.context);
        t.e.HeldPhrase = r.held_phrase;
        int cut = r.cut;
        std::string ending;
        Translate_Passive_Participle(t.e, cut, ending);
        EXPECT_EQ(t.e.WordFound > 0, r.found == 1);
        EXPECT_EQ(t.e.TargetIndex, r.target_index);
        if (r.found) {
            EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
            EXPECT_EQ(t.e.Tense, r.tense);
            EXPECT_EQ(t.e.WordClass, r.word_class);
            EXPECT_EQ(t.e.PluralFlag, r.plural);
            // The word before lies two slots back, past the separator. A first word ends at 1 and
            // has none, so its `before` is not compared.
            if (t.e.TargetIndex > 2) EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 2), r.before);
        } else if (t.e.TargetIndex > 0) {
            EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex - 1), r.before);
        }
        // An empty `key_after` asks for the key unchanged but for lower case.
        EXPECT_EQ(t.e.LookupKey, r.key_after.empty() ? LCase(r.key) : r.key_after);
    }
}

} // namespace
} // namespace ombrix::testing
