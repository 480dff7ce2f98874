// The rescue rules late in the general look-up: words that nothing translated get a slot; a word
// already translated gets none (a rule settles its class or ends the look-up for it).
#include "late_rules_fixture.h"

namespace ombrix::testing {
namespace {

// One row of the rescue tables. An empty `codes_after` and a `target_index` of -1 mean "not
// checked", so a row that cares about codes staying unchanged must spell them out. A `want` of
// `{}` demands a word that is still not found, with fired flag, pending word, genitive, plural and
// tense all at zero or empty.
struct RescueRow {
    const char* name;
    std::string key;
    BaseFormContext context;
    LateOutcome want;
    std::string codes_after; // `ClassCodes` afterwards, checked when given
    int target_index = -1;   // `TargetIndex` afterwards, checked when given
};

// Runs each row on a fresh engine, so no slot, mark or code carries over to the next. No row sets
// `source_index`, and `ExpectLate` reads 0 as unchanged, so the rules must leave the source index
// where `Put` placed it.
void ExpectRescueRows(const std::vector<RescueRow>& rows, const std::string& mode = "Ombrix_SE") {
    for (const RescueRow& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t;
        t.Put(r.key, r.context);
        t.e.ModeString = mode;
        const int source_in = t.e.SourceIndex;
        // The flag starts at 7, a value no row expects: a rule list that returned without writing
        // it would fail even the rows that want 0.
        int fired = 7;
        Apply_Finnish_Rescue_Rules(t.e, fired);
        ExpectLate(t.Outcome(fired), r.want, source_in);
        if (!r.codes_after.empty()) { EXPECT_EQ(t.e.ClassCodes, r.codes_after); }
        if (r.target_index >= 0) { EXPECT_EQ(t.e.TargetIndex, r.target_index); }
    }
}

TEST(RescueRulesTest, WordsWithoutATranslation) {
    ExpectRescueRows({
        {"a colon genitive",
         "EU:n",
         {},
         {.slot = "EU", .found = 1, .word_class = 2, .genitive = 1, .fired = 1}},
        {"kosket after a river's genitive",
         "kosket",
         {.source = {"Kemijoen", "kosket"}},
         {.slot = "rapid", .found = 1, .word_class = 1, .plural = 1, .fired = 1}},
        {"kosket at the sentence's start is not taken",
         "kosket",
         {.source = {"kosket", "Kemijoen"}, .index = 1},
         {}},
        {"eu:kin", "eu:kin", {}, {.slot = "also the EU", .found = 1, .word_class = 8, .fired = 1}},
        {"fi kept", "fi", {}, {.slot = "fi", .found = 1, .word_class = 2, .fired = 1}},
        {"a negative number", "-5", {}, {.slot = "-5", .found = 1, .word_class = 5, .fired = 1}},
        {"a negative number ending in 0 is not taken", "-10", {}, {}},
        {"miellyt\xE4",
         "miellyt\xE4",
         {},
         {.slot = "please", .found = 1, .word_class = 3, .tense = 2, .fired = 1}},
        {"hoideta",
         "hoideta",
         {},
         {.slot = "treat", .found = 1, .word_class = 3, .pending = "is", .tense = 2, .fired = 1}},
        {"laula", "laula", {}, {.slot = "sing", .found = 1, .word_class = 3, .fired = 1}},
        {"it-j\xE4tin",
         "it-j\xE4tin",
         {},
         {.slot = "IT giant", .found = 1, .word_class = 2, .genitive = 1, .fired = 1}},
        {"a single character as typed", "Q", {}, {.slot = "Q", .found = 1, .word_class = 8, .fired = 1}},
        {"a word no rule knows", "zzz", {}, {}},
    });
    // The single-character rule depends on the direction: "Q" is copied in the table above under
    // `Ombrix_SE`, while here the same kind of word must stay unfound.
    ExpectRescueRows({{"a single character for a Finnish target is not taken", "q", {}, {}}}, "Ombrix_ES");
}

// Codes take two digits a word, so "0195" is 01 for "house" and 95 for "must"; a successful rescue
// turns the 95 into 08. With "can" in that place the codes stay "0195" and `TargetIndex` must be
// back at 4: two words in slots 1 and 3, their separators in 2 and 4, and nothing kept in slot 5.
TEST(RescueRulesTest, ParticipleAfterMust) {
    ExpectRescueRows({
        {"k\xE4ytett\xE4v\xE4 after must: the verb, must an adverbial",
         "k\xE4ytett\xE4v\xE4",
         {.source = {"talo", "pit\xE4\xE4", "k\xE4ytett\xE4v\xE4"},
          .codes = "0195",
          .targets = {"house", "must"}},
         {.slot = "use", .found = 1, .word_class = 3, .fired = 1},
         "0108"},
        {"the word two back is not must: the find is given back",
         "k\xE4ytett\xE4v\xE4",
         {.source = {"talo", "voi", "k\xE4ytett\xE4v\xE4"}, .codes = "0195", .targets = {"house", "can"}},
         {},
         "0195",
         4},
    });
}

// A word already translated keeps its one slot: no rule writes a second one.
TEST(RescueRulesTest, FoundWordsAreSettledWithoutASecondSlot) {
    // `key` is the look-up form and `token` the word as typed in the sentence; they differ where
    // case matters, as in "eu:n" and "EU:n".
    struct Row {
        const char* name;
        std::string key;
        std::string token;
        std::string slot;
        int word_class;
        std::string pending;
        int want_fired;
        int want_class;
    };
    // A fired flag of 1 does not imply a changed class: "after" keeps 8 and still fires, which
    // ends the look-up. Just the rows with class 51 and 56 are rewritten, to 1 and 88.
    const Row rows[] = {
        {"a colon genitive already found", "eu:n", "EU:n", "EU", 2, "", 0, 2},
        {"a negative number already found", "-5", "-5", "minus five", 5, "", 0, 5},
        {"class 51 becomes a noun's", "talo", "talo", "house", 51, "", 1, 1},
        {"class 56 becomes consumed", "talo", "talo", "house", 56, "", 1, 88},
        {"a genitive in 's", "bill's", "Bill's", "Bill's", 2, "", 1, 2},
        {"j\xE4lkeen as an adverb", "j\xE4lkeen", "j\xE4lkeen", "after", 8, "", 1, 8},
        {"a number", "kaksi", "kaksi", "2", 9, "", 1, 9},
        {"a hyphenated word with its preposition", "e-kirjassa", "e-kirjassa", "e-book", 1, "in", 1, 1},
        {"a found word no rule settles", "talo", "talo", "house", 1, "", 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        LateEngine t;
        t.Put(r.key, {.source = {"iso", r.token}});
        Write_Found(t.e, r.slot, r.word_class);
        t.e.PendingWord = r.pending;
        // Taken after `Write_Found` has moved the index on to the word's slot, so a rule that
        // opened another slot would show as a difference.
        const int index_in = t.e.TargetIndex;
        int fired = 7;
        Apply_Finnish_Rescue_Rules(t.e, fired);
        EXPECT_EQ(fired, r.want_fired);
        EXPECT_EQ(t.e.WordClass, r.want_class);
        EXPECT_EQ(t.e.TargetIndex, index_in);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.slot);
        // The colon genitive sets this mark when it translates the word itself; for a word found
        // earlier it must stay clear.
        EXPECT_EQ(t.e.GenitiveMarks.get(t.e.TargetIndex), 0);
    }
}

} // namespace
} // namespace ombrix::testing
