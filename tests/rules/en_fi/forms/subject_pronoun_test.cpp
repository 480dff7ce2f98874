// A subject pronoun and its verb: the Finnish pronoun, the person ending, the merge into the
// pronoun's slot and the codes and tags it leaves.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kVerbs = "/staa#sta#sti#staisi#stanut#staneet#stettiin#"
                           "/y\xF6"
                           "d\xE4#y\xF6#\xF6i#y\xF6isi#y\xF6nyt#y\xF6neet#y\xF6tiin#"
                           "/stan#sta#sti#staisi#stanut#staneet#stettiin#";
const std::string kSyoda = "sy\xF6"
                           "d\xE4";

struct PronounCase {
    const char* what;
    std::vector<std::string> target; // the verb last
    std::vector<std::string> source;
    std::string codes;
    int tense;
    // what the call leaves
    std::vector<std::string> after;
    int index;
    std::string after_codes;
    int tagged; ///< the slot whose tag is "29"
};

void Expect_Pronouns(std::initializer_list<PronounCase> cases) {
    for (const PronounCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Verb_List(kVerbs);
        Put_Words(t.e, c.target, c.source);
        t.e.ClassCodes = c.codes;
        t.e.Tense = c.tense;
        t.e.WordClass = 3;
        int fired = -1;
        Translate_Subject_Pronoun(t.e, fired);
        EXPECT_EQ(fired, 1);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.after_codes);
        EXPECT_EQ(Mid(t.e.WordTags, c.tagged, 2), "29");
    }
}

// clang-format off
TEST(SubjectPronoun, PresentAndPastMergedIntoThePronounsSlot) {
    Expect_Pronouns({
        {"we eat", {"we", kSyoda}, {"we", "eat"}, "29", 0, {"me sy\xF6mme"}, 1, "03", 1},
        {"they eat: the ending after the verb's last letter", {"they", kSyoda}, {"they", "eat"}, "29", 0, {"he sy\xF6v\xE4t"}, 1, "03", 1},
        {"they buy", {"They", "ostaa"}, {"They", "buy"}, "29", 0, {"he ostavat"}, 1, "03", 1},
        {"I bought", {"I", "ostaa"}, {"I", "bought"}, "29", 1, {"min\xE4 ostin"}, 1, "03", 1},
        {"you buy", {"you", "ostaa"}, {"you", "buy"}, "29", 0, {"sin\xE4 ostat"}, 1, "03", 1},
        // the third person singular repeats the stem's last letter in the present, nothing in the past
        {"she buys", {"she", "ostaa"}, {"she", "buys"}, "29", 0, {"h\xE4n ostaa"}, 1, "03", 1},
        {"he bought", {" He ", "ostaa"}, {"He", "bought"}, "29", 1, {"h\xE4n osti"}, 1, "03", 1},
        {"it", {"it", "ostaa"}, {"it", "buys"}, "29", 0, {"se ostaa"}, 1, "03", 1},
        // Finnish pronouns already in the slot keep their form
        {"min\xE4", {"min\xE4", "ostaa"}, {"I", "buy"}, "29", 0, {"min\xE4 ostan"}, 1, "03", 1},
        {"me", {"me", "ostaa"}, {"we", "buy"}, "29", 1, {"me ostimme"}, 1, "03", 1},
        // Finnish he is read as English he, unless the source word is they, exactly
        {"he after they", {"he", "ostaa"}, {"they", "buy"}, "29", 0, {"he ostavat"}, 1, "03", 1},
        {"he after They", {"he", "ostaa"}, {"They", "buy"}, "29", 0, {"h\xE4n ostaa"}, 1, "03", 1},
        // a pronoun no row knows: no person ending of its own
        {"one buys", {"one", "ostaa"}, {"one", "buys"}, "29", 0, {"one ostaa"}, 1, "03", 1},
        {"one bought", {"one", "ostaa"}, {"one", "bought"}, "29", 1, {"one osti"}, 1, "03", 1},
        // a verb of several words: the ending on the first word
        {"we take care", {"we", "ostaa paljon"}, {"we", "buy"}, "29", 0, {"me ostamme paljon"}, 1, "03", 1},
        // vat after a consonant takes the consonant
        {"they + consonant", {"they", "ostan"}, {"they", "x"}, "29", 0, {"he ostavnt"}, 1, "03", 1},
        // after other words: the merge is two slots back, and only the last code changes
        {"the house we buy", {"talo", "we", "ostaa"}, {"house", "we", "buy"}, "0129", 0, {"talo", "me ostamme"}, 3, "0103", 3},
    });
}

TEST(SubjectPronoun, PerfectAndPassiveKeepTwoSlots) {
    Expect_Pronouns({
        {"perfect", {"we", "ostaa"}, {"we", "bought"}, "29", 2, {"me", "ostaa"}, 3, "2903", 3},
        {"passive, several words", {"they", "ostaa paljon"}, {"they", "bought"}, "29", 3, {"he", "ostaa paljon"}, 3, "2903", 3},
    });
}

// An emptied pronoun slot is restored from the source word that the first pronoun code points to.
// The code is found at code boundaries: "129029" holds "29" at its second character too, which
// points at a separator, not at the pronoun.
TEST(SubjectPronoun, AnEmptyPronounSlotIsRestoredFromTheFirstPronounCode) {
    Expect_Pronouns({
        {"0129", {"talo", "", "ostaa"}, {"house", "we", "buy"}, "0129", 0, {"talo", "me ostamme"}, 3, "0103", 3},
        {"a 29 across two codes", {"x", "y", "", "ostaa"}, {"x", "y", "we", "buy"}, "129029", 0, {"x", "y", "me ostamme"}, 5, "129003", 5},
        // the comparison is exact: "I" is not restored, and the merge begins with a blank
        {"capital I", {"talo", "", "ostaa"}, {"house", "I", "buy"}, "0129", 0, {"talo", " ostaa"}, 3, "0103", 3},
    });
}
// clang-format on

TEST(SubjectPronoun, NothingWithoutAVerbAfterAPronoun) {
    FormsEngine t;
    t.Use_Verb_List(kVerbs);
    for (const auto& [codes, word_class] : std::vector<std::pair<std::string, int>>{{"29", 1}, {"01", 3}}) {
        Put_Words(t.e, {"we", "ostaa"}, {"we", "buy"});
        t.e.ClassCodes = codes;
        t.e.WordClass = word_class;
        int fired = -1;
        Translate_Subject_Pronoun(t.e, fired);
        EXPECT_EQ(fired, 0);
        Expect_Target_Words(t.e, {"we", "ostaa"});
        EXPECT_EQ(t.e.ClassCodes, codes);
        EXPECT_EQ(t.e.TargetIndex, 3);
    }
}

} // namespace
} // namespace ombrix::testing
