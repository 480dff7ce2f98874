// The later blocks' rules inside the whole stage: what the first blocks leave reaches them, and a
// word that they let go on reaches the ninth stage once.
#include "stage_8_fixture.h"

#include "core/engine.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Here ends_word tells whether the ninth stage was reached: WholeStage8 answers Leave when its
// probe never saw stage 9, and GoOn when it did. The first three rows must finish inside the
// eighth stage, and only the last one may pass on.
TEST(Stage8LaterBlocksStageTest, RulesOfTheLaterBlocksInTheWholeStage) {
    // These rows get no automatic check of one code per slot, so the expected codes have to be
    // written out to match: "018895" is six codes for slots 0 to 5, with "the reason" in slot 3
    // and "is" in slot 5. In the last row "cat" is not among the given English words; the stage
    // reads "ja" and "kissa" ahead in the source and joins them to "house".
    ExpectStage8Rows({
        {.name = "\"former\" and a comparative with a pending \"to be\": \"to be even more ...\"",
         .context = {.source = {"entist\xE4", "kauniimpi"},
                     .english = {"former", "more beautiful"},
                     .codes = "05",
                     .pending = "to be"},
         .want = "to be even more beautiful",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "a postposition after its genitive complement: in front of it",
         .context = {.source = {"auto", "talon", "takana"},
                     .english = {"car", "house", "behind"},
                     .codes = "0101",
                     .tags = {{2, "g1"}},
                     .word_class = 81},
         .want = "behind the house",
         .codes = "0188",
         .ends_word = true,
         .target_index = 3},
        {.name = "\"the reason is\": \"is\" a word of its own",
         .context =
             {.source = {"mies", "syy"}, .english = {"man", "the reason is"}, .codes = "01", .word_class = 9},
         .want = "is",
         .codes = "018895",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "the reason"}}},
        {.name = "a noun before \"ja\" and a noun: one slot, and the word goes on to the ninth stage",
         .context = {.source = {"mies", "talo", "ja", "kissa", "nyt"},
                     .index = 2,
                     .english = {"man", "house"},
                     .codes = "29",
                     .word_class = 1},
         .want = "house and cat",
         .codes = "29",
         .ends_word = false,
         .source_index = 7},
    });
}

} // namespace
} // namespace ombrix::testing
