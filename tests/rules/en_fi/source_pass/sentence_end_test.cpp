// Words that a rule consumes at the sentence end, where no word follows to become the current
// one: the word gets no slot of its own, the source index never passes the last token, and the
// slot before it is the current one again, so the final punctuation follows it as the separator
// (the word/separator parity of the slots is kept).
#include "source_pass_fixture.h"

namespace ombrix::testing {
namespace {

using source_pass::Apply_Article_And_Abbreviation_Rules;
using source_pass::Apply_Name_And_Number_Rules;
using source_pass::Apply_Replacement_And_Which_Rules;

INSTANTIATE_TEST_SUITE_P(
    SentenceEnd, SourcePassTable,
    ::testing::Values(
        // The previous word's slot comes back with its class; its code is taken back to be
        // recorded again.
        PassRow{"ArticleDroppedAtTheEnd",
                {"saw", " ", "the", "."},
                3,
                After("n\xE4ki", "03").Only(Apply_Replacement_And_Which_Rules),
                Emits("n\xE4ki", 3).Shift(-2).Codes("")},
        PassRow{"ArticleLookedUpAndDroppedAtTheEnd",
                {"saw", " ", "a", "."},
                3,
                After("n\xE4ki", "03").Only(Apply_Article_And_Abbreviation_Rules),
                Emits("n\xE4ki", 3).Shift(-2).Codes("")},
        PassRow{"ArticleAtTheEndWithoutPunctuation",
                {"saw", " ", "the"},
                3,
                After("n\xE4ki", "03").Only(Apply_Replacement_And_Which_Rules),
                Emits("n\xE4ki", 3).Shift(-2).Codes("")},
        // The previous word's number comes back with its slot.
        PassRow{"ArticleAfterAPluralNoun",
                {"dogs", " ", "the", "."},
                3,
                After("koirat", "01", 1).SubjectPlural().Only(Apply_Replacement_And_Which_Rules),
                Emits("koirat", 1).Shift(-2).Codes("").Plural()},
        PassRow{"ArticleAsTheOnlyWordIsLeftEmpty",
                {"the", "."},
                1,
                PassContext().Only(Apply_Replacement_And_Which_Rules),
                Emits("", 9)},
        PassRow{"NameAfterATitleAtTheEnd",
                {"saw", " ", "Mr", " ", "Jones", "."},
                5,
                Written({"n\xE4ki", " ", "Herra", " "}, "0302"),
                Emits("Herra Jones", 2).Shift(-2).Codes("03")},
        PassRow{"GenitiveNameAfterATitleAtTheEnd",
                {"saw", " ", "Mr", " ", "Jones's", "."},
                5,
                Written({"n\xE4ki", " ", "Herra", " "}, "0302")
                    .Only(Apply_Name_And_Number_Rules)
                    .Saved("jones's"),
                Emits("Herra Jones", 71).Shift(-2).Codes("03")},
        PassRow{"OClockAtTheEnd",
                {"at", " ", "17", " ", "o'clock", "."},
                5,
                Written({"at", " ", "17", " "}, "9002"),
                Emits("klo. 05", 2).Shift(-2).Codes("90")},
        PassRow{"OClockAtTheEndWithoutPunctuation",
                {"at", " ", "5", " ", "o'clock"},
                5,
                Written({"at", " ", "5", " "}, "9002"),
                Emits("klo. 5", 2).Shift(-2).Codes("90")},
        PassRow{"ToHaveAtTheEnd",
                {"seemed", " ", "to", " ", "have", "."},
                3,
                After("vaikutti", "03").Tags("31").Only(Apply_Article_And_Abbreviation_Rules),
                Emits("vaikutti", 3).Shift(-2).Codes("").Moved(2)}),
    RowName);

// Rules that join the token two slots ahead ("John ' s", "3d . 5", "off to") never take in a
// token past the sentence's last, such as one left from an earlier sentence.
TEST(SourcePassSentenceEnd, TokensPastTheLastAreNotJoined) {
    struct Row {
        const char* name;
        std::vector<std::string> tokens;
        const char* stale;
    };
    const Row rows[] = {
        {"GenitiveOfThreeTokens", {"John", " '"}, "s"},
        {"NumberSplitAtItsPoint", {"3d", "."}, "5"},
        {"OffTo", {"off", " "}, "to"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        SourcePassEngine t;
        t.Load(PassRow{r.name, r.tokens, 1, PassContext().Only(Apply_Name_And_Number_Rules), NoSlot()});
        t.e.SourceWords[3] = r.stale;
        source_pass::SourcePass pass;
        pass.SavedKey = t.e.LookupKey;
        Apply_Name_And_Number_Rules(t.e, pass);
        EXPECT_EQ(t.e.SourceIndex, 1);
        EXPECT_LE(t.e.SourceIndex, t.e.SourceLast);
    }
}

} // namespace
} // namespace ombrix::testing
