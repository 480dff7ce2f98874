// The fifth block of the fifth stage: joins, numbers, have and negation.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks how the block merges numbers and adjectives with their nouns, words possession with "has"
// and carries a negation from its own slot into the verb's. The tables pass through Expect, which
// binds them to this block's function. Many rows turn on the pair "78", which stands for a
// negation before the current word; once the negation is used in the verb group the pair becomes
// "88" and the old slot is emptied. The unnamed namespace gives Expect internal linkage, which
// lets the sibling test files define the same name and signature.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Joins_Numbers_Have_And_Negation, rows);
}

// Each row starts with "05" on the first word. Joined to "10", "per cent" brings its noun code, so
// the slot ends as "01", and its genitive comes along as well: mark 1 and tag "g1" on slot 1.
// Otherwise the joined slot would no longer count as a genitive.
TEST(Stage5JoinsAndNumbersTest, NumbersJoinTheirWords) {
    // Genitive marks count words while tags count slots: the second word has mark 2, but its tag
    // would sit at 3. In the last row the codes end up empty because the joined slot is the
    // current word again and is still to be coded.
    Expect({
        {.name = "a number takes a genitive \"per cent\" into its slot",
         .context =
             {.source = {"10", "prosentin"}, .english = {"10", "per cent"}, .codes = "05", .genitive = {2}},
         .want = "10 per cent",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"per cent\" after a word that is no number is left to the later rules",
         .context = {.source = {"monen", "prosentin"},
                     .english = {"many", "per cent"},
                     .codes = "05",
                     .genitive = {2}},
         .want = "per cent",
         .codes = "05",
         .ends_word = false},
        {.name = "an untagged adjective and its noun share one slot without a code",
         .context = {.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05"},
         .want = "big house",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
    });
}

// "On" occurs here in two languages. The pending "on" is the English preposition for the ending
// -lla; the source word "on" is the Finnish verb. Possession needs neither as such, so PendingWord
// must end empty and source_index 3 must show the verb as taken. Otherwise the preposition or a
// second verb would still follow "house has".
TEST(Stage5JoinsAndNumbersTest, PossessionWithHave) {
    Expect({
        {.name = "the owner and \"on\": \"has\", \"on\" consumed",
         .context = {.source = {"talolla", "on", "katto"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house has",
         .codes = "88",
         .ends_word = true,
         .source_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
    });
}

// "does not come" fills the verb's slot while slot 1 becomes empty. Its pair is replaced, not
// removed, so that pairs and slots still match: "78" becomes "88", the verb adds another "88", and
// the result is "8888".
TEST(Stage5JoinsAndNumbersTest, TheNegationMovesIntoTheVerbGroup) {
    // With a modal or a pending "is" the word is not completed, so no pair is added for it. The
    // modal row still turns "78" into "88"; the "is" row puts the "not" into PendingWord and keeps
    // "78".
    Expect({
        {.name = "a present verb: \"does not\"",
         .context = {.source = {"ei", "tule"},
                     .english = {"not", "come"},
                     .codes = "78",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "does not come",
         .codes = "8888",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "a plural subject: \"do not\"",
         .context = {.source = {"eiv\xE4t", "tule"},
                     .english = {"not", "come"},
                     .codes = "78",
                     .word_class = 3,
                     .entry_key = "tulla",
                     .subject_plural = 1},
         .want = "do not come",
         .codes = "8888",
         .ends_word = true},
        {.name = "\"not\" moves behind a modal",
         .context = {.source = {"ei", "voisi"}, .english = {"not", "could"}, .codes = "78", .word_class = 95},
         .want = "could not",
         .codes = "88",
         .ends_word = false,
         .words = {{1, ""}},
         .word_class = 8},
        {.name = "a pending form of \"be\" takes \"not\"; the negation's code stays",
         .context = {.source = {"ei", "talossa"}, .english = {"no", "house"}, .codes = "78", .pending = "is"},
         .want = "house",
         .codes = "78",
         .ends_word = false,
         .words = {{1, ""}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "is not"); }},
    });
}

// "can " becomes "cannot " as a whole word: "scan" stays.
TEST(Stage5JoinsAndNumbersTest, CannotKeepsLongerWordsWhole) {
    // The text "can " occurs twice in "can scan it", at offset 0 and, inside "scan ", at offset 5.
    // Replacing both would give "cannot scannot it", so a hit counts only at the start of a word.
    Expect({
        {.name = "\"can scan it\" -> \"cannot scan it\"",
         .context =
             {.source = {"ei", "voi"}, .english = {"not", "can scan it"}, .codes = "78", .word_class = 5},
         .want = "cannot scan it",
         .codes = "88",
         .ends_word = false,
         .words = {{1, ""}}},
    });
}

// "be " becomes "were " as a whole word: "tube" stays.
TEST(Stage5JoinsAndNumbersTest, WereKeepsLongerWordsWhole) {
    // Here "be " is found at offset 0 and again at offset 12, inside "tube "; a blind replacement
    // would give "tuwere exit". The row sets no subject_plural, so "were" instead of "was" rests
    // on the words before the verb. Tense 1 shows up as the tag "pt" on the verb's slot 3.
    Expect({
        {.name = "\"be at the tube exit\" after \"people\"",
         .context = {.source = {"ihmiset", "olivat"},
                     .english = {"people", "be at the tube exit"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 1},
         .want = "were at the tube exit",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pt"}}},
    });
}

// A verb after a negation found across two codes is not negated.
TEST(Stage5JoinsAndNumbersTest, ASeventyEightAcrossTwoCodesNegatesNoVerb) {
    // Pairs begin at even offsets. In "0788" the text "78" sits at offset 1, made of the end of
    // "07" and the start of "88", so a plain search would turn "come" into a negated verb. A hit
    // has to be checked for an even offset before it is used.
    Expect({
        {.name = "\"07\" \"88\"",
         .context = {.source = {"a", "b", "tule"},
                     .english = {"x", "y", "come"},
                     .codes = "0788",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "0788",
         .ends_word = false,
         .words = {{2, " "}}},
    });
}

// The predicate is already written in slot 3 when its subject arrives in slot 5. The join puts
// subject and predicate into slot 3, with plural = 1 giving both "cars" and "are", and the "03" of
// that slot becomes "88".
TEST(Stage5JoinsAndNumbersTest, TheSubjectMovesBeforeIs) {
    // Both rows have previous_tense 2, so the tense alone must not start the move. The second has
    // "was" and no plural, and wants text and codes exactly as they came in.
    Expect({
        {.name = "after a perfect: \"cars are ready\"",
         .context = {.source = {"a", "on", "autot"},
                     .english = {"x", "is ready", "car"},
                     .codes = "8803",
                     .plural = 1,
                     .previous_tense = 2},
         .want = "cars are ready",
         .codes = "8888",
         .ends_word = true,
         .target_index = 3,
         .words = {{2, ", "}}},
        {.name = "\"was ready\": nothing moves and the rules go on",
         .context = {.source = {"a", "oli", "auto"},
                     .english = {"x", "was ready", "car"},
                     .codes = "8803",
                     .previous_tense = 2},
         .want = "car",
         .codes = "8803",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
