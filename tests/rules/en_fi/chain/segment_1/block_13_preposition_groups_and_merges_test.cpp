// Thirteenth block of the chain: word groups opened by a preposition, "olla" before a participle.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Preposition_Group_And_Merge_Rules;

// clang-format off
TEST(PrepositionGroupRules, GroupsAndOlla) {
    // Each finished slot owns two digits in the codes, so a word that opens a second slot must
    // bring two codes: "in front" turns "" into "9001" as the target moves on by 2. Before "and"
    // the source moves on as well, since "ja" is already joined to the slot. At the end of the
    // sentence it stays one slot with 08. "olla" is dropped only behind another verb such as
    // "täytyy"; alone it keeps its slot and tense.
    Expect_Block(Apply_Preposition_Group_And_Merge_Rules, {
        {"in front before more words", "in_front of it", {"edess\xE4"}, "",
         {.word_class = 9, .source_word = "in front"},
         {.exit = Flow::Leave, .target = {{"in", "edess\xE4"}}, .codes = "9001", .target_step = 2}, 1},
        {"in front and", "in_front and back", {"edess\xE4"}, "",
         {.word_class = 9, .source_word = "in front"},
         {.exit = Flow::Leave, .target = {{"in", "edess\xE4 ja"}}, .codes = "9001", .target_step = 2,
          .source_step = 2}, 1},
        {"in front at the end", "in_front", {"edess\xE4"}, "", {.word_class = 9, .source_word = "in front"},
         {.exit = Flow::Leave, .codes = "08"}, 1},
        {"a capitalised group", "In_front of it", {"edess\xE4"}, "", {.word_class = 9, .source_word = "In front"},
         {}, 1},
        {"t\xE4ytyy olla", "must be done", {"t\xE4ytyy olla", "tehty"}, "95", {.word_class = 3, .tense = 3},
         {.target = {{"t\xE4ytyy", "tehty"}}, .tense = 0}},
        {"a bare olla", "be done", {"olla", "tehty"}, "95", {.word_class = 3, .tense = 3}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
