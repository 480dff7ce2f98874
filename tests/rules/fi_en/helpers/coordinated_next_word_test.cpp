// Joining a coordinated next word: the look-up ahead, what is joined and what is refused, and the
// current word's state kept on every path after the look-up.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Works on a copy, so the shared static list stays as it is for other tests. "tai", "vai" and
// "xqzt" have no entry here: the first two must still give "or", and the last takes the path of a
// word found nowhere.
std::vector<FixtureHeadword> Words() {
    std::vector<FixtureHeadword> words = RuleWords();
    words.push_back({"auto", {{"car", 1}}});
    return words;
}

struct JoinRow {
    const char* name;
    RuleContext context;
    std::string want;        // the current word's slot afterwards
    // This is a slot, not a word number: word n sits in slot 2n - 1. After "talo ja auto" is
    // joined it is 5, the slot of the third word; a refusal leaves it at the current word, 1 for
    // word 1 or 3 for word 2.
    int source_index;        // `SourceIndex` afterwards
    // Placing the row sets `WordFound` to 1, so false means the call itself lowered it. It does
    // not tell joined from refused: a verb after "ja" is refused with true, and the two numbers
    // are joined with false.
    bool found;              // `WordFound` > 0 afterwards
    int slot_after = 0;      // `TargetIndex` afterwards; 0: unchanged
    // The mark for "unchanged" cannot be the empty string, because that is a real result: the
    // number row starts with "0588" and ends with no codes.
    std::string codes = "="; // `ClassCodes` afterwards; "=": unchanged
};

void ExpectJoins(const std::vector<JoinRow>& rows) {
    for (const JoinRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(Words());
        t.Place(r.context);
        // Read before the call, since joining two numbers moves the index back from 5 to 1.
        const int i = t.e.TargetIndex;
        Join_Coordinated_Next_Word(t.e);
        EXPECT_EQ(t.e.TargetIndex, r.slot_after > 0 ? r.slot_after : i);
        // Reads the slot the index points to after the call, so the number row finds "5 and 6" in
        // slot 1, not in slot 5 where "6" stood.
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.SourceIndex, r.source_index);
        EXPECT_EQ(t.e.WordFound > 0, r.found);
        EXPECT_EQ(t.e.ClassCodes, r.codes == "=" ? r.context.codes : r.codes);
    }
}

// Rows give the word number because the default would make the last word the current one, with
// nothing after it to join. Even slots lie between words, so the comma row writes ", " into slot
// 2, between "talo" and "ja". In the number row the current word is "6": it joins the "5" before
// it, and "ja 7" is left alone.
TEST(CoordinatedNextWordTest, JoinsAndRefusals) {
    ExpectJoins({
        {"\"talo ja auto\": one slot",
         {.source = {"talo", "ja", "auto"}, .index = 1, .english = {"house"}},
         "house and car",
         5,
         true},
        {"\"tai\": \"or\"",
         {.source = {"talo", "tai", "auto"}, .index = 1, .english = {"house"}},
         "house or car",
         5,
         true},
        {"\"vai\": \"or\"",
         {.source = {"talo", "vai", "auto"}, .index = 1, .english = {"house"}},
         "house or car",
         5,
         true},
        {"a word found nowhere is joined as typed",
         {.source = {"talo", "ja", "xqzt"}, .index = 1, .english = {"house"}},
         "house and xqzt",
         5,
         true},
        {"a capitalised word found nowhere keeps its capital",
         {.source = {"Talo", "ja", "Xqzt"}, .index = 1, .english = {"house"}},
         "house and Xqzt",
         5,
         true},
        {"a verb after the conjunction: nothing joined, found",
         {.source = {"talo", "ja", "juosta"}, .index = 1, .english = {"house"}},
         "house",
         1,
         true},
        {"an adjective after the conjunction: nothing joined",
         {.source = {"talo", "ja", "kaunis"}, .index = 1, .english = {"house"}},
         "house",
         1,
         true},
        {"a comma after the word: nothing, not found",
         {.source = {"talo", "ja", "auto"}, .index = 1, .english = {"house"}, .source_slots = {{2, ", "}}},
         "house",
         1,
         false},
        {"\"\xF6it\xE4\" after the conjunction: nothing",
         {.source = {"p\xE4ivi\xE4", "ja", "\xF6it\xE4"}, .index = 1, .english = {"days"}},
         "days",
         1,
         false},
        {"a lower-case word and a name after the first word: nothing",
         {.source = {"iso", "talo", "ja", "Koira"}, .index = 2, .english = {"big", "house"}, .codes = "05"},
         "house",
         3,
         false},
        {"a name and a lower-case word after the first word: nothing",
         {.source = {"iso", "Talo", "ja", "koira"}, .index = 2, .english = {"big", "house"}, .codes = "05"},
         "house",
         3,
         false},
        {"two numbers over \"ja\": joined in the first number's slot, two codes go",
         {.source = {"5", "ja", "6", "ja", "7"}, .index = 3, .english = {"5", "and", "6"}, .codes = "0588"},
         "5 and 6",
         5,
         false,
         1,
         ""},
    });
}

// The current word keeps its class, number, tense, pending word and genitive mark.
TEST(CoordinatedNextWordTest, TheCurrentWordsStateIsKeptAfterTheLookUp) {
    struct Row {
        const char* name;
        const char* next;
        const char* want;
    };
    // One row for each outcome after the look-up. The verb row is the one that can show a lost
    // class, since "juosta" has class 3 and the current word class 1; "auto" has class 1 as well.
    const Row rows[] = {
        {"a join", "auto", "house and car"},
        {"a refused join", "juosta", "house"},
        {"a word found nowhere", "xqzt", "house and xqzt"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(Words());
        // Number, tense, pending word and genitive mark are set to something other than their
        // defaults, so a look-up that cleared them for the next word and did not put them back
        // would fail the checks below.
        t.Place({.source = {"talossa", "ja", r.next},
                 .index = 1,
                 .english = {"house"},
                 .genitive = {1},
                 .word_class = 1,
                 .pending = "in",
                 .plural = 1,
                 .tense = 2});
        Join_Coordinated_Next_Word(t.e);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want);
        EXPECT_EQ(t.e.WordClass, 1);
        EXPECT_EQ(t.e.PluralFlag, 1);
        EXPECT_EQ(t.e.Tense, 2);
        EXPECT_EQ(t.e.PendingWord, "in");
        EXPECT_EQ(t.e.GenitiveMarks.get(1), 1);
        // Holds for the refused join too: once the next word has been looked up, the current word
        // still counts as found.
        EXPECT_GT(t.e.WordFound, 0);
    }
}

} // namespace
} // namespace ombrix::testing
