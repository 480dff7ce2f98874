// Rows of the later blocks through the whole stage (the last stage watched, not run): the
// earlier blocks let these words through to the rule that is meant to take them.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

TEST(Stage10LaterBlocksThroughTheStageTest, TheLaterRulesAreReached) {
    ExpectStage10Rows({
        {.name = "the perfect after \"has\"",
         .context = {.source = {"h\xE4n", "on", "kirjoittaa"},
                     .english = {"he", "has", "write"},
                     .codes = "2995",
                     .word_class = 3},
         .want = "written",
         .codes = "299503",
         .ends_word = true},
        {.name = "a date with a pending \"on\"",
         .context = {.source = {"kes\xE4kuun", "5"}, .index = 1, .english = {"june"}, .pending = "on"},
         .want = "on June 5",
         .codes = "05",
         .ends_word = true,
         .source_index = 3},
        {.name = "possession with \"on\"",
         .context = {.source = {"talolla", "on", "ovi"}, .index = 1, .english = {"house"}, .pending = "on"},
         .want = "house has",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        // (A first word of class 5 is completed by the fourth block already.)
        {.name = "a number before \"vuoteen\"",
         .context = {.source = {"5", "vuoteen"}, .index = 1, .english = {"5"}, .word_class = 2},
         .want = "to 5 years",
         .codes = "88",
         .ends_word = true,
         .source_index = 3},
        {.name = "the first word with its pending preposition",
         .context = {.source = {"talossa", "on"}, .index = 1, .english = {"house"}, .pending = "in"},
         .want = "in the house",
         .codes = "01",
         .ends_word = true},
        {.name = "a degree word and a number",
         .context = {.source = {"vain", "5", "taloa"}, .index = 1, .english = {"only"}, .word_class = 8},
         .want = "only 5",
         .codes = "05",
         .ends_word = true,
         .source_index = 3},
    });
}

} // namespace
} // namespace ombrix::testing
