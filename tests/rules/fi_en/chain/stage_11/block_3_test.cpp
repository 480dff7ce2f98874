// The third run of the last stage: names that are also common nouns, "there is no", multi-word
// prepositions before their noun, merges, perfect forms and pronoun gender.
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks the two halves of the third run separately, and at the end one case through the complete
// stage. A row prepares the Finnish words, the English chosen so far, the codes and the flags; the
// two helpers pass rows through Aligned to the shared fixture, which runs the half and compares
// what it left. `.index` names the word being handled when later Finnish words matter; without it
// the last word is the current one. A row with `ends_word` false leaves the word open for later
// steps, so its codes usually have no pair for it yet.
void ExpectFirstHalf(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_3a_Names_Adverbs_And_Articles, Aligned(rows));
}
// Tests that need both halves call the two helpers in turn with separate rows. Each row starts
// from its own context, so nothing carries over from the first half to the second.
void ExpectSecondHalf(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_3b_Relative_Clauses_Pronoun_Gender_And_Past_Forms, Aligned(rows));
}

// Makes a check for the pending word, which `.want` does not show.
const auto kPending = [](const char* pending) {
    // The lambda keeps the pointer and not a copy of the text, so the argument must outlive the
    // row; a string literal does.
    return [pending](const Engine& e) { EXPECT_EQ(e.PendingWord, pending); };
};

// The capital typed in the Finnish word chooses between name and noun: "Onnin" turns "luck" into
// "Onni", while "onnin" keeps "luck". The name comes out without the genitive "-n". The "orpo"
// rows prove both directions, since "Orpon" replaces "orphan" and "orpon" replaces "orpo".
TEST(Stage11Run3Test, NamesThatAreAlsoCommonNouns) {
    // The capitalised rows set `.index` to 2 because "kanssa" follows the tested word. The
    // lower-case rows need no index, as their tested word is the last one.
    ExpectFirstHalf({
        {.name = "\"Onni\" typed with a capital stays a name",
         .context = {.source = {"talo", "Onnin", "kanssa"}, .index = 2, .english = {"house", "luck"}, .codes = "01", .genitive = {2}},
         .want = "Onni",
         .codes = "01",
         .ends_word = false},
        {.name = "\"Villa\"",
         .context = {.source = {"talo", "Villan", "kanssa"}, .index = 2, .english = {"house", "wool"}, .codes = "01", .genitive = {2}},
         .want = "Villa",
         .codes = "01",
         .ends_word = false},
        {.name = "\"onni\" in lower case is luck",
         .context = {.source = {"talo", "onnin"}, .english = {"house", "luck"}, .codes = "01", .genitive = {2}},
         .want = "luck",
         .codes = "01",
         .ends_word = false},
        {.name = "the surname: \"orpo\" in lower case is the noun, \"Orpo\" the name",
         .context = {.source = {"talo", "Orpon", "kanssa"}, .index = 2, .english = {"house", "orphan"}, .codes = "01", .genitive = {2}},
         .want = "Orpo",
         .codes = "01",
         .ends_word = false},
        {.name = "\"orpo\" typed in lower case",
         .context = {.source = {"talo", "orpon"}, .english = {"house", "orpo"}, .codes = "01", .genitive = {2}},
         .want = "orphan",
         .codes = "01",
         .ends_word = false},
        {.name = "\"tuuli\" opening a sentence is the wind",
         .context = {.source = {"tuuli"}, .english = {"tuuli"}},
         .want = "wind",
         .codes = "",
         .ends_word = false},
    });
    // Both rows have the same Finnish word, so the English gloss decides. The replaced gloss also
    // moves to class 2, while the untouched one keeps class 1, the class a row has when its
    // context gives none.
    ExpectSecondHalf({
        {.name = "the owl's name",
         .context = {.source = {"talo", "huuhkaja"}, .english = {"house", "great horned owl"}, .codes = "01"},
         .want = "Huuhkaja",
         .codes = "01",
         .ends_word = false,
         .word_class = 2},
        {.name = "\"eagle owl\" is left alone",
         .context = {.source = {"talo", "huuhkaja"}, .english = {"house", "eagle owl"}, .codes = "01"},
         .want = "eagle owl",
         .codes = "01",
         .ends_word = false,
         .word_class = 1},
    });
}

