// The seventh run of the last stage: numbers after a limiting word, the of-phrase from a
// genitive and a by-participle, "would" in a question, dash joins and a pending preposition
// before an adjective.
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs table rows through two functions of the last stage: this helper drives Run_7 and
// ExpectSecondHalf drives Run_7b. A row places a short sentence with its codes, tags and pending
// words, lets one run work on the current word and compares what is left. Words stand in the odd
// target slots and separators in the even ones, with two code characters to a word, so word 2 is
// slot 3. The context of a row numbers tags and genitives by word, while the expected tags and
// words are numbered by slot.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes, Aligned(rows));
}
// Aligned adds its length check only where ends_word is true. Where it is false the current word
// has no code yet, so the expected codes stop at the slot before it: a second word in slot 3 goes
// with two characters, not four.
void ExpectSecondHalf(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_7b_Codes_Dash_Joins_And_Pending_Adjectives, Aligned(rows));
}

// Overwrites the source slot at SourceLast, so a row can list plain words and still be treated as
// a question.
const auto kQuestion = [](Engine& e) { e.SourceWords[e.SourceLast] = "?"; };

TEST(Stage11Run7Test, NumberAfterALimitingWordJoinsIt) {
    // A join gives up the current slot: "12" leaves slot 3, the word becomes "Over 12" in slot 1,
    // and the single code goes from "08" to "05". The empty word shows that the blank is added
    // regardless, which gives "about " with a blank at its end. In the "overall" row the run goes
    // on, with the number still in its own slot and the code before it untouched.
    Expect({
        {.name = "\"Over 12\": the joined slot's code becomes \"05\", tagged as a number",
         .context = {.source = {"yli", "12"}, .english = {"Over", "12"}, .codes = "08", .word_class = 5},
         .want = "Over 12",
         .codes = "05",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "Nu"}}},
        {.name = "an empty word after \"about\" joins as well",
         .context = {.source = {"noin", "x"}, .english = {"about", ""}, .codes = "08", .word_class = 5},
         .want = "about ",
         .codes = "05",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "Nu"}}},
        {.name = "\"overall\" is no limiting word",
         .context = {.source = {"kaikkiaan", "12"}, .english = {"overall", "12"}, .codes = "08", .word_class = 5},
         .want = "12",
         .codes = "08",
         .ends_word = false},
    });
}

TEST(Stage11Run7Test, OfPhraseFromAGenitiveAndAByParticiple) {
    // The phrase is built from the last slot back to the first: "copy" from slot 7, " of ", "book"
    // from 5, "written by" from 3, "author" from 1, then a comma. Four slots shrink to one, so
    // "010388" has to shrink to one pair as well, and the tags of slots 1, 3 and 5 are blanked so
    // that none outlives its word.
    Expect({
        {.name = "\"copy of book written by author,\"",
         .context = {.source = {"kirjailijan", "kirjoittaman", "kirjan", "kopio"},
                     .english = {"author", "written by", "book", "copy"},
                     .codes = "010388",
                     .tags = {{1, "g1"}, {2, "pp"}},
                     .genitive = {3}},
         .want = "copy of book written by author,",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}, {5, "  "}}},
    });
}

TEST(Stage11Run7Test, WouldInAQuestionReplacesWholeWords) {
    // The rule edits the previous slot and leaves the current verb uncoded, so "09" stays and the
    // run goes on. "how does" guards against replacing only the "do" inside "does". "how done do"
    // shows that the search passes over "done" and still finds the later whole word. With "do"
    // alone there is no question word in front of it, so nothing is replaced and "would" must stay
    // pending; once it has been used, the pending word is emptied.
    ExpectSecondHalf({
        {.name = "\"why do\" becomes \"why would\"",
         .context = {.source = {"miksi", "menisit"},
                     .english = {"why do", "go"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "09",
         .ends_word = false,
         .words = {{1, "why would"}},
         .setup = kQuestion,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "\"how does\"",
         .context = {.source = {"miten", "menisi"},
                     .english = {"how does", "go"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "09",
         .ends_word = false,
         .words = {{1, "how would"}},
         .setup = kQuestion},
        {.name = "\"done\" stays",
         .context = {.source = {"miten", "menisi"},
                     .english = {"how done do", "go"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "09",
         .ends_word = false,
         .words = {{1, "how done would"}},
         .setup = kQuestion},
        {.name = "\"do\" alone stays, and so does the pending word",
         .context = {.source = {"tekisit", "menisit"},
                     .english = {"do", "go"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "09",
         .ends_word = false,
         .words = {{1, "do"}},
         .setup = kQuestion,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "would"); }},
    });
}

TEST(Stage11Run7Test, PendingPrepositionBeforeAnAdjective) {
    // Both rows add "05" to "01" and tag slot 3 as "pr"; they differ only in the article. The
    // Finnish letters are written as single-byte hex escapes. Such an escape swallows every hex
    // digit after it, so a new row with a letter from a to f right behind one needs the string
    // split in two.
    ExpectSecondHalf({
        {.name = "a lower-case word takes \"the\"",
         .context = {.source = {"talo", "vihre\xE4ss\xE4"},
                     .english = {"house", "green"},
                     .codes = "01",
                     .word_class = 5,
                     .pending = "in"},
         .want = "in the green",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "pr"}}},
        {.name = "a capitalised one does not",
         .context = {.source = {"talo", "Greeniss\xE4"},
                     .english = {"house", "Green"},
                     .codes = "01",
                     .word_class = 5,
                     .pending = "in"},
         .want = "in Green",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "pr"}}},
    });
}

TEST(Stage11Run7Test, JoinAcrossADashSeparator) {
    // The separator " -" is placed at index 2 on the source side and, through setup, on the target
    // side. The join keeps it as it is, without adding a blank: "Helsinki", " -" and "Tampere"
    // give "Helsinki -Tampere" in slot 1. The code of the first word is taken off again, because
    // the joined word is now the current one and gets its code later; a leftover "01" would put
    // later codes one slot out. The genitive mark must be found at the new slot, index 1.
    ExpectSecondHalf({
        {.name = "\"A -B\" is the current word, with no code yet",
         .context = {.source = {"Helsinki", "Tampere"},
                     .english = {"Helsinki", "Tampere"},
                     .codes = "01",
                     .genitive = {2},
                     .source_slots = {{2, " -"}}},
         .want = "Helsinki -Tampere",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .setup = [](Engine& e) { e.TargetWords[2] = " -"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
    });
}

// These rows skip Expect on purpose. In the fixture a failure inside the run also skips
// RecordChosenCode, and the flow keeps its initial value Leave, so the row counts as ending the
// word although no code was added. "01" is then two characters against TargetIndex 3, and the
// check in Aligned would demand four.
TEST(Stage11Run7Test, ShortSourceWordEndsTheRun) {
    // The run's first failure ends it; the frame then gives the word its code.
    ExpectRun11Rows(stage_11::Run_7_Held_Verb_Questions_Relative_Phrases_And_Code_Fixes, {
        {.name = "a source word of two characters ends the run at its piece",
         .context = {.source = {"talo", "ox"},
                     .english = {"house", "see"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "was",
                     .tense = 2,
                     .previous_pending = "in"},
         .want = "see",
         .codes = "01",
         .ends_word = true},
    });
}

TEST(Stage11Run7Test, SittenIsThenOnlyInLowerCase) {
    // The English word is "then" in both rows, so the Finnish spelling alone decides. The match
    // writes "09" although the word came in with class 8. The capitalised form keeps "03" and
    // leaves the word open for later rules.
    ExpectSecondHalf({
        {.name = "\"sitten\": \"09\"",
         .context = {.source = {"tuli", "sitten"}, .english = {"came", "then"}, .codes = "03", .word_class = 8},
         .want = "then",
         .codes = "0309",
         .ends_word = true},
        {.name = "\"Sitten\" is compared as typed",
         .context = {.source = {"tuli", "Sitten"}, .english = {"came", "then"}, .codes = "03", .word_class = 8},
         .want = "then",
         .codes = "03",
         .ends_word = false},
    });
}

TEST(Stage11Run7Test, QuestionWithAHeldVerbPhrase) {
    // Three things change together: "do" in slot 1 becomes "does", the noun takes "the", and the
    // held "run" is put behind it. The slot now ends in the verb, so it is coded "03" and not with
    // the noun's "01". The held phrase must be emptied, or it could be placed a second time.
    Expect({
        {.name = "\"do\" agrees with a singular noun, the held phrase follows the noun",
         .context = {.source = {"juokseeko", "koira"}, .english = {"do", "dog"}, .codes = "95"},
         .want = "the dog run",
         .codes = "9503",
         .ends_word = true,
         .words = {{1, "does"}},
         .setup =
             [](Engine& e) {
                 // kQuestion sets only the question mark, so this row needs a setup of its own
                 // that supplies the held phrase too.
                 e.HeldPhrase = "run";
                 e.SourceWords[e.SourceLast] = "?";
             },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, ""); }},
    });
}

TEST(Stage11Run7Test, CodesOfEarlierWordsCorrectedInPlace) {
    // Four of the five rows correct something and let the run go on, so their codes still lack the
    // current word. In the "happy" row "0103" becomes "8803": "88" marks the noun as consumed but
    // keeps its pair, so the verb's code stays in line with slot 3. The "amount" row changes the
    // word and its class from 3 to 1 and leaves the codes alone. The postposition row sets index 2
    // because the current word is "talon" and "takana" is still ahead. Only "get" records its own
    // code, from "01" to "0103".
    ExpectSecondHalf({
        {.name = "\"m\xE4\xE4r\xE4\xE4\" after an adjective: the noun \"amount\"",
         .context = {.source = {"suuri", "m\xE4\xE4r\xE4\xE4"},
                     .english = {"big", "define"},
                     .codes = "05",
                     .word_class = 3},
         .want = "amount",
         .codes = "05",
         .ends_word = false,
         .word_class = 1},
        {.name = "an adjective after a noun and a verb, the subject plural: the noun is consumed",
         .context = {.source = {"miehet", "ovat", "iloisia"},
                     .english = {"men", "are", "happy"},
                     .codes = "0103",
                     .word_class = 5,
                     .subject_plural = 1},
         .want = "happy",
         .codes = "8803",
         .ends_word = false},
        {.name = "a verb after a noun coded as an adjective: the noun's code",
         .context = {.source = {"koira", "juoksee"},
                     .english = {"dog", "run"},
                     .codes = "05",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "run",
         .codes = "01",
         .ends_word = false},
        {.name = "a genitive before a postposition after a verb: the verb is consumed",
         .context = {.source = {"n\xE4ki", "talon", "takana"},
                     .index = 2,
                     .english = {"saw", "house"},
                     .codes = "03",
                     .genitive = {2}},
         .want = "house",
         .codes = "88",
         .ends_word = false},
        {.name = "\"get\" after a noun, the subject plural",
         .context = {.source = {"miehet", "saavat"},
                     .english = {"men", "get"},
                     .codes = "01",
                     .word_class = 3,
                     .subject_plural = 1},
         .want = "get",
         .codes = "0103",
         .ends_word = true},
    });
}

TEST(Stage11Run7Test, ToHavePhraseBecomesAWhichHasClause) {
    // The current word is in slot 7 and the clause lands in slot 3. It is put together as "the
    // house", " which has ", then "roof" from slot 5 without its "to have", then "in a town" from
    // slot 3. Slot 1 keeps "built" and its "03"; the two "01" pairs behind it give way to one
    // "88", which makes four characters for TargetIndex 3.
    Expect({
        {.name = "\"the house which has roof in a town\" in the slot four back",
         .context = {.source = {"rakennettu", "kaupungissa", "katollinen", "talon"},
                     .english = {"built", "in a town", "to have roof", "house"},
                     .codes = "030101",
                     .tags = {{1, "pt"}, {2, "pr"}, {3, "pr"}},
                     .genitive = {4}},
         .want = "the house which has roof in a town",
         .codes = "0388",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, "  "}, {5, "  "}}},
    });
}

TEST(Stage11Run7Test, CapitalisedGenitiveAfterAVerbConsumesTheVerb) {
    // "0301" becomes "8801" and the "pp" of the verb is blanked, while the "g1" in slot 3 stays.
    // The run does not end here, so "house" is still without "in" and without a code.
    Expect({
        {.name = "only the verb's code and tag change",
         .context = {.source = {"n\xE4ki", "Pekan", "talossa"},
                     .english = {"saw", "Pekka", "house"},
                     .codes = "0301",
                     .tags = {{1, "pp"}, {2, "g1"}},
                     .genitive = {2},
                     .pending = "in"},
         .want = "house",
         .codes = "8801",
         .ends_word = false,
         .tags = {{1, "  "}, {3, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 0); }},
    });
    // This row belongs to the second function, hence the other helper. Slot 1 is already "88"; the
    // rule turns the "03" of slot 3 into "88" as well and leaves the current noun for later rules.
    ExpectSecondHalf({
        {.name = "a been-phrase after \"has not\" before a genitive is consumed",
         .context = {.source = {"ei", "ole", "talon"},
                     .english = {"has not", "been seen", "house"},
                     .codes = "8803",
                     .genitive = {3}},
         .want = "house",
         .codes = "8888",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
