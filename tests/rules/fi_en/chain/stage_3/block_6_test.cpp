// The sixth block of the third stage: held verbs, articles, joins around "and"/"or", quantity
// words with "of", the possessive "her", the first word of a sentence.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against this one block, so a row's wanted values are what the block itself leaves
// behind. Class codes are read in pairs, one pair for each target word: "0988" is "09" for the
// first word and "88" for the second. Where a row ends the word, its wanted codes include a pair
// for it; where the word goes on, they do not, so "09" beside two words means the second is still
// open.
void Expect(const std::vector<BlockRow>& rows) {
    // No start locals are passed, so the empty default applies. A row that needs further state
    // puts it on the engine through its setup.
    ExpectBlockRows(stage_3::Held_Verbs_Articles_And_Quantities, rows);
}

// HeldVerb carries a verb's text over to a later word. The noun that receives it closes with "88"
// instead of a noun's "01", and the field must be empty afterwards, or the same verb could be
// added once more.
TEST(Stage3Block6Test, AHeldVerbAfterItsSubject) {
    // In the first row the second word "boy" takes the held text and the codes grow from "09" to
    // "0988". In the second row the current word is itself "does", so the result must be a single
    // "does" and not "does does".
    Expect({
        {.name = "the noun after \"what\" takes the held \"does\"",
         .context =
             {.source = {"mit\xE4", "poika", "tekee"}, .index = 2, .english = {"what", "boy"}, .codes = "09"},
         .want = "boy does",
         .codes = "0988",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldVerb = "does"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldVerb, ""); }},
        {.name = "\"does\" while a verb is held is consumed",
         .context =
             {.source = {"mit\xE4", "tekee"}, .english = {"what", "does"}, .codes = "09", .word_class = 3},
         .want = "does",
         .codes = "0988",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldVerb = "does"; }},
    });
}

// The "of" goes onto the word before the current one, here in slot 1, while the current noun keeps
// its text and has no code yet. Words stand in the odd slots and separators in the even ones
// between them, so the second word is in slot 3.
TEST(Stage3Block6Test, QuantityWordsTakeOf) {
    // For "couple" the number decides: with plural at 1 it becomes "couple of", without it nothing
    // is added, and after the source word "jotain" even a plural leaves it alone. "a lot" and "in
    // parts" take "of" before a singular too. In the "5 kilos" row one target word covers two
    // source words, so index and slot are given by hand: source word 3 is the second target word,
    // in slot 3.
    Expect({
        {.name = "\"couple\" before a plural noun",
         .context = {.source = {"pari", "kissaa"}, .english = {"couple", "cats"}, .codes = "01", .plural = 1},
         .want = "cats",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "couple of"}}},
        {.name = "\"the couple\" before a plural noun",
         .context =
             {.source = {"pari", "kissaa"}, .english = {"the couple", "cats"}, .codes = "01", .plural = 1},
         .want = "cats",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "the couple of"}}},
        {.name = "\"couple\" before a singular noun stays",
         .context = {.source = {"pari", "kissa"}, .english = {"couple", "cat"}, .codes = "01"},
         .want = "cat",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "couple"}}},
        {.name = "a number and a plural quantity word",
         .context = {.source = {"5", "kiloa", "omenoita"},
                     .index = 3,
                     .slot = 3,
                     .english = {"5 kilos", "apples"},
                     .codes = "01",
                     .plural = 1},
         .want = "apples",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "5 kilos of"}}},
        {.name = "\"a lot\" whatever follows",
         .context = {.source = {"paljon", "kissa"}, .english = {"a lot", "cat"}, .codes = "08"},
         .want = "cat",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "a lot of"}}},
        {.name = "after \"jotain\" only \"lot\" and \"in parts\" count",
         .context =
             {.source = {"jotain", "kissaa"}, .english = {"couple", "cats"}, .codes = "01", .plural = 1},
         .want = "cats",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "couple"}}},
        {.name = "\"in parts\": \"of\" pending, and \" parts\" takes \"of\"",
         .context = {.source = {"osittain", "kissa"}, .english = {"in parts", "cat"}, .codes = "08"},
         .want = "cat",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "in parts of"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "of"); }},
    });
}

// "his " becomes "her " as a word only: "this" keeps its letters.
TEST(Stage3Block6Test, ThePossessiveHer) {
    // A plain text replacement would fail here in two ways. In "his this way" it would also hit
    // the end of "this", and in "when he came" the letters "he" occur inside "when" as well. A
    // lone "his" has no space after it and must still change. The last row is the control: the
    // change depends on the engine's possessive, not on the English text alone.
    Expect({
        {.name = "\"his car\" -> \"her car\"",
         .context = {.source = {"h\xE4nen", "autonsa"}, .english = {"x", "his car"}, .codes = "09"},
         .want = "her car",
         .codes = "09",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\"his\" -> \"her\"",
         .context = {.source = {"se", "h\xE4nen"}, .english = {"x", "his"}, .codes = "09", .word_class = 9},
         .want = "her",
         .codes = "09",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\"his this\": \"this\" stays",
         .context = {.source = {"h\xE4nen", "t\xE4m\xE4"}, .english = {"x", "his this way"}, .codes = "09"},
         .want = "her this way",
         .codes = "09",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\" he \" -> \" she \"",
         .context =
             {.source = {"kun", "h\xE4n"}, .english = {"x", "when he came"}, .codes = "09", .word_class = 9},
         .want = "when she came",
         .codes = "09",
         .ends_word = false,
         .possessive = "her"},
        {.name = "with \"his\" as the possessive nothing changes",
         .context = {.source = {"h\xE4nen", "autonsa"}, .english = {"x", "his car"}, .codes = "09"},
         .want = "his car",
         .codes = "09",
         .ends_word = false,
         .possessive = "his"},
    });
}

// These rows place the word at index 1 with no codes before it, so a rule has no earlier word to
// look at. Only the present verb is completed here; the others are changed and handed on with the
// codes still empty.
TEST(Stage3Block6Test, TheFirstWordOfASentence) {
    // "to be happy" loses its "to be", moves from class 9 to 5 and leaves a genitive mark on
    // source word 1. The "their" row changes only the engine's possessive, and "house" passes
    // through as it was. For "tapaa" the noun gloss "way" gives way to a verb, so the class must
    // become 3 together with the text, or later rules would treat "meet" as a noun.
    Expect({
        {.name = "a present verb: the codes begin anew with \"03\"",
         .context = {.source = {"juokse", "nyt"},
                     .index = 1,
                     .english = {"run"},
                     .word_class = 3,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "03",
         .ends_word = true},
        {.name = "a genitive \"to be\" word: an adjective",
         .context =
             {.source = {"onnellisen", "talo"}, .index = 1, .english = {"to be happy"}, .word_class = 9},
         .want = "happy",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "the possessive \"their\" becomes \"his\"",
         .context = {.source = {"talo", "on"}, .index = 1, .english = {"house"}},
         .want = "house",
         .codes = "",
         .ends_word = false,
         .possessive = "their",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "his"); }},
        {.name = "\"tapaa\" opening the sentence: \"meet\"",
         .context = {.source = {"tapaa", "h\xE4net"}, .index = 1, .english = {"way"}},
         .want = "meet",
         .codes = "",
         .ends_word = false,
         .word_class = 3},
    });
}

// Whether "the" is added depends on what stands before the noun: its code, its text, or a pending
// preposition. A completed noun adds "01" to the codes, and a genitive noun is also tagged "g1" at
// its own slot, which is slot 3 for the second word.
TEST(Stage3Block6Test, Articles) {
    // After "saw", code "03", the genitive becomes "the house" and the codes "0301"; after a
    // consumed "88" the same noun stays bare and gives "8801". Two rows merge both words into slot
    // 1, so a single code pair must remain. The "when" phrase moves to the front and turns "01"
    // into "88", while "in the Pekka house" keeps "01" and its tag changes from "g1" to "pr".
    Expect({
        {.name = "a noun in its dictionary form after \"that\"",
         .context = {.source = {"ett\xE4", "talo"}, .english = {"that", "house"}, .codes = "09"},
         .want = "the house",
         .codes = "0901",
         .ends_word = true},
        {.name = "a genitive after a verb that follows no noun: \"the\"",
         .context =
             {.source = {"n\xE4in", "talon"}, .english = {"saw", "house"}, .codes = "03", .genitive = {2}},
         .want = "the house",
         .codes = "0301",
         .ends_word = true,
         .tags = {{3, "g1"}}},
        {.name = "a noun after \"to be ...ing\": \"the\"",
         .context = {.source = {"olla", "talo"}, .english = {"to be building", "house"}, .codes = "09"},
         .want = "the house",
         .codes = "0901",
         .ends_word = true},
        {.name = "a \"when\" phrase before the noun, no article after a preposition",
         .context = {.source = {"talossa", "saapuessa"},
                     .english = {"house", "when arriving"},
                     .codes = "01",
                     .word_class = 81,
                     .previous_pending = "in"},
         .want = "when arriving  house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a noun after a consumed slot, a genitive",
         .context = {.source = {"se", "talon"}, .english = {"it", "house"}, .codes = "88", .genitive = {2}},
         .want = "house",
         .codes = "8801",
         .ends_word = true,
         .tags = {{3, "g1"}}},
        {.name = "a pending preposition before a capitalised genitive",
         .context = {.source = {"Pekan", "talossa"},
                     .english = {"Pekka", "house"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .pending = "in"},
         .want = "in the Pekka house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}}},
    });
}

// A join gathers the words into slot 1 and moves the target index back to 1. The codes have to
// shrink with it, since pairs left for the absorbed words would no longer match the slots.
TEST(Stage3Block6Test, JoinsAroundAndOr) {
    // With "- " after the first source word, "fish and shop" drops both pairs of "0188" and goes
    // on as an open word without a code. Two genitives around "and" are finished at once: "0188"
    // becomes the single "01" of "cat and dog". After a numeral, "strange" is replaced by a noun,
    // so "05" turns into "01" for "5 visitors".
    Expect({
        {.name = "\"X- ja Y\" with a preposition: three slots, going on as the word",
         .context = {.source = {"kala", "ja", "lihakaupassa"},
                     .english = {"fish", "and", "shop"},
                     .codes = "0188",
                     .pending = "in",
                     .source_slots = {{2, "- "}}},
         .want = "fish and shop",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "a genitive after \"and\" after a genitive: three slots",
         .context = {.source = {"kissan", "ja", "koiran"},
                     .english = {"cat", "and", "dog"},
                     .codes = "0188",
                     .tags = {{1, "g1"}},
                     .genitive = {3}},
         .want = "cat and dog",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"strange\" after a numeral: visitors",
         .context = {.source = {"5", "vierasta"},
                     .english = {"5", "strange"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 5},
         .want = "5 visitors",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// Several of these rules reach back and rewrite an earlier word or its code while the verb itself
// stays open. An emptied slot keeps its place and its code pair, so the positions of codes and
// slots still agree.
TEST(Stage3Block6Test, VerbForms) {
    // "0178" reads as "01" and "78", so the second word is the negation: its text moves into
    // "would not come" and its pair becomes "88". "0780" also contains the digits 78, but from the
    // second digit on; its pairs are "07" and "80", so a search must accept a match only at a pair
    // boundary. The "runs" row writes ", " into slot 2, the separator before the verb, through its
    // setup because that slot belongs to no word.
    Expect({
        {.name = "\"would\" with a negation word: \"would not\", the negation slot emptied",
         .context = {.source = {"poika", "ei", "tulisi"},
                     .english = {"boy", "no", "would come"},
                     .codes = "0178",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "would not come",
         .codes = "0188",
         .ends_word = false,
         .words = {{3, ""}}},
        {.name = "a \"78\" across two codes is no negation word",
         .context = {.source = {"a", "b", "tulisi"},
                     .english = {"x", "y", "would come"},
                     .codes = "0780",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "would come",
         .codes = "0780",
         .ends_word = false,
         .words = {{3, "y"}}},
        {.name = "a verb in its dictionary form after punctuation before a capitalised word",
         .context = {.source = {"se", "juoksee", "Pekka"},
                     .index = 2,
                     .english = {"it", "run"},
                     .codes = "09",
                     .word_class = 3},
         .want = "runs",
         .codes = "0903",
         .ends_word = true,
         .setup = [](Engine& e) { e.TargetWords[2] = ", "; }},
        {.name = "a perfect after \" does\" two words back: \" has\"",
         .context = {.source = {"se", "jo", "mennyt"},
                     .english = {"it does", "already", "gone"},
                     .codes = "0908",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "menn\xE4"},
         .want = "gone",
         .codes = "0908",
         .ends_word = false,
         .words = {{1, "it has"}}},
        {.name = "\"in order to\" is consumed",
         .context = {.source = {"se", "tehd\xE4kseen"},
                     .english = {"it", "in order to do"},
                     .codes = "09",
                     .word_class = 9},
         .want = "in order to do",
         .codes = "0988",
         .ends_word = true},
    });
}

// Class 4 is only a way in: the block replaces it with a class that other rules handle and lets
// the word go on, leaving text and codes untouched.
TEST(Stage3Block6Test, ClassFourWords) {
    // Both rows start from the same class and codes and differ only in the word, so the word alone
    // decides: "week" leaves with class 1 and "three" with class 5.
    Expect({
        {.name = "a class 4 word is a genitive noun",
         .context = {.source = {"se", "viikko"}, .english = {"it", "week"}, .codes = "09", .word_class = 4},
         .want = "week",
         .codes = "09",
         .ends_word = false,
         .word_class = 1},
        {.name = "... or a numeral when it is a number word",
         .context = {.source = {"se", "kolme"}, .english = {"it", "three"}, .codes = "09", .word_class = 4},
         .want = "three",
         .codes = "09",
         .ends_word = false,
         .word_class = 5},
    });
}

} // namespace
} // namespace ombrix::testing
