// The fourth block of the third stage: the negation slot consumed into the verb, verb forms after
// the word before, the perfect of a "95" auxiliary, words with a fixed code, word senses.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tables of rows run one block of the third stage on a placed word and compare what it leaves in
// the slots, the class codes and the engine's flags. Besides the current word, many rows check an
// earlier slot, since these rules reach back to rewrite a negation, an auxiliary or a pronoun
// already placed. Words stand in slots 1, 3 and 5, and each has two digits in the codes. Counted
// from 1, a code therefore begins at the same number as its word's slot in these rows, and that is
// how a code leads back to a slot.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockRows(stage_3::Negation_Slot_Perfects_And_Word_Fixes, rows);
}

/// "Poika ei tule" with the negation word "no" (code "78") in slot 3 and the verb as `verb`.
RuleContext NegatedVerb(const char* verb, int subject_plural = 0, int tense = 0) {
    // The verb is the third word, in slot 5, and has no code yet; "0178" covers just the two words
    // before it. The named fields must stay in the order in which the struct declares them, or the
    // initializer does not compile.
    return {.source = {"poika", "ei", "tule"},
            .english = {"boy", "no", verb},
            .codes = "0178",
            .word_class = 3,
            .tense = tense,
            .entry_key = "tulla",
            .subject_plural = subject_plural};
}

// The negation moves from its own slot into the verb's. Its code is marked as used, "78" to "88",
// and the verb's "03" is added, which turns "0178" into "018803". Slot 3 has to be emptied in the
// same step, or the sentence would read "boy no does not come".
TEST(Stage3Block4Test, ANegatedPresentVerb) {
    // The subject's number picks "does not" or "do not". With "was seen" no helper verb is added,
    // and "not" goes in after the first word instead.
    Expect({
        {.name = "a one-word verb: \"does not\", the negation slot emptied",
         .context = NegatedVerb("come"),
         .want = "does not come",
         .codes = "018803",
         .ends_word = true,
         .words = {{3, ""}}},
        {.name = "after a plural subject: \"do not\"",
         .context = NegatedVerb("come", 1),
         .want = "do not come",
         .codes = "018803",
         .ends_word = true,
         .words = {{3, ""}}},
        {.name = "a form of \"be\" first: \"not\" after it",
         .context = NegatedVerb("was seen"),
         .want = "was not seen",
         .codes = "018803",
         .ends_word = true,
         .words = {{3, ""}}},
        {.name = "another first word: \"does not\" before the whole phrase",
         .context = NegatedVerb("has seen"),
         .want = "does not has seen",
         .codes = "018803",
         .ends_word = true},
    });
}

