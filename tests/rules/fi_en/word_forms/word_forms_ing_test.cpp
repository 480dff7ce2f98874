// The -ing form: its fixed forms, the general rule, the adverb join and the position guard.
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "support/test_engine.h"
#include "ui/forms.h"
#include "word_forms_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ombrix {
namespace {

using testing::kAuxiliaries;
using testing::Put_Words;

// Rows are filled by position, and word_class comes before tense here, the reverse of PastRow in
// the past-form test. Both are int, so a swapped pair compiles and tests another case.
struct IngRow {
    const char* name;
    std::vector<std::string> target;
    std::string want;
    int word_class = 3;
    int tense = 0;
    std::string source = "juosta";
    int want_class = -1; // -1: WordClass as it was
    // Runs after the other fields are in the engine and just before the call, so a row can set
    // what no field covers, such as PluralFlag.
    std::function<void(Engine&)> more = nullptr;
};

// The leading :: is required: inside ombrix the bare name testing finds ombrix::testing, which
// holds the fixture helpers and not the gtest classes.
class IngFormTable : public ::testing::TestWithParam<IngRow> {};

TEST_P(IngFormTable, RewritesTheLastWord) {
    const IngRow& row = GetParam();
    testing::TestEngine t;
    Engine& e = t.e;
    e.AuxiliaryVerbs = kAuxiliaries;
    // Two source words put SourceIndex at 3 with row.source as the current word. The result can
    // depend on it: with tilata, "order" stays "order".
    Put_Words(e, row.target, {"min\xE4", row.source});
    e.WordClass = row.word_class;
    e.Tense = row.tense;
    e.IngFlag = 1;
    if (row.more) row.more(e);
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[e.TargetIndex], row.want);
    // A negative want_class asks that the class stays as the row set it; the row for "25" names 1
    // because a number is turned from class 3 into class 1.
    EXPECT_EQ(e.WordClass, row.want_class < 0 ? row.word_class : row.want_class);
    // No rule leaves two blanks side by side inside a word group
    for (int k = 1; k <= t.e.TargetIndex; k += 2)
        EXPECT_EQ(InStr(t.e.TargetWords[k], "  "), 0) << k;
}

// Length alone does not settle the doubling: "permit" and "listen" both have six letters, yet give
// "permitting" and "listening". In a phrase the first word takes the ending, as in "looking up".
// Row names become part of the gtest names, so they must be unique in this list and hold no blanks
// or hyphens.
INSTANTIATE_TEST_SUITE_P(
    WordForms, IngFormTable,
    ::testing::Values(
        // The general rule
        IngRow{"LowerCasedFirst", {"I", "Walk"}, "walking"},
        IngRow{"VowelBeforeFinalEKeepsIt", {"I", "see"}, "seeing"},
        IngRow{"ConsonantBeforeFinalEDropsIt", {"I", "make"}, "making"},
        IngRow{"EndingIne", {"I", "combine"}, "combining"},
        IngRow{"ShortWordDoublesFirstSet", {"I", "stop"}, "stopping"},
        IngRow{"FiveLettersDoubleFirstSet", {"I", "admit"}, "admitting"},
        IngRow{"SixLettersNoDoubling", {"I", "listen"}, "listening"},
        IngRow{"NOnlyInSecondSet", {"I", "plan"}, "planning"},
        IngRow{"TwoVowelsNoDoubling", {"I", "rain"}, "raining"},
        IngRow{"PhraseTakesEndingOnFirstWord", {"I", "look up"}, "looking up"},
        IngRow{"TwoLetterHeadNotDoubled", {"I", "up to"}, "uping to"},
        // Fixed forms
        IngRow{"BePhrase", {"I", "be able"}, "being able"}, IngRow{"Go", {"I", "go"}, "going"},
        IngRow{"Do", {"I", "do"}, "doing"}, IngRow{"Run", {"I", "run"}, "running"},
        IngRow{"Die", {"I", "die"}, "dying"},
        IngRow{"StressedLastSyllableDoubles", {"I", "begin"}, "beginning"},
        IngRow{"SixLettersStressedLastDoubles", {"I", "permit"}, "permitting"},
        IngRow{"PreferDoublesR", {"I", "prefer"}, "preferring"},
        IngRow{"UnstressedItKeepsOneT", {"I", "edit"}, "editing"},
        IngRow{"LimitKeepsOneT", {"I", "limit"}, "limiting"},
        IngRow{"LieBecomesLying", {"I", "lie"}, "lying"},
        IngRow{"PhraseHeadTakesItsFixedForm", {"I", "begin at"}, "beginning at"},
        IngRow{"PhraseHeadVisitKeepsOneT", {"I", "visit friends"}, "visiting friends"},
        IngRow{"OpenPhrase", {"I", "open the door"}, "opening the door"},
        // Forms that stay
        IngRow{"ContinuousPhrase", {"I", "is coming"}, "is coming"},
        IngRow{"Contraction", {"I", "can't"}, "can't"}, IngRow{"Modal", {"I", "would"}, "would"},
        IngRow{"AuxiliaryPhraseStays", {"I", "must go"}, "must go"},
        IngRow{"TilataHasNoIngForm", {"I", "order"}, "order", 3, 0, "tilata"},
        IngRow{"NonVerbOnlyLowerCased", {"I", "Table"}, "table", 1},
        IngRow{"PastOnlyLowerCased", {"I", "Ran"}, "ran", 3, 1},
        // Whatever the class or tense
        IngRow{"HaveBecomesHaving", {"I", "have been"}, "having been", 1, 2},
        IngRow{"HaveReplacedAsWordOnly", {"I", "have to behave"}, "having to behave", 1, 2},
        IngRow{"ToBe", {"I", "to be"}, "being", 1, 2}, IngRow{"Focus", {"I", "focus"}, "focusing", 1, 1},
        // A number is no verb
        IngRow{"NumberBecomesNoun", {"I", "25"}, "25", 3, 0, "juosta", 1},
        // After can the verb stays
        IngRow{"AfterCan", {"I", "can", "swim"}, "swim", 3, 0, "juosta", 8},
        // such before a plural continuous form
        IngRow{"SuchBeforePlural",
               {"such", "run"},
               "running",
               3,
               0,
               "juosta",
               -1,
               [](Engine& e) { e.PluralFlag = 1; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The table sets IngFlag but looks only at the text and the class, so the clearing of the flag is
// checked here.
TEST(WordFormsIng, NumberClearsTheIngRequest) {
    testing::TestEngine t;
    Put_Words(t.e, {"I", "25"}, {"x"});
    t.e.IngFlag = 1;
    Make_Ing_Form(t.e);
    EXPECT_EQ(t.e.IngFlag, 0);
    EXPECT_EQ(t.e.WordClass, 1);
}

// The rewritten "such" is on slot 1, two before the verb, where the table does not look.
TEST(WordFormsIng, SuchBecomesThisIsHow) {
    testing::TestEngine t;
    Put_Words(t.e, {"such", "run"}, {"x"});
    t.e.WordClass = 3;
    t.e.PluralFlag = 1;
    Make_Ing_Form(t.e);
    EXPECT_EQ(t.e.TargetWords[1], "this is how");
}

// ClassCodes holds two characters for each word before the current one: "29" for slot 1 and "08"
// for slot 3. The join puts slot 5 into slot 3, which becomes the current word, so TargetIndex
// drops by 2 and the code "08" has to go with it.
TEST(WordFormsIng, AdverbJoinsTheVerbTwoSlotsBack) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"they", "over", "eat"}, {"he", "juoksee"});
    e.ClassCodes = "2908";
    e.WordClass = 3;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetIndex, 3);
    EXPECT_EQ(e.TargetWords[3], "over-eating");
    EXPECT_EQ(e.ClassCodes, "29");
    // Nothing of the joined words is left after the new last slot
    EXPECT_EQ(e.TargetWords[4], "");
    EXPECT_EQ(e.TargetWords[5], "");
}

