// The pass's eighth block: fixed expressions, ages with "aged", "is" moved behind the next word,
// capitalised name sequences, "No", "USS", "on to" and "lives" after an adjective or a
// possessive; and the key stored there.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Fixed_Expression_Rules;

INSTANTIATE_TEST_SUITE_P(
    FixedExpressions, SourcePassTable,
    ::testing::Values(
        PassRow{"Cans", {"two", " ", "cans", "."}, 3, After("kaksi", "09"), Emits("t\xF6lkki", 1).Plural()},
        // "was", a blank and "ampua" in three slots; "at" stays the next word.
        PassRow{"ShotAtOpeningASentence",
                {"Shot", " ", "at", " ", "home", "."},
                1,
                kFirst,
                Emits("ampua", 3).Shift(2).Codes("95"),
                {},
                {{1, "was"}, {2, " "}}},
        PassRow{"BackAfterAVerbAndANoun",
                {"took", " ", "money", " ", "back", "."},
                5,
                Written({"otti", " ", "rahat", " "}, "0301").Only(Apply_Fixed_Expression_Rules),
                Emits("takaisin", 9)},
        PassRow{"NorthAbbreviated", {"N", " ", "Wales", "."}, 1, kFirst, Emits("pohjois", 1)},
        // a lower-case n is a letter or a label ("(n) noun"), not the compass point
        PassRow{"LowerCaseNGoesOn", {"n", " ", "noun", "."}, 1, kFirst, NoSlot("n")},
        PassRow{"ThankYou", {"thank", " ", "you", "."}, 1, kFirst, Emits("kiitoksia", 9).Moved(2)},
        PassRow{"NumberSign", {"at", " ", "No", " ", "10", "."}, 3, After("at", "90"), Emits("Nu", 9)},
        PassRow{"NoOpeningASentenceIsNo", {"No", " ", "way", "."}, 1, kFirst, Emits("ei", 9)},
        PassRow{"Thanks", {"thanks", "."}, 1, kFirst, Emits("kiitoksia", 9)},
        PassRow{"OnesIsIts",
                {"one's", " ", "own", "."},
                1,
                PassContext().Only(Apply_Fixed_Expression_Rules),
                NoSlot("its"),
                {{1, "its"}}},
        PassRow{"AccountOf", {"account", " ", "of", " ", "it", "."}, 1, kFirst, Emits("kertomus", 1)},
        PassRow{"ScaleOf", {"scale", " ", "of", " ", "it", "."}, 1, kFirst, Emits("laajuus", 1)},
        PassRow{"YesterdaysAsTheGenitive",
                {"yesterday's", " ", "news", "."},
                1,
                PassContext().Only(Apply_Fixed_Expression_Rules),
                Emits("eilisen", 9)},
        PassRow{"TomorrowsAsTheGenitive",
                {"tomorrow's", " ", "news", "."},
                1,
                PassContext().Only(Apply_Fixed_Expression_Rules),
                Emits("huomisen", 9)},
        PassRow{"AgedFiveAndSix",
                {"aged", " ", "5", " ", "and", " ", "6", "."},
                1,
                kFirst,
                Emits("5 ja 6 vuotta vanhaa", 99).Moved(6)},
        PassRow{"AgedForty", {"aged", " ", "40", "."}, 1, kFirst, Emits("40 vuotta vanhaa", 99).Moved(2)},
        PassRow{"AgedAboutFortyGoesOn", {"aged", " ", "about", " ", "40", "."}, 1, kFirst, NoSlot("aged")},
        // "is he being": "he" moves in front of "is" and is the current word.
        PassRow{"IsMovesBehindTheNextWordBeforeBeing",
                {"is", " ", "he", " ", "being", "."},
                1,
                PassContext().Only(Apply_Fixed_Expression_Rules),
                NoSlot("he"),
                {{1, "he"}, {3, "is"}}},
        PassRow{"NameOfTwoWordsInTheGenitive",
                {"saw", " ", "Tony", " ", "Blair's", " ", "plan", "."},
                3,
                After("n\xE4ki", "03"),
                Emits("Tony Blair", 2).Moved(2).Genitive()},
        PassRow{"CapitalisedWordBeforeAName",
                {"saw", " ", "Tony", " ", "Blair", " ", "today", "."},
                3,
                After("n\xE4ki", "03"),
                Emits("Tony", 1)},
        PassRow{"CapitalisedWordBeforeTheLastTokenGoesOn",
                {"saw", " ", "Tony", " ", "Blair"},
                3,
                After("n\xE4ki", "03"),
                NoSlot("tony")},
        PassRow{"USS", {"USS", " ", "Enterprise", "."}, 1, kFirst, Emits("USS", 1)},
        PassRow{"OnBeforeToGetsNoWord",
                {"on", " ", "to", " ", "Leeds", "."},
                1,
                PassContext().Only(Apply_Fixed_Expression_Rules),
                NoSlot("to").Moved(2)},
        // The source word stays "life"; the key is set back to the stored one later in the pass.
        PassRow{"OurLives",
                {"our", " ", "lives", "."},
                3,
                After("our", "98"),
                NoSlot("lives").Plural(),
                {{3, "life"}}},
        PassRow{"ShortLives",
                {"short", " ", "lives", "."},
                3,
                After("lyhyt", "05", 5).Only(Apply_Fixed_Expression_Rules),
                NoSlot("life").Plural(),
                {{3, "life"}}},
        PassRow{"HeLivesGoesOn", {"he", " ", "lives", "."}, 3, After("he", "29", 29), NoSlot("lives")}),
    RowName);

// The key as it stands at the store is what the later rules set the key back to.
TEST(SourcePassFixedExpressions, StoresTheKeyForTheLaterRules) {
    SourcePassEngine t;
    t.Load(PassRow{"", {"on", " ", "to", " ", "Leeds", "."}, 1, kFirst, NoSlot()});
    source_pass::SourcePass pass;
    pass.SavedKey = "earlier";
    Apply_Fixed_Expression_Rules(t.e, pass);
    EXPECT_EQ(pass.SavedKey, "on");
    EXPECT_EQ(t.e.LookupKey, "to");
}

} // namespace
} // namespace ombrix::testing
