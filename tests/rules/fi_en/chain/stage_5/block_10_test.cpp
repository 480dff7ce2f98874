// The tenth and last block of the fifth stage: infinitives, verb forms, quantities and the last
// genitive joins.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against this one block, not the whole stage. Word n of a row stands in slot 2n-1,
// with separators in the even slots between, and `want` is the text left in the current slot.
// `codes` holds two characters per finished slot: a row that ends the word in slot 5 expects three
// pairs, while one that leaves the word in slot 3 unfinished expects a single pair. Keep that
// count right when adding rows, because it shows whether a join dropped the codes of the slots it
// gave up.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Infinitives_Quantities_And_Last_Joins, rows);
}

// "yhteen" with a verb "take": the verb's slot says "clash". With several verbs the second one is
// meant, and the verbs are found at code boundaries only.
TEST(Stage5LastJoinsTest, TogetherMakesTakeClash) {
    // "together" gives up its own slot, so slot 5 is current again in the first row and no pair is
    // added for it. In the last row the pairs are 10 30 03 03 01. A plain search would find "03"
    // first at offset 1, across two pairs, and then take offset 4, which is slot 5 with "take",
    // for the second verb. Counting aligned pairs gives offsets 4 and 6, so the second verb is
    // "took" in slot 7, and its past tense carries over to "clashed".
    Expect({
        {.name = "three verbs: the second verb's slot, \"took\" -> \"clashed\"",
         .context = {.source = {"meni", "otti", "n\xE4ki", "yhteen"},
                     .english = {"went", "took", "saw", "together"},
                     .codes = "030303",
                     .word_class = 8},
         .want = "saw",
         .codes = "030303",
         .ends_word = true,
         .target_index = 5,
         .words = {{3, "clashed"}}},
        {.name = "one verb: that one, \"take\" -> \"clash\"",
         .context =
             {.source = {"ottaa", "yhteen"}, .english = {"take", "together"}, .codes = "03", .word_class = 8},
         .want = "clash",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
        {.name = "another verb: nothing, and the rules go on",
         .context =
             {.source = {"menee", "yhteen"}, .english = {"go", "together"}, .codes = "03", .word_class = 9},
         .want = "together",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "go"}}},
        {.name = "\"03\" across two codes is no verb: the second verb is the one at slot 7",
         .context = {.source = {"a", "b", "c", "d", "e", "yhteen"},
                     .english = {"x", "y", "take", "took", "z", "together"},
                     .codes = "1030030301",
                     .word_class = 8},
         .want = "z",
         .codes = "1030030301",
         .ends_word = true,
         .target_index = 9,
         .words = {{5, "take"}, {7, "clashed"}}},
    });
}

TEST(Stage5LastJoinsTest, QuantitiesJoin) {
    // Joins that end the word leave one pair for the merged slot: "05" becomes "01" because "five
    // houses" now counts as a noun, and its "Nu" tag is blanked. "about five" goes on instead, so
    // "08" is dropped and nothing replaces it yet, but the slot is tagged "Nu" for later rules.
    // The genitive mark of "money" is cleared once "of" has expressed it.
    Expect({
        {.name = "\"About\" + a number word: \"about five\", the last code dropped, the rules go on",
         .context =
             {.source = {"noin", "viisi"}, .english = {"About", "five"}, .codes = "08", .word_class = 5},
         .want = "about five",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .tags = {{1, "Nu"}}},
        {.name = "genitive and \"m\xE4\xE4r\xE4\": \"amount of ...\"",
         .context = {.source = {"rahan", "m\xE4\xE4r\xE4"},
                     .english = {"money", "amount"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "amount of money",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); }},
        {.name = "a numeral and a noun: the plural noun joins the numeral's slot",
         .context =
             {.source = {"viisi", "talo"}, .english = {"five", "house"}, .codes = "05", .tags = {{1, "Nu"}}},
         .want = "five houses",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
        {.name = "\"kohti\" after a noun: \"towards the ...\"",
         .context = {.source = {"taloa", "kohti"}, .english = {"house", "towards"}, .codes = "01"},
         .want = "towards the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

TEST(Stage5LastJoinsTest, InfinitivesAndAgreement) {
    // The pending "to" needs the verb and keeps its code "03", whereas "in order to" is put before
    // a noun as well and the slot is then coded "88". The two "be responsible for" rows differ in
    // the text of the slot before: " and " in it gives "are", a lone "he" gives "is". Both leave
    // the word unfinished, so no pair joins "29".
    Expect({
        {.name = "a pending \"to\" before a present verb",
         .context = {.source = {"a", "juoksee"},
                     .english = {"x", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "to",
                     .entry_key = "juosta"},
         .want = "to run",
         .codes = "0103",
         .ends_word = true},
        {.name = "a pending \"in order to\" before any word",
         .context =
             {.source = {"a", "talo"}, .english = {"x", "house"}, .codes = "01", .pending = "in order to"},
         .want = "in order to house",
         .codes = "0188",
         .ends_word = true},
        {.name = "\"be responsible for\" after \"... and ...\": \"are\"",
         .context = {.source = {"a", "vastaavat"},
                     .english = {"he and she", "be responsible for"},
                     .codes = "29",
                     .word_class = 9},
         .want = "are responsible for",
         .codes = "29",
         .ends_word = false},
        {.name = "a singular subject: \"is\"",
         .context = {.source = {"a", "vastaa"},
                     .english = {"he", "be responsible for"},
                     .codes = "29",
                     .word_class = 9},
         .want = "is responsible for",
         .codes = "29",
         .ends_word = false},
        {.name = "a form of \"be\" is complete",
         .context = {.source = {"a", "oli"}, .english = {"x", "was"}, .codes = "29", .word_class = 9},
         .want = "was",
         .codes = "2995",
         .ends_word = true},
    });
}

// A translation ending in a digit after a noun is a number; an empty translation is none.
TEST(Stage5LastJoinsTest, AnEmptySlotIsNoNumber) {
    // Both rows have class 9 after a noun, so the translation has to decide. "10" ends in a digit
    // and gets "05" and the tag "Nu", the same state from which the numeral-and-noun row above
    // starts its join. An empty translation has no last character to look at, so the length has to
    // be settled before the digit test.
    Expect({
        {.name = "\"10\" after a noun",
         .context = {.source = {"talo", "10"}, .english = {"house", "10"}, .codes = "01", .word_class = 9},
         .want = "10",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "Nu"}}},
        {.name = "an empty slot after a noun goes on",
         .context = {.source = {"talo", "x"}, .english = {"house", ""}, .codes = "01", .word_class = 9},
         .want = "",
         .codes = "01",
         .ends_word = false,
         .tags = {{3, "  "}}},
    });
}

} // namespace
} // namespace ombrix::testing
