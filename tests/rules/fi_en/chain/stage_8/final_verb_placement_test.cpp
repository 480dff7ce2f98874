// The sentence-final verb put in front of its object: the negation completed, the verb's tense,
// the pronoun or negation joined, and the codes left as they were.
#include "stage_8_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

/// The procedure as a block that never ends the word: the rows show what it left.
stage_flow::Flow PlaceFinalVerb(Engine& e, stage_8::Locals&) {
    // The procedure takes only the engine, so the block's locals stay unnamed; the parameter is
    // there to give this wrapper the signature that ExpectBlock8Rows takes as a stage_8::Block.
    // All that a row can observe is therefore what the call changed in the engine: the text, the
    // codes, the slots and the pending word.
    stage_8::Place_Final_Verb_Before_Object(e);
    // GoOn is returned whatever the procedure did, which is why each row below has ends_word =
    // false, whether or not the verb moved. It also keeps the fixture from adding its check of one
    // code per slot, which it does only for rows that end the word. That check would fail here:
    // after "he read the book" the current slot is 1, which calls for two codes, while "0129"
    // still holds four.
    return stage_flow::Flow::GoOn;
}

/// "read" keeps its form in the past.
void ReadIsIrregular(Engine& e) {
    // The entry is appended, so irregular verbs already in the list stay usable. It names the verb
    // before the # and gives two forms after it, both "read", so a lookup of either form returns
    // the word unchanged. The rows with tense = 1 use this as their setup; the rows with "write"
    // expect "written" without it.
    e.IrregularVerbs += "*read#read,read%";
}

// Slots count from 1 and the codes from slot 0, so "0129" covers slots 0 to 3: '1' belongs to the
// object, '2' to the pronoun and '9' to the verb. When the verb is placed, the whole phrase is
// gathered in the object's slot. For "book", "he", "read" that gives "he read the book" in slot 1,
// hence target_index = 1, while the string of codes is expected back unshortened. The article is
// in none of the input slots; it comes in when the object is put behind the verb, even for a name
// such as "Linux".
TEST(FinalVerbPlacementTest, TheVerbPhraseGoesInFrontOfTheObject) {
    // Several rows differ from a neighbour in one condition, so change them in pairs. "ei" against
    // "Ei" decides between "has not written" and "have not written". With two words, the genitive
    // mark on slot 1 lets the verb go first; without it "book" stays in slot 1 and "read" stands
    // alone, unless previous_pending is set, whose "in" does not show up in the result. A pending
    // word equal to the pronoun is dropped, while "will" lands between pronoun and verb: "he will
    // read the book". Both must leave PendingWord empty, or a later word could pick it up again.
    ExpectBlock8Rows(PlaceFinalVerb,
                     {
                         {.name = "object, pronoun, verb",
                          .context = {.source = {"kirjan", "h\xE4n", "luki"},
                                      .english = {"book", "he", "read"},
                                      .codes = "0129",
                                      .word_class = 3,
                                      .tense = 1},
                          .want = "he read the book",
                          .codes = "0129",
                          .ends_word = false,
                          .target_index = 1,
                          .setup = ReadIsIrregular},
                         {.name = "the sentence's first word as the object: its capital was the sentence's, "
                                  "it follows in lower case",
                          .context = {.source = {"Kirjan", "h\xE4n", "luki"},
                                      .english = {"Book", "he", "read"},
                                      .codes = "0129",
                                      .word_class = 3,
                                      .tense = 1},
                          .want = "he read the book",
                          .codes = "0129",
                          .ends_word = false,
                          .target_index = 1,
                          .setup = ReadIsIrregular},
                         {.name = "... a name written as typed keeps its capital",
                          .context = {.source = {"Linux", "h\xE4n", "luki"},
                                      .english = {"Linux", "he", "read"},
                                      .codes = "0129",
                                      .word_class = 3,
                                      .tense = 1},
                          .want = "he read the Linux",
                          .codes = "0129",
                          .ends_word = false,
                          .target_index = 1,
                          .setup = ReadIsIrregular},
                         {.name = "object, negation, verb in the present: does not",
                          .context = {.source = {"kirjaa", "ei", "lue"},
                                      .english = {"book", "not", "read"},
                                      .codes = "0178",
                                      .word_class = 3},
                          .want = "does not read the book",
                          .codes = "0178",
                          .ends_word = false,
                          .target_index = 1},
                         {.name = "a past negation after ei: has not",
                          .context = {.source = {"kirjaa", "ei", "kirjoittanut"},
                                      .english = {"book", "not", "write"},
                                      .codes = "0178",
                                      .word_class = 3,
                                      .tense = 2},
                          .want = "has not written the book",
                          .codes = "0178",
                          .ends_word = false,
                          .target_index = 1},
                         {.name = "a past negation after a capital Ei: have not",
                          .context = {.source = {"kirjaa", "Ei", "kirjoittanut"},
                                      .english = {"book", "not", "write"},
                                      .codes = "0178",
                                      .word_class = 3,
                                      .tense = 2},
                          .want = "have not written the book",
                          .codes = "0178",
                          .ends_word = false,
                          .target_index = 1},
                         {.name = "a genitive object and its verb",
                          .context = {.source = {"kirjan", "luen"},
                                      .english = {"book", "read"},
                                      .codes = "01",
                                      .genitive = {1},
                                      .word_class = 3},
                          .want = "read the book",
                          .codes = "01",
                          .ends_word = false,
                          .target_index = 1},
                         {.name = "an object without a genitive mark stays before its verb",
                          .context = {.source = {"kirja", "luen"},
                                      .english = {"book", "read"},
                                      .codes = "01",
                                      .word_class = 3},
                          .want = "read",
                          .codes = "01",
                          .ends_word = false,
                          .words = {{1, "book"}}},
                         {.name = "a pending word of the previous noun: the verb goes first without a mark",
                          .context = {.source = {"kirja", "luen"},
                                      .english = {"book", "read"},
                                      .codes = "01",
                                      .word_class = 3,
                                      .previous_pending = "in"},
                          .want = "read the book",
                          .codes = "01",
                          .ends_word = false,
                          .target_index = 1},
                         {.name = "a pending word that repeats the pronoun is not written twice",
                          .context = {.source = {"kirjan", "h\xE4n", "luki"},
                                      .english = {"book", "he", "read"},
                                      .codes = "0129",
                                      .word_class = 3,
                                      .pending = "he"},
                          .want = "he read the book",
                          .codes = "0129",
                          .ends_word = false,
                          .target_index = 1,
                          .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
                         {.name = "another pending word goes in front of the verb",
                          .context = {.source = {"kirjan", "h\xE4n", "lukee"},
                                      .english = {"book", "he", "read"},
                                      .codes = "0129",
                                      .word_class = 3,
                                      .pending = "will"},
                          .want = "he will read the book",
                          .codes = "0129",
                          .ends_word = false,
                          .target_index = 1,
                          .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
                     });
}

} // namespace
} // namespace ombrix::testing
