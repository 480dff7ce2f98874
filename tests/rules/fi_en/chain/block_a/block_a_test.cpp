// Nested block A as stage 4 calls it: the watcher's stop, and the block's main effects through
// its whole rule list.
#include "block_a_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// A probe that returns true ends the block at its entry. The placed word is chosen so that a
// passed stop would have to show in the call count or in slot 3, where its English stands.
TEST(BlockATest, TheWatcherStopsTheBlockBeforeAnyRule) {
    RuleEngine t;
    // Words take the odd slots and the separators the even ones, so word n stands in slot 2n - 1
    // and "parane" in slot 3. The codes hold two digits for "talo" alone, since the word in hand
    // has no code yet.
    t.Place({.source = {"talo", "parane"}, .english = {"house", "parane"}, .codes = "01"});
    int calls = 0;
    // The probe is set by hand and the block called directly, because the rows' helper installs a
    // probe of its own that lets this block run.
    t.e.ChainProbe = [&](Engine&, int stage, int* fired) {
        EXPECT_EQ(stage, kBlockA);
        // Block A is entered without a fired flag, so the probe gets a null pointer here; a probe
        // shared with block B, which does pass its flag, must test the pointer before reading it.
        EXPECT_EQ(fired, nullptr);
        ++calls;
        return true;
    };
    Apply_FiEn_Rules_4_Inner(t.e);
    // An unchanged slot could also mean that no rule matched, so the count is what shows that the
    // probe was asked, and asked once.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.e.TargetWords.get(3), "parane");
}

// The rule list in order: a rule of a later block sees what the earlier ones left.
TEST(BlockATest, WholeBlockOnPlacedWords) {
    // Slots and codes must move together. For "boy written", "has" takes slot 3 and a blank slot
    // 4, the participle moves to slot 5, and "95" joins "01" to give "0195", hence `target_index`
    // 5. Joining goes the other way: "50" and "sq mts" become one text in slot 1 and the code "05"
    // is dropped. Where a negation is rewritten, the last pair changes in place, "2978" to "2988",
    // and the slot count stays. "X- ja Y" starts on word 1 and stops on source slot 5, which is
    // word 3.
    ExpectWholeBlockRows({
        {.name = "a partitive pronoun before a past verb: subject and \"be\"",
         .context = {.source = {"Minua", "kehuttiin"},
                     .english = {"me", "praised"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1},
         .want = "praised",
         .codes = "29",
         .words = {{1, "i am"}}},
        {.name = "an active participle after a noun: \"has\" inserted",
         .context = {.source = {"poika", "kirjoittanut"},
                     .english = {"boy", "written"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "0195",
         .target_index = 5,
         .words = {{3, "has"}, {4, " "}}},
        {.name = "\"been\" after a negation verb: \"has not been\"",
         .context = {.source = {"h\xE4n", "ei", "ollut"},
                     .english = {"he", "not", "been"},
                     .codes = "2978",
                     .word_class = 8},
         .want = "has not been",
         .codes = "2988",
         .words = {{3, ""}}},
        {.name = "an untranslated genitive name opening the sentence",
         .context = {.source = {"Kallion"}, .english = {"Kallion"}},
         .want = "Kallio",
         .codes = "",
         .word_class = 2,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"sq mts\" joins its number",
         .context = {.source = {"50", "neli\xF6\xE4"}, .english = {"50", "sq mts"}, .codes = "05"},
         .want = "50 sq mts",
         .codes = "",
         .target_index = 1},
        {.name = "an object pronoun before a passive \"is\": the subject",
         .context = {.source = {"heid\xE4t", "kutsuttu"},
                     .english = {"Them", "invited"},
                     .codes = "29",
                     .word_class = 3,
                     .pending = "is",
                     .tense = 2},
         .want = "invited",
         .codes = "29",
         .words = {{1, "they"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "are"); }},
        {.name = "\"X- ja Y\" with a noun found ahead: one slot, the block left on the noun",
         .context = {.source = {"talo", "ja", "kissa"},
                     .index = 1,
                     .english = {"house"},
                     .source_slots = {{2, "- "}}},
         .want = "house and cat",
         .codes = "",
         .source_index = 5},
        {.name = "\"ei\" before a perfect participle: \"has not\"",
         .context = {.source = {"h\xE4n", "ei", "kirjoittanut"},
                     .english = {"he", "not", "written"},
                     .codes = "2978",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "2988",
         .words = {{3, "has not"}}},
        {.name = "\"eiv\xE4t\" before a perfect participle: \"have not\"",
         .context = {.source = {"he", "eiv\xE4t", "kirjoittaneet"},
                     .english = {"they", "not", "written"},
                     .codes = "2978",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "2988",
         .words = {{3, "have not"}}},
        {.name = "a -l\xE4inen word before its noun",
         .context = {.source = {"vanha", "helsinkil\xE4inen", "koulu"},
                     .english = {"old", "Helsinki resident", "school"},
                     .codes = "0501"},
         .want = "Helsinki school",
         .codes = "05",
         .target_index = 3,
         .setup = [](Engine& e) { e.PreviousEntryKey = "helsinkil\xE4inen"; }},
        {.name = "\"he\" after a woman: \"she\"",
         .context = {.source = {"Liisa", "h\xE4n"}, .english = {"Liisa", "he"}, .codes = "01"},
         .want = "she",
         .codes = "01",
         .word_class = 29,
         .possessive = "her"},
        {.name = "\"his car\" of class 9: \"his\" pending, \"car\" a noun",
         .context =
             {.source = {"talo", "autonsa"}, .english = {"house", "his car"}, .codes = "01", .word_class = 9},
         .want = "car",
         .codes = "01",
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "his"); }},
    });
}

} // namespace
} // namespace ombrix::testing
