// The third block: translative merges, the opening preposition phrase moved behind its noun
// phrase, "second", "relations with", questions with a held verb, the surname for "bite", the
// negative verb folded into "cannot" or a modal, "is"/"will be", "has" and the moves of
// preposition phrases.
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Binds the tables below to the one block under test, so a test is a list of rows and nothing
// else. A row gives the state before the block (source words, English words so far, codes, tags,
// pending word) and the state wanted after it. A source word n sits at position 2n-1, with blanks
// and marks between: the second word is at 3, the closing mark of a two-word sentence at 4. Codes
// take two characters a word, so the code of the word at position 3 also begins at the third
// character.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock10Rows(stage_10::Block_3_Names_Merges_Negation_And_Held_Phrases, rows);
}

// The merges write several words back into slot 1, which is why the wanted codes shrink: "0188"
// stands for two finished words, and after the merge one code, "01", is left for the joined text.
// "pieneksi" loses its last three letters on the way, giving "piene".
TEST(Stage10Block3Test, MergesAndTheOpeningPhrase) {
    // The second and third rows differ in what follows "kissa". At the end of the sentence the
    // phrase moves, the joined text is finished with "88", both tags are blanked and the plural
    // flag is used up. With "on" still to come the codes stay "0105" and the word is not ended,
    // yet "cat" becomes "cats" even without the "Nu" tag.
    Expect({
        {.name = "\"X-ksi ja Y-ksi\", Y untranslated: \"X and Y\"",
         .context = {.source = {"isoksi", "ja", "pieneksi"}, .english = {"big", "and", "pieneksi"}, .codes = "0188"},
         .want = "big and piene",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "an opening preposition phrase moves behind the noun phrase, a number makes it plural",
         .context = {.source = {"talossa", "kolme", "kissa"}, .english = {"in the house", "three", "cat"}, .codes = "0105", .tags = {{1, "pr"}, {2, "Nu"}}},
         .want = "three cats in the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }},
        {.name = "the same before a blank: only the plural",
         .context = {.source = {"talossa", "kolme", "kissa", "on"}, .index = 3, .english = {"in the house", "three", "cat"}, .codes = "0105", .tags = {{1, "pr"}}},
         .want = "cats",
         .codes = "0105",
         .ends_word = false},
        {.name = "\"toisen\" read as \"second\"",
         .context = {.source = {"toisen"}, .english = {"second"}},
         .want = "second", .codes = "05", .ends_word = true, .tags = {{1, "g1"}}, .word_class = 5},
    });
}

// The Finnish letters are written as single-byte escapes such as \xE4. A hex escape swallows every
// hex digit after it, so a new word with a digit or a letter from a to f right behind the escape
// needs its literal split in two.
TEST(Stage10Block3Test, RelationsWithNeedsAGenitiveBefore) {
    // The same noun gives "relations with" after "maiden" and stays "intervals" after "maat"; the
    // genitive mark on the first word makes the difference. The new reading also changes the word
    // class to 81 but adds no code, since the word is not yet ended. The last row has no word
    // before it, so the look back must cope with the start of the sentence.
    Expect({
        {.name = "after a genitive",
         .context = {.source = {"maiden", "v\xE4lej\xE4"}, .english = {"countries", "intervals"}, .codes = "01", .genitive = {1}},
         .want = "relations with", .codes = "01", .ends_word = false, .word_class = 81},
        {.name = "after another word",
         .context = {.source = {"maat", "v\xE4lej\xE4"}, .english = {"countries", "intervals"}, .codes = "01"},
         .want = "intervals", .codes = "01", .ends_word = false},
        {.name = "a sentence's first word has no genitive before it",
         .context = {.source = {"v\xE4lej\xE4"}, .english = {"intervals"}},
         .want = "intervals", .codes = "", .ends_word = false, .word_class = 1},
    });
}

TEST(Stage10Block3Test, HeldVerbAfterTheSubjectOfAQuestion) {
    // Both fields are filled, as the check after the first row wants both of them emptied.
    const auto held = [](Engine& e) {
        e.HeldPhrase = "run";
        e.HeldVerb = "run";
    };
    // A phrase left in either field would still be waiting when the next word comes, and the verb
    // could be put out twice.
    const auto emptied = [](const Engine& e) {
        EXPECT_EQ(e.HeldPhrase, "");
        EXPECT_EQ(e.HeldVerb, "");
    };
    // The held verb goes behind the subject, and the pair is finished as one word with "88": "95"
    // becomes "9588". The article depends on what stands before: "the cat run" after "do" or at
    // the start of the sentence, "cat run" after "why". Only the first row also rewrites an
    // earlier slot, turning "do" in slot 1 into "does".
    Expect({
        {.name = "after \"do\": \"does the X\" and the verb",
         .context = {.source = {"juokseeko", "kissa"}, .english = {"do", "cat"}, .codes = "95"},
         .want = "the cat run", .codes = "9588", .ends_word = true, .words = {{1, "does"}}, .setup = held, .check = emptied},
        {.name = "a capitalised subject takes no article",
         .context = {.source = {"juokseeko", "Pekka"}, .english = {"does", "Pekka"}, .codes = "95"},
         .want = "Pekka run", .codes = "9588", .ends_word = true, .setup = held},
        {.name = "after another word: no article",
         .context = {.source = {"miksi", "kissa"}, .english = {"why", "cat"}, .codes = "08"},
         .want = "cat run", .codes = "0888", .ends_word = true, .setup = held},
        {.name = "at the first word the article is taken",
         .context = {.source = {"kissa"}, .english = {"cat"}},
         .want = "the cat run", .codes = "88", .ends_word = true, .setup = held},
    });
}

// Folding empties the slot of "not" and overwrites its code "78" with "88". The code is replaced
// and not removed, because the place of a code in the string tells which slot it belongs to; a
// shorter string would shift the codes of the words after it.
TEST(Stage10Block3Test, NegativeVerbFoldedIntoTheAuxiliary) {
    // In the third row "not" joins the pending word, giving "must not", and "run" stays as it is.
    // In the fourth, "0780" holds the codes 07 and 80; the "78" begins at the second character,
    // which is no code boundary, so "y" in slot 3 must survive. The last row shows where a "78"
    // comes from: "no" is finished with that code.
    Expect({
        {.name = "\"ei voi\": \"cannot\"",
         .context = {.source = {"h\xE4n", "ei", "voi"}, .english = {"he", "not", "can"}, .codes = "2978", .word_class = 95},
         .want = "cannot", .codes = "2988", .ends_word = false, .words = {{3, ""}}, .word_class = 95},
        {.name = "a modal takes \"not\"",
         .context = {.source = {"h\xE4n", "ei", "saisi"}, .english = {"he", "not", "would"}, .codes = "2978", .word_class = 3},
         .want = "would not", .codes = "2988", .ends_word = false, .words = {{3, ""}}, .word_class = 95},
        {.name = "a pending modal takes \"not\"",
         .context = {.source = {"h\xE4n", "ei", "juosta"}, .english = {"he", "not", "run"}, .codes = "2978", .word_class = 3, .pending = "must"},
         .want = "run", .codes = "2988", .ends_word = false, .words = {{3, ""}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "must not"); }},
        {.name = "a \"78\" across two codes is no negation",
         .context = {.source = {"se", "se", "voi"}, .english = {"x", "y", "can"}, .codes = "0780", .word_class = 95},
         .want = "can", .codes = "0780", .ends_word = false, .words = {{3, "y"}}},
        {.name = "\"no\" is a negation",
         .context = {.source = {"ei"}, .english = {"no"}, .word_class = 9},
         .want = "no", .codes = "78", .ends_word = true},
    });
}

