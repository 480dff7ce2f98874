// Twenty-seventh block of the chain: prepositional phrase case, -van participles and finite verbs.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Phrase_Case_And_Finite_Verb_Rules;

// clang-format off
TEST(PhraseCaseRules, ParticiplesAndPhrases) {
    // Code 90 is a preposition whose phrase is still open and 80 one that is done. Closing puts
    // the waiting words in the case: "900501" before a verb becomes "80050108", with isossa and
    // talossa. With no word waiting, only the code changes. "2903" must not match, since its 90
    // straddles the codes 29 and 03. For the participle, the slot of "olevan" is given up, and in
    // a slot of several words only the first takes the ending: "pitää kiinni" gives "pitävän
    // kiinni".
    Expect_Block(Apply_Phrase_Case_And_Finite_Verb_Rules, {
        {"an adjective after a comma", "house , big", {"talo", "iso"}, "01", {.word_class = 5, .separator = ", "},
         {.exit = Flow::Leave, .codes = "0105"}},
        {"an adjective after a blank", "house big", {"talo", "iso"}, "01", {.word_class = 5}},
        {"olevan + asua", "said living", {"olevan", "asua"}, "08", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"asuvan"}}, .target_step = -2}},
        {"olevan + a phrase", "said holding", {"olevan", "pit\xE4\xE4 kiinni"}, "08", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"pit\xE4v\xE4n kiinni"}}, .target_step = -2}},
        {"olevan + a consonant before the last letter", "said doing", {"olevan", "tehd\xE4"}, "08",
         {.word_class = 3, .tense = 2}, {.exit = Flow::Leave, .target = {{"tehd\xE4v\xE4n"}}, .target_step = -2}},
        {"a phrase closed at the sentence end", "in house .", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa"}}, .codes = "80"}},
        {"a word inside an open phrase", "in house of the", {"in", "talo"}, "90", {},
         {.exit = Flow::Leave, .codes = "9001"}},
        {"a capitalised word inside an open phrase", "in Helsinki of the", {"in", "helsinki"}, "90", {},
         {.exit = Flow::Leave, .target = {{"in", "Helsinki"}}, .codes = "9001"}},
        {"a verb closes the phrase", "in big house is", {"in", "iso", "talo", "olla"}, "900501", {.word_class = 9},
         {.exit = Flow::Leave, .target = {{"in", "isossa", "talossa", "olla"}}, .codes = "80050108"}},
        {"a verb right after the preposition", "in is", {"in", "olla"}, "90", {.word_class = 3},
         {.codes = "80"}},
        {"29 and 03 hold no preposition", "he goes home", {"h\xE4n", "menn\xE4", "koti"}, "2903", {}, {}, 3},
    });
}

// These rows mostly turn on the code just before the current word, so the same word can be coded
// in one row and passed over in another.
TEST(PhraseCaseRules, CodesAndFiniteVerbs) {
    // After the pronoun code 29, tense 1 gives the simple past with tag "pt" and tense 2 the
    // participle with tag "pp"; the plural row checks that the tag is still set when the form
    // differs. An -ing form changes the first word of its slot and keeps the rest, as in
    // "laulamassa kovaa", while a plain present is left for later. A preposition is coded at once
    // after 08 or 03, but not after "8001", where a finished phrase stands before it. A capital
    // inside the sentence turns class 5 into the noun class 1.
    Expect_Block(Apply_Phrase_Case_And_Finite_Verb_Rules, {
        {"a word group", "in front", {"edess\xE4"}, "", {.word_class = 9}, {.exit = Flow::Leave, .codes = "08"}},
        {"class 99", "xyz", {"xyz"}, "", {.word_class = 99}, {.exit = Flow::Leave, .codes = "08"}},
        {"a capitalised word inside the sentence", "he Bush", {"h\xE4n", "Bush"}, "29", {.word_class = 5},
         {.word_class = 1}},
        {"a simple past", "he went", {"h\xE4n", "menn\xE4"}, "29", {.word_class = 3, .tense = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "meni"}}, .codes = "2903", .tag = "pt"}},
        {"a perfect", "he gone", {"h\xE4n", "menn\xE4"}, "29", {.word_class = 3, .tense = 2},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "mennyt"}}, .codes = "2903", .tag = "pp"}},
        {"a perfect in the plural keeps its tag", "they gone", {"he", "menn\xE4"}, "29",
         {.word_class = 3, .tense = 2, .plural = 1},
         {.exit = Flow::Leave, .target = {{"he", "mene"}}, .codes = "2903", .tag = "pp"}},
        {"-ing: the stem and -massa", "he singing", {"h\xE4n", "laulaa"}, "29", {.word_class = 3, .ing = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "laulamassa"}}, .codes = "2903"}},
        {"-ing of a phrase: the ending by the whole slot", "he speaking plainly", {"h\xE4n", "puhua suoraan"}, "29",
         {.word_class = 3, .ing = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "puhum\xE4ss\xE4 suoraan"}}, .codes = "2903"}},
        {"-ing of a phrase ending in a", "he singing loud", {"h\xE4n", "laulaa kovaa"}, "29", {.word_class = 3, .ing = 1},
         {.exit = Flow::Leave, .target = {{"h\xE4n", "laulamassa kovaa"}}, .codes = "2903"}},
        {"a present stays whole", "he holds", {"h\xE4n", "pit\xE4\xE4 kiinni"}, "29", {.word_class = 3}},
        {"a preposition after a done preposition", "in house in", {"in", "talossa", "in"}, "8001", {.word_class = 90}},
        {"a preposition after an adverbial", "now in", {"nyt", "in"}, "08", {.word_class = 90},
         {.exit = Flow::Leave, .codes = "0890"}},
        {"a preposition after a verb", "go in", {"menn\xE4", "in"}, "03", {.word_class = 90},
         {.exit = Flow::Leave, .codes = "0390"}},
        {"an adjective after an adverbial", "very big", {"hyvin", "iso"}, "08", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "0805"}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
