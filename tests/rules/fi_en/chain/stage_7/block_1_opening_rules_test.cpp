// The opening rules of the stage: verb groups, consumed genitives, postposition phrases, word
// senses by the previous word, numbers in two slots and -ly adverbs.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Both test files define a function of this name with this signature. The unnamed namespace gives
// each file its own copy, so they link into one program without clashing. The rows here are tied
// to Opening_Rules alone, so an expected value describes what this block leaves behind, not the
// result of the whole stage.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock7Rows(stage_7::Opening_Rules, rows);
}

// Builds a check for a row's .check field. The inner lambda captures tense by value because it
// runs after the factory call has returned, when the parameter no longer exists.
const auto kTense = [](int tense) { return [tense](const Engine& e) { EXPECT_EQ(e.Tense, tense); }; };

// Words sit in the odd slots 1, 3, 5 and their separators in the even ones, while codes hold two
// characters per word. With three words the current one is therefore in slot 5, and "2903"
// describes the two before it. A verb completed in its own slot appends its class, giving
// "290303". A verb joined to the slot before appends nothing and moves the index back to 3.
TEST(Stage7OpeningRulesTest, VerbGroups) {
    // Source words are written in a one-byte encoding, with \xE4 for ä and \xF6 for ö. A hex
    // escape takes in all hex digits that follow it, so a new word in which such a letter comes
    // before a, b, c, d, e, f or a digit has to be split into two adjacent literals.
    Expect({
        {.name = "\"is ...\" + \"to have ...\": one slot, no code",
         .context = {.source = {"h\xE4n", "saa", "omistaa"},
                     .english = {"he", "is allowed", "to have it"},
                     .codes = "2903",
                     .word_class = 3},
         .want = "is allowed to have it",
         .codes = "2903",
         .ends_word = true,
         .target_index = 3},
        {.name = "\"to have\" needs its blank",
         .context = {.source = {"h\xE4n", "saa", "omistaa"},
                     .english = {"he", "is allowed", "to have"},
                     .codes = "2903",
                     .word_class = 3},
         .want = "to have",
         .codes = "2903",
         .ends_word = false},
        {.name = "a verb after \"... to\" is complete",
         .context = {.source = {"h\xE4n", "aikoo", "juosta"},
                     .english = {"he", "is going to", "run"},
                     .codes = "2903",
                     .word_class = 3},
         .want = "run",
         .codes = "290303",
         .ends_word = true},
        {.name = "a verb after \"supposed\" takes \"to\"",
         .context = {.source = {"h\xE4n", "pit\xE4\xE4", "juosta"},
                     .english = {"he", "is supposed", "run"},
                     .codes = "2903",
                     .word_class = 3},
         .want = "to run",
         .codes = "290303",
         .ends_word = true},
        {.name = "a pending word keeps the verb open",
         .context = {.source = {"h\xE4n", "aikoo", "juosta"},
                     .english = {"he", "is going to", "run"},
                     .codes = "2903",
                     .word_class = 3,
                     .pending = "he"},
         .want = "run",
         .codes = "2903",
         .ends_word = false},
        {.name = "a verb in its dictionary form after \"... be\": the perfect",
         .context = {.source = {"h\xE4n", "olisi", "tulla"},
                     .english = {"he", "would be", "come"},
                     .codes = "2903",
                     .word_class = 3},
         .want = "come",
         .codes = "2903",
         .ends_word = false,
         .check = kTense(2)},
    });
}

// The perfect is found only at the main verb, when the auxiliary already stands in the slot before
// it. The rule therefore rewrites slot 3 and leaves the current word, the codes and the index
// alone. Tense 2 in the context is the value that the perfect row of the verb groups expects the
// block to set.
TEST(Stage7OpeningRulesTest, PerfectAuxiliaryInThePreviousSlot) {
    struct Row {
        const char* before;
        // Expected text of slot 3 once the block has run.
        const char* after;
    };
    // The form of "have" follows the form of "do": do gives have, does gives has and did gives
    // had. Contractions come out in full, so "don't" turns into "have not" and not "haven't". The
    // last row pins that a bare "do", with nothing after it, is left as it is.
    const Row rows[] = {
        {"don't", "have not"},
        {"do not", "have not"},
        {"doesn't", "has not"},
        {"does not", "has not"},
        {"why do they", "why have they"},
        {"why do they do it", "why have they have it"},
        {"so does he", "so has he"},
        {"so did he", "so had he"},
        {"do", "do"},
    };
    for (const Row& r : rows) {
        // The rows share one Expect call site, so the trace puts the phrase at fault into the
        // failure message.
        SCOPED_TRACE(r.before);
        Expect({
            {.name = r.before,
             .context = {.source = {"a", "ei", "tullut"},
                         .english = {"x", r.before, "come"},
                         .codes = "0178",
                         .word_class = 3,
                         .tense = 2},
             .want = "come",
             .codes = "0178",
             .ends_word = false,
             .words = {{3, r.after}}},
        });
    }
    // The same input as the "don't" row of the table, except that the setup raises IngFlag. That
    // flag alone must stop the rewrite: the tense is still 2, and slot 3 keeps "don't".
    Expect({
        {.name = "an -ing verb keeps the auxiliary",
         .context = {.source = {"a", "ei", "tullut"},
                     .english = {"x", "don't", "come"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2},
         .want = "come",
         .codes = "0178",
         .ends_word = false,
         .words = {{3, "don't"}},
         .setup = [](Engine& e) { e.IngFlag = 1; }},
    });
}

// Consuming a word means overwriting its code with 88 while its text stays in its slot. Here the
// word before the current one is consumed, so "0301" becomes "0388": the verb's 03 is kept and the
// genitive's 01 is replaced. The current word stays open, as ends_word is false and no code is
// added for it.
TEST(Stage7OpeningRulesTest, GenitivesConsumedByTheWordAfterThem) {
    // The genitive list holds word numbers, not slot numbers: 2 and 3 are "talon" and "oven",
    // whose English stands in slots 3 and 5.
    const RuleContext after_verb{.source = {"n\xE4ki", "talon", "oven"},
                                 .english = {"saw", "house", "door"},
                                 .codes = "0301",
                                 .genitive = {2, 3},
                                 .plural = 1};
    // For nouns the decision rests on a mismatch between the word's number and the subject's.
    // Plural 1 with subject 0 consumes, and so does plural 0 with subject 1, while 0 with 0 keeps
    // "0301". The adjective and the capitalised word are consumed although neither flag is set, so
    // the number comparison must not be put in front of those two cases.
    Expect({
        {.name = "a plural genitive after a genitive, singular subject",
         .context = after_verb,
         .want = "door",
         .codes = "0388",
         .ends_word = false},
        {.name = "a singular genitive, plural subject",
         .context = {.source = {"n\xE4ki", "talon", "oven"},
                     .english = {"saw", "house", "door"},
                     .codes = "0301",
                     .genitive = {2, 3},
                     .subject_plural = 1},
         .want = "door",
         .codes = "0388",
         .ends_word = false},
        {.name = "number and subject agree: kept",
         .context = {.source = {"n\xE4ki", "talon", "oven"},
                     .english = {"saw", "house", "door"},
                     .codes = "0301",
                     .genitive = {2, 3}},
         .want = "door",
         .codes = "0301",
         .ends_word = false},
        {.name = "a genitive adjective after a genitive",
         .context = {.source = {"n\xE4ki", "talon", "ison"},
                     .english = {"saw", "house", "big"},
                     .codes = "0301",
                     .genitive = {2, 3},
                     .word_class = 5},
         .want = "big",
         .codes = "0388",
         .ends_word = false},
        {.name = "a lower-case noun of a capitalised word after a genitive",
         .context =
             {.source = {"talon", "M\xE4ki"}, .english = {"house", "hill"}, .codes = "01", .genitive = {1}},
         .want = "hill",
         .codes = "88",
         .ends_word = false},
    });
}

// The noun moves into the adjective's slot and its class takes over the code: "05" becomes "01",
// the index goes from 3 to 1, and later rules see a single noun, "big house".
TEST(Stage7OpeningRulesTest, AdjectiveAndNounInOneSlot) {
    // The "va" tag has to block this join. A tagged participle must stay in a slot of its own,
    // because the participle rule tested in the other file needs it there to build phrases such as
    // "man running in the forest".
    Expect({
        {.name = "an untagged adjective takes the noun",
         .context = {.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05"},
         .want = "big house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a participle tagged \"va\" does not",
         .context = {.source = {"juokseva", "talo"},
                     .english = {"running", "house"},
                     .codes = "05",
                     .tags = {{1, "va"}}},
         .want = "house",
         .codes = "05",
         .ends_word = false},
    });
}

// Finnish puts the genitive before its postposition and English puts it after, so the join swaps
// the two: slot 3 comes first, then a link, then slot 1. The link depends on how the phrase ends.
// "in the hands" lacks its preposition and gets " of ", while "in memory of" already has it and
// gets " the ".
TEST(Stage7OpeningRulesTest, PostpositionPhrasesGoBeforeTheGenitive) {
    // After a join, slot 1 holds a whole phrase and not a genitive, so both signs of the genitive
    // have to go: the mark of word 1 and its two-character tag. If either stayed, a rule that
    // reads it would take the phrase for a genitive again.
    const auto unmarked = [](const Engine& e) {
        EXPECT_EQ(e.GenitiveMarks.get(1), 0);
        // Tags take two characters per word, so word 1 has positions 1 and 2. Cleared means two
        // blanks, not an empty string, which keeps the tags of later words at their positions.
        EXPECT_EQ(Mid(e.WordTags, 1, 2), "  ");
    };
    // Ordinary joins keep the noun code "01". The two rows that replace the English altogether,
    // "in place of" and "when lacking", leave "88" instead and add no article. The -misen row
    // keeps the Finnish order, since "house building" is already English order. "in the name of"
    // is not joined even after a genitive: it stays in slot 3 and only its class changes, to 81.
    Expect({
        {.name = "\"in the hands\" + \" of \"",
         .context = {.source = {"omistajan", "k\xE4siss\xE4"},
                     .english = {"owner", "in the hands"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .genitive = {1}},
         .want = "in the hands of owner",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .check = unmarked},
        {.name = "\"in memory of\" + \" the \"",
         .context = {.source = {"sodan", "muistoksi"},
                     .english = {"war", "in memory of"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "in memory of the war",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"to the middle of\" + \" the \"",
         .context = {.source = {"torin", "keskelle"},
                     .english = {"square", "to the middle of"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "to the middle of the square",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "no genitive before it: nothing",
         .context = {.source = {"tori", "keskelle"},
                     .english = {"square", "to the middle of"},
                     .codes = "01"},
         .want = "to the middle of",
         .codes = "01",
         .ends_word = false},
        {.name = "a verbal noun in -misen joins the genitive",
         .context = {.source = {"talon", "rakentamisen"},
                     .english = {"house", "building"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "house building",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .check = unmarked},
        {.name = "\"tilalle\": \"in place of\", the word's English given up",
         .context = {.source = {"miehen", "tilalle"},
                     .english = {"man", "to the place"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "in place of man",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"when intervening\": \"when lacking\"",
         .context = {.source = {"rahan", "puuttuessa"},
                     .english = {"money", "when intervening"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "when lacking money",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"in the name of\" stands for a preposition phrase",
         .context = {.source = {"lain", "nimiss\xE4"},
                     .english = {"law", "in the name of"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "in the name of",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
    });
}

// The English is chosen from the word before, so each sense is paired with a near-identical row in
// which one condition fails. Both pairs are needed: the first turns on the genitive mark, the
// second on how the number is written.
TEST(Stage7OpeningRulesTest, WordSensesByThePreviousWord) {
    // For "kasvatti" the genitive decides: after "talon" the noun "foster child" stands, and
    // without a genitive the word becomes the verb "grow", with class 3 and tense 1. For "vuoteen"
    // the "Nu" tag is not enough. "10" and "kymmenen" both carry it, but only the digits give a
    // number value, so only the first row gets "for".
    Expect({
        {.name = "\"kasvatti\" without a genitive: the verb \"grow\"",
         .context = {.source = {"talo", "kasvatti"}, .english = {"house", "foster child"}, .codes = "01"},
         .want = "grow",
         .codes = "01",
         .ends_word = false,
         .word_class = 3,
         .check = kTense(1)},
        {.name = "after a genitive it stays",
         .context = {.source = {"talon", "kasvatti"},
                     .english = {"house", "foster child"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "foster child",
         .codes = "01",
         .ends_word = false,
         .word_class = 1},
        {.name = "\"vuoteen\" after a number in digits: plural, with \"for\"",
         .context =
             {.source = {"10", "vuoteen"}, .english = {"10", "year"}, .codes = "29", .tags = {{1, "Nu"}}},
         .want = "year",
         .codes = "29",
         .ends_word = false,
         .word_class = 1,
         .check =
             [](const Engine& e) {
                 // The row still expects the text "year", so at this point the plural exists only
                 // in the flag.
                 EXPECT_EQ(e.PluralFlag, 1);
                 EXPECT_EQ(e.LookupClass, 1);
                 // The preposition is left pending and not written into the slot, so the expected
                 // text has no "for" in it.
                 EXPECT_EQ(e.PendingWord, "for");
             }},
        {.name = "a number in letters has no number value",
         .context = {.source = {"kymmenen", "vuoteen"},
                     .english = {"ten", "year"},
                     .codes = "29",
                     .tags = {{1, "Nu"}}},
         .want = "year",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
    });
}

// The noun joins the verb across the word between them. "about-turn" in slot 5 goes into slot 1,
// which becomes "made an about-turn", and the index drops from 5 to 3. The current word is then
// "country", which is why the row wants that text and not the joined one. The codes stay "0301".
TEST(Stage7OpeningRulesTest, AboutTurnJoinsTheVerbTwoWordsBack) {
    Expect({
        {.name = "the index moves back by two only",
         .context = {.source = {"teki", "maan", "t\xE4ysk\xE4\xE4nn\xF6ksen"},
                     .english = {"made", "country", "about-turn"},
                     .codes = "0301"},
         .want = "country",
         .codes = "0301",
         .ends_word = true,
         .target_index = 3,
         .words = {{1, "made an about-turn"}}},
        // Codes and slots out of step: slot i-4 does not exist, so nothing is joined.
        {.name = "no slot two words back",
         .context = {.source = {"maan", "t\xE4ysk\xE4\xE4nn\xF6ksen"},
                     .english = {"country", "about-turn"},
                     .codes = "0301"},
         .want = "about-turn",
         .codes = "0301",
         .ends_word = false},
    });
}

// Digit groups written with a space reach the rules as separate words. "2" and "500" become "2
// 500" in slot 1, the code stays "05", and the slot is tagged "Nu".
TEST(Stage7OpeningRulesTest, NumbersInTwoSlots) {
    // The tests for a number go by value, so "0" counts as no number and is left alone. The tag
    // that a join sets is also the one that prevents a join: once word 1 carries "Nu", the "500"
    // after it stays in its own slot.
    Expect({
        {.name = "\"2\" \"500\": one number, a numeral",
         .context = {.source = {"2", "500"}, .english = {"2", "500"}, .codes = "05", .word_class = 5},
         .want = "2 500",
         .codes = "05",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "Nu"}}},
        {.name = "zero is no number",
         .context = {.source = {"2", "0"}, .english = {"2", "0"}, .codes = "05", .word_class = 5},
         .want = "0",
         .codes = "05",
         .ends_word = false},
        {.name = "a tagged number before",
         .context = {.source = {"2", "500"},
                     .english = {"2", "500"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 5},
         .want = "500",
         .codes = "05",
         .ends_word = false},
    });
}

// Without a pending preposition the adverb is complete in its own slot and adds its class, so "01"
// becomes "0105". With one pending, the adverb before the current word is drawn into the phrase:
// preposition, article, slot 1 and slot 3 end up in slot 1 with the code "01".
TEST(Stage7OpeningRulesTest, LyAdverbs) {
    // In the second row the pending "in" is written out in front, and the joined slot gets the tag
    // "pr", which marks it as a preposition phrase for rules that test that tag.
    Expect({
        {.name = "an -ly adverb after a noun is complete",
         .context = {.source = {"talo", "nopeasti"},
                     .english = {"house", "quickly"},
                     .codes = "01",
                     .word_class = 5},
         .want = "quickly",
         .codes = "0105",
         .ends_word = true},
        {.name = "a noun with a pending preposition after an -ly adverb: one phrase",
         .context = {.source = {"nopeasti", "talossa"},
                     .english = {"quickly", "house"},
                     .codes = "05",
                     .pending = "in"},
         .want = "in the quickly house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}}},
        {.name = "the same for an adverb",
         .context = {.source = {"nopeasti", "hyvin"},
                     .english = {"quickly", "well"},
                     .codes = "05",
                     .word_class = 5,
                     .pending = "in"},
         .want = "in the quickly well",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "the case fix takes the preposition the word already has: \" the \" first",
         .context = {.source = {"nopeasti", "talossa"},
                     .english = {"quickly", "in house"},
                     .codes = "05",
                     .pending = "in"},
         .want = " the quickly in house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

} // namespace
} // namespace ombrix::testing
