// Twenty-second block of the chain: "do", modals, "ei ole" progressives, "el\xE4m\xE4" and "of".
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Modal_Cue_And_Of_Link_Rules;

// clang-format off
TEST(ModalCueRules, DoModalsAndProgressives) {
    // A stray "do" goes only as a whole word: "do ando tehdä" must keep "ando", which deleting
    // each "do " by plain text search would damage. It also needs a later word, since "do tehdä"
    // in the first slot stays. Modals and number words are recognised in the source, in lower
    // case: the target is "voisi" in both rows, yet only "could" clears the past request. "että"
    // becomes "joka" because the next source word is the modal "can".
    Expect_Block(Apply_Modal_Cue_And_Of_Link_Rules, {
        {"a stray do", "do make house", {"do tehd\xE4", "talo"}, "03", {}, {.target = {{"tehd\xE4", "talo"}}}},
        {"do inside a longer word stays", "do make house", {"do ando tehd\xE4", "talo"}, "03", {},
         {.target = {{"ando tehd\xE4", "talo"}}}},
        {"do at the first word", "do", {"do tehd\xE4"}, "", {}},
        {"a past after a modal", "could went", {"voisi", "menn\xE4"}, "95", {.word_class = 3, .tense = 1}, {.tense = 0}},
        {"a capitalised modal", "Could went", {"voisi", "menn\xE4"}, "95", {.word_class = 3, .tense = 1}},
        {"ett\xE4 before a modal", "man that can", {"mies", "ett\xE4"}, "01", {.word_class = 9},
         {.target = {{"mies", "joka"}}}},
        {"ei ole and -ing", "he not playing", {"h\xE4n", "ei ole", "pelaaminen"}, "2995", {},
         {.target = {{"h\xE4n", "ei ole", "pelaamassa"}}, .word_class = 3}},
        {"ei ole: back vowels give -massa", "he not singing", {"h\xE4n", "ei ole", "laulaminen"}, "2995", {},
         {.target = {{"h\xE4n", "ei ole", "laulamassa"}}, .word_class = 3}},
        {"ei ole: front vowels give -m\xE4ss\xE4", "he not turning", {"h\xE4n", "ei ole", "k\xE4\xE4nt\xE4minen"}, "2995", {},
         {.target = {{"h\xE4n", "ei ole", "k\xE4\xE4nt\xE4m\xE4ss\xE4"}}, .word_class = 3}},
        {"-minen after another word", "he now playing", {"h\xE4n", "nyt", "pelaaminen"}, "2908", {}},
        {"el\xE4v\xE4 after a number word", "two living", {"kaksi", "el\xE4v\xE4"}, "05", {.word_class = 5},
         {.target = {{"kaksi", "el\xE4m\xE4"}}, .word_class = 1,
          .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }}},
        {"el\xE4v\xE4 after a capitalised number word", "Two living", {"kaksi", "el\xE4v\xE4"}, "05", {.word_class = 5}},
        {"of", "roof of", {"katto", "of"}, "01", {.word_class = 9}, {.exit = Flow::Leave, .codes = "0191", .word_class = 91}},
    });
}
// clang-format on

// A word after an "of" link goes to the noun-and-noun agreement, which ends the word when it acts.
TEST(ModalCueRules, WordAfterAnOfLink) {
    struct Row {
        const char* codes;
        std::vector<std::string> target;
        int word_class, previous_class;
    };
    // In the first row the link stands right before the noun, so the previous class is 91 itself.
    // In the second "iso" comes between, the previous class is 5, and the link shows only in the
    // codes, as the middle pair of "019101".
    const Row rows[] = {
        {"0191", {"katto", "of", "talo"}, 1, 91},
        {"019101", {"katto", "of", "iso", "talo"}, 1, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.codes);
        // The rules change target words, codes and flags in place, so each row needs a new engine
        // or it would start from the result of the row before.
        ChainEngine t;
        t.Set_Up({"", "roof of big house .", r.target, r.codes,
                  {.word_class = r.word_class, .previous_class = r.previous_class}});
        ChainCall call;
        const Flow exit = Apply_Modal_Cue_And_Of_Link_Rules(t.e, call);
        EXPECT_EQ(exit == Flow::Leave, call.Fired > 0);
    }
}

} // namespace
} // namespace ombrix::testing
