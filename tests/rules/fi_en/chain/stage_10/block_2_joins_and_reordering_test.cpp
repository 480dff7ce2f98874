// The second block: " not" split off an adverbial, two verbs across "ja", "from nearby", "still",
// participles after "is"/"are", reflexives, consumed numbers; after the yield the genitive with a
// pending preposition, " of " links, the "being" reordering, "has not" before a perfect
// participle, "per cent" and the first slot's "Is".
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The second block comes as two functions, and a row reaches only the one it is given to. A row
// put under the wrong helper would test other rules, and one that wants "nothing" could then pass
// without meaning anything.
void ExpectFirstHalf(const std::vector<BlockRow>& rows) {
    ExpectBlock10Rows(stage_10::Block_2a_Joins_Verb_Forms_And_Pronouns, rows);
}
// The first half is not run before it, so a row has to set up the state in which the second half
// is entered: the pending word, tags, genitive marks and codes.
void ExpectSecondHalf(const std::vector<BlockRow>& rows) {
    ExpectBlock10Rows(stage_10::Block_2b_Being_Reordering_Merges_And_Perfects, rows);
}

// Splitting "never not" fills slots 5, 6 and 7 with "never", a blank and "not ", so two codes are
// added, "88" and "78", and the target index ends on 7. It needs a mark after the verb, which the
// set-up writes into slot 4; with a blank there the text stays. Cutting every " not" out of "for
// nothing not" would leave "forhing", so only the whole word at the end may go.
TEST(Stage10Block2Test, SplitsAndJoins) {
    // The "ja" join looks up the word behind the conjunction and moves the source index to 7, the
    // fourth word, only if it is found; after "xyzzy" the first verb stands alone and the index is
    // not moved. "still" goes before the verb when the verb's source word equals
    // `PreviousEntryKey`, so "asua" passes and "asuu" does not.
    ExpectFirstHalf({
        {.name = "an adverbial in \" not\" after a verb and a mark: two slots",
         .context = {.source = {"h\xE4n", "juoksi", "ei"}, .english = {"he", "ran", "never not"}, .codes = "2903", .word_class = 8},
         .want = "not ",
         .codes = "29038878",
         .ends_word = true,
         .target_index = 7,
         .words = {{5, "never"}, {6, " "}},
         .setup = [](Engine& e) { e.TargetWords[4] = ", "; }},
        {.name = "\" not\" goes as a whole word only",
         .context = {.source = {"h\xE4n", "juoksi", "turhaan"}, .english = {"he", "ran", "for nothing not"}, .codes = "2903", .word_class = 8},
         .want = "not ",
         .codes = "29038878",
         .ends_word = true,
         .target_index = 7,
         .words = {{5, "for nothing"}},
         .setup = [](Engine& e) { e.TargetWords[4] = ", "; }},
        {.name = "the same after a blank: nothing",
         .context = {.source = {"h\xE4n", "juoksi", "ei"}, .english = {"he", "ran", "never not"}, .codes = "2903", .word_class = 8},
         .want = "never not",
         .codes = "2903",
         .ends_word = false},
        {.name = "two verbs across \"ja\": one slot, both in the third person",
         .context = {.source = {"mies", "juoksee", "ja", "juosta"}, .index = 2, .english = {"man", "run"}, .codes = "01", .word_class = 3},
         .want = "runs and runs",
         .codes = "0103",
         .ends_word = true,
         .source_index = 7},
        {.name = "the word after \"ja\" not found: the first verb alone",
         .context = {.source = {"mies", "juoksee", "ja", "xyzzy"}, .index = 2, .english = {"man", "run"}, .codes = "01", .word_class = 3},
         .want = "runs",
         .codes = "0103",
         .ends_word = true},
        {.name = "\"from nearby\" before the genitive",
         .context = {.source = {"talon", "l\xE4helt\xE4"}, .english = {"house", "from nearby"}, .codes = "01", .tags = {{1, "g1"}}},
         .want = "from nearby house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
        {.name = "\"still\" before its verb",
         .context = {.source = {"h\xE4n", "asua", "edelleen"}, .english = {"he", "lives", "still"}, .codes = "2903", .word_class = 8},
         .want = "still lives",
         .codes = "2903",
         .ends_word = true,
         .target_index = 3,
         .setup = [](Engine& e) { e.PreviousEntryKey = "asua"; }},
        {.name = "\"still\" after an inflected verb stays",
         .context = {.source = {"h\xE4n", "asuu", "edelleen"}, .english = {"he", "lives", "still"}, .codes = "2903", .word_class = 8},
         .want = "still",
         .codes = "2903",
         .ends_word = false,
         .setup = [](Engine& e) { e.PreviousEntryKey = "asua"; }},
    });
}

// A plural subject changes `PendingWord` itself to "are" as well as the text, so that later rules
// do not go on with "is". In the "never" row the negation leaves slot 3 for the current one: the
// slot is emptied and its code goes from "78" to "88", or the clause would still count as holding
// a separate negative verb. The blank at the end of "never does not " is part of the wanted text.
// "himself" depends on `Possessive`, not on the subject's slot.
TEST(Stage10Block2Test, VerbFormsAndPronouns) {
    ExpectFirstHalf({
        {.name = "a pending \"is\" with a plural subject: \"are\" and the participle",
         .context = {.source = {"he", "juosseet"}, .english = {"they", "run"}, .codes = "29", .word_class = 3, .pending = "is", .tense = 2, .subject_plural = 1},
         .want = "are run",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pp"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "are"); }},
        {.name = "\"itself\" after \"his\"",
         .context = {.source = {"itse"}, .english = {"wash itself"}, .word_class = 8},
         .want = "wash himself", .codes = "", .ends_word = false, .possessive = "his"},
        {.name = "\"itself\" after \"its\" stays",
         .context = {.source = {"itse"}, .english = {"wash itself"}, .word_class = 8},
         .want = "wash itself", .codes = "", .ends_word = false, .possessive = "its"},
        {.name = "a personal pronoun",
         .context = {.source = {"h\xE4n"}, .english = {"he"}, .word_class = 1},
         .want = "he", .codes = "", .ends_word = false, .word_class = 29},
        {.name = "an empty slot before a capitalised word counts as a number: consumed",
         .context = {.source = {"se", "Helsinki"}, .english = {"", "Helsinki"}, .codes = "01"},
         .want = "Helsinki", .codes = "88", .ends_word = false},
        {.name = "a noun before a capitalised word keeps its code",
         .context = {.source = {"talo", "Helsinki"}, .english = {"house", "Helsinki"}, .codes = "01"},
         .want = "Helsinki", .codes = "01", .ends_word = false},
        {.name = "an adverbial after the negative verb takes the negation",
         .context = {.source = {"h\xE4n", "ei", "koskaan"}, .english = {"he", "not", "never"}, .codes = "2978", .word_class = 8},
         .want = "never does not ", .codes = "2988", .ends_word = false, .words = {{3, ""}}},
        {.name = "a genitive noun after a verb after \"is\"",
         .context = {.source = {"on", "talon"}, .english = {"is", "house"}, .codes = "03", .genitive = {2}, .previous_pending = "is"},
         .want = "house", .codes = "0301", .ends_word = true, .tags = {{3, "g1"}}},
    });
}

// In the first two rows the possessor's slot takes the whole phrase, pending preposition included,
// and the target index goes back to 3. The codes stay "0101": two slots are left, "x" and the
// phrase, and each has one code. In the last two rows the current word is put first, so "house"
// and "cat" give "cat of house" in slot 1; the word pending before the noun picks the joiner, " of
// " after "near" and a blank after "in".
TEST(Stage10Block2Test, GenitivesAfterTheYield) {
    ExpectSecondHalf({
        {.name = "a pending preposition with a genitive: \"'s\"",
         .context = {.source = {"se", "omistajan", "talossa"}, .english = {"x", "owner", "house"}, .codes = "0101", .genitive = {2}, .pending = "in"},
         .want = "in the owner's house",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3,
         .tags = {{1, "pr"}}},
        {.name = "the same with a plural subject: \"'\"",
         .context = {.source = {"se", "omistajien", "talossa"}, .english = {"x", "owners", "house"}, .codes = "0101", .genitive = {2}, .pending = "in", .subject_plural = 1},
         .want = "in the owners' house",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3},
        {.name = "a genitive at a clause's end after a noun with a pending word: \" of \"",
         .context = {.source = {"talossa", "kissan"}, .english = {"house", "cat"}, .codes = "01", .genitive = {2}, .previous_pending = "near"},
         .want = "cat of house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "the same after a case preposition: a blank",
         .context = {.source = {"talossa", "kissan"}, .english = {"house", "cat"}, .codes = "01", .genitive = {2}, .previous_pending = "in"},
         .want = "cat house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// What follows "being" is moved in front of the noun in slot 1, which must be tagged "pr". Emptied
// slots keep a code, "88", so that the pair at place k still belongs to word k: "0188" ends as
// "888888" with three slots. In the second row "roof" joins "house" on the way, so four words end
// in three codes and the target index falls to 5. In the third the verb is still open, so the
// three codes are those of the words before it.
TEST(Stage10Block2Test, BeingReordering) {
    ExpectSecondHalf({
        {.name = "the current word closes the clause: its slot gets the consumed code",
         .context = {.source = {"kaupungissa", "olevan", "rakennettu"}, .english = {"city", "being", "built"}, .codes = "0188", .tags = {{1, "pr"}}},
         .want = "",
         .codes = "888888",
         .ends_word = true,
         .words = {{1, "built city"}, {3, ""}}},
        {.name = "a joined noun at the sentence's end keeps its own code",
         .context = {.source = {"kaupungissa", "olevan", "talo", "katto"}, .english = {"city", "being", "house", "roof"}, .codes = "018801", .tags = {{1, "pr"}}},
         .want = "",
         .codes = "888801",
         .ends_word = true,
         .target_index = 5,
         .words = {{1, "house roof city"}}},
        {.name = "a verb after the noun after being: the noun moves and the rules go on",
         .context = {.source = {"kaupungissa", "olevan", "talo", "seisoo", "siell\xE4"}, .index = 4, .english = {"city", "being", "house", "stands"}, .codes = "018801", .tags = {{1, "pr"}}, .word_class = 3},
         .want = "stands",
         .codes = "888888",
         .ends_word = false,
         .words = {{1, "house city"}, {3, ""}, {5, ""}}},
    });
}

// Codes have to be read in pairs. "297895" is 29, 78, 95: a real negation at the second word, so
// slot 3 is emptied, its pair becomes "88" and "is" turns into "has not". "29078095" is 29, 07,
// 80, 95: a plain search would find "78" across the second and third pairs and negate a sentence
// that has no negation. There "is" becomes just "has".
TEST(Stage10Block2Test, PerfectAfterAnAuxiliaryTakesTheNegation) {
    ExpectSecondHalf({
        {.name = "\"is\" and a negation code: \"has not\", the negation slot consumed",
         .context = {.source = {"h\xE4n", "ei", "ole", "juossut"}, .english = {"he", "not", "is", "run"}, .codes = "297895", .word_class = 3, .tense = 2, .entry_key = "juosta"},
         .want = "run",
         .codes = "29889503",
         .ends_word = true,
         .words = {{3, ""}, {5, "has not"}},
         .tags = {{7, "pp"}}},
        {.name = "a \"78\" across two codes is no negation",
         .context = {.source = {"h\xE4n", "se", "se", "ole", "juossut"}, .english = {"he", "x", "y", "is", "run"}, .codes = "29078095", .word_class = 3, .tense = 2, .entry_key = "juosta"},
         .want = "run",
         .codes = "2907809503",
         .ends_word = true,
         .words = {{7, "has"}}},
    });
}

// "5" and "many" both have the code "05", so the number has to be recognised by its text. The
// joined phrase goes back to slot 1 with the pending "about" in front and keeps that one code. In
// the last row the current word is left as it is; the rule reaches back from the third slot to the
// first and lower-cases both "Is" there.
TEST(Stage10Block2Test, PerCentAndTheFirstSlot) {
    ExpectSecondHalf({
        {.name = "\"per cent\" after a number with a pending word",
         .context = {.source = {"viisi", "prosenttia"}, .english = {"5", "per cent"}, .codes = "05", .pending = "about"},
         .want = "about 5 per cent",
         .codes = "05",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"per cent\" after a word: nothing",
         .context = {.source = {"monta", "prosenttia"}, .english = {"many", "per cent"}, .codes = "05", .pending = "about"},
         .want = "per cent",
         .codes = "05",
         .ends_word = false},
        {.name = "the third slot lower-cases \"Is\" in the first",
         .context = {.source = {"onko", "t\xE4\xE4ll\xE4"}, .english = {"Is it Is so", "here"}, .codes = "95", .word_class = 8},
         .want = "here",
         .codes = "95",
         .ends_word = false,
         .words = {{1, "is it is so"}}},
    });
}

// A given name for "male" from a capitalised "U" word.
TEST(Stage10Block2Test, MaleFromACapitalisedWordIsAName) {
    // The lexicon's gloss for the common noun has to give way to the source spelling. "Urho" is
    // the second word here, so its capital is not just the one that opens a sentence.
    RuleEngine t;
    t.Place({.source = {"se", "Urho"}, .english = {"x", "male"}, .codes = "01"});
    stage_10::Locals v;
    stage_10::Block_2b_Being_Reordering_Merges_And_Perfects(t.e, v);
    EXPECT_EQ(t.e.TargetWords.get(3), "Urho");
}

// A participle before "by" with a genitive: "by" goes as a whole word only, and the participle
// becomes an adjective.
TEST(Stage10Block2Test, ParticipleBeforeByBecomesAnAdjective) {
    // Taking each " by" out of "run byway by" would give "runway"; only the last, whole word may
    // go. Class and tense change together, 3 to 5 and 2 to 0, since the later rules go on with
    // this word and a perfect tense left on an adjective would still mark it as a verb form.
    ExpectSecondHalf({
        {.name = "\" by\" at the end goes, \"byway\" stays",
         .context = {.source = {"se", "juossut"}, .english = {"x", "run byway by"}, .codes = "01", .genitive = {2}, .word_class = 3, .tense = 2, .entry_key = "juosta"},
         .want = "run byway",
         .codes = "01",
         .ends_word = false,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 0); }},
    });
}

// These rules belong to the first half again. In each row the current word joins slot 1 and adds
// no code, so one pair stands for the joined slot. What allows the join differs: a genitive number
// word, the "Nu" tag on "three", or a pending word before the noun. In the last row "there is"
// goes in front of "house", and the pending "in" is not written into the slot.
TEST(Stage10Block2Test, NumberJoinsAndThereIs) {
    ExpectFirstHalf({
        {.name = "a number word after a genitive number word: one number",
         .context = {.source = {"kahden", "sadan"}, .english = {"two", "hundred"}, .codes = "05", .tags = {{1, "g1"}}, .genitive = {2}, .word_class = 5},
         .want = "two hundred", .codes = "05", .ends_word = true, .target_index = 1},
        {.name = "an adjective after a number: one slot",
         .context = {.source = {"kolme", "isoa"}, .english = {"three", "big"}, .codes = "05", .tags = {{1, "Nu"}}, .word_class = 5},
         .want = "three big", .codes = "05", .ends_word = true, .target_index = 1},
        {.name = "\"is\" at the sentence's end after a noun with a pending word: \"there is\"",
         .context = {.source = {"talossa", "on"}, .english = {"house", "is"}, .codes = "01", .word_class = 95, .previous_pending = "in"},
         .want = "there is house", .codes = "01", .ends_word = true, .target_index = 1},
    });
}

} // namespace
} // namespace ombrix::testing
