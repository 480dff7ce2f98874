// The suffix-rule layer: tail tests against byte-exact lists, look-ups with fresh endings, the
// take-back and the standing-find rule, and uniform rows.
#include "rules/fi_en/inflection/suffix_rules.h"

#include "rules/fi_en/inflection/inflection_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

namespace sr = suffix_rules;

// Pins how the kinds of test read a key. A padded test puts a blank on both sides of the tail and
// looks for that text in the list, so a tail must match a whole entry. An unpadded test looks for
// the bare tail anywhere in the list, blanks included. The blank-after kind pads only the right
// side, so the end of an entry is enough.
TEST(SuffixRuleTests, TailTestsDifferAsTheirListsSay) {
    struct Row {
        const char* name;
        std::string key;
        // The number given to a test is the tail length. A key shorter than that is used whole,
        // which is where the kinds differ most.
        sr::KeyTest test;
        bool passes;
    };
    // Worked case: "talossa" with length 3 gives the tail "ssa", and " ssa " stands in the list,
    // so it passes. "sa" becomes " sa ", which does not. The empty key becomes two blanks, so it
    // passes only where the list itself holds two blanks in a row.
    const Row rows[] = {
        {"padded: a listed ending", "talossa", sr::ends(3, " ssa ss\xE4 "), true},
        {"padded: the other harmony", "kyl\xE4ss\xE4", sr::ends(3, " ssa ss\xE4 "), true},
        {"padded: a short key is taken whole and must be an ending", "sa", sr::ends(3, " ssa ss\xE4 "),
         false},
        {"padded: a key that is a listed ending", "ssa", sr::ends(3, " ssa ss\xE4 "), true},
        {"padded: no framing across two endings", "a\xE4\xE4", sr::ends(3, " aa \xE4\xE4 "), false},
        {"padded: an entry longer than the tail never passes", "kinkin", sr::ends(3, " ta kinkin "), false},
        {"padded: a list ending in two blanks passes the empty key", "", sr::ends(3, " neet  "), true},
        {"padded: a list ending in one blank does not", "", sr::ends(3, " neet "), false},
        {"unpadded: anywhere inside", "a\xE4", sr::within(2, "aa\xE4\xE4"), true},
        {"unpadded: a short key inside an ending", "en", sr::within(3, " ien "), true},
        {"unpadded: across a blank of the list", "a k", sr::within(3, " ta ka "), true},
        {"unpadded: not there", "talon", sr::within(3, " ien "), false},
        {"unpadded: a two-letter key inside the genitive plural", "en", sr::within(3, " ten "), true},
        {"padded: a short key that is only the end of an ending", "sta", sr::ends(5, " posta p\xF6st\xE4 "),
         false},
        {"unpadded: no blank at the end of the text", "ist\xE4", sr::within(4, " ilta ilt\xE4  ista ist\xE4"),
         true},
        {"tail and blank: a listed ending", "kirjojen", sr::tail_and_blank(4, " ojen \xF6jen "), true},
        {"tail and blank: a short key that ends an ending", "jen", sr::tail_and_blank(4, " ojen \xF6jen "),
         true},
        {"tail and blank: a short key inside an ending", "oje", sr::tail_and_blank(4, " ojen \xF6jen "),
         false},
        {"whole key in a list", "alettu", sr::key_in(" alettua alettu "), true},
        {"whole key: a part of an entry is not the entry", "lettu", sr::key_in(" alettua alettu "), false},
        {"whole word: exact", "j\xE4\xE4k\xF6", sr::key_is("j\xE4\xE4k\xF6"), true},
        {"whole word: case counts", "J\xE4\xE4k\xF6", sr::key_is("j\xE4\xE4k\xF6"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(sr::Passes(r.key, r.test), r.passes);
    }
}

struct LookUpRow {
    const char* name;
    std::string key;
    // Each attempt is a cut and an ending: drop that many characters from the key, then append the
    // ending. Letters are single bytes here, so a cut counts letters, "\xE4" included.
    std::vector<sr::Attempt> tries;
    int hit;          // the attempt that found the word, 0 for none
    std::string slot; // the slot written
};

TEST(SuffixRuleTests, AttemptsRunInOrderUntilOneFinds) {
    // "kirjoittamansa" less 6 is "kirjoitt", a miss; less 5 plus "a" is "kirjoittaa", the second
    // attempt's hit. "sy\xF6m\xE4ss\xE4" less 5 plus "da" gives "sy\xF6da", which is found only
    // through its front-vowel form "sy\xF6d\xE4".
    const LookUpRow rows[] = {
        {"the first attempt finds", "talosta", {{3, ""}, {2, ""}}, 1, "house"},
        {"a later attempt finds", "talosta", {{2, ""}, {3, ""}}, 2, "house"},
        {"the ending is appended", "kirjoittamansa", {{6, ""}, {5, "a"}}, 2, "write"},
        {"the other vowel harmony is tried", "sy\xF6m\xE4ss\xE4", {{5, "da"}}, 1, "eat"},
        {"a cut longer than the key finds nothing", "talo", {{5, ""}}, 0, ""},
        {"nothing found", "talosta", {{1, ""}, {2, ""}}, 0, ""},
    };
    for (const LookUpRow& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh engine for each row, because the checks below count slots from zero.
        InflectionEngine t;
        t.Place(r.key, {});
        const int hit = sr::FirstHit(t.e, std::span<const sr::Attempt>(r.tries));
        EXPECT_EQ(hit, r.hit);
        EXPECT_EQ(t.e.WordFound > 0, r.hit > 0);
        // Missed attempts use up no slot: a hit on the second attempt still lands in slot 1.
        EXPECT_EQ(t.e.TargetIndex, r.hit > 0 ? 1 : 0);
        if (r.hit > 0) { EXPECT_EQ(t.e.TargetWords.get(1), r.slot); }
    }
}

// Taking back resets the found count and the slot index but wipes neither the text nor the class.
// Code that reads either must look at the found count first, or it sees the rejected word.
TEST(SuffixRuleTests, TakeBackLeavesTheSlotTextAndClass) {
    InflectionEngine t;
    t.Place("ostaa", {});
    sr::LookUp(t.e, 0);
    ASSERT_TRUE(sr::Found(t.e));
    // "ostaa" was found with class 3, a verb, which a noun-or-name rule does not accept; false
    // reports the rejection.
    EXPECT_FALSE(sr::TakeBackUnless(t.e, sr::Keep::NounOrName));
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 0);
    EXPECT_EQ(t.e.TargetWords.get(1), "buy");
    EXPECT_EQ(t.e.WordClass, 3);
}

// Class codes as the rows use them: 1 noun, 2 name, 3 verb, 5 adjective. AboveName is a bound
// rather than a list: 3 passes and 2 itself does not.
TEST(SuffixRuleTests, ClassesARuleKeeps) {
    struct Row {
        sr::Keep keep;
        int word_class;
        bool fits;
    };
    const Row rows[] = {
        {sr::Keep::Verb, 3, true},
        {sr::Keep::Verb, 5, false},
        {sr::Keep::NotVerb, 3, false},
        {sr::Keep::NotVerb, 1, true},
        {sr::Keep::NounOrName, 2, true},
        {sr::Keep::NounOrName, 3, false},
        {sr::Keep::Adjective, 5, true},
        {sr::Keep::Adjective, 1, false},
        {sr::Keep::NounNameOrAdjective, 5, true},
        {sr::Keep::NounNameOrAdjective, 8, false},
        {sr::Keep::AboveName, 3, true},
        {sr::Keep::AboveName, 2, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word_class);
        EXPECT_EQ(sr::Fits(r.word_class, r.keep), r.fits);
    }
}

// A find that a rule leaves standing is taken back by the next look-up: a later hit writes the
// same slot instead of a second one, and a miss leaves the word unfound.
TEST(SuffixRuleTests, LookUpWhileAFindStandsTakesItBackFirst) {
    InflectionEngine t;
    t.Place("asumiseen", {});
    // "asumiseen" less 4 is "asumi", and with "nen" it becomes "asuminen".
    sr::LookUp(t.e, 4, "nen");
    ASSERT_TRUE(sr::Found(t.e));
    ASSERT_EQ(t.e.TargetIndex, 1);

    // The key is set directly, without placing a new word, so that the first find still stands
    // when the next look-up starts.
    t.e.LookupKey = "talo";
    sr::LookUp(t.e, 0);
    EXPECT_TRUE(sr::Found(t.e));
    // The index goes from 1 back to 0 and up to 1 again; without the take-back it would be 2 and
    // the output would hold both words.
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "house");

    t.e.LookupKey = "xyzzy";
    sr::LookUp(t.e, 0);
    EXPECT_FALSE(sr::Found(t.e));
    // The take-back comes before the search, so a miss also costs the earlier find.
    EXPECT_EQ(t.e.TargetIndex, 0);
}

