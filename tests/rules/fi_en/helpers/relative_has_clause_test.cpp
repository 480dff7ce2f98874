// Relative "which has" clauses, the swap and the apposition of two noun phrases, and the
// genitive with "'s" inside a pending phrase.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// One case for `Build_Relative_Has_Clause`: the context to place and the state expected after the
// call. Odd slots hold the words and even slots the separators, so word n stands in slot 2n - 1
// and its two tag characters start at the same position.
struct RelativeRow {
    const char* name;
    RuleContext context;
    std::string want;                               // the slot at `TargetIndex` afterwards
    // Two characters for each class code. A construction that joins phrases also shortens this: in
    // the "to have" row "01030101" becomes "010388", one 88 standing for the last two codes.
    std::string codes;                              // `ClassCodes` afterwards
    int fired;                                      // `Fired` afterwards (it enters as 7)
    // An absolute slot, not a distance. In the apposition row the third word enters in slot 5 and
    // ends in slot 3, because the two phrases before it now share slot 1.
    int slot_after = 0;                             // `TargetIndex` afterwards; 0: unchanged
    // Pairs of absolute slot and text. Even numbers check separators, as {2, ", "} does in the
    // apposition row.
    std::vector<std::pair<int, std::string>> words; // other slots afterwards
    // Eight characters cover the first four words. Blanks are a real expectation, that the tags
    // were cleared, so the unchecked mark has to be something else.
    std::string tags = "?";      // the first eight tag characters afterwards; "?": unchecked
    std::string separator = " "; // the separator before the current word as it enters
};

// Each row gets a fresh engine, so marks, tags and codes left by one construction can't reach the
// next row.
void ExpectRelatives(const std::vector<RelativeRow>& rows) {
    for (const RelativeRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        RuleContext c = r.context;
        if (c.entry_key.empty()) c.entry_key = "xxx";
        t.Place(c);
        // Has to follow `Place`, because the slot is counted from the current word's index. The
        // separator decides between rows with the same words: with nothing pending, ", " leads to
        // the swap and a blank leaves the phrases as they are.
        t.e.TargetWords[t.e.TargetIndex - 1] = r.separator;
        // Kept before the call, which may move `TargetIndex`; rows with `slot_after` 0 compare
        // against it.
        const int i = t.e.TargetIndex;
        // No row expects 7, so a path that returned without setting the flag would fail here.
        int fired = 7;
        Build_Relative_Has_Clause(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.TargetIndex, r.slot_after > 0 ? r.slot_after : i);
        // Read at the index as the call left it, so a joined phrase is looked for in its new slot.
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        for (const auto& [k, text] : r.words)
            EXPECT_EQ(t.e.TargetWords.get(k), text) << "slot " << k;
        if (r.tags != "?") { EXPECT_EQ(Left(t.e.WordTags, 8), r.tags); }
    }
}

// The rows also cover the cases around each construction: too few words before it, a plural, a
// missing pending word and a capitalised noun.
TEST(RelativeHasClauseTest, TheFourConstructions) {
    ExpectRelatives({
        {"too near the sentence's start: nothing, Fired cleared",
         {.source = {"talo", "katto"},
          .english = {"house", "roof"},
          .codes = "01",
          .genitive = {2},
          .pending = "in"},
         "roof",
         "01",
         0},
        {"\"to have\" + a genitive: the word first, then \"which has\", then the old slot",
         {.source = {"mies", "n\xE4ki", "kirjan", "lukeneen", "miehen"},
          .english = {"x", "saw", "the book", "to have read", "man"},
          .codes = "01030101",
          .tags = {{1, "pr"}, {2, "xx"}, {3, "g1"}, {4, "pp"}},
          .genitive = {5}},
         "a man which has read the book",
         "010388",
         1,
         5,
         {},
         "    g1pp"},
        {"a plural: \"which have\", no article, the slot begins with a blank",
         {.source = {"mies", "n\xE4ki", "kirjan", "lukeneet", "miehet"},
          .english = {"x", "saw", "the book", "to have read", "man"},
          .codes = "01030101",
          .genitive = {5},
          .plural = 1},
         " men which have read the book",
         "010388",
         1,
         5},
        {"two noun phrases after a phrase, not over a blank: swapped",
         {.source = {"talossa", "koira", "kissa"},
          .english = {"in house", "dog", "cat"},
          .codes = "0101",
          .tags = {{1, "pr"}}},
         "cat",
         "8888",
         0,
         0,
         {{1, "dog"}, {3, "in house"}},
         "        ",
         ", "},
        {"a word with nothing pending and no mark: nothing more",
         {.source = {"talossa", "koira", "kissa"},
          .english = {"in house", "dog", "cat"},
          .codes = "0101",
          .tags = {{1, "pr"}}},
         "cat",
         "0101",
         0},
        {"an apposition: the phrases join, the word follows a comma",
         {.source = {"talossa", "koira", "kissa"},
          .english = {"in house", "dog", "cat"},
          .codes = "0101",
          .tags = {{1, "pr"}},
          .pending = "on"},
         "cat",
         "88",
         0,
         3,
         {{1, "dog in house"}, {2, ", "}},
         "        "},
        {"a genitive inside the pending phrase: \"'s\"",
         {.source = {"x", "talon", "iso"},
          .english = {"x", "house", "roof"},
          .codes = "0101",
          .genitive = {2},
          .word_class = 5,
          .pending = "in"},
         "in the house's roof",
         "0101",
         1,
         3},
        {"after a plural subject: \"'\"; a capitalised word takes no \"the\"",
         {.source = {"x", "talon", "iso"},
          .english = {"x", "house", "Roof"},
          .codes = "0101",
          .genitive = {2},
          .word_class = 5,
          .pending = "in",
          .subject_plural = 1},
         "in house' Roof",
         "0101",
         1,
         3},
    });
}

} // namespace
} // namespace ombrix::testing
