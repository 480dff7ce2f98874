// Thirty-first block of the chain: code clean-up, perfect cues, capitals and number marks.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Code_Clean_Up_And_Number_Mark_Rules;

// clang-format off
TEST(CodeCleanUpRules, CodesCuesAndCapitals) {
    Expect_Block(Apply_Code_Clean_Up_And_Number_Mark_Rules, {
        {"09 codes become 08", "house so roof", {"talo", "niin", "katto"}, "0109", {}, {.codes = "0108"}},
        {"a 09 across two codes stays", "in my roof", {"in", "my", "katto"}, "9098", {}},
        {"the first word's codes", "so", {"niin"}, "09", {}, {}, 1},
        {"a past after has", "he has gone", {"h\xE4n has", "menn\xE4"}, "29", {.word_class = 3, .tense = 1},
         {.tense = 2}},
        {"a past after on ollut", "he has been gone", {"on ollut", "menn\xE4"}, "29", {.word_class = 3, .tense = 1}},
        {"has left in English", "has", {"has"}, "", {.word_class = 1}, {.exit = Flow::Leave, .codes = "95"}},
        {"the word before a past verb is no genitive", "boy's went", {"boy's", "menn\xE4"}, "01",
         {.word_class = 3, .tense = 1, .tags = "g1"}, {.check = [](const Engine& e) { EXPECT_EQ(Mid(e.WordTags, 1, 2), "  "); }}},
        {"a past after a past: the passive", "went went", {"meni", "menn\xE4"}, "03",
         {.word_class = 3, .tense = 1, .previous_tense = 1}, {.tense = 3}},
        {"an -ing noun in -minen", "swimming", {"uiminen"}, "", {.word_class = 8}, {.word_class = 2}, 1},
        {"a source word in capitals", "NATO", {"nato"}, "", {}, {.target = {{"NATO"}}}, 1},
        {"a capital first letter only", "Nato", {"nato"}, "", {}, {}, 1},
        {"an adjective after a consumed slot", "in house big", {"in", "talo", "iso"}, "88", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "8805"}, 2},
        {"noin before a -minen noun", "about running", {"noin", "juokseminen"}, "08", {},
         {.target = {{"from", "juokseminen"}}, .codes = "90"}},
        {"a number word two slots back", "two house", {"kaksi", "talo"}, "05", {},
         {.check = [](const Engine& e) { EXPECT_EQ(Mid(e.WordTags, 1, 2), "Nu"); EXPECT_EQ(e.PluralFlag, 1); }}},
        {"a capitalised number word", "Two house", {"kaksi", "talo"}, "05", {},
         {.check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }}},
    });
}
// clang-format on

// A form of "k\xE4yd\xE4" makes the driver read the position again as "to": once, so that a "to"
// rendered with " k\xE4ynyt" again (a user word pair) cannot bring the reader back for ever.
TEST(CodeCleanUpRules, ReadAgainAsToOncePerPosition) {
    ChainEngine t;
    t.Set_Up({"", "I been there", {"min\xE4", "olen k\xE4ynyt"}, "29", {.word_class = 9}});
    Engine& e = t.e;
    ChainCall call;
    EXPECT_EQ(Apply_Code_Clean_Up_And_Number_Mark_Rules(e, call), Flow::Leave);
    EXPECT_EQ(e.SourceIndex, 1);
    EXPECT_EQ(e.SourceWords.get(3), "to");
    EXPECT_EQ(e.ClassCodes, "2908");
    // The driver comes back to the same position with "to", rendered " k\xE4ynyt" again.
    e.SourceIndex = 3;
    e.ClassCodes = "29";
    ChainCall again;
    EXPECT_EQ(Apply_Code_Clean_Up_And_Number_Mark_Rules(e, again), Flow::GoOn);
    EXPECT_EQ(e.SourceIndex, 3);
    // Another position of the sentence is read again as well.
    e.SourceIndex = 5;
    ChainCall later;
    EXPECT_EQ(Apply_Code_Clean_Up_And_Number_Mark_Rules(e, later), Flow::Leave);
    EXPECT_EQ(e.SourceIndex, 3);
}

} // namespace
} // namespace ombrix::testing
