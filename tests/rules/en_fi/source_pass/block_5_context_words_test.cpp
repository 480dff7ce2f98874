// The pass's fifth block: words chosen by the previous code, "a friend of hers", decades, ages,
// billions, fixed words and the phrase starts left to the word stage.
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Context_Word_Rules;

// Token positions count from 1 and blanks take a position too, so words stand at odd numbers. In
// FriendOfHers the noun, a blank, "of" and a blank fill target slots 1 to 4; the shift of -2
// brings the output from slot 5 back to 3, and the codes "0191" become "98" with the noun's code
// after it. In ManInHisFifties the move of 6 goes from token 1 to token 7, "50s", so none of the
// phrase is translated twice. The two "mine" rows share the code "03" and differ in the English
// word before, so the code alone cannot decide.
INSTANTIATE_TEST_SUITE_P(
    ContextWords, SourcePassTable,
    ::testing::Values(
        PassRow{"MineAfterAVerb", {"took", " ", "mine", "."}, 3, After("otti", "03"), Emits("minun", 9)},
        PassRow{
            "MineAfterAnArticleGoesOn", {"the", " ", "mine", "."}, 3, After("otti", "03"), NoSlot("mine")},
        PassRow{"LiveAfterAnAdjective",
                {"still", " ", "live", "."},
                3,
                After("yh\xE4", "05"),
                Emits("el\xE4\xE4", 3)},
        PassRow{"ConcernedEndingTheSentence",
                {"people", " ", "concerned", "."},
                3,
                After("ihmiset", "01"),
                Emits("mukana", 9)},
        PassRow{"ConcernedBeforeALastWordWithoutPunctuation",
                {"people", " ", "concerned", " ", "said"},
                3,
                After("ihmiset", "01"),
                Emits("mukana", 9)},
        PassRow{"ConcernedBeforeAWordGoesOn",
                {"people", " ", "concerned", " ", "said", "."},
                3,
                After("ihmiset", "01"),
                NoSlot("concerned")},
        // "ehkä" takes the pronoun's slot and code; the pronoun is the current word again.
        PassRow{"MayAfterAPronoun",
                {"he", " ", "may", " ", "go", "."},
                3,
                After("he", "29"),
                NoSlot("he").Codes("09"),
                {{3, "he"}},
                {{1, "ehk\xE4"}}},
        PassRow{"LiberalAsTyped", {"Liberal", " ", "views", "."}, 1, kFirst, Emits("liberaali", 1)},
        PassRow{"LiberalsAsTyped", {"Liberals", " ", "won", "."}, 1, kFirst, Emits("liberaali", 1).Plural()},
        PassRow{"LiberalInLowerCaseGoesOn", {"liberal", " ", "views", "."}, 1, kFirst, NoSlot("liberal")},
        PassRow{"Commons", {"the", " ", "Commons", "."}, 3, kFirst, Emits("alahuone", 1)},
        PassRow{
            "CapitalAfterOf", {"of", " ", "capital", "."}, 3, After("of", "91"), Emits("p\xE4\xE4oma", 1)},
        // The noun moves into the slot of "of"; its own slot takes the determiner, code "98".
        PassRow{"FriendOfHers",
                {"a", " ", "friend", " ", "of", " ", "hers", "."},
                7,
                Written({"yst\xE4v\xE4", " ", "of", " "}, "0191"),
                Emits("yst\xE4v\xE4", 1).Shift(-2).Codes("98"),
                {},
                {{1, "her"}}},
        PassRow{
            "HersWithoutANounAndOfGoesOn", {"is", " ", "hers", "."}, 3, After("is", "95"), NoSlot("hers")},
        PassRow{"Decade", {"1960s", " ", "music", "."}, 1, kFirst, Emits("1960 vuosi", 1)},
        PassRow{"DecadeAfterEarlyJoinsItsSlot",
                {"early", " ", "1960s", "."},
                3,
                After("alku", "05"),
                Emits("1960 vuosi alku", 1).Shift(-2).Codes("")},
        PassRow{"DecadeCutsOnlyTheFinalS",
                {"1960's", " ", "music", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                Emits("1960' vuosi", 1)},
        PassRow{"ManInHisFifties",
                {"man", " ", "in", " ", "his", " ", "50s", "."},
                1,
                kFirst,
                Emits("noin 50 vuotta vanha mies", 9).Moved(6)},
        PassRow{"WomanInHerForties",
                {"woman", " ", "in", " ", "her", " ", "40s", "."},
                1,
                kFirst,
                Emits("noin 40 vuotta vanha nainen", 9).Moved(6)},
        PassRow{
            "ManInHisCarGoesOn", {"man", " ", "in", " ", "his", " ", "car", "."}, 1, kFirst, NoSlot("man")},
        PassRow{"BackAfterANoun",
                {"dog", " ", "back", " ", "now", "."},
                3,
                After("koira", "01"),
                Emits("takaisin", 9)},
        PassRow{"BackBeforePunctuation", {"Back", "."}, 1, kFirst, Emits("selk\xE4", 1)},
        PassRow{"BackAfterAPreposition",
                {"on", " ", "back", " ", "pain", "."},
                3,
                After("on", "90"),
                Emits("selk\xE4", 1)},
        PassRow{
            "SharesAfterAName", {"BP", " ", "shares", "."}, 3, After("BP", "01"), Emits("osake", 1).Plural()},
        PassRow{"Billions", {"5bn", " ", "deal", "."}, 1, kFirst, Emits("5 miljardi", 1).Tag("Nu")},
        // "0.5bn" is no billion here: the later number rule copies it.
        PassRow{"HalfABillionIsCopiedAsANumber", {"0.5bn", " ", "deal", "."}, 1, kFirst, Emits("0.5bn", 1)},
        PassRow{"Migrants", {"migrants", " ", "came", "."}, 1, kFirst, Emits("maahanmuuttaja", 1).Plural()},
        PassRow{"SecondBeforeAComma", {"Second", ", ", "we", "."}, 1, kFirst, Emits("sekunti", 1)},
        PassRow{
            "SecondEndingTheSentence", {"one", " ", "second"}, 3, After("yksi", "09"), Emits("sekunti", 1)},
        PassRow{"SecondAfterAPrepositionGoesOn",
                {"in", " ", "second", " ", "place", "."},
                3,
                After("in", "90"),
                NoSlot("second")},
        PassRow{"YearlyAmount",
                {"5000-a-year", " ", "job", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                Emits("5000 vuosi", 1)},
        PassRow{"AgeInYears",
                {"0-year-old", " ", "baby", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                Emits("0 vuotias", 1)},
        // A number before "-year-olds" is read as a decade first, so only a written-out age
        // reaches the plural age.
        PassRow{"AgesInYears",
                {"five-year-olds", " ", "play", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                Emits("five vuotiaita", 1)},
        PassRow{"FlatBeforeAPreposition",
                {"flat", " ", "in", " ", "Leeds", "."},
                1,
                kFirst,
                NoSlot("apartment"),
                {{1, "apartment"}}},
        PassRow{
            "MembersOfParliamentInLowerCase", {"mps", " ", "voted", "."}, 1, kFirst, Emits("MP", 1).Plural()},
        PassRow{"LivesAfterAPluralNoun",
                {"cats", " ", "lives", "."},
                3,
                After("kissat", "01", 1).SubjectPlural(),
                NoSlot("lifes"),
                {{3, "lifes"}}},
        // "of" opening a dictionary phrase: nothing is emitted, the key is the phrase.
        PassRow{"OfOpeningADictionaryPhrase",
                {"of", " ", "late", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                NoSlot("of late")},
        PassRow{"OfWithoutAPhraseGoesOn",
                {"of", " ", "cats", "."},
                1,
                PassContext().Only(Apply_Context_Word_Rules),
                NoSlot("of")},
        PassRow{"RomanTwo", {"Henry", " ", "II", "."}, 3, After("Henry", "02"), Emits("II", 2)},
        PassRow{"CapitalisedWordOpeningAnEntry",
                {"I", " ", "love", " ", "New", " ", "York", "."},
                5,
                Written({"I", " ", "love", " "}, "2903"),
                NoSlot("new")},
        PassRow{"WorkAfterSen", {"it", " ", "work", "."}, 3, After("sen", "29"), Emits("toimia", 3)},
        // "29" across two codes ("02" "90") is no pronoun's code.
        PassRow{"WorkFindsTheCodeOnlyAtACodeBoundary",
                {"Bob", " ", "on", " ", "work", "."},
                5,
                Written({"Bob", "sen", "on", " "}, "0290"),
                NoSlot("work")},
        PassRow{"FreeAfterStill",
                {"still", " ", "not", " ", "free", "."},
                5,
                Written({"yh\xE4", " ", "ei", " "}, "0909"),
                Emits("vapaa", 5)},
        PassRow{"Summit", {"the", " ", "summit", "."}, 3, kFirst, Emits("huippukokous", 1)},
        PassRow{"SummitOpeningASentenceGoesOn", {"summit", " ", "talks", "."}, 1, kFirst, NoSlot("summit")}),
    RowName);

// "of course" as a dictionary phrase: the pass ends with nothing emitted and the phrase as the
// key, for the word stage to find.
TEST(SourcePassContextWords, OfOpeningAPhraseLeavesThePhraseAsTheKey) {
    // The phrase is this engine's one listed entry, and neither "of" nor "course" has an entry of
    // its own there. The outcome therefore hangs on the two words being joined. The entry does
    // carry a translation, "tietysti" with code 8, which gives the checks below their point: the
    // block could find a word here, yet has to leave it for the word stage to write.
    LookUpEngine t({}, {{"of course", {{"tietysti", 8}}}}, "Ombrix_ES");
    // This test builds its engine by hand instead of going through the table's fixture, so it has
    // to set up the word lists itself. Keep this ahead of the rule call, so that the block runs on
    // an engine whose lists are in place.
    Init_Word_Lists(t.e);
    // Just the two words are passed, where the table rows spell out blanks and the closing mark as
    // tokens of their own. The 1 makes "of" the current word, with "course" after it to complete
    // the phrase. Starting at "course" would leave the block no "of" to open a phrase with.
    t.Sentence({"of", "course"}, 1);
    // A fresh pass object means that no state from an earlier word, such as a stored key, can
    // reach the block.
    source_pass::SourcePass pass;
    // The call under test sits inside this check, so the three checks after it read the engine as
    // the block left it and must stay below. The exit value alone would not tell this case from a
    // plain "of" that no rule took; the key compared last does that. A failure here does not stop
    // the test, so the remaining checks still report.
    EXPECT_EQ(Apply_Context_Word_Rules(t.e, pass), source_pass::Exit::Nothing);
    // Zero although the dictionary holds the phrase: recognising it must not count as having
    // translated it.
    EXPECT_EQ(t.e.WordFound, 0);
    // The target position is still at its start, so no slot has been used up. If the block
    // advanced it without writing a word, the translation found later would land behind an empty
    // slot.
    EXPECT_EQ(t.e.TargetIndex, 0);
    // The key has to match the entry's spelling exactly: lower case, with one blank between the
    // words. Had it stayed "of", a lookup by key would miss the entry "of course" and the phrase
    // would be handled as two separate words.
    EXPECT_EQ(t.e.LookupKey, "of course");
}

} // namespace
} // namespace ombrix::testing