// Each English text holds the searched letters twice, once as a word and once as the tail of a
// longer one. A plain replacement would give "is mayis there" and "has to behas well".
TEST(Stage10Block3Test, WholeWordReplacements) {
    // The first two rows differ only in the plural subject, which chooses "will be" over "is".
    // Both end the word and add "03", while the "has" row leaves its codes alone and the word
    // open.
    Expect({
        {.name = "\"be \" becomes \"is \", not inside \"maybe \"",
         .context = {.source = {"se", "olla"}, .english = {"x", "be maybe there"}, .codes = "01", .word_class = 3},
         .want = "is maybe there", .codes = "0103", .ends_word = true},
        {.name = "a plural subject: \"will\"",
         .context = {.source = {"ne", "olla"}, .english = {"x", "be maybe there"}, .codes = "01", .word_class = 3, .subject_plural = 1},
         .want = "will be maybe there", .codes = "0103", .ends_word = true},
        {.name = "\"have \" becomes \"has \", not inside \"behave \"",
         .context = {.source = {"se", "t\xE4ytyy"}, .english = {"x", "have to behave well"}, .codes = "01", .word_class = 8},
         .want = "has to behave well", .codes = "01", .ends_word = false},
    });
}

// These rows look beyond the current word: at the capital letter of the source, at the pending
// word of the word before, at a later source word or at the phrase in an earlier slot.
TEST(Stage10Block3Test, NamesAndPhrases) {
    // "Purran" loses its -n and becomes the name "Purra" with class 2. In the last two rows only
    // the word between differs: "and" turns the code of the phrase from "01" into "88", while
    // "sand and" leaves "0109" untouched, so the whole slot must be compared and not just its
    // ending.
    Expect({
        {.name = "a capitalised \"purra\" read as \"bite\": the surname, a genitive in -n",
         .context = {.source = {"se", "Purran"}, .english = {"x", "bite"}, .codes = "01", .word_class = 3, .pending = "to"},
         .want = "Purra", .codes = "01", .ends_word = false, .word_class = 2,
         .check = [](const Engine& e) {
             // The row starts with "to" pending; the name drops it, and the wanted text has no
             // "to" either.
             EXPECT_EQ(e.PendingWord, "");
             // The stripped -n would otherwise be lost, so the mark keeps the genitive for later
             // rules. "Purran" is the second word, hence position 3.
             EXPECT_EQ(e.GenitiveMarks.get(3), 1);
         }},
        {.name = "a preposition phrase after the possessor's noun goes before it, a comma after",
         .context = {.source = {"talonsa", "edess\xE4"}, .english = {"house", "in front of"}, .codes = "01", .word_class = 81, .previous_pending = "its"},
         .want = "in front of house", .codes = "88", .ends_word = true, .target_index = 1,
         // The comma goes over a plain blank only: the sentence's closing mark stays.
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), "."); }},
        {.name = "\"from year\" with \"saakka\": \"since the year\"",
         .context = {.source = {"vuodesta", "2000", "saakka"}, .index = 1, .english = {"from year"}},
         .want = "since the year", .codes = "", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "a preposition phrase before \"and\" is consumed",
         .context = {.source = {"talossa", "ja", "kissa"}, .english = {"in the house", "and", "cat"}, .codes = "0109", .tags = {{1, "pr"}}},
         .want = "cat", .codes = "8809", .ends_word = false},
        {.name = "not before a word ending in \" and\"",
         .context = {.source = {"talossa", "ja", "kissa"}, .english = {"in the house", "sand and", "cat"}, .codes = "0109", .tags = {{1, "pr"}}},
         .want = "cat", .codes = "0109", .ends_word = false},
    });
}

