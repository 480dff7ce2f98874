// The genitive before its head noun as "X of the Y", and the verbal nouns in -misen, -miseen,
// -misesta.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs Build_Of_The_Phrase on small sentences and checks the rewritten slot, the codes, the index
// and the fired flag. A genitive and its head noun merge into one slot, whereas a verbal noun
// either changes places with the verb before it or only swaps the pending preposition. `Fired`
// enters as 7, which is neither 0 nor 1, so a row that still expects 7 proves that the call left
// the flag alone. Tag and pending word are compared only in rows that name them.
struct OfTheRow {
    const char* name;
    RuleContext context;
    std::string want;   // the slot at `TargetIndex` afterwards
    std::string codes;  // `ClassCodes` afterwards
    int fired;          // `Fired` afterwards (it enters as 7)
    int slot_after = 0; // `TargetIndex` afterwards; 0: unchanged
    // "?" means unchecked, because a tag of two blanks and an empty pending word are both possible
    // results.
    std::string tag = "?";
    std::string pending = "?";
};

void ExpectOfThe(const std::vector<OfTheRow>& rows) {
    for (const OfTheRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        const int i = t.e.TargetIndex;
        int fired = 7;
        Build_Of_The_Phrase(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        // A merge into the word before lowers the index by two, so a row for word 2 expects slot 1
        // and a row for word 3 expects slot 3.
        EXPECT_EQ(t.e.TargetIndex, r.slot_after > 0 ? r.slot_after : i);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        // Checked in every row, at the slot where the index ends: the first row enters with a
        // genitive mark, and none may be left on the merged phrase.
        EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), 0);
        if (r.tag != "?") { EXPECT_EQ(Mid(t.e.WordTags, t.e.TargetIndex, 2), r.tag); }
        if (r.pending != "?") { EXPECT_EQ(t.e.PendingWord, r.pending); }
    }
}

// "house" tagged "g1" plus "roof" gives "roof of the house" in slot 1. Without a pending word the
// code "01" is replaced by "88"; with "on" pending it stays "01" and the slot is tagged "pr". A
// capitalised genitive drops only the article before the head, so "of the Helsinki" stays.
TEST(OfThePhraseTest, GenitivesAndVerbalNouns) {
    // For verbal nouns the Finnish ending and the pending word decide together: -miseen with "to"
    // and -misesta with "from" both turn the pending word into "for" and leave slot, codes and
    // `Fired` alone. The -misen row merges instead: "started" in slot 3 and "building" in slot 5
    // become "building started" in slot 3, and the last code changes from "01" to "88".
    ExpectOfThe({
        {"a genitive \"house\" + \"roof\": \"roof of the house\", code 88",
         {.source = {"talon", "katto"},
          .english = {"house", "roof"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .genitive = {1}},
         "roof of the house",
         "88",
         1,
         1},
        {"with a pending preposition at the second slot: the preposition first",
         {.source = {"talon", "katolla"},
          .english = {"house", "roof"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .pending = "on"},
         "on the roof of the house",
         "01",
         1,
         1,
         "pr"},
        {"a capitalised genitive: no \"the\" before the head",
         {.source = {"Helsingin", "kadulla"},
          .english = {"Helsinki", "street"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .pending = "on"},
         "on street of the Helsinki",
         "01",
         1,
         1},
        {"later in the sentence: no \"of\", the blanks around \"the\" as they are",
         {.source = {"koira", "talon", "katolla"},
          .english = {"dog", "house", "roof"},
          .codes = "0101",
          .tags = {{2, "g1"}},
          .pending = "on"},
         "on roof  the  house",
         "0101",
         1,
         3,
         "  "},
        {"a verbal noun in -misen after a verb: the -ing word first",
         {.source = {"x", "aloitti", "rakentamisen"},
          .english = {"x", "started", "building"},
          .codes = "0301"},
         "building started",
         "0388",
         1,
         3},
        {"-miseen with a pending \"to\" and an -ing word: \"for\", and the rules go on",
         {.source = {"valmis", "rakentamiseen"},
          .english = {"ready", "building"},
          .codes = "05",
          .pending = "to"},
         "building",
         "05",
         7,
         0,
         "?",
         "for"},
        {"-misesta with a pending \"from\": \"for\"",
         {.source = {"kiitos", "rakentamisesta"},
          .english = {"thanks", "building"},
          .codes = "01",
          .pending = "from"},
         "building",
         "01",
         7,
         0,
         "?",
         "for"},
        {"no genitive before: Fired as it was",
         {.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05", .pending = "in"},
         "house",
         "05",
         7},
        {"the first slot has none before it: nothing",
         {.source = {"talon"}, .english = {"house"}},
         "house",
         "",
         7},
    });
}

} // namespace
} // namespace ombrix::testing