// Once a rule keeps a find standing on purpose, the run's look-ups write the slot after it, a
// rejected find there gives back only its own slot, and a whole-word write lands after it too.
TEST(SuffixRuleTests, AStayingFindPushesTheNextFindOneSlotOn) {
    InflectionEngine t;
    t.Place("talo", {});
    // Stays has to be passed with each call that should respect the standing find; the last call
    // of this test leaves it out and gets the normal handling.
    sr::LookUp(t.e, 0, "", sr::Standing::Stays);
    ASSERT_EQ(t.e.TargetIndex, 1);

    t.e.LookupKey = "kirja";
    sr::LookUp(t.e, 0, "", sr::Standing::Stays);
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords.get(1), "house");
    EXPECT_EQ(t.e.TargetWords.get(2), "book");

    // "book" in slot 2 is a noun, so the verb rule rejects it. The index drops by one, to 1, and
    // "house" stays counted.
    EXPECT_FALSE(sr::TakeBackUnless(t.e, sr::Keep::Verb));
    EXPECT_EQ(t.e.TargetIndex, 1);

    sr::WriteWord(t.e, "strange", 5, sr::Standing::Stays);
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords.get(2), "strange");

    // The normal handling gives the standing find back first.
    t.e.LookupKey = "talo";
    sr::FirstHit(t.e, {{0, ""}});
    // Back from 2 to 1, then the hit writes slot 2 again, so "house" replaces "strange" and no
    // third slot is opened.
    EXPECT_EQ(t.e.TargetIndex, 2);
    EXPECT_EQ(t.e.TargetWords.get(2), "house");
}

// For "talosta" the first group tries "talos" and misses, and the second finds "talo". For
// "ostaneet" the second row builds "ostaa" and accepts it only as a verb.
constexpr sr::Row kTwoGroups[] = {
    sr::row(sr::ends(3, " sta st\xE4 "), sr::look({{2, ""}}, {sr::pending(""), sr::plural()}),
            sr::look({{3, ""}}, {sr::pending("from")})),
    sr::row(sr::ends(4, " neet "), sr::look({{4, "a"}}, sr::Keep::Verb, {sr::tense(2)})),
};

// Source positions count from 1, so this holds for the sentence's first word alone.
bool FirstWordOnly(Engine& e) {
    return e.SourceIndex == 1;
}
constexpr sr::Row kConditioned[] = {
    sr::row(sr::ends(2, " aa \xE4\xE4 "), FirstWordOnly, sr::look({{1, ""}}, {sr::plural()})),
};

TEST(SuffixRuleTests, RowsTryTheirGroupsInOrderAndCompleteOnAFind) {
    {
        SCOPED_TRACE("the second group sets its own effects");
        InflectionEngine t;
        t.Place("talosta", {});
        EXPECT_EQ(sr::Run(t.e, kTwoGroups), sr::Flow::Leave);
        EXPECT_EQ(t.e.PendingWord, "from");
        // The plural effect belongs to the group that missed, so it must leave no trace.
        EXPECT_EQ(t.e.PluralFlag, 0);
    }
    {
        SCOPED_TRACE("a find of the wrong class is taken back and the row goes on");
        // "ostaa" is listed as a noun here, so that the look-up hits but the row's verb condition
        // turns it down.
        InflectionEngine t({{"talo", {{"house", 1}}}, {"ostaa", {{"shop", 1}}}});
        t.Place("ostaneet", {});
        EXPECT_EQ(sr::Run(t.e, kTwoGroups), sr::Flow::GoOn);
        EXPECT_EQ(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetIndex, 0);
        // Effects run only once a find is kept; the rejected one must not set the tense.
        EXPECT_EQ(t.e.Tense, 0);
    }
    {
        SCOPED_TRACE("a condition that fails keeps the row from looking up");
        InflectionEngine t;
        // "maa" passes the tail test for "aa" but is the second word, so the row's condition
        // fails.
        t.Place("maa", {.source = {"talo", "maa"}});
        EXPECT_EQ(sr::Run(t.e, kConditioned), sr::Flow::GoOn);
        EXPECT_EQ(t.e.WordFound, 0);
    }
}

