// Twenty-fifth block of the chain: adverbial joins, "paitsi", object pronouns and numerals.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Adverbial_Join_And_Numeral_Rules;

// clang-format off
TEST(AdverbialJoinRules, JoinsPronounsAndClasses) {
    // "to me" becomes "minulle" only when punctuation follows; the two words then share one slot
    // and the pair "90" turns into "08". "it" has no such form, so both slots stay. After "paitsi"
    // a source step of 2 swallows "of", which would otherwise be handled as a word of its own.
    // Number words are matched by their lower-case entry key.
    Expect_Block(Apply_Adverbial_Join_And_Numeral_Rules, {
        {"two adverbials", "now at once", {"nyt", "heti"}, "08", {.word_class = 8},
         {.exit = Flow::Leave, .target = {{"nyt heti"}}, .target_step = -2}},
        {"paitsi of", "except of them", {"paitsi"}, "", {.word_class = 1},
         {.exit = Flow::Leave, .codes = "08", .word_class = 8, .source_step = 2}, 1},
        {"paitsi alone", "except them", {"paitsi"}, "", {.word_class = 1},
         {.exit = Flow::Leave, .codes = "08", .word_class = 8}, 1},
        {"to me before punctuation", "to me .", {"to", "me"}, "90", {.word_class = 29},
         {.exit = Flow::Leave, .target = {{"minulle"}}, .codes = "08", .word_class = 8, .target_step = -2}},
        {"it has no Finnish form here", "to it .", {"to", "it"}, "90", {.word_class = 29}, {.target = {{"to", "it"}}}},
        {"a pronoun before a blank", "to me now", {"to", "me"}, "90", {.word_class = 29}},
        {"a number word", "two", {"kaksi"}, "", {.entry_key = "two"}, {.word_class = 5}, 1},
        {"a capitalised number word", "Two", {"kaksi"}, "", {.entry_key = "Two"}, {}, 1},
    });
}

TEST(AdverbialJoinRules, Numerals) {
    // Digits count as a numeral only if positive and not after an adjective, so "0", "-3" and "iso
    // 5" have no change expected. A plural noun joins the slot of its numeral, "kaksi taloja", and
    // the pair "05" becomes "01". A following "or" or "and" is drawn into that slot too, with a
    // source step of 2 so that it is not translated again.
    Expect_Block(Apply_Adverbial_Join_And_Numeral_Rules, {
        {"a numeral", "5", {"5"}, "", {.word_class = 5}, {.exit = Flow::Leave, .codes = "05", .tag = "Nu"}},
        {"a numeral after an adjective", "big 5", {"iso", "5"}, "05", {.word_class = 5}},
        {"zero", "0", {"0"}, "", {.word_class = 5}},
        {"a negative number", "-3", {"-3"}, "", {.word_class = 5}},
        {"a plural noun after a numeral", "two houses", {"kaksi", "talo"}, "05", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"kaksi taloja"}}, .codes = "01", .target_step = -2}},
        {"or after it", "two houses or cars", {"kaksi", "talo"}, "05", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"kaksi taloja tai"}}, .codes = "01", .target_step = -2, .source_step = 2}, 2},
        {"and after it", "two houses and cars", {"kaksi", "talo"}, "05", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"kaksi taloja ja"}}, .codes = "01", .target_step = -2, .source_step = 2}, 2},
        {"a singular noun", "two house", {"kaksi", "talo"}, "05", {}},
    });
}
// clang-format on

// An empty separator before the word is filled with a blank.
TEST(AdverbialJoinRules, EmptySeparator) {
    ChainEngine t;
    t.Set_Up({"", "house roof", {"talo", "katto"}, "01", {}});
    // Slot 2 is the gap between the two words; left empty, they would run together as "talokatto".
    t.e.TargetWords.set(2, "");
    ChainCall call;
    // The returned flow is not checked, since the gap has to be filled whichever rule acts on
    // "katto".
    Apply_Adverbial_Join_And_Numeral_Rules(t.e, call);
    EXPECT_EQ(t.e.TargetWords.get(2), " ");
}

} // namespace
} // namespace ombrix::testing