// The join itself still happens, but "Over-eat" gets neither the ending nor lower case. With the
// adverb on slot 1 no word is left before the current one, so no class code remains.
TEST(WordFormsIng, JoinedCapitalisedAdverbLeavesTheWordAsJoined) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"Over", "eat"}, {"juoksee"});
    e.ClassCodes = "08";
    e.WordClass = 3;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetIndex, 1);
    EXPECT_EQ(e.TargetWords[1], "Over-eat");
    EXPECT_EQ(e.ClassCodes, "");
}

// Same target words and codes as in the joining test; only the source differs. "juoksee" ends in a
// doubled vowel and this word does not, so the three slots stay apart and "eat" alone takes the
// ending.
TEST(WordFormsIng, NoAdverbJoinWithoutLongVowel) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"they", "over", "eat"}, {"he", "sy\xF6"});
    e.ClassCodes = "2908";
    e.WordClass = 3;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetIndex, 5);
    EXPECT_EQ(e.TargetWords[5], "eating");
    EXPECT_EQ(e.ClassCodes, "2908");
}

// The first call stores SourceIndex 3 in IngLastSourceIndex. Putting "walk" in the slot shows that
// the second call adds nothing, which "running" could not show as clearly.
TEST(WordFormsIng, SecondCallAtSamePositionDoesNotAddAgain) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"I", "run"}, {"x", "juosta"});
    e.WordClass = 3;
    Make_Ing_Form(e);
    ASSERT_EQ(e.TargetWords[3], "running");
    e.TargetWords[3] = "walk";
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[3], "walk");
    EXPECT_EQ(e.IngLastSourceIndex, 3);
}

// With Tense 1 the first call adds no ending but still uses up the source position, so setting
// Tense back to 0 does not bring "running".
TEST(WordFormsIng, GuardIsStoredEvenWhenTheFirstCallLeavesForTense) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"I", "run"}, {"x", "juosta"});
    e.WordClass = 3;
    e.Tense = 1;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[3], "run");
    e.Tense = 0;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[3], "run");
}

// The rule for "to be" comes before the guard takes effect, so it works at a position already
// handled, and whatever the capitals.
TEST(WordFormsIng, FirstStepsRunOnRepeatedCalls) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"I", "run"}, {"x", "juosta"});
    e.WordClass = 3;
    Make_Ing_Form(e);
    e.TargetWords[3] = "To Be";
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[3], "being");
}

// The second Put_Words moves SourceIndex from 3 to 7, which no longer equals the stored position,
// so "jump" is rewritten.
TEST(WordFormsIng, NextSourcePositionGetsItsForm) {
    testing::TestEngine t;
    Engine& e = t.e;
    Put_Words(e, {"I", "run"}, {"x", "juosta"});
    e.WordClass = 3;
    Make_Ing_Form(e);
    Put_Words(e, {"I", "running", "and", "jump"}, {"x", "juosta", "ja", "hyp\xE4t\xE4"});
    e.WordClass = 3;
    Make_Ing_Form(e);
    EXPECT_EQ(e.TargetWords[7], "jumping");
}

} // namespace
} // namespace ombrix
