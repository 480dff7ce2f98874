// The pass's eleventh block: numbers copied, "men", "by ...-ing", "on to", abbreviations spelled
// out, articles looked up or dropped, a few fixed words and "to have" after a verb in the past.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Article_And_Abbreviation_Rules;

/// The block alone, for words that the earlier blocks finish before it.
PassContext Alone(PassContext c = {}) {
    return c.Only(Apply_Article_And_Abbreviation_Rules);
}

INSTANTIATE_TEST_SUITE_P(
    ArticlesAndAbbreviations, SourcePassTable,
    ::testing::Values(
        PassRow{"NumberInLowerCase", {"3D", " ", "film", "."}, 1, kFirst, Emits("3d", 1)},
        // (the whole pass leaves a key that ends in a digit to the word stage)
        PassRow{"NumberKeepsTheHyphenBetweenItsDigits",
                {"at", " ",
                 "555\xFB"
                 "1234",
                 "."},
                3,
                Alone(),
                Emits("555-1234", 1)},
        // The bracket is the word stage's to move to the separator, not a part of the number.
        PassRow{"NumberBeforeClosingBracketEmittedWithoutIt",
                {"not", " ", "11)", "."},
                3,
                kFirst,
                Emits("11", 1)},
        PassRow{"ZeroIsNoNumber", {"zero", " ", "hour", "."}, 1, kFirst, NoSlot("zero")},
        PassRow{"MenInAnyCase", {"Men", " ", "run", "."}, 1, kFirst, Emits("mies", 1).Plural()},
        // "mak" is not found, "make" is, as a verb.
        PassRow{"ByMaking",
                {"by", " ", "making", " ", "money", "."},
                3,
                After("by", "90"),
                Emits("tehd\xE4", 3).Ing()},
        PassRow{"ByRunning", {"by", " ", "running", "."}, 3, After("by", "90"), Emits("juosta", 3).Ing()},
        // A word of another class is given back and the key stays.
        PassRow{"ByPaintingFindsANounAndGoesOn",
                {"by", " ", "painting", "."},
                3,
                After("by", "90"),
                NoSlot("painting")},
        PassRow{"OnToLosesTheOn", {"on", " ", "to", " ", "Leeds", "."}, 1, Alone(), NoSlot("to").Moved(2)},
        PassRow{"CapitalOnToGoesOn", {"On", " ", "to", " ", "Leeds", "."}, 1, Alone(), NoSlot("on")},
        PassRow{"PrimeMinister",
                {"PM", " ", "said", "."},
                1,
                Alone(),
                NoSlot("prime minister"),
                {{1, "prime minister"}}},
        PassRow{"Week", {"a", " ", "wk", "."}, 3, kFirst, NoSlot("week"), {{3, "week"}}},
        PassRow{"Weeks", {"2", " ", "wks", "."}, 3, After("2", "02"), NoSlot("weeks"), {{3, "weeks"}}},
        PassRow{"UnitedStates",
                {"US", " ", "army", "."},
                1,
                Alone(),
                NoSlot("united states"),
                {{1, "United States"}}},
        // The phrase's translation follows; the index stays on the article.
        PassRow{"ArticleWithTheNextWordAsAnEntry", {"a", " ", "lot", "."}, 1, Alone(), Emits("paljon", 5)},
        PassRow{"ArticleDropped", {"the", " ", "dog", "."}, 1, Alone(), NoSlot("dog").Moved(2)},
        PassRow{"TheMeans", {"the", " ", "means", "."}, 3, kFirst, Emits("varat", 2)},
        PassRow{"MeansAfterAGoesOn", {"a", " ", "means", "."}, 3, kFirst, NoSlot("means")},
        PassRow{"Please", {"Please", " ", "help", "."}, 1, kFirst, Emits("ole hyv\xE4 ja", 9)},
        PassRow{"PleaseInLowerCaseGoesOn", {"please", " ", "help", "."}, 1, kFirst, NoSlot("please")},
        PassRow{"ChildrensGenitive",
                {"children's", " ", "toys", "."},
                1,
                Alone(),
                Emits("lapsi", 1).Plural().Genitive()},
        PassRow{"No", {"no", " ", "way", "."}, 1, kFirst, Emits("ei", 9)},
        PassRow{"Primaries", {"primaries", " ", "begin", "."}, 1, kFirst, Emits("esikoulu", 1).Plural()},
        // "to" and "have" get no words: "gone" is the current word.
        PassRow{"ToHaveAfterAPastVerb",
                {"seemed", " ", "to", " ", "have", " ", "gone", "."},
                3,
                Alone(After("vaikutti", "03")).Tags("31"),
                NoSlot("gone").Moved(4)},
        PassRow{"ToHaveAfterAVerbWithoutATenseGoesOn",
                {"seem", " ", "to", " ", "have", " ", "gone", "."},
                3,
                Alone(After("vaikuttaa", "03")),
                NoSlot("to")}),
    RowName);

} // namespace
} // namespace ombrix::testing