// The negation word is found at a code boundary: "07" "80" hold "78" only across two codes.
TEST(Stage3Block4Test, TheNegationSlotIsACodeOfItsOwn) {
    // In "0780" the digits "78" begin at position 2, between two codes, while codes begin at 1, 3
    // and so on. A bare text search would take this for a negation and change a slot that holds an
    // ordinary word. Both earlier slots are checked to show that neither is touched.
    Expect({
        {.name = "a \"78\" across two codes is no negation word",
         .context = {.source = {"a", "b", "tule"},
                     .english = {"x", "y", "come"},
                     .codes = "0780",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "0780",
         .ends_word = false,
         .words = {{1, "x"}, {3, "y"}}},
    });
}

// For a perfect, tense 2, the negation stays in its slot and its verb is changed there: "is not"
// becomes "has not" and "are not" becomes "have not". The main verb keeps its text, and the first
// row also expects the tag "pp" on its slot 5. A bare "no" holds no form of "be" to change, so
// that row leaves slot and codes alone.
TEST(Stage3Block4Test, NegatedPerfectsAndNoLonger) {
    // The last rows show how a negation gets its code. "is not" ends the word and adds "78", which
    // a later verb can then find. "don't" becomes "not" and takes class 78, but the word goes on
    // and the codes are still "29". With "enää" both words are used up: slot 1 is emptied, its
    // "78" turns into "88" and a second "88" is added.
    Expect({
        {.name = "\"is not\" before a perfect: \"has not\"",
         .context = {.source = {"poika", "ei ole", "juossut"},
                     .english = {"boy", "is not", "run"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "018803",
         .ends_word = true,
         .words = {{3, "has not"}},
         .tags = {{5, "pp"}}},
        {.name = "\"are not\" before a perfect: \"have not\"",
         .context = {.source = {"pojat", "eiv\xE4t ole", "juosseet"},
                     .english = {"boys", "are not", "run"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "018803",
         .ends_word = true,
         .words = {{3, "have not"}}},
        {.name = "another negation word before a perfect: nothing",
         .context = {.source = {"poika", "ei", "juossut"},
                     .english = {"boy", "no", "run"},
                     .codes = "0178",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "0178",
         .ends_word = false,
         .words = {{3, "no"}}},
        {.name = "\"enää\" with a negation word: \"no longer\"",
         .context =
             {.source = {"ei", "en\xE4\xE4"}, .english = {"no", "more"}, .codes = "78", .word_class = 8},
         .want = "no longer",
         .codes = "8888",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "\"is not\" is the sentence's negation word",
         .context = {.source = {"se", "ei ole"}, .english = {"it", "is not"}, .codes = "29", .word_class = 9},
         .want = "is not",
         .codes = "2978",
         .ends_word = true},
        {.name = "\"don't\" is a negation word",
         .context =
             {.source = {"se", "\xE4l\xE4"}, .english = {"it", "don't"}, .codes = "29", .word_class = 9},
         .want = "not",
         .codes = "29",
         .ends_word = false,
         .word_class = 78},
    });
}

// Here the English already in the slot before decides the form: "which" turns "run" into "runs",
// while "walk and" leaves it bare.
TEST(Stage3Block4Test, VerbFormsAfterTheWordBefore) {
    // Two rows act away from the current word. "they" is rewritten to "those" in slot 1 while the
    // noun in slot 3 goes on unchanged. In the "ja" row the source index moves from 1 to 3, the
    // slot of "ja", so the next word read is "koira" in slot 5 and "and" is not put out twice.
    Expect({
        {.name = "a noun after \" be\": its article",
         .context = {.source = {"on", "opettaja"}, .english = {"will be", "teacher"}, .codes = "95"},
         .want = "the teacher",
         .codes = "9501",
         .ends_word = true},
        {.name = "a verb after \" and\"",
         .context =
             {.source = {"ja", "juosta"}, .english = {"walk and", "run"}, .codes = "03", .word_class = 3},
         .want = "run",
         .codes = "0303",
         .ends_word = true},
        {.name = "a verb after \"which\": the third person",
         .context =
             {.source = {"joka", "juoksee"}, .english = {"which", "run"}, .codes = "09", .word_class = 3},
         .want = "runs",
         .codes = "0903",
         .ends_word = true},
        {.name = "\"they\" before a noun: \"those\"",
         .context = {.source = {"ne", "talot"}, .english = {"they", "houses"}, .codes = "29"},
         .want = "houses",
         .codes = "29",
         .ends_word = false,
         .words = {{1, "those"}}},
        {.name = "a noun before \"ja\": \"X and\", \"ja\" consumed",
         .context = {.source = {"kissa", "ja", "koira"}, .index = 1, .english = {"cat"}},
         .want = "cat and",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "an inhabitant noun in -lainen: \"resident\"",
         .context = {.source = {"turkulainen"}, .index = 1, .english = {"turku"}},
         .want = "turku resident",
         .codes = "",
         .ends_word = false},
    });
}

// A perfect verb: the sentence's first auxiliary phrase (code "95") takes its perfect.
TEST(Stage3Block4Test, ThePerfectOfTheAuxiliaryPhrase) {
    // In "0195" the "95" begins at position 3, so slot 3 holds the auxiliary, and its " was "
    // becomes " had ". In "0959" the same digits begin at position 2 and do not count. Both slots
    // of that row contain " was ", so a change made in the wrong place would show in either one.
    Expect({
        {.name = "\" was \" in the auxiliary slot becomes \" had \"",
         .context = {.source = {"se", "oli", "mennyt"},
                     .english = {"it", "it was then", "gone"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "menn\xE4"},
         .want = "gone",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "it had then"}}},
        // "09" "59": "95" only across two codes, no auxiliary.
        {.name = "a \"95\" across two codes is no auxiliary",
         .context = {.source = {"a", "b", "mennyt"},
                     .english = {"it was then", "x was y", "gone"},
                     .codes = "0959",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "menn\xE4"},
         .want = "gone",
         .codes = "0959",
         .ends_word = false,
         .words = {{1, "it was then"}, {3, "x was y"}}},
        {.name = "a phrase holding \" are \" is an auxiliary phrase",
         .context =
             {.source = {"he", "ovat"}, .english = {"x", "they are here"}, .codes = "29", .word_class = 9},
         .want = "they are here",
         .codes = "2995",
         .ends_word = true},
        {.name = "\"are\" at the phrase's start needs a blank before it",
         .context = {.source = {"he", "ovat"}, .english = {"x", "are here"}, .codes = "29", .word_class = 9},
         .want = "are here",
         .codes = "29",
         .ends_word = false},
    });
}

// A dropped word must leave neither text nor code behind, or codes and slots would no longer
// match. The target index steps back by two, from 3 to 1, so the next word lands in slot 3 again.
TEST(Stage3Block4Test, DroppedWords) {
    // At the first word the same step goes from 1 to -1. No slot exists there to read, which is
    // what no_slot tells the helper.
    Expect({
        {.name = "\"olevaa\" as \"being\" gives no word",
         .context =
             {.source = {"talo", "olevaa"}, .english = {"house", "being"}, .codes = "01", .word_class = 5},
         .want = "house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        // The driver writes the next separator into slot 0 and the next word over this one.
        {.name = "at the first word the index goes to the slot before the first",
         .context = {.source = {"olevaa", "talo"}, .index = 1, .english = {"being"}, .word_class = 5},
         .want = "",
         .codes = "",
         .ends_word = true,
         .no_slot = true},
    });
}

// Words used up ahead of their turn are handled in two ways. The number after "last" is the very
// next word, so moving the source index to 3 passes over it. "alun" stands one word further on,
// with "vuoden" still to be translated in between, so its source slot 5 is emptied instead.
TEST(Stage3Block4Test, WordSensesAndFixedCodes) {
    // The rows with a check set state for words still to come and leave the current text alone.
    // "woman" and "are" choose the possessive, and the tag "Nu" on slot 1 sets the plural flag
    // while the slot still reads "house".
    Expect({
        {.name = "\"tilaa\" opening the sentence: \"order\"",
         .context = {.source = {"tilaa", "pizza"}, .index = 1, .english = {"space"}},
         .want = "order",
         .codes = "03",
         .ends_word = true,
         .word_class = 3},
        {.name = "\"last\" + a number: one phrase, the number consumed",
         .context =
             {.source = {"viimeiset", "5", "vuotta"}, .index = 1, .english = {"last"}, .word_class = 5},
         .want = "last 5",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
        {.name = "\"sitten\" ... \"alun\": \"since the start of\", \"alun\" consumed",
         .context =
             {.source = {"sitten", "vuoden", "alun"}, .index = 1, .english = {"then"}, .word_class = 8},
         .want = "since the start of",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "\"for example\" is consumed",
         .context = {.source = {"se", "esimerkiksi"},
                     .english = {"it", "for example"},
                     .codes = "29",
                     .word_class = 8},
         .want = "for example",
         .codes = "2988",
         .ends_word = true},
        {.name = "\"woman\" makes the possessive \"her\"",
         .context = {.source = {"se", "nainen"}, .english = {"it", "woman"}, .codes = "29"},
         .want = "woman",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "her"); }},
        {.name = "\"are\" makes the possessive \"their\"",
         .context = {.source = {"he", "ovat"}, .english = {"they", "are"}, .codes = "29", .word_class = 95},
         .want = "are",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "their"); }},
        {.name = "a plural after a numeral",
         .context =
             {.source = {"kolme", "talo"}, .english = {"three", "house"}, .codes = "05", .tags = {{1, "Nu"}}},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
    });
}

// "Kolari" with a capital is the surname or the place, "kolarissa" with a small letter an
// accident.
TEST(Stage3Block4Test, ASurnameThatIsAlsoACommonNoun) {
    // The first two rows differ only in the capital of the Finnish word; gloss and codes are the
    // same. The comparison must therefore respect case, and lowering the source word beforehand
    // would make the two alike.
    Expect({
        {.name = "\"Kolari\": the name in lower case",
         .context = {.source = {"se", "Kolari"}, .english = {"it", "collision"}, .codes = "29"},
         .want = "kolari",
         .codes = "29",
         .ends_word = false},
        {.name = "\"kolari\" stays the common noun",
         .context = {.source = {"se", "kolari"}, .english = {"it", "collision"}, .codes = "29"},
         .want = "collision",
         .codes = "29",
         .ends_word = false},
        {.name = "\"in kolari\" with a small letter: \"in an accident\"",
         .context = {.source = {"kuoli", "kolarissa"},
                     .english = {"died", "in kolari"},
                     .codes = "03",
                     .word_class = 9},
         .want = "in an accident",
         .codes = "03",
         .ends_word = false},
    });
}

// Whole-word replacements: " by" and "was " are never cut out of a longer word.
TEST(Stage3Block4Test, ReplacementsMatchWholeWordsOnly) {
    // Cutting " by" out as plain text would turn "stand bye by" into "stande", because " bye"
    // begins with the same three characters. In the same way, replacing "was " everywhere would
    // make "Kawas now" into "Kawere now". The first row also expects the class to go from 9 to 8
    // once "by" is gone, and the second needs the plural subject set.
    Expect({
        {.name = "\" by\" goes before punctuation, \"bye\" stays",
         .context = {.source = {"se", "hyv\xE4stelee"},
                     .english = {"it", "stand bye by"},
                     .codes = "29",
                     .word_class = 9},
         .want = "stand bye",
         .codes = "29",
         .ends_word = false,
         .word_class = 8},
        {.name = "\"was \" after a plural subject, \"Kawas\" stays",
         .context = {.source = {"pojat", "olivat"},
                     .english = {"boys", "was in Kawas now"},
                     .codes = "01",
                     .word_class = 9,
                     .subject_plural = 1},
         .want = "were in Kawas now",
         .codes = "01",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