// The index moves past the current word and, if there is one, the next. With one word it goes from
// 1 to 2; with two it goes from 1 to 3. Both end one past the last word and no further.
TEST(SuffixRuleTests, ConsumingTheNextWordNeverPassesTheSentenceEnd) {
    InflectionEngine t;
    t.Place("talolla", {.source = {"talolla"}});
    sr::ConsumeNext(t.e);
    EXPECT_EQ(t.e.SourceIndex, 2);
    t.Place("talolla", {.source = {"talolla", "on"}, .index = 1});
    sr::ConsumeNext(t.e);
    EXPECT_EQ(t.e.SourceIndex, 3);
}

TEST(SuffixRuleTests, AGroupOrMixedRowRefusesMoreThanItsRoom) {
    // The rows have room for what the longest rows of the tables take. Made at run time with more,
    // a group or a mixed row refuses instead of writing past its room; in a table it does not
    // compile.
    const sr::Group full = sr::look({{1}, {2}, {3}, {4}, {5}, {6}, {7}}, {sr::plural(), sr::plural(), sr::plural(),
                                                                         sr::plural(), sr::plural(), sr::plural()});
    EXPECT_EQ(full.try_count, sr::Group::kTries);
    EXPECT_EQ(full.op_count, sr::Group::kOps);
    // The seventh look-up is the last that fits; reading it back shows that a full group drops
    // nothing.
    EXPECT_EQ(full.tries[6].cut, 7);
    EXPECT_ANY_THROW(sr::look({{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}}));
    EXPECT_ANY_THROW(sr::look({{1}}, {sr::plural(), sr::plural(), sr::plural(), sr::plural(), sr::plural(),
                                      sr::plural(), sr::plural()}));
    const sr::MixedRow row = sr::mixed(sr::ends(1, " a "), {sr::lw(1), sr::vs(2, 2, "a"), sr::ns(3, 3), sr::lw(4)});
    EXPECT_EQ(row.try_count, sr::MixedRow::kTries);
    EXPECT_EQ(row.tries[1].group, 2);
    EXPECT_EQ(row.tries[1].ending, "a");
    // Four look-ups fill a mixed row, as above, and the fifth makes it throw.
    EXPECT_ANY_THROW(sr::mixed(sr::ends(1, " a "), {sr::lw(1), sr::lw(2), sr::lw(3), sr::lw(4), sr::lw(5)}));
}

} // namespace
} // namespace ombrix::testing
