// The "being" reordering on laid-out slots: a noun tagged "pr" coded "01", "being" coded "88",
// then the current word or one more word and the current word.
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {
namespace {

// One layout and what the reordering leaves of it. Only the slots listed in words are compared, so
// a slot that a row omits is not checked.
struct ReorderRow {
    const char* name;
    RuleContext context;
    std::vector<std::pair<int, std::string>> words; // slots afterwards, by slot number
    std::string codes;
    // 1 when the current word itself was moved or joined. 0 does not mean that nothing changed: in
    // the row with "stands" the noun before it moves and the codes are rewritten, yet the flag
    // stays 0 because the verb is still to be handled.
    int fired;
    int target_index;
};

// Each row has a tagged noun, "being" or a word in its place, and then one or two words. A row
// without .index has its last word as the current one; a row with .index has a source word
// following, which keeps the phrase inside the clause and changes the outcome.
TEST(ReorderBeingParticipleTest, MovesTheWordAfterBeingInFrontOfTheTaggedNoun) {
    // In the first row "built" moves from slot 5 to slot 1, slots 3 and 5 are emptied, and "0188"
    // becomes "8888". TargetIndex stays 5, so the current word has no code yet. In a join, "roof"
    // goes from slot 7 into slot 5, which already has its code, so TargetIndex drops to 5 and the
    // six characters fit. At the sentence's end the joined words then move on to slot 1, giving
    // "house roof city".
    const std::vector<ReorderRow> rows = {
        {"the current word closes the clause",
         {.source = {"kaupunki", "olevan", "rakennettu"},
          .english = {"city", "being", "built"},
          .codes = "0188",
          .tags = {{1, "pr"}},
          .word_class = 3},
         {{1, "built city"}, {3, ""}, {5, ""}},
         "8888",
         1,
         5},
        {"a blank after the current word: nothing",
         {.source = {"kaupunki", "olevan", "rakennettu", "nyt"},
          .index = 3,
          .english = {"city", "being", "built"},
          .codes = "0188",
          .tags = {{1, "pr"}},
          .word_class = 3},
         {{1, "city"}, {3, "being"}, {5, "built"}},
         "0188",
         0,
         5},
        {"a noun after the noun after being, inside a clause: the two join",
         {.source = {"kaupunki", "olevan", "talo", "katto", "on"},
          .index = 4,
          .english = {"city", "being", "house", "roof"},
          .codes = "018801",
          .tags = {{1, "pr"}}},
         {{1, "city"}, {3, "being"}, {5, "house roof"}},
         "018801",
         1,
         5},
        {"the same at the sentence's end: the joined words go in front of the tagged noun",
         {.source = {"kaupunki", "olevan", "talo", "katto"},
          .english = {"city", "being", "house", "roof"},
          .codes = "018801",
          .tags = {{1, "pr"}}},
         {{1, "house roof city"}, {3, ""}, {5, ""}},
         "888801",
         1,
         5},
        {"a noun after an adjective after being: the joined slot becomes a noun",
         {.source = {"kaupunki", "olevan", "iso", "talo", "on"},
          .index = 4,
          .english = {"city", "being", "big", "house"},
          .codes = "018805",
          .tags = {{1, "pr"}}},
         {{1, "city"}, {5, "big house"}},
         "018801",
         1,
         5},
        {"the same at the sentence's end",
         {.source = {"kaupunki", "olevan", "iso", "talo"},
          .english = {"city", "being", "big", "house"},
          .codes = "018805",
          .tags = {{1, "pr"}}},
         {{1, "big house city"}, {3, ""}, {5, ""}},
         "888801",
         1,
         5},
        {"a verb after the noun after being: the noun moves, the verb stays",
         {.source = {"kaupunki", "olevan", "talo", "seisoo", "siell\xE4"},
          .index = 4,
          .english = {"city", "being", "house", "stands"},
          .codes = "018801",
          .tags = {{1, "pr"}},
          .word_class = 3},
         {{1, "house city"}, {3, ""}, {5, ""}, {7, "stands"}},
         "888888",
         0,
         7},
        {"the tagged noun one slot later: the verb itself moves",
         {.source = {"tie", "kaupunki", "olevan", "seisoo", "siell\xE4"},
          .index = 4,
          .english = {"road", "city", "being", "stands"},
          .codes = "018801",
          .tags = {{2, "pr"}},
          .word_class = 3},
         {{1, "road"}, {3, "stands city"}, {5, ""}, {7, ""}},
         "018888",
         1,
         7},
        {"a pending word blocks the join",
         {.source = {"kaupunki", "olevan", "talo", "katto", "on"},
          .index = 4,
          .english = {"city", "being", "house", "roof"},
          .codes = "018801",
          .tags = {{1, "pr"}},
          .pending = "of"},
         {{1, "city"}, {3, "being"}, {5, "house"}, {7, "roof"}},
         "018801",
         0,
         7},
        {"no \"being\" between: nothing",
         {.source = {"kaupunki", "olevan", "rakennettu"},
          .english = {"city", "been", "built"},
          .codes = "0188",
          .tags = {{1, "pr"}},
          .word_class = 3},
         {{1, "city"}, {3, "been"}, {5, "built"}},
         "0188",
         0,
         5},
    };
    for (const ReorderRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A new engine for every row, so that no slots, tags or codes of one layout remain under
        // the next, which may be shorter.
        RuleEngine t;
        t.Place(r.context);
        // Starts at a value that no row expects, so a path that returns without writing the flag
        // fails even where 0 is wanted.
        int fired = 7; // cleared on entry
        stage_10::Reorder_Being_Participle(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        EXPECT_EQ(t.e.TargetIndex, r.target_index);
        // The keys are slot numbers, 1, 3, 5 and 7 for the first four words, whereas the tags in
        // the context count words: {2, "pr"} tags the noun in slot 3.
        for (const auto& [k, text] : r.words)
            EXPECT_EQ(t.e.TargetWords.get(k), text) << "slot " << k;
    }
}

// A join clears the plural flag after the case and number fix has used it.
TEST(ReorderBeingParticipleTest, AJoinClearsThePluralFlag) {
    RuleEngine t;
    // The layout of the table's join inside a clause, "house" and "roof" with "on" still to come,
    // with the plural flag added. No row of the table sets that flag.
    t.Place({.source = {"kaupunki", "olevan", "talo", "katto", "on"},
             .index = 4,
             .english = {"city", "being", "house", "roof"},
             .codes = "018801",
             .tags = {{1, "pr"}},
             .plural = 1});
    int fired = 0;
    stage_10::Reorder_Being_Participle(t.e, fired);
    // The flag describes the current word, and after the join that word is part of slot 5. Left at
    // 1, it would still mark as plural whatever is handled next.
    EXPECT_EQ(t.e.PluralFlag, 0);
    // Confirms that the join took place, so the cleared flag comes from that path and not from a
    // call that found nothing to do.
    EXPECT_EQ(fired, 1);
}

} // namespace
} // namespace ombrix::testing