// An ended word has its own code at the end of the string; an open one has none yet, because later
// rules may still change it. A merge into slot 1 thus wants "" while the word is open, as with "my
// house", and a single code once it is ended, as with "big red".
TEST(Stage10Block3Test, CodesTagsAndMerges) {
    // In the second row the tag "ns" first has to become "g1"; from then on the words merge as in
    // the row before it. The pending word is treated in different ways: "see" and "to" are put
    // before the word and the slot is tagged "pr", while "in" does not show up in "my house".
    Expect({
        {.name = "a genitive after \"and\" after a genitive: the three words in one slot",
         .context = {.source = {"talon", "ja", "kissan"}, .english = {"house", "and", "cat"}, .codes = "0188", .tags = {{1, "g1"}}, .genitive = {3}},
         .want = "house and cat", .codes = "", .ends_word = false, .target_index = 1},
        {.name = "the same after a possessed noun: it becomes a genitive first",
         .context = {.source = {"talonsa", "ja", "kissan"}, .english = {"house", "and", "cat"}, .codes = "0188", .tags = {{1, "ns"}}, .genitive = {3}},
         .want = "house and cat", .codes = "", .ends_word = false, .target_index = 1, .tags = {{1, "g1"}}},
        {.name = "a class-4 word before \"ja\": a genitive noun",
         .context = {.source = {"talon", "ja", "kissan"}, .index = 1, .english = {"house"}, .word_class = 4},
         .want = "house", .codes = "01", .ends_word = true, .tags = {{1, "g1"}}, .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a number after an auxiliary",
         .context = {.source = {"on", "5"}, .english = {"is", "5"}, .codes = "95", .word_class = 5},
         .want = "5", .codes = "9505", .ends_word = true, .tags = {{3, "Nu"}}},
        {.name = "a one-word class-9 word is complete",
         .context = {.source = {"niin"}, .english = {"so"}, .word_class = 9},
         .want = "so", .codes = "88", .ends_word = true},
        {.name = "a word with a colon takes its pending word",
         .context = {.source = {"huom:"}, .english = {"remark"}, .pending = "see"},
         .want = "see remark", .codes = "05", .ends_word = true, .tags = {{1, "pr"}}, .word_class = 5},
        {.name = "a pending \"to\" after a \"to\" phrase: \"to the\"",
         .context = {.source = {"menn\xE4", "taloon"}, .english = {"to go", "house"}, .codes = "03", .pending = "to"},
         .want = "to the house", .codes = "0301", .ends_word = true, .tags = {{3, "pr"}}},
        {.name = "two adjectives: one slot",
         .context = {.source = {"iso", "punainen"}, .english = {"big", "red"}, .codes = "05", .word_class = 5},
         .want = "big red", .codes = "05", .ends_word = true, .target_index = 1},
        {.name = "a noun after a possessive with a pending word: one slot, the rules go on",
         .context = {.source = {"minun", "talossani"}, .english = {"my", "house"}, .codes = "98", .pending = "in"},
         .want = "my house", .codes = "", .ends_word = false, .target_index = 1},
        {.name = "a genitive \"to be\" phrase after a genitive: an adjective phrase",
         .context = {.source = {"talon", "rakennettavan"}, .english = {"house", "to be built"}, .codes = "01", .genitive = {1}},
         .want = "house to be built", .codes = "05", .ends_word = true, .target_index = 1, .tags = {{1, "  "}}},
        {.name = "a genitive \"to be\" phrase after a word with a pending word is consumed",
         .context = {.source = {"iso", "rakennettavan"}, .english = {"big", "to be built"}, .codes = "05", .previous_pending = "for"},
         .want = "to be built", .codes = "0588", .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing
