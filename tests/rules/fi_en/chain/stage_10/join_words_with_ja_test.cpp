// "X- ja Y" through the seventh block: Y translated on its own (the look-up, else the inflection
// analysis) and joined to X's slot; nothing joined when Y is not translated or missing.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

/// The rule words and the two members of the coordinations below.
const std::vector<FixtureHeadword>& JoinWords() {
    // Built once and shared by the tests of this file. "lähellä" carries a whole phrase with class
    // 9 to exercise the held-back preposition. The \x escapes are single bytes, and such an escape
    // swallows every hex digit after it, so a word with a to f right behind one needs its literal
    // split.
    static const std::vector<FixtureHeadword> words = [] {
        std::vector<FixtureHeadword> w = RuleWords();
        w.push_back({"auto", {{"car", 1}}});
        w.push_back({"polkupy\xF6r\xE4", {{"bicycle", 1}}});
        w.push_back({"l\xE4hell\xE4", {{"in the vicinity", 9}}});
        return w;
    }();
    return words;
}

// The last two members have defaults, so a row that leaves them out expects no genitive mark and
// no pending word.
struct JoinRow {
    const char* name;
    std::vector<std::string> source; // X, "ja", Y...; "- " after X
    std::string want;                // slot 1 afterwards
    int source_index;                // `SourceIndex` afterwards
    std::string lookup_key;          // `LookupKey` afterwards
    // Input as well as expectation: it is written to slot 2 before the call and read from slot 1
    // after it, so the rows with 0 also show that no mark appears by itself.
    int genitive = 0;                // Gen(1) afterwards
    std::string pending;             // `PendingWord` afterwards
};

void ExpectJoins(const std::vector<JoinRow>& rows) {
    for (const JoinRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(JoinWords());
        t.Place({.source = r.source, .index = 1, .english = {"car"}});
        t.e.Possessive = "its";
        // Even source slots hold what stands between two words. This one lies between X in slot 1
        // and "ja" in slot 3, and is set after Place has laid out the words.
        t.e.SourceWords[2] = "- ";
        // Y's slot holds a genitive mark, which the joined slot takes over.
        t.e.GenitiveMarks[2] = r.genitive;
        stage_10::Locals v;
        // Only the half with the join runs, so what is checked below is the join's own result,
        // before the rest of the block has worked on the slot.
        stage_10::Block_7a_Genitive_Marks_Perfects_And_Ja_Join(t.e, v);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want);
        EXPECT_EQ(t.e.SourceIndex, r.source_index);
        // Shows how far the attempt got. For "qwr:psdfghjk" the key is already Y although nothing
        // is joined, while with no word after "ja" no look-up starts and the key stays empty.
        EXPECT_EQ(t.e.LookupKey, r.lookup_key);
        EXPECT_EQ(t.e.GenitiveMarks.get(1), r.genitive);
        EXPECT_EQ(t.e.PendingWord, r.pending);
        EXPECT_EQ(t.e.ClassCodes, "") << "the join records no code";
    }
}

TEST(Stage10JoinWordsWithJaTest, TheSecondMemberJoinsTheFirst) {
    // SourceIndex 5 means that "ja" and Y are used up; 1 means that both are still to be
    // translated. The joined slot keeps the Finnish "ja" at this point. For "lähellä" the phrase
    // "in the vicinity" is split: "in" goes to PendingWord, "the" is dropped and "vicinity" is
    // joined.
    ExpectJoins({
        {.name = "Y as written",
         .source = {"auto", "ja", "polkupy\xF6r\xE4"},
         .want = "car ja bicycle",
         .source_index = 5,
         .lookup_key = "polkupy\xF6r\xE4"},
        {.name = "Y's genitive mark goes with it",
         .source = {"auto", "ja", "polkupy\xF6r\xE4"},
         .want = "car ja bicycle",
         .source_index = 5,
         .lookup_key = "polkupy\xF6r\xE4",
         .genitive = 1},
        {.name = "Y in capitals is looked up in lower case",
         .source = {"auto", "ja", "Polkupy\xF6r\xE4"},
         .want = "car ja bicycle",
         .source_index = 5,
         .lookup_key = "polkupy\xF6r\xE4"},
        {.name = "Y found by the inflection analysis",
         .source = {"auto", "ja", "koirat"},
         .want = "car ja dog",
         .source_index = 5,
         .lookup_key = "koirat"},
        {.name = "a preposition phrase of class 9: the preposition is held back",
         .source = {"auto", "ja", "l\xE4hell\xE4"},
         .want = "car ja vicinity",
         .source_index = 5,
         .lookup_key = "l\xE4hell\xE4",
         .pending = "in"},
        {.name = "a short unknown Y: copied as it is",
         .source = {"auto", "ja", "xyzq"},
         .want = "car ja xyzq",
         .source_index = 5,
         .lookup_key = "xyzq"},
        {.name = "a long unknown Y: carried over by the compound handling of Y, not of X",
         .source = {"auto", "ja", "qwrtpsdfghjk"},
         .want = "car ja qwrtpsdfghjk",
         .source_index = 5,
         .lookup_key = "qwrtpsdfghjk"},
        {.name = "Y not translated: nothing joined",
         .source = {"auto", "ja", "qwr:psdfghjk"},
         .want = "car",
         .source_index = 1,
         .lookup_key = "qwr:psdfghjk"},
        {.name = "nothing after \"ja\": nothing joined",
         .source = {"auto", "ja"},
         .want = "car",
         .source_index = 1,
         .lookup_key = ""},
    });
}

// The stage goes on with the joined slot and Y's class.
TEST(Stage10JoinWordsWithJaTest, TheBlockGoesOnWithTheJoinedSlot) {
    RuleEngine t(JoinWords());
    t.Place({.source = {"auto", "ja", "polkupy\xF6r\xE4"}, .index = 1, .english = {"car"}, .word_class = 1});
    t.e.SourceWords[2] = "- ";
    t.e.Possessive = "its";
    stage_10::Locals v;
    // The block runs inside this assertion, so the checks below depend on it coming first. GoOn
    // means that the join has not ended the word and the next block still gets it.
    EXPECT_EQ(stage_10::Block_7_Genitive_Marks_Perfects_Numbers_And_Participles(t.e, v),
              stage_flow::Flow::GoOn);
    EXPECT_EQ(t.e.TargetWords.get(1), "car ja bicycle");
    EXPECT_EQ(t.e.WordClass, 1);
    EXPECT_EQ(t.e.SourceIndex, 5);
}

// The words are those of the first join row, but source slot 2 is not set to "- ". Without that
// separator "ja" alone does not start a join, and X keeps its slot and its place in the source.
TEST(Stage10JoinWordsWithJaTest, OnlyAfterAHyphenAndJa) {
    RuleEngine t(JoinWords());
    t.Place({.source = {"auto", "ja", "polkupy\xF6r\xE4"}, .index = 1, .english = {"car"}});
    t.e.Possessive = "its";
    stage_10::Locals v;
    stage_10::Block_7a_Genitive_Marks_Perfects_And_Ja_Join(t.e, v);
    EXPECT_EQ(t.e.TargetWords.get(1), "car");
    EXPECT_EQ(t.e.SourceIndex, 1);
}

} // namespace
} // namespace ombrix::testing
