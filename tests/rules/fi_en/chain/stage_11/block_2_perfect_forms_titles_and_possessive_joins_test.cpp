// The last stage's second run, continued: perfect forms, titles, possessive joins, "by ...ing"
// phrases and "there is still".
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

// Runs table rows through one run of the last stage and compares the word, codes, tags and slot it
// leaves behind. Each row prepares a sentence state in `.context`, and the fields beside it hold
// the outcome; this helper ties the rows to the run through the fixture. Codes are read in pairs
// of digits, normally one pair per finished word, so "8801" covers "on" and "Suomen". The context
// numbers words from one, while expected slots also count the separators, so the second word is
// slot 3 and the third slot 5.
void ExpectContinued(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_2_Perfect_Forms_Titles_And_Possessive_Joins, rows);
}

// The first two rows differ in `subject_plural` alone: with 1 the owner gets a bare apostrophe,
// otherwise "'s". Both merge into slot 3 and drop the owner's "01", leaving "88" and the merged
// word still uncoded. A pending "in" goes in front, and then "05" is added at once and the word
// ends.
TEST(Stage11Run2ContinuedTest, PossessiveJoinsPhrasesAndSentenceRepairs) {
    // In the last row "potato be" holds the letters of "to be" across a word boundary. A plain
    // text search would cut it down to "pota growing".
    ExpectContinued({
        {.name = "an adjective after a capitalised genitive: \"'s\"",
         .context = {.source = {"on", "Suomen", "suurin"},
                     .english = {"is", "Finland", "largest"},
                     .codes = "8801",
                     .tags = {{2, "g1"}},
                     .word_class = 5},
         .want = "Finland's largest",
         .codes = "88",
         .ends_word = false,
         .target_index = 3},
        {.name = "a plural owner: a bare apostrophe",
         .context = {.source = {"on", "Suomen", "suurin"},
                     .english = {"is", "Finland", "largest"},
                     .codes = "8801",
                     .tags = {{2, "g1"}},
                     .word_class = 5,
                     .subject_plural = 1},
         .want = "Finland' largest",
         .codes = "88",
         .ends_word = false,
         .target_index = 3},
        {.name = "with a pending word: the phrase is complete",
         .context = {.source = {"on", "Suomen", "suurimmassa"},
                     .english = {"is", "Finland", "largest"},
                     .codes = "8801",
                     .tags = {{2, "g1"}},
                     .word_class = 5,
                     .pending = "in"},
         .want = "in Finland's largest",
         .codes = "8805",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, "pr"}}},
        {.name = "a \"by ...ing\" phrase goes in front of the previous slot",
         .context = {.source = {"talo", "juoksemalla"},
                     .index = 2,
                     .english = {"house", "by running"},
                     .codes = "01",
                     .word_class = 3},
         .want = "by running house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), ", "); }},
        {.name = "\"yh\xE4 ... on\" at the end after a first noun: \"there is still\"",
         .context = {.source = {"talo", "iso", "yh\xE4", "on"}, .index = 2, .english = {"house", "big"}, .codes = "01"},
         .want = "big",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "there is still house"}},
         .check =
             [](const Engine& e) {
                 // Slots 5 and 7 are the third and fourth Finnish words, "yhä" and "on". "there is
                 // still" already says both, so they must be empty or they could be translated a
                 // second time.
                 EXPECT_EQ(e.SourceWords.get(5), "");
                 EXPECT_EQ(e.SourceWords.get(7), "");
             }},
        {.name = "not after more than one word",
         .context = {.source = {"talo", "iso", "yh\xE4", "on"},
                     .index = 2,
                     .english = {"house", "big"},
                     .codes = "0101"},
         .want = "big",
         .codes = "0101",
         .ends_word = false,
         .words = {{1, "house"}}},
        {.name = "\"to be\" of a -va participle after \"to have\" goes, a word ending in it stays",
         .context = {.source = {"olla", "kasvava"},
                     .english = {"to have grown", "to be potato be growing"},
                     .codes = "03",
                     .word_class = 5,
                     .source_slots = {{3, "kasvavan"}}},
         .want = "potato be growing",
         .codes = "03",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
