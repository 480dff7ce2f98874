// The pass's seventh block: "thought", "fix up" and "shore up", "news" and "yards", "was being",
// article phrases, dotted abbreviations and "sq m".
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Phrasal_Verb_Rules;

INSTANTIATE_TEST_SUITE_P(
    PhrasalVerbs, SourcePassTable,
    ::testing::Values(
        PassRow{"ThoughtIsThePastOfThink",
                {"I", " ", "thought", " ", "so", "."},
                3,
                After("I", "29"),
                Emits("ajatella", 3).Tense(1)},
        PassRow{"ThoughtAfterAnArticleGoesOn",
                {"The", " ", "thought", " ", "came", "."},
                3,
                kFirst,
                NoSlot("thought")},
        // The object of "fixed it up" moves into the slot of "up", after the phrase.
        PassRow{"FixedItUp",
                {"fixed", " ", "it", " ", "up", "."},
                1,
                kFirst,
                Emits("korjata", 3).Tense(1).Moved(2),
                {{5, "it"}}},
        PassRow{"FixItUp",
                {"fix", " ", "it", " ", "up", "."},
                1,
                kFirst,
                Emits("korjata", 3).Moved(2),
                {{5, "it"}}},
        PassRow{"FixedUpRightAfterTheVerbGoesOn", {"fixed", " ", "up", "."}, 1, kFirst, NoSlot("fixed")},
        PassRow{"GoodNews",
                {"good", " ", "news", "."},
                3,
                After("hyv\xE4", "05", 5),
                Emits("uutinen", 1).Plural()},
        PassRow{"NewsAfterANounGoesOn", {"BBC", " ", "news", "."}, 3, After("BBC", "02", 2), NoSlot("news")},
        PassRow{"WasBeingKeepsTheAuxiliary",
                {"was", " ", "being", " ", "built", "."},
                1,
                PassContext().Only(Apply_Phrasal_Verb_Rules),
                NoSlot("was").Moved(2),
                {{3, "was"}}},
        PassRow{"ShoredUp",
                {"shored", " ", "up", " ", "walls", "."},
                1,
                kFirst,
                Emits("tukea", 3).Tense(1).Moved(2)},
        PassRow{
            "YardsAfterANumber", {"3", " ", "yards", "."}, 3, After("3", "02"), Emits("jaardi", 1).Plural()},
        PassRow{"YardsAfterAnArticleGoesOn", {"the", " ", "yards", "."}, 3, kFirst, NoSlot("yards")},
        // The article's slot stays empty and the phrase stands as the next word.
        PassRow{"ArticlePhrase",
                {"a", " ", "lot", " ", "more", "."},
                1,
                PassContext().Only(Apply_Phrasal_Verb_Rules),
                NoSlot("a lot").Moved(2),
                {{1, ""}, {3, "a lot"}}},
        PassRow{"ArticleWithoutAPhraseStaysTheArticle",
                {"a", " ", "dog", "."},
                1,
                PassContext().Only(Apply_Phrasal_Verb_Rules),
                NoSlot("a")},
        PassRow{"ArticleEndingTheSentenceLooksNothingUp",
                {"saw", " ", "the", "."},
                3,
                After("n\xE4ki", "03").Only(Apply_Phrasal_Verb_Rules),
                NoSlot("the")},
        // The full stop after the abbreviation belongs to it; a blank separates it from the next word.
        PassRow{
            "AbbreviationWithDots", {"U.S", ". ", "troops", "."}, 1, kFirst, Emits("U.S.", 2), {{2, " "}}},
        PassRow{"AbbreviationWithItsOwnFullStop", {"U.S.", " ", "army", "."}, 1, kFirst, Emits("U.S.", 2)},
        PassRow{"LowerCaseAbbreviationGoesOn", {"e.g.", " ", "this", "."}, 1, kFirst, NoSlot("e.g.")},
        PassRow{"SquareMetres", {"sq", " ", "m", "."}, 1, kFirst, Emits("sq m", 1).Moved(2)}),
    RowName);

} // namespace
} // namespace ombrix::testing
