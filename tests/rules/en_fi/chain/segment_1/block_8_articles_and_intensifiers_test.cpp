// Eighth block of the chain: look-up class, quotation marks, postposition codes, "that was",
// intensifiers, agreement before a plural noun, nouns after a preposition, fixed phrases.
#include "chain_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::Apply_Article_And_Intensifier_Rules;

// clang-format off
TEST(ArticleRules, WordsAndPhrases) {
    // Several rows change an earlier slot, and its code may have to follow. At "hyvä" the word
    // before turns from nätti into tosi and its 08 into 05; at "on" the first preposition is
    // emptied and 9098 becomes 0898. A rendering of two words, "aika hyvä", stops the first of
    // these. The class does not always give the code: "on mahdollista" has class 5 but adds 08.
    Expect_Block(Apply_Article_And_Intensifier_Rules, {
        {"a postposition takes its code", "with", {"kanssa"}, "", {.word_class = 61},
         {.exit = Flow::Leave, .codes = "61"}},
        {"that was", "that was", {"ett\xE4", "was"}, "08", {.word_class = 95},
         {.exit = Flow::Leave, .target = {{"se", "was"}}, .codes = "0808"}},
        {"was after another word", "it was", {"se", "was"}, "29", {.word_class = 95}},
        {"pretty good", "pretty good", {"n\xE4tti", "hyv\xE4"}, "08", {.word_class = 5},
         {.target = {{"tosi", "hyv\xE4"}}, .codes = "05"}},
        {"pretty before a phrase", "pretty good", {"n\xE4tti", "aika hyv\xE4"}, "08", {.word_class = 5}},
        {"pretty before a noun", "pretty girl", {"n\xE4tti", "tytt\xF6"}, "08", {.word_class = 1}},
        {"order before a possessive", "order my", {"tilata"}, "", {.word_class = 3},
         {.target = {{"m\xE4\xE4r\xE4t\xE4"}}}, 1},
        {"order before an article", "order the", {"tilata"}, "", {.word_class = 3}, {}, 1},
        {"a verb after olisi voinut", "could have done", {"olisi voinut", "tehd\xE4"}, "95", {.word_class = 3},
         {.exit = Flow::Leave, .codes = "9503"}},
        {"on mahdollista", "possible", {"on mahdollista"}, "", {.word_class = 5},
         {.exit = Flow::Leave, .codes = "08"}},
        {"a preposition after a preposition and a possessive", "in my on", {"in", "my", "on"}, "9098",
         {.word_class = 90}, {.target = {{"", "my", "on"}}, .codes = "0898"}},
    });
}

// Both words must change together, so the rule waits for the noun and then rewrites the adjective
// in the slot before it.
TEST(ArticleRules, AgreementBeforeAPluralNoun) {
    // The codes before the adjective choose the case: "05" alone gives isot talot, while "0305"
    // and "0505" give isoja taloja. The tag "Nu" takes another path: kolme and talo share one
    // slot, talo stays singular, the target index goes back by 2 (a word and its separator) and 05
    // becomes 01.
    Expect_Block(Apply_Article_And_Intensifier_Rules, {
        // before any verb the plural noun is the subject: the nominative plural; after a verb or
        // a word of quantity the partitive plural
        {"adjective and plural noun", "big houses", {"iso", "talo"}, "05", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"isot", "talot"}}, .fired = 1}},
        {"adjective and plural noun after a verb", "see big houses", {"n\xE4hd\xE4", "iso", "talo"}, "0305", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"n\xE4hd\xE4", "isoja", "taloja"}}, .fired = 1}},
        {"adjective and plural noun after many", "many big houses", {"moni", "iso", "talo"}, "0505", {.plural = 1},
         {.exit = Flow::Leave, .target = {{"moni", "isoja", "taloja"}}, .fired = 1}},
        {"a numeral joins its noun", "three houses", {"kolme", "talo"}, "05", {.plural = 1, .tags = "Nu"},
         {.exit = Flow::Leave, .target = {{"kolme talo"}}, .codes = "01", .target_step = -2}},
        {"a possessor", "big houses'", {"iso", "talo"}, "05", {.plural = 1, .genitive = 1}},
        {"a singular noun", "big house", {"iso", "talo"}, "05", {}},
    });
}

// Codes ending in 9001 mean a preposition and a noun stand before the current word.
TEST(ArticleRules, NounsAfterAPreposition) {
    // The second noun takes the case of the first: after talossa, talo becomes talossa too. Class
    // 9 or the genitive flag keeps the word as it is.
    Expect_Block(Apply_Article_And_Intensifier_Rules, {
        {"another noun", "in house house now", {"in", "talossa", "talo"}, "9001", {},
         {.exit = Flow::Leave, .target = {{"in", "talossa", "talossa"}}, .fired = 1}},
        {"a conjunction passes", "in house and", {"in", "talossa", "and"}, "9001", {.word_class = 9}},
        {"a possessor passes", "in house boy's", {"in", "talossa", "poika"}, "9001", {.genitive = 1}},
    });
}
// clang-format on

TEST(ArticleRules, LookUpClassIsTheClassNow) {
    // The two classes start out different, 3 and 1, so the final 3 can only come from the block.
    ChainEngine t;
    t.Set_Up({"", "go", {"menn\xE4"}, "", {.word_class = 3, .lookup_class = 1}});
    ChainCall call;
    Apply_Article_And_Intensifier_Rules(t.e, call);
    EXPECT_EQ(t.e.LookupClass, 3);
}

// Only the separator of a blank and a quotation mark is carried into the target.
TEST(ArticleRules, OpeningQuotationMark) {
    // Words stand on odd slots and separators on even ones, so slot 4 lies between "said" and
    // "yes". A new engine for each separator keeps the first pass's mark out of the second, where
    // a plain blank is expected.
    for (const char* separator : {" \"", "\""}) {
        SCOPED_TRACE(separator);
        ChainEngine t;
        Engine& e = t.e;
        t.Set_Up({"", "he said yes", {"h\xE4n", "sanoa", "kyll\xE4"}, "2903", {.word_class = 8}});
        e.SourceWords.set(4, separator);
        ChainCall call;
        Apply_Article_And_Intensifier_Rules(e, call);
        EXPECT_EQ(e.TargetWords.get(4), std::string(separator) == " \"" ? " \"" : " ");
    }
}

} // namespace
} // namespace ombrix::testing