// The rule looks ahead from the first word: with "uusi auto ei ole" the negation stands in the
// third and fourth places. In the second row the sentence has only two words, so there is nothing
// at those places and "new" must come through unchanged.
TEST(Stage11Run3Test, OpeningAdjectiveBeforeEiOleIsThereIsNo) {
    ExpectFirstHalf({
        {.name = "the two Finnish words are used up and the word goes on",
         .context = {.source = {"uusi", "auto", "ei", "ole"}, .index = 1, .english = {"new"}, .word_class = 5},
         .want = "there is no new",
         .codes = "",
         .ends_word = false,
         .check =
             [](const Engine& e) {
                 // Slot 5 held "ei" and slot 7 "ole". Both are emptied because "there is no" now
                 // stands before the adjective; if they stayed, the negation could be said twice.
                 EXPECT_EQ(e.SourceWords.get(5), "");
                 EXPECT_EQ(e.SourceWords.get(7), "");
             }},
        {.name = "a sentence too short for both words",
         .context = {.source = {"ei", "ole"}, .index = 1, .english = {"new"}, .word_class = 5},
         .want = "new",
         .codes = "",
         .ends_word = false},
    });
}

// Moving text to an earlier slot has to change several things together. In the preposition rows
// three words end up in slot 1, so `target_index` goes back to 1, "0101" shrinks to "88", and the
// tags of slots 1 and 3 are blanked so that neither still marks a phrase of its own. A common noun
// gains "the" on the way and a capitalised name does not.
TEST(Stage11Run3Test, WordsPutBeforeOrJoinedIntoEarlierSlots) {
    // For two adjectives the codes stay "05": that one pair now stands for the joined slot, and a
    // second "05" would count a word that no longer has a slot. The "Nu" tag on the first
    // adjective is enough to prevent the join.
    ExpectFirstHalf({
        {.name = "a multi-word preposition before its noun, the phrase after it",
         .context = {.source = {"talossa", "lapsen", "vuoksi"},
                     .english = {"in the house", "child", "for the safety of"},
                     .codes = "0101",
                     .tags = {{1, "pr"}},
                     .word_class = 81},
         .want = "for the safety of the child in the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}}},
        {.name = "before a name: no \"the\"",
         .context = {.source = {"talossa", "Pekan", "vuoksi"},
                     .english = {"in the house", "Pekka", "for the safety of"},
                     .codes = "0101",
                     .tags = {{1, "pr"}},
                     .word_class = 81},
         .want = "for the safety of Pekka in the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "two untagged adjectives in one slot, the codes as they were",
         .context = {.source = {"iso", "kaunis"}, .english = {"big", "beautiful"}, .codes = "05", .word_class = 5},
         .want = "big beautiful",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "a tagged adjective is not joined",
         .context = {.source = {"iso", "kaunis"},
                     .english = {"big", "beautiful"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 5},
         .want = "beautiful",
         .codes = "05",
         .ends_word = false},
    });
}

// The code does not simply follow the word's class. Class 3 gives "03" for "go" after a negation,
// but "88" once "run" has become "is running", and "to be there" of class 9 also gets "88".
TEST(Stage11Run3Test, CodesChosenForTheCommonEnd) {
    // Slot 2 is the separator between the first two English words, which is where the comma of the
    // first row goes. The -ing row sets `IngFlag` in `.setup`, because the flag has to be on the
    // engine before the run starts.
    ExpectFirstHalf({
        {.name = "\"to be ...\" after \"to ...\": a comma between them",
         .context = {.source = {"menn\xE4", "olla"}, .english = {"to go", "to be there"}, .codes = "01", .word_class = 9},
         .want = "to be there",
         .codes = "0188",
         .ends_word = true,
         .words = {{2, ", "}}},
        {.name = "a base-form verb after a negation",
         .context = {.source = {"ei", "mene"}, .english = {"do not", "go"}, .codes = "78", .word_class = 3},
         .want = "go",
         .codes = "7803",
         .ends_word = true},
        {.name = "a -massa verb after a noun: \"is\" and the -ing form",
         .context = {.source = {"mies", "juoksemassa"}, .english = {"man", "run"}, .codes = "01", .word_class = 3},
         .want = "is running",
         .codes = "0188",
         .ends_word = true,
         .setup = [](Engine& e) { e.IngFlag = 1; }},
    });
}

// Both rows have the same phrase, "pr" tag and previous pending "on"; what differs is whether a
// Finnish word follows the noun. If "on" follows, the noun stays in its slot and adds its own
// pair, so "01" becomes "0101".
TEST(Stage11Run3Test, NounAfterAPrepositionPhraseTakesItsArticle) {
    // At the sentence's end the noun moves to slot 1 together with "the", in front of "on the
    // table". The codes stay "01", since one slot now holds both words and needs one pair.
    ExpectFirstHalf({
        {.name = "before a blank: the noun's code",
         .context = {.source = {"p\xF6yd\xE4ll\xE4", "kirja", "on"},
                     .index = 2,
                     .english = {"on the table", "book"},
                     .codes = "01",
                     .tags = {{1, "pr"}},
                     .previous_pending = "on"},
         .want = "book",
         .codes = "0101",
         .ends_word = true},
        {.name = "before the sentence's end: the noun and its article before the phrase",
         .context = {.source = {"p\xF6yd\xE4ll\xE4", "kirja"},
                     .english = {"on the table", "book"},
                     .codes = "01",
                     .tags = {{1, "pr"}},
                     .previous_pending = "on"},
         .want = "the book on the table",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// The participle is the current word, but the auxiliary to repair is in an earlier slot. That is
// why `.want` repeats the input and the change shows in `.words` at slot 1.
TEST(Stage11Run3Test, PerfectFormsAndGenderReplaceWholeWordsOnly) {
    // "among us i am" contains "am" twice, and only the separate word may become "have been". In
    // the second row the noun "man" stands between the auxiliary and the verb, so the repair has
    // to reach back over it to turn "did not" into "had not".
    ExpectFirstHalf({
        {.name = "\"am\" before a passive participle; \"among\" stays",
         .context = {.source = {"olen", "n\xE4hty"},
                     .english = {"among us i am", "seen"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 3,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "95",
         .ends_word = false,
         .words = {{1, "among us i have been"}}},
        {.name = "the negated auxiliary of a perfect",
         .context = {.source = {"ei", "mies", "tullut"},
                     .english = {"did not", "man", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, "had not"}}},
    });
    // Replacing letters instead of words would damage both rows: "been" contains "be", and "the"
    // contains "he", which would give "tshe man". The expected results change the separate word
    // alone.
    ExpectSecondHalf({
        {.name = "\"be\" before a perfect becomes \"have\"; \"been\" stays",
         .context = {.source = {"on", "ollut", "tullut"},
                     .english = {"has been to be", "x", "come"},
                     .codes = "0303",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "0303",
         .ends_word = false,
         .words = {{1, "has been to have"}}},
        {.name = "\"he\" becomes \"she\" for a female possessor, never inside \"the\"",
         .context = {.source = {"h\xE4n", "n\xE4kee"}, .english = {"x", "he sees the man"}, .codes = "01", .word_class = 9},
         .want = "she sees the man",
         .codes = "01",
         .ends_word = false,
         .possessive = "her"},
    });
}

// After a merge the pair of the earlier word is overwritten instead of a new one being added: "05"
// becomes "88" for "5 per cent" in slot 1. Codes and slots would otherwise get out of step for the
// words that follow.
TEST(Stage11Run3Test, MergedSlotTakesTheCodeInPlace) {
    // The "pc" tag records that the slot is a per-cent figure, the same tag that the "from" to
    // "of" row further down starts with. The second row needs a word in front of the phrase; the
    // same phrase opening a sentence has tests of its own below.
    ExpectSecondHalf({
        {.name = "\"per cent\" after a number",
         .context = {.source = {"5", "prosenttia"}, .english = {"5", "per cent"}, .codes = "05"},
         .want = "5 per cent",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pc"}}},
        {.name = "\"to be taken advantage of by\" before the possessive phrase",
         .context = {.source = {"h\xE4nen", "hyv\xE4ksik\xE4ytt\xE4m\xE4"},
                     .english = {"his home", "to be taken advantage of by"},
                     .codes = "01",
                     .word_class = 9,
                     .previous_pending = "his"},
         .want = "to be taken advantage of by his home",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// The first noun sets the codes to "01" whatever was there, so the leftover "0501" disappears
// instead of becoming "050101". In the same step "house" gets its plural and its capital, and the
// genitive mark becomes the "g1" tag on slot 1.
TEST(Stage11Run3Test, FirstNounOfTheSentenceStartsTheCodesAgain) {
    // The second row stops the rule with a capitalised next word, and even the capital of "house"
    // is then left out. In the last row the word "site" does not change; only the pending word
    // does, so the result has to be read through `kPending`.
    ExpectSecondHalf({
        {.name = "plural, genitive tag, capital; the codes are \"01\"",
         .context = {.source = {"talojen", "katot"},
                     .index = 1,
                     .english = {"house"},
                     .codes = "0501",
                     .genitive = {1},
                     .plural = 1},
         .want = "Houses",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "g1"}}},
        {.name = "before a capitalised word: nothing",
         .context = {.source = {"talo", "Helsinki"}, .index = 1, .english = {"house"}, .codes = ""},
         .want = "house",
         .codes = "",
         .ends_word = false},
        {.name = "\"came\": the past tense and its tag",
         .context = {.source = {"h\xE4n", "tuli"}, .english = {"he", "came"}, .codes = "29", .word_class = 3},
         .want = "came",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pt"}}},
        {.name = "a pending \"from\" after a per-cent figure and a genitive: \"of\"",
         .context = {.source = {"5", "prosenttia", "talon", "kohdalta"},
                     .english = {"5 per cent", "x", "house", "site"},
                     .codes = "018801",
                     .tags = {{2, "pc"}, {3, "g1"}},
                     .pending = "from"},
         .want = "site",
         .codes = "018801",
         .ends_word = false,
         .check = kPending("of")},
    });
}

// The joined phrase goes into slot 3, where "house" already has its "01", so "0101" stays complete
// although the word ends. Adding a pair for "big" would count three words where two slots are
// filled.
TEST(Stage11Run3Test, RelativeClauseThatFiresEndsTheWordWithoutACode) {
    // The first row uses up the pending "in" by placing it at the start of the phrase and tags
    // slot 3 "pr". The second lacks the leading noun "kaupunki", so the genitive and the adjective
    // stay apart and "in" is not put before "big".
    ExpectSecondHalf({
        {.name = "the clause builder joined the genitive phrase and fired",
         .context = {.source = {"kaupunki", "talon", "iso"},
                     .english = {"town", "house", "big"},
                     .codes = "0101",
                     .genitive = {2},
                     .word_class = 5,
                     .pending = "in"},
         .want = "in the house's big",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, "pr"}}},
        {.name = "too few words for a clause: the run goes on",
         .context = {.source = {"talon", "iso"},
                     .english = {"house", "big"},
                     .codes = "01",
                     .genitive = {1},
                     .word_class = 5,
                     .pending = "in"},
         .want = "big",
         .codes = "01",
         .ends_word = false},
    });
}

// This is the phrase that merges with "his home" above, now with no word in front of it. The rule
// reads the slot before the current one, and at the first word there is none. That failure must
// end the run with the text unchanged and the codes still empty, while `ends_word` is true.
TEST(Stage11Run3Test, ReadBeforeTheFirstSlotEndsTheRun) {
    // The run's first failure ends it; the frame then gives the word its code.
    ExpectRun11Rows(
        stage_11::Run_3b_Relative_Clauses_Pronoun_Gender_And_Past_Forms,
        {
            {.name = "at the first word the read before it fails: the run ends there, nothing changed",
             .context = {.source = {"hyv\xE4ksik\xE4ytt\xE4m\xE4"},
                         .english = {"to be taken advantage of by"},
                         .word_class = 9,
                         .previous_pending = "his"},
             .want = "to be taken advantage of by",
             .codes = "",
             .ends_word = true},
        });
}

// The month takes the number into its own slot, giving "may 5", so the source position has to move
// to slot 5, the third Finnish word. If it stayed at slot 3, the "5" would come up again as a word
// of its own.
TEST(Stage11Run3Test, MonthNameTakesTheDayNumberAndTheSourceMovesOn) {
    // The codes stay "01" because the month itself is not finished yet. The second row keeps the
    // genitive and the number but has "cat" as the word, so a following number alone must not
    // cause the join.
    ExpectFirstHalf({
        {.name = "a genitive month name before a number",
         .context = {.source = {"talo", "toukokuun", "5", "p\xE4iv\xE4"},
                     .index = 2,
                     .english = {"house", "may"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "may 5",
         .codes = "01",
         .ends_word = false,
         .source_index = 5},
        {.name = "a word that is no month name",
         .context = {.source = {"talo", "kissan", "5", "p\xE4iv\xE4"},
                     .index = 2,
                     .english = {"house", "cat"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "cat",
         .codes = "01",
         .ends_word = false},
    });
}

// The "g1" tag on the noun before decides; the English gloss is the same in both rows. Besides the
// text, the class changes from 1 to 81, the class with which the "for the safety of" rows above
// start. The phrase is not moved here, so it stays in its own slot and uncoded.
TEST(Stage11Run3Test, MultiWordPrepositionsFromAGenitive) {
    ExpectFirstHalf({
        {.name = "\"into consideration\" after a genitive noun: \"in the opinion of\"",
         .context = {.source = {"talon", "huomioon"},
                     .english = {"house", "into consideration"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .word_class = 1},
         .want = "in the opinion of",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "after an untagged noun: nothing",
         .context = {.source = {"talo", "huomioon"},
                     .english = {"house", "into consideration"},
                     .codes = "01",
                     .word_class = 1},
         .want = "into consideration",
         .codes = "01",
         .ends_word = false,
         .word_class = 1},
    });
}

// These rules look at neighbours in both directions: "saved" stands two words before "hengen", the
// compared phrase one word before "paremmin", and "yhteen" two words after the verb.
TEST(Stage11Run3Test, WordFixesOfTheSecondHalf) {
    // The comparative moves to slot 1 and brings "than" with it, so the existing "01" serves for
    // the joined slot. In the last row "taas" in slot 5 separates the verb from "yhteen", so the
    // search must go past the next word; slot 7 is then emptied because "clash" covers both parts.
    ExpectSecondHalf({
        {.name = "\"hengen\" after \"saved\": \"the life of\"",
         .context = {.source = {"pelasti", "miehen", "hengen"},
                     .english = {"saved", "man", "person"},
                     .codes = "0301"},
         .want = "the life of",
         .codes = "0301",
         .ends_word = false,
         .word_class = 81},
        {.name = "a -mmin comparative before a mark: \"... than the other ...\"",
         .context = {.source = {"toista", "paremmin"},
                     .english = {"the other one", "better"},
                     .codes = "01",
                     .word_class = 5},
         .want = "better than the other one",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"ottaa yhteen\": \"clash\", and \"yhteen\" is used up",
         .context = {.source = {"he", "ottivat", "taas", "yhteen"},
                     .index = 2,
                     .english = {"they", "take"},
                     .codes = "29",
                     .word_class = 3},
         .want = "clash",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(7), ""); }},
    });
}

// Where a fix changes what a word is, its class or code has to change as well, or later rules
// would treat it as before. "place" becomes the verb "patch up" and goes from class 1 to 3;
// "picture" is already coded, so its pair changes from "01" to "03" instead.
TEST(Stage11Run3Test, SingleWordFixesOfTheFirstHalf) {
    // Compare the first two rows: "old" overwrites the "05" of "five years" with "88" and stays
    // open, while "of parents" keeps the number's "05", adds "88" and ends the word.
    ExpectFirstHalf({
        {.name = "an adjective after \"... years\": the years' slot is consumed",
         .context = {.source = {"viisi", "vanha"}, .english = {"five years", "old"}, .codes = "05", .word_class = 5},
         .want = "old",
         .codes = "88",
         .ends_word = false},
        {.name = "\"vanhemmasta\" after a number: \"of parents\"",
         .context = {.source = {"kaksi", "vanhemmasta"},
                     .english = {"two", "older"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 5},
         .want = "of parents",
         .codes = "0588",
         .ends_word = true},
        {.name = "\"can be\" with no pending word is an auxiliary",
         .context = {.source = {"talo", "voi"}, .english = {"house", "can be"}, .codes = "01", .word_class = 3},
         .want = "can be",
         .codes = "01",
         .ends_word = false,
         .word_class = 95},
        {.name = "\"paikkaa\" after an untagged noun: the verb \"patch up\"",
         .context = {.source = {"talo", "paikkaa"}, .english = {"house", "place"}, .codes = "01"},
         .want = "patch up",
         .codes = "01",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"kuvaa\" before a genitive: the verb \"pictures\"",
         .context = {.source = {"kuvaa", "talon"}, .english = {"picture", "house"}, .codes = "01", .genitive = {2}},
         .want = "house",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "pictures"}}},
    });
}

// Some glosses arrive already inflected and are split into a base form and a flag: "children"
// becomes "child" with `PluralFlag` 1, and "arrested" becomes "arrest" with `Tense` 2 and class 3.
// A check of the word alone would miss half of the result.
TEST(Stage11Run3Test, SingleWordFixesOfTheSecondHalf) {
    // "full of" and "i pay" are repairs to the word before the current one, so they are expected
    // in `.words` at slot 1. "i pay" also turns that word's "01" into "03", since a noun has
    // become a verb; "full of" leaves "05" alone.
    ExpectSecondHalf({
        {.name = "\"children\": \"child\" in the plural",
         .context = {.source = {"talo", "lapset"}, .english = {"house", "children"}, .codes = "01"},
         .want = "child",
         .codes = "01",
         .ends_word = false,
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "\"of them\" after a verb: \"from them\"",
         .context = {.source = {"tuli", "heist\xE4"},
                     .english = {"came", "of them"},
                     .codes = "03",
                     .word_class = 9,
                     .previous_class = 3},
         .want = "from them",
         .codes = "03",
         .ends_word = false},
        {.name = "\"full\" before a plural noun: \"full of\"",
         .context = {.source = {"t\xE4ynn\xE4", "omenoita"},
                     .english = {"full", "apple"},
                     .codes = "05",
                     .plural = 1},
         .want = "apple",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "full of"}}},
        {.name = "\"maksan\" read as \"liver\": the verb \"i pay\"",
         .context = {.source = {"maksan", "laskun"}, .english = {"liver", "bill"}, .codes = "01"},
         .want = "bill",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "i pay"}}},
        {.name = "\"arrested\": the perfect of \"arrest\"",
         .context = {.source = {"poliisi", "pid\xE4tetty"}, .english = {"police", "arrested"}, .codes = "01"},
         .want = "arrest",
         .codes = "01",
         .ends_word = false,
         .word_class = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 2); }},
        {.name = "a personal pronoun on its own: class 29",
         .context = {.source = {"talo", "h\xE4n"}, .english = {"house", "he"}, .codes = "01"},
         .want = "he",
         .codes = "01",
         .ends_word = false,
         .word_class = 29},
    });
}

// The context is the same as in the test of the run that ends early. There the codes stay empty;
// here the complete stage goes on to add "09", matching class 9, so the failed read costs the word
// its rewrite but not its code.
TEST(Stage11Run3Test, ReadBeforeTheFirstSlotTakesTheClosingCodeInTheStage) {
    ExpectStage11Rows({
        {.name = "\"to be taken advantage of by\" opening a sentence",
         .context = {.source = {"hyv\xE4ksik\xE4ytt\xE4m\xE4"},
                     .english = {"to be taken advantage of by"},
                     .word_class = 9,
                     .previous_pending = "his"},
         .want = "to be taken advantage of by",
         .codes = "09",
         .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing
