// The stage's opening rules on a placed word: consumed codes, the final verb before its object,
// the pending auxiliary, "will" in questions, numerals and the fixed phrases.
#include "stage_8_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

// Checks what one block of the eighth stage does to a word: the slot's text, the class codes, the
// index and the state handed to later rules. Each test gives ExpectBlock8Rows a table in which a
// row's context is the state before the block. Contexts number words from 1, while source_slots,
// expected words, expected tags and target_index count slots: word n sits in slot 2n-1 and the
// separator after it in slot 2n. Codes take two digits per word, so "0105" is a 01 followed by a
// 05. A row with ends_word false leaves its word to later rules.
const stage_8::Block kBlock = stage_8::Block_1_Genitive_Marks_Verb_Order_Auxiliaries_And_Questions;

// Serves as the setup of rows that move a past-tense "read": they have tense 1 and expect "read"
// unchanged, so the verb needs an irregular entry with "read" for both of its forms.
void ReadIsIrregular(Engine& e) {
    e.IrregularVerbs += "*read#read,read%";
}

/// The pending word afterwards.
auto PendingIs(const char* want) {
    // Captures the pointer and not the text, so want must outlive the returned check. The string
    // literals passed here last for the whole run.
    return [want](const Engine& e) { EXPECT_EQ(e.PendingWord, want); };
}

// Every row starts on word 2, in slot 3, with code 01 for word 1, and ends at slot 1 with that
// same code. A merge steps the index back to the slot that now holds both words and adds no code,
// so there is still one code for one slot.
TEST(Stage8Block1Test, MergesThatEndTheWord) {
    // In the -nsa row the genitive mark starts on word 2 and must be on slot 1 afterwards, because
    // the merged slot now carries the genitive noun. In the last row "in" is written in front and
    // slot 1 changes from g1 to pr, yet "in" also stays pending.
    ExpectBlock8Rows(kBlock, {
        {.name = "a genitive and to die",
         .context = {.source = {"is\xE4n", "kuolla"}, .english = {"father", "to die"}, .codes = "01",
                     .tags = {{1, "g1"}}},
         .want = "to father's death", .codes = "01", .ends_word = true, .target_index = 1},
        {.name = "a Roman numeral after a noun, a blank after it",
         .context = {.source = {"Henrik", "viii", "oli"}, .index = 2, .english = {"Henry", "viii"}, .codes = "01"},
         .want = "Henry VIII", .codes = "01", .ends_word = true, .target_index = 1},
        {.name = "a possessor in -nsa and its genitive noun",
         .context = {.source = {"is\xE4ns\xE4", "talon"}, .english = {"father", "house"}, .codes = "01",
                     .tags = {{2, "g1"}}, .genitive = {2}, .previous_pending = "his"},
         .want = "father's house", .codes = "01", .ends_word = true, .target_index = 1,
         .tags = {{1, "  "}}, .possessive = "his",
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a pending preposition, a capitalised genitive and its noun",
         .context = {.source = {"Suomen", "talon"}, .english = {"Finland", "house"}, .codes = "01",
                     .tags = {{1, "g1"}}, .pending = "in"},
         .want = "in the Finland house", .codes = "01", .ends_word = true, .target_index = 1,
         .tags = {{1, "pr"}}, .check = PendingIs("in")},
    });
}

// The sentence is the one that gives "Henry VIII" above, except for the comma in slot 4, right
// after word 2. With it the numeral keeps its own slot and its lower case, and the word goes on.
TEST(Stage8Block1Test, ARomanNumeralBeforeAMarkStaysApart) {
    ExpectBlock8Rows(kBlock, {
        {.name = "viii before a comma",
         .context = {.source = {"Henrik", "viii", "oli"}, .index = 2, .english = {"Henry", "viii"}, .codes = "01",
                     .source_slots = {{4, ", "}}},
         .want = "viii", .codes = "01", .ends_word = false, .words = {{1, "Henry"}}},
    });
}

// The verb goes to the front and the object gets "the": "book", "he", "read" in slots 1, 3 and 5
// become "he read the book" in slot 1, so a pronoun or negation in between moves along with the
// verb. The last three rows must leave everything in place: a source form in -aa, a word after the
// verb, and an English verb of two words.
TEST(Stage8Block1Test, TheSentenceFinalVerbGoesInFrontOfItsObject) {
    // The pronoun and negation rows keep both earlier codes, such as "0129", for a single filled
    // slot, so the table passes false for codes_follow_slots. The first row does end with one code
    // for one slot and asks for that check itself.
    ExpectBlock8Rows(kBlock, {
        {.name = "after a genitive object",
         .context = {.source = {"kirjan", "luin"}, .english = {"book", "read"}, .codes = "01", .genitive = {1},
                     .word_class = 3, .tense = 1},
         .want = "read the book", .codes = "01", .ends_word = true, .target_index = 1, .setup = ReadIsIrregular,
         .check = ExpectCodeForEverySlot},
        {.name = "after an object and a pronoun",
         .context = {.source = {"kirjan", "h\xE4n", "luki"}, .english = {"book", "he", "read"}, .codes = "0129",
                     .word_class = 3, .tense = 1},
         .want = "he read the book", .codes = "0129", .ends_word = true, .target_index = 1,
         .setup = ReadIsIrregular},
        {.name = "after an object and the negation",
         .context = {.source = {"kirjaa", "ei", "lue"}, .english = {"book", "not", "read"}, .codes = "0178",
                     .word_class = 3},
         .want = "does not read the book", .codes = "0178", .ends_word = true, .target_index = 1},
        {.name = "a verb in -aa after the genitive is not moved",
         .context = {.source = {"kirjan", "lukaa"}, .english = {"book", "read"}, .codes = "01", .genitive = {1},
                     .word_class = 3},
         .want = "read", .codes = "01", .ends_word = false},
        {.name = "a verb that is not the sentence's last word is not moved",
         .context = {.source = {"kirjan", "luin", "eilen"}, .index = 2, .english = {"book", "read"}, .codes = "01",
                     .genitive = {1}, .word_class = 3},
         .want = "read", .codes = "01", .ends_word = false},
        {.name = "a verb of two words is not moved",
         .context = {.source = {"kirjan", "h\xE4n", "luki"}, .english = {"book", "he", "did read"}, .codes = "0129",
                     .word_class = 3},
         .want = "did read", .codes = "0129", .ends_word = false},
    },
                     /*codes_follow_slots=*/false);
}

// Only PendingWord changes here; the verb in the slot and the codes stay, and the word goes on
// with the corrected auxiliary still waiting. The -tetaan and -tetään rows put "nyt" after the
// verb, which keeps them apart from the first row, where "is being" at the last word becomes "is".
TEST(Stage8Block1Test, ThePendingAuxiliaryFitsTheSentence) {
    ExpectBlock8Rows(kBlock, {
        {.name = "is being at the last word: is",
         .context = {.source = {"talo", "rakennetaan"}, .english = {"house", "build"}, .codes = "01",
                     .word_class = 3, .pending = "is being"},
         .want = "build", .codes = "01", .ends_word = false, .check = PendingIs("is")},
        {.name = "will be before a passive in -tetaan: is being",
         .context = {.source = {"talo", "korjatetaan", "nyt"}, .index = 2, .english = {"house", "repair"},
                     .codes = "01", .word_class = 3, .pending = "will be"},
         .want = "repair", .codes = "01", .ends_word = false, .check = PendingIs("is being")},
        {.name = "will be before a passive in -tet\xE4\xE4n: is being",
         .context = {.source = {"kirja", "kirjoitet\xE4\xE4n", "nyt"}, .index = 2, .english = {"book", "write"},
                     .codes = "01", .word_class = 3, .pending = "will be"},
         .want = "write", .codes = "01", .ends_word = false, .check = PendingIs("is being")},
        {.name = "is being before a mark with a perfect verb: is",
         .context = {.source = {"talo", "rakennettu", "nyt"}, .index = 2, .english = {"house", "built"},
                     .codes = "01", .word_class = 3, .pending = "is being", .tense = 2,
                     .source_slots = {{4, ", "}}},
         .want = "built", .codes = "01", .ends_word = false, .check = PendingIs("is")},
    });
}

// The word that changes is the one before: with "he" in slot 3, slot 1 turns from "When" into
// "When will". The question mark is in slot 6, after word 3, so the rule has to look past the
// current word. The last row is the first without that mark.
TEST(Stage8Block1Test, QuestionWordsTakeWill) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a pronoun second in a question",
         .context = {.source = {"Milloin", "h\xE4n", "tulee"}, .index = 2, .english = {"When", "he"}, .codes = "08",
                     .word_class = 29, .source_slots = {{6, "?"}}},
         .want = "he", .codes = "08", .ends_word = false, .words = {{1, "When will"}}},
        {.name = "a noun second in a question",
         .context = {.source = {"miss\xE4", "kissa", "on"}, .index = 2, .english = {"where", "cat"}, .codes = "08",
                     .source_slots = {{6, "?"}}},
         .want = "cat", .codes = "08", .ends_word = false, .words = {{1, "where will"}}},
        {.name = "no question mark: no will",
         .context = {.source = {"Milloin", "h\xE4n", "tulee"}, .index = 2, .english = {"When", "he"}, .codes = "08",
                     .word_class = 29},
         .want = "he", .codes = "08", .ends_word = false, .words = {{1, "When"}}},
    });
}

// After a noun, "5" is complete and "01" grows to "0105", while "0" gets no code. After "it" the
// numeral takes over as "the 5": slot 1 is emptied but its code 29 stays. "kolme" gets class 5
// from its text, as the row gives it none. In the last row only PluralFlag is set; the slot still
// reads "house".
TEST(Stage8Block1Test, Numerals) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a number in digits after a noun",
         .context = {.source = {"talo", "5"}, .english = {"house", "5"}, .codes = "01", .word_class = 5},
         .want = "5", .codes = "0105", .ends_word = true, .tags = {{3, "Nu"}}},
        {.name = "0 is no number to complete",
         .context = {.source = {"talo", "0"}, .english = {"house", "0"}, .codes = "01", .word_class = 5},
         .want = "0", .codes = "01", .ends_word = false},
        {.name = "a numeral after it: the numeral, and it gives way",
         .context = {.source = {"se", "5"}, .english = {"it", "5"}, .codes = "29", .word_class = 5},
         .want = "the 5", .codes = "29", .ends_word = false, .words = {{1, ""}}, .tags = {{3, "Nu"}}},
        {.name = "a listed number word after it",
         .context = {.source = {"se", "kolme"}, .english = {"it", "three"}, .codes = "29"},
         .want = "the three", .codes = "29", .ends_word = false, .words = {{1, ""}}, .word_class = 5},
        {.name = "a noun after a numeral tagged Nu is plural",
         .context = {.source = {"kolme", "talo", "on"}, .index = 2, .english = {"three", "house"}, .codes = "05",
                     .tags = {{1, "Nu"}}},
         .want = "house", .codes = "05", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
    });
}

// The current noun keeps its text and gets no code yet; the code rewritten is that of the word
// before. It becomes 88 where that word is consumed. For "niiden" it goes from 29 to 01, together
// with tag g1 and a genitive mark, so that genitive rules can recognise the word.
TEST(Stage8Block1Test, CodesOfEarlierWords) {
    // The comma in the last row is set in target slot 2, between the two words, and not through
    // source_slots as in the other tables.
    ExpectBlock8Rows(kBlock, {
        {.name = "a lower-case genitive before a capitalised noun is consumed",
         .context = {.source = {"kaupungin", "Helsinki"}, .english = {"city", "Helsinki"}, .codes = "01",
                     .genitive = {1}},
         .want = "Helsinki", .codes = "88", .ends_word = false},
        {.name = "niiden is the genitive their",
         .context = {.source = {"niiden", "talo", "on"}, .index = 2, .english = {"their", "house"}, .codes = "29"},
         .want = "house", .codes = "01", .ends_word = false, .tags = {{1, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a numeral before a noun with a mark between is consumed",
         .context = {.source = {"viisi", "talo", "on"}, .index = 2, .english = {"five", "house"}, .codes = "05"},
         .want = "house", .codes = "88", .ends_word = false,
         .setup = [](Engine& e) { e.TargetWords[2] = ", "; }},
    });
}

// "dog" starts in slot 5 and is written over "being" in slot 3, so the index drops by two. The 05
// of "being" is cut from "0105" as well; left in, the codes would run one ahead of the slots once
// "dog" gets its own.
TEST(Stage8Block1Test, ANounTakesThePlaceOfBeing) {
    ExpectBlock8Rows(kBlock, {
        {.name = "in a preposition phrase",
         .context = {.source = {"talossa", "olevana", "koira", "on"}, .index = 3,
                     .english = {"in the house", "being", "dog"}, .codes = "0105", .tags = {{1, "pr"}}},
         .want = "dog", .codes = "01", .ends_word = false, .target_index = 3},
    });
}

// The auxiliary to change sits in an earlier slot, and tense 2 on the current verb calls for the
// change. In the second row it is in slot 1, four back from slot 5, and must match as a whole
// word: a plain text replacement would turn "the island is" into "the hasland has".
TEST(Stage8Block1Test, PerfectVerbsTakeHaveAndHas) {
    ExpectBlock8Rows(kBlock, {
        {.name = "do before a perfect verb",
         .context = {.source = {"he", "eiv\xE4t", "tehneet"}, .index = 3, .english = {"they", "they do not", "done"},
                     .codes = "2978", .word_class = 3, .tense = 2},
         .want = "done", .codes = "2978", .ends_word = false, .words = {{3, "they have not"}}},
        {.name = "the auxiliary four back: is, as a whole word",
         .context = {.source = {"saari", "kes\xE4ll\xE4", "ollut"}, .english = {"the island is", "summer", "been"},
                     .codes = "0101", .word_class = 3, .tense = 2},
         .want = "been", .codes = "0101", .ends_word = false, .words = {{1, "the island has"}}},
    });
}

// Completing a word appends its code and leaves the index alone, as when "01" becomes "0103" for
// "built by". For a sentence's first word the next source word decides: lower-case "katto" lets
// "house" finish, capitalised "Helsingissä" does not.
TEST(Stage8Block1Test, WordsCompleteAsTheyStand) {
    // A preposition can be in the slot and pending at once: "to the house" leaves "to" in
    // PendingWord, and "from the second" puts "from" there although the row starts with nothing
    // pending.
    ExpectBlock8Rows(kBlock, {
        {.name = "the first word before a lower-case word",
         .context = {.source = {"talon", "katto"}, .index = 1, .english = {"house"}, .genitive = {1}},
         .want = "house", .codes = "01", .ends_word = true, .tags = {{1, "g1"}}},
        {.name = "the first word before a capitalised word goes on",
         .context = {.source = {"talo", "Helsingiss\xE4"}, .index = 1, .english = {"house"}},
         .want = "house", .codes = "", .ends_word = false},
        // Past the sentence's last token a source slot reads empty: no next word, no completion.
        {.name = "the sentence's only word",
         .context = {.source = {"talo"}, .english = {"house"},
                     .source_slots = {{3, "kissa"}}},
         .want = "house", .codes = "", .ends_word = false},
        {.name = "a noun after a verb takes its pending preposition and the",
         .context = {.source = {"menen", "taloon"}, .english = {"go", "house"}, .codes = "03", .pending = "to"},
         .want = "to the house", .codes = "0301", .ends_word = true, .tags = {{3, "pr"}},
         .check = PendingIs("to")},
        {.name = "a participle with by",
         .context = {.source = {"talo", "rakentama"}, .english = {"house", "built by"}, .codes = "01", .word_class = 3},
         .want = "built by", .codes = "0103", .ends_word = true, .tags = {{3, "pp"}}},
        {.name = "and as the whole word",
         .context = {.source = {"talo", "ja"}, .english = {"house", "and"}, .codes = "01", .word_class = 9},
         .want = "and", .codes = "0188", .ends_word = true},
        {.name = "from the second",
         .context = {.source = {"talo", "toisesta"}, .english = {"house", "from the second"}, .codes = "01",
                     .word_class = 9},
         .want = "from the second", .codes = "0105", .ends_word = true, .tags = {{3, "pr"}}, .word_class = 5,
         .check = PendingIs("from")},
    });
}

// No row here adds a code or ends its word, so later rules work on the changed text. In "toivoo"
// the -oo ending makes the word a verb: class 9 becomes 3 and "hopes for" becomes "hope for". In
// the "from" row the change falls on word 1, and the "grandfather" row only sets Possessive for
// what follows.
TEST(Stage8Block1Test, FixedPhrasesAndThePossessive) {
    ExpectBlock8Rows(kBlock, {
        {.name = "hopes for from -oo",
         .context = {.source = {"h\xE4n", "toivoo"}, .english = {"he", "hopes for"}, .codes = "29", .word_class = 9},
         .want = "hope for", .codes = "29", .ends_word = false, .word_class = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "a studio",
         .context = {.source = {"talo", "studio"}, .english = {"house", "a studio"}, .codes = "09"},
         .want = "A-studio", .codes = "09", .ends_word = false},
        {.name = "insist on before from",
         .context = {.source = {"vaatia", "talosta"}, .english = {"insists on", "house"}, .codes = "01",
                     .pending = "from"},
         .want = "house", .codes = "01", .ends_word = false, .words = {{1, "demands"}}},
        {.name = "grandfather gives his",
         .context = {.source = {"talo", "isoisa"}, .english = {"house", "grandfather"}, .codes = "09"},
         .want = "grandfather", .codes = "09", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "his"); }},
        {.name = "a verb after like takes to",
         .context = {.source = {"h\xE4n", "tykk\xE4\xE4", "juosta"}, .english = {"he", "would like", "run"},
                     .codes = "2903", .word_class = 3},
         .want = "to run", .codes = "2903", .ends_word = false},
    });
}

// Both words had "in" pending, and slot 3 already shows it as "in running". Cutting it there
// leaves one "in" for the noun in slot 5; otherwise the preposition could appear twice.
TEST(Stage8Block1Test, ARepeatedPendingWordIsCutFromTheIngWord) {
    ExpectBlock8Rows(kBlock, {
        {.name = "in and an -ing word",
         .context = {.source = {"talo", "juoksevassa", "talossa"}, .english = {"x", "in running", "house"},
                     .codes = "0105", .pending = "in", .previous_pending = "in"},
         .want = "house", .codes = "0105", .ends_word = false, .words = {{3, "running"}}, .tags = {{3, "va"}}},
    });
}

// The allative row turns the genitive's code into 88 and overwrites PreviousPendingWord with "xx",
// so it no longer equals the pending "to". The participle row changes the code of "lived" from 05
// to 03.
TEST(Stage8Block1Test, EarlierWordsChangedForTheCurrentOne) {
    ExpectBlock8Rows(kBlock, {
        {.name = "an allative after a genitive that both took to",
         .context = {.source = {"talon", "kissalle"}, .english = {"house", "cat"}, .codes = "01", .pending = "to",
                     .previous_pending = "to"},
         .want = "cat", .codes = "88", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PreviousPendingWord, "xx"); }},
        {.name = "a past participle after a preposition phrase is a verb form",
         .context = {.source = {"talossa", "asuttu", "huone"}, .english = {"in the house", "lived", "room"},
                     .codes = "0105", .tags = {{1, "pr"}}},
         .want = "room", .codes = "0103", .ends_word = false, .tags = {{3, "pp"}},
         .setup =
             [](Engine& e) {
                 // Starts from a value other than 0, so that the check for 0 afterwards shows the
                 // block cleared it.
                 e.PastFormTense = 2;
                 // Slot 3 is word 2, which ties the past form to "lived" and not to "room" in slot
                 // 5.
                 e.PastFormIndex = 3;
             },
         .check = [](const Engine& e) { EXPECT_EQ(e.PastFormTense, 0); }},
    });
}

// A sentence's first slot has no slot before it: a merge there does nothing and the index stays.
TEST(Stage8Block1Test, MergesAtTheFirstSlotDoNothing) {
    // Both words merge in the first table when they are word 2. Here they stand in slot 1, where
    // the slot of a word before would be -1. The codes start as "01" so that one wrongly cut or
    // added would show.
    ExpectBlock8Rows(kBlock, {
        {.name = "to die",
         .context = {.source = {"kuolla", "Matti"}, .index = 1, .english = {"to die"}, .codes = "01"},
         .want = "to die", .codes = "01", .ends_word = false},
        {.name = "a Roman numeral",
         .context = {.source = {"viii", "Matti"}, .index = 1, .english = {"viii"}, .codes = "01"},
         .want = "viii", .codes = "01", .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
