// Infinitives, genitive and possessive phrases, the sentence's first word and the clean-ups of
// the previous slot in the ninth stage's third block.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the third block alone. Several of its rules rewrite the slot before the
// current one, which a row checks through its words list and not through the wanted text.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Infinitives_Genitive_Phrases_And_First_Words, rows);
}

// Three parts go into slot 1: the pending "in", "my" and the current word. The index drops from 2
// to 1, and the old "98" is replaced, not added to, so slot 1 still has one code. PendingWord
// keeps "in" after it has been written, so a later rule cannot take a pending preposition as one
// still missing from the text.
TEST(Stage9Block3Test, PendingPrepositionBeforeAPossessive) {
    Expect({
        {.name = "a noun: the phrase is a consumed slot, the preposition stays pending",
         .context =
             {.source = {"minun", "talossani"}, .english = {"my", "house"}, .codes = "98", .pending = "in"},
         .want = "in my house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pr"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "in"); }},
        {.name = "another word: \"01\"",
         .context = {.source = {"minun", "kauniissani"},
                     .english = {"my", "beautiful"},
                     .codes = "98",
                     .word_class = 9,
                     .pending = "in"},
         .want = "in my beautiful",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// No codes exist yet at the first word, so the code written here is the whole string. The genitive
// mark adds the "g1" tag, by which later words find the genitive they join to.
TEST(Stage9Block3Test, FirstWordOfTheSentence) {
    Expect({
        {.name = "a noun: the sentence's codes are \"01\"",
         .context = {.source = {"kissa", "juoksee"}, .index = 1, .english = {"cat"}},
         .want = "cat",
         .codes = "01",
         .ends_word = true},
        {.name = "a genitive noun: tagged",
         .context = {.source = {"kissan", "ruoka"}, .index = 1, .english = {"cat"}, .genitive = {1}},
         .want = "cat",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "g1"}}},
        {.name = "an adjective: \"05\"",
         .context = {.source = {"kaunis", "kissa"}, .index = 1, .english = {"beautiful"}, .word_class = 5},
         .want = "beautiful",
         .codes = "05",
         .ends_word = true},
    });
}

// "father" and "big" share slot 1 after the join, and that slot is still being worked on. Its old
// "01" must go, or the slot would have two codes once the word gets its own.
TEST(Stage9Block3Test, GenitiveAdjectiveJoinsAndGoesOn) {
    Expect({
        {.name = "joined with \"'s\", its code gone, the joined slot the current word",
         .context = {.source = {"is\xE4n", "ison", "talon"},
                     .index = 2,
                     .english = {"father", "big"},
                     .codes = "01",
                     .genitive = {1, 2},
                     .word_class = 5},
         .want = "father's big",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
    });
}

// " of" also begins " office", so removing it everywhere would turn "the office of" into
// "thefice"; only the one at the end may go. Adding " of" must likewise happen once, or the slot
// would read "5 litres of of". The "chin" row is the exception in this group: it changes the
// current slot and only reads the number before it.
TEST(Stage9Block3Test, PreviousSlotCleanUps) {
    Expect({
        {.name = "a verb after \"... of\": the final \" of\" goes, as a whole word",
         .context = {.source = {"toimisto", "toimii"},
                     .english = {"the office of", "works"},
                     .codes = "01",
                     .word_class = 3},
         .want = "works",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "the office"}}},
        {.name = "\"litres\" before a noun",
         .context = {.source = {"litraa", "vett\xE4"}, .english = {"litres", "water"}, .codes = "05"},
         .want = "water",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "litres of"}}},
        {.name = "\"5 litres\" gets \" of\" once",
         .context = {.source = {"5", "litraa", "vett\xE4"},
                     .index = 3,
                     .slot = 3,
                     .english = {"5 litres", "water"},
                     .codes = "05"},
         .want = "water",
         .codes = "05",
         .ends_word = false,
         .words = {{1, "5 litres of"}}},
        {.name = "\"chin\" after a number: \"chinup\"",
         .context = {.source = {"5", "leukaa"}, .english = {"5", "chin"}, .codes = "05"},
         .want = "chinup",
         .codes = "05",
         .ends_word = false},
    });
}

// The "03" before the word says that a verb precedes, and the blank between the two words says
// that no comma parts them. The infinitive is a slot of its own, so its code is added and "03"
// becomes "0303".
TEST(Stage9Block3Test, InfinitiveAfterAVerb) {
    Expect({
        {.name = "a verb in its dictionary form after a verb and a blank",
         .context =
             {.source = {"haluan", "juosta"}, .english = {"want", "run"}, .codes = "03", .word_class = 3},
         .want = "to run",
         .codes = "0303",
         .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing
