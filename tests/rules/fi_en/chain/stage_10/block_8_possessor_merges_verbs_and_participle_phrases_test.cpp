// The eighth block: "much" with a Finnish comparative and " than" (a comparative of another
// class given up), the possession question "does X have", "give forgiveness", a possessor joined
// with "'s", and the whole-word replacements.
#include "later_blocks_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// Runs the rows through the eighth block, with "its" as the possessor wherever a row names none. A
// test that calls the block directly has to set the possessor itself.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectLaterRows(stage_10::Block_8_Possessor_Merges_Verbs_And_Participle_Phrases, rows);
}

/// The rule words and the comparatives below: one adjective, one of another class.
const std::vector<FixtureHeadword>& ComparativeWords() {
    // Built on the first call and shared by reference afterwards. The list extends RuleWords()
    // instead of replacing it, so the block's own look-ups still find their words. The number
    // beside each English word is its class: 5 for "bigger" lets the rule go through, 1 for
    // "superior" makes it give up.
    static const std::vector<FixtureHeadword> words = [] {
        std::vector<FixtureHeadword> w = RuleWords();
        w.push_back({"suurempi", {{"bigger", 5}}});
        w.push_back({"ylempi", {{"superior", 1}}});
        return w;
    }();
    return words;
}

// One comparative and the state expected after the block. The rest of the input is the same for
// every row: "paljon" in source slot 1, "talo" in slot 3 and the comparative in slot 5.
struct MuchRow {
    const char* name;
    std::string comparative;
    std::string want;     // slot 1 afterwards
    int source_index;     // `SourceIndex` afterwards
    // When the rule fires, the comparative is used up and the word it jumped over takes its place.
    // "talo" goes from slot 3 to slot 5 and SourceIndex stops at 3, so "talo" is still ahead and
    // is not lost.
    std::string source_5; // the comparative's source slot afterwards
    int word_class;       // `WordClass` afterwards
    std::string entry_key;
    int found; // `WordFound` afterwards
};

TEST(Stage10Block8Test, MuchAndAComparativeMakeAThanPhrase) {
    // The three rows are the three outcomes of the look-up: found with class 5, found with another
    // class, and not found. After the last two the word must look untouched, with class 8, key
    // "paljon" and WordFound 0, because the rules that follow still work on "much".
    const std::vector<MuchRow> rows = {
        {"an adjective: \"much bigger than\", the word between translated next", "suurempi",
         "much bigger than", 3, "talo", 5, "suurempi", 1},
        {"another class: given up, \"much\" stays what it was", "ylempi", "much", 1, "ylempi", 8, "paljon",
         0},
        {"no entry: nothing", "xyzmpi", "much", 1, "xyzmpi", 8, "paljon", 0},
    };
    for (const MuchRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t(ComparativeWords());
        t.Place(
            {.source = {"paljon", "talo", r.comparative}, .index = 1, .english = {"much"}, .word_class = 8});
        // Needed here because this test does not go through Expect; an empty possessor could be
        // matched by rules that compare against it.
        t.e.Possessive = "its";
        // Set to the class of "paljon" beforehand, so that the check for "ylempi" below can tell
        // whether giving up leaves 8 in place or something from the rejected look-up.
        t.e.LookupClass = 8;
        stage_10::Locals v;
        stage_10::Block_8_Possessor_Merges_Verbs_And_Participle_Phrases(t.e, v);
        EXPECT_EQ(t.e.TargetIndex, 1);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want);
        EXPECT_EQ(t.e.SourceIndex, r.source_index);
        EXPECT_EQ(t.e.SourceWords.get(5), r.source_5);
        EXPECT_EQ(t.e.WordClass, r.word_class);
        EXPECT_EQ(t.e.CurrentEntryKey, r.entry_key);
        // Reduced to 0 or 1, so the test fixes only whether an entry was found and not which
        // positive value WordFound holds.
        EXPECT_EQ(t.e.WordFound > 0 ? 1 : 0, r.found);
        if (r.comparative == "ylempi") { EXPECT_EQ(t.e.LookupClass, 8); }
    }
}

TEST(Stage10Block8Test, APossessionQuestionTakesDoesAndHave) {
    // Runs as a row's setup, on the placed words and before the block, and overwrites the last
    // source slot with the question mark the rule looks for. The "not a question" row leaves it
    // out and also starts with "on" in place of "onko".
    const auto question = [](Engine& e) { e.SourceWords.set(e.SourceLast, "?"); };
    // Two slots change together: slot 1 turns from "is" into "does" or "do" by the plural flag,
    // and slot 3 loses its leading "on " and gains "have". Only the leading one may go: removing
    // each "on " from "on person group" would leave "persgroup".
    Expect({
        {.name = "a singular possessor",
         .context = {.source = {"onko", "autolla"}, .english = {"is", "on car"}, .codes = "95"},
         .want = "the car have",
         .codes = "9588",
         .ends_word = true,
         .words = {{1, "does"}},
         .setup = question},
        {.name = "a plural possessor",
         .context = {.source = {"onko", "autoilla"}, .english = {"is", "on car"}, .codes = "95", .plural = 1},
         .want = "the cars have",
         .codes = "9588",
         .ends_word = true,
         .words = {{1, "do"}},
         .setup = question},
        {.name = "\"on \" inside \"person \" stays",
         .context = {.source = {"onko", "henkil\xF6ll\xE4"},
                     .english = {"is", "on person group"},
                     .codes = "95"},
         .want = "person group have",
         .codes = "9588",
         .ends_word = true,
         .words = {{1, "does"}},
         .setup = question},
        {.name = "not a question: nothing",
         .context = {.source = {"on", "autolla"}, .english = {"is", "on car"}, .codes = "95"},
         .want = "on car",
         .codes = "95",
         .ends_word = false,
         .words = {{1, "is"}}},
    });
}

TEST(Stage10Block8Test, GiveAndAnteeksiAreGiveForgiveness) {
    // The same exchange as with "much": "anteeksi" in source slot 5 is used up, "hänelle" moves
    // there from slot 3, and SourceIndex stops at 3. No code is recorded and the word is not
    // ended, so later rules still handle "give". In the second row there is no word between to
    // carry over, and the block changes nothing.
    Expect({
        {.name = "the word between is translated next",
         .context = {.source = {"antaa", "h\xE4nelle", "anteeksi"},
                     .index = 1,
                     .english = {"give"},
                     .word_class = 3},
         .want = "give forgiveness",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), "h\xE4nelle"); }},
        {.name = "\"anteeksi\" right after: nothing",
         .context = {.source = {"antaa", "anteeksi"}, .index = 1, .english = {"give"}, .word_class = 3},
         .want = "give",
         .codes = "",
         .ends_word = false},
    });
}

// A word in -nsa/-nsä before a preposition phrase or a pending preposition is a genitive; the
// previous source word is read only where there is one.
TEST(Stage10Block8Test, AThirdPersonPossessiveEndingMarksAGenitive) {
    // The tag goes on slot 1, the word before the current one, which itself stays unchanged. The
    // second and third rows differ only in "talonsa" against "talossa", so the ending decides. The
    // last row has "house" in English slot 1 but no source word before "katolla", so there is no
    // ending to read.
    Expect({
        {.name = "before a preposition phrase",
         .context = {.source = {"talonsa", "katolla"},
                     .english = {"house", "on the roof"},
                     .codes = "01",
                     .word_class = 9},
         .want = "on the roof",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "g1"}}},
        {.name = "before a pending preposition",
         .context =
             {.source = {"talonsa", "katolla"}, .english = {"house", "roof"}, .codes = "01", .pending = "on"},
         .want = "roof",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "g1"}}},
        {.name = "another ending: no tag",
         .context =
             {.source = {"talossa", "katolla"}, .english = {"house", "roof"}, .codes = "01", .pending = "on"},
         .want = "roof",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "  "}}},
        {.name = "the first source word: no tag",
         .context =
             {.source = {"katolla"}, .slot = 3, .english = {"house", "roof"}, .codes = "01", .pending = "on"},
         .want = "roof",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "  "}}},
    });
}

TEST(Stage10Block8Test, APossessorJoinsTheWordAfterIt) {
    // Slots 3 and 5 merge into slot 3, so TargetIndex drops from 5 to 3, and the possessor's code
    // is replaced, not followed, by the current word's: "0101" becomes "0105". A third code would
    // be one too many. In the last row only the separate word "well" may change; replacing every "
    // well" would also give "swell reallyness".
    Expect({
        {.name = "a genitive and an adjective genitive: \"'s\"",
         .context = {.source = {"talo", "miehen", "ison"},
                     .english = {"house", "man", "big"},
                     .codes = "0101",
                     .tags = {{2, "g1"}},
                     .genitive = {3},
                     .word_class = 5},
         .want = "man's big",
         .codes = "0105",
         .ends_word = true,
         .target_index = 3},
        {.name = "a plural subject: a bare apostrophe",
         .context = {.source = {"talo", "miesten", "ison"},
                     .english = {"house", "men", "big"},
                     .codes = "0101",
                     .tags = {{2, "g1"}},
                     .genitive = {3},
                     .word_class = 5,
                     .subject_plural = 1},
         .want = "men' big",
         .codes = "0105",
         .ends_word = true,
         .target_index = 3},
        {.name = "\" well\" at the start of a longer word stays",
         .context = {.source = {"hyvin", "iso"},
                     .english = {"swell wellness well", "big"},
                     .codes = "05",
                     .word_class = 5},
         .want = "big",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "swell wellness really"}}},
    });
}

} // namespace
} // namespace ombrix::testing
