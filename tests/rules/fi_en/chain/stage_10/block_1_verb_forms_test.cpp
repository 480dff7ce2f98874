// The first block: verb forms after "joka"/"jotka", the negative verb before the subject, "then"
// before dates, questions with "did", plural possessives, perfect negations, preposition phrases
// moved before their noun, "Keski- ja" and adverbials after a consumed slot.
#include "stage_10_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Two ways of counting meet in these rows. `index` and `genitive` in the context count words; the
// wanted `words`, `tags`, `target_index` and `source_index` count slots, where word n sits at 2n-1
// and the blank or mark after it at 2n. So `{3, "man"}` is the second word, and source slot 4 is
// the mark that follows it.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock10Rows(stage_10::Block_1_Verb_Forms_Negation_And_Phrase_Moves, rows);
}

// "joka" and "jotka" both read "who" in English, so the number of the verb can come only from the
// Finnish pronoun. The rule wants the verb's source word in its base form: "juoksee" under the key
// "juosta" is left alone. An inflected `CurrentSourceWord` does not stop it by itself, which is
// why the first row sets one while the source slot still holds "juosta".
TEST(Stage10Block1Test, VerbsAfterRelativePronouns) {
    Expect({
        {.name = "after \"joka\": the third person",
         .context = {.source = {"mies", "joka", "juosta"}, .english = {"man", "who", "run"}, .codes = "0109", .word_class = 3},
         .want = "runs",
         .codes = "010903",
         .ends_word = true,
         .setup = [](Engine& e) { e.CurrentSourceWord = "juoksee"; }},
        {.name = "after \"jotka\": the form stays",
         .context = {.source = {"miehet", "jotka", "juosta"}, .english = {"men", "who", "run"}, .codes = "0109", .word_class = 3},
         .want = "run",
         .codes = "010903",
         .ends_word = true},
        {.name = "after another word: nothing",
         .context = {.source = {"mies", "kun", "juosta"}, .english = {"man", "when", "run"}, .codes = "0109", .word_class = 3},
         .want = "run",
         .codes = "0109",
         .ends_word = false},
        {.name = "an inflected verb is not in its base form",
         .context = {.source = {"mies", "joka", "juoksee"}, .english = {"man", "who", "run"}, .codes = "0109", .word_class = 3, .entry_key = "juosta"},
         .want = "run",
         .codes = "0109",
         .ends_word = false},
    });
}

// The negation moves from the first slot into the verb's slot, so "not", "man", "believe" becomes
// "", "man", "does not believe". The codes of the negative verb and of the subject are overwritten
// with "88" and not removed: "7801" plus the verb's "03" gives "888803", still two digits for each
// of the three words. The choice of "do" or "does" follows `subject_plural`, not the noun's text.
TEST(Stage10Block1Test, NegativeVerbBeforeTheSubject) {
    Expect({
        {.name = "a singular subject: \"does not\"",
         .context = {.source = {"ei", "mies", "usko"}, .english = {"not", "man", "believe"}, .codes = "7801", .word_class = 3},
         .want = "does not believe",
         .codes = "888803",
         .ends_word = true,
         .words = {{1, ""}, {3, "man"}}},
        {.name = "a plural subject: \"do not\"",
         .context = {.source = {"ei", "miehet", "usko"}, .english = {"not", "men", "believe"}, .codes = "7801", .word_class = 3, .subject_plural = 1},
         .want = "do not believe",
         .codes = "888803",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "a past verb: nothing",
         .context = {.source = {"ei", "mies", "usko"}, .english = {"not", "man", "believed"}, .codes = "7801", .word_class = 3, .tense = 1},
         .want = "believed",
         .codes = "7801",
         .ends_word = false},
    });
}

// Finnish "sitten" is both "then" and "since", and the word after it decides. The rule rewrites
// the earlier slot and leaves the current word, its codes and its course through the later rules
// as they were, hence false in each row. The last row has the same codes and differs only in the
// second word.
TEST(Stage10Block1Test, ThenBeforeADateWord) {
    Expect({
        {.name = "before \"year\"",
         .context = {.source = {"sitten", "vuosi"}, .english = {"then", "year"}, .codes = "09"},
         .want = "year", .codes = "09", .ends_word = false, .words = {{1, "since"}}},
        {.name = "before a month",
         .context = {.source = {"sitten", "toukokuu"}, .english = {"then", "May"}, .codes = "09"},
         .want = "May", .codes = "09", .ends_word = false, .words = {{1, "since"}}},
        {.name = "before a decade in digits",
         .context = {.source = {"sitten", "1990-luku"}, .english = {"then", "1990s"}, .codes = "09"},
         .want = "1990s", .codes = "09", .ends_word = false, .words = {{1, "since"}}},
        {.name = "before another word it stays",
         .context = {.source = {"sitten", "talo"}, .english = {"then", "house"}, .codes = "09"},
         .want = "house", .codes = "09", .ends_word = false, .words = {{1, "then"}}},
    });
}

// "did" is added to the question word's slot and takes over the past, so `Tense` must drop to 0;
// left at 1, the past would be marked twice, once in "did" and once in the verb. The article goes
// to a noun that is alone in its slot: "house" becomes "the house", "big house" stays. In the last
// row "well" stands before the question word, and slot 3 keeps a plain "what".
TEST(Stage10Block1Test, QuestionWordWithAPastVerb) {
    Expect({
        {.name = "\"what\", a noun, a past verb",
         .context = {.source = {"mit\xE4", "talo", "osti"}, .english = {"what", "house", "buy"}, .codes = "8801", .word_class = 3, .tense = 1},
         .want = "buy",
         .codes = "880103",
         .ends_word = true,
         .words = {{1, "what did"}, {3, "the house"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 0); }},
        {.name = "a slot of several words takes no article",
         .context = {.source = {"mit\xE4", "talo", "osti"}, .english = {"what", "big house", "buy"}, .codes = "8801", .word_class = 3, .tense = 1},
         .want = "buy",
         .codes = "880103",
         .ends_word = true,
         .words = {{1, "what did"}, {3, "big house"}}},
        {.name = "three earlier words: nothing",
         .context = {.source = {"no", "mit\xE4", "talo", "osti"}, .english = {"well", "what", "house", "buy"}, .codes = "098801", .word_class = 3, .tense = 1},
         .want = "buy",
         .codes = "098801",
         .ends_word = false,
         .words = {{3, "what"}}},
    });
}

// The first three rows fix where a possessive may be replaced: "itself" at the slot's end, "his"
// at its start, nothing in the middle. Replacing each "his" in "his this house" would also break
// up "this". In the last two the current verb stays "run" and only the slot before it changes; "Is
// not" with its capital shows that the comparison ignores case.
TEST(Stage10Block1Test, PluralPossessorAndPerfectNegation) {
    Expect({
        {.name = "\"itself\" at the end",
         .context = {.source = {"itse"}, .english = {"keep itself"}},
         .want = "keep themselves", .codes = "", .ends_word = false, .possessive = "their"},
        {.name = "\"his\" at the start, not inside \"this\"",
         .context = {.source = {"h\xE4nen"}, .english = {"his this house"}},
         .want = "their this house", .codes = "", .ends_word = false, .possessive = "their"},
        {.name = "\"its\" inside the slot only: nothing",
         .context = {.source = {"sen"}, .english = {"for its house"}},
         .want = "for its house", .codes = "", .ends_word = false, .possessive = "their"},
        {.name = "\"does not\" before a perfect verb",
         .context = {.source = {"h\xE4n", "ei", "juossut"}, .english = {"he", "does not", "run"}, .codes = "2978", .word_class = 3, .tense = 2, .entry_key = "juosta"},
         .want = "run", .codes = "2978", .ends_word = false, .words = {{3, "has not"}}},
        {.name = "\"is not\" before a perfect verb",
         .context = {.source = {"h\xE4n", "ei", "juossut"}, .english = {"he", "Is not", "run"}, .codes = "2978", .word_class = 3, .tense = 2, .entry_key = "juosta"},
         .want = "run", .codes = "2978", .ends_word = false, .words = {{3, "has not"}}},
    });
}

// The phrase is built in the noun's slot, so the target index goes back to 1 and the text of the
// current word ends up there. The joiner depends on the word pending before the noun: "to" gives "
// the ", "under" gives a blank. In the last row three slots fall into one, so the codes shrink
// from "0105" to a single "88", and the "pr" tag is blanked because the slot now begins with "big
// cat" and is no longer a bare preposition phrase.
TEST(Stage10Block1Test, PrepositionPhrasesMovedBeforeTheirNoun) {
    Expect({
        {.name = "after a noun with a case preposition: \" the \" before a lower-case noun",
         .context = {.source = {"talon", "edess\xE4"}, .english = {"house", "in front of"}, .codes = "01", .word_class = 81, .previous_pending = "to"},
         .want = "in front of the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         // The comma goes over a plain blank only: the sentence's closing mark stays.
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), "."); }},
        {.name = "a capitalised noun: one blank",
         .context = {.source = {"Pekan", "edess\xE4"}, .english = {"Pekka", "in front of"}, .codes = "01", .word_class = 81},
         .want = "in front of Pekka",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "after another pending word: one blank",
         .context = {.source = {"talon", "edess\xE4"}, .english = {"house", "in front of"}, .codes = "01", .word_class = 81, .previous_pending = "under"},
         .want = "in front of house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "a preposition phrase behind an adjective and its noun",
         .context = {.source = {"talossa", "iso", "kissa", "on"}, .index = 3, .english = {"in the house", "big", "cat"}, .codes = "0105", .tags = {{1, "pr"}}},
         .want = "big cat in the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}}},
    });
}

// Most of these rows return false: the block changes a class, a tag or the text, and the rules go
// on with the same word. "Keski- ja" also moves the source index to 3, the slot of "ja", so that
// the conjunction is not translated a second time. The number "5" closes with "05" before a full
// stop but stays open before a blank, where a noun may follow. The adverbial turns from class 9 to
// 8 only if the code before it is "88".
TEST(Stage10Block1Test, WordChoicesAndCodes) {
    Expect({
        {.name = "\"Keski- ja\": \"Central and\", the \"ja\" taken",
         .context = {.source = {"Keski", "ja", "It\xE4-Suomi"}, .index = 1, .english = {"middle"}, .source_slots = {{2, "- "}}},
         .want = "Central and",
         .codes = "",
         .ends_word = false,
         .tags = {{1, "g1"}},
         .source_index = 3,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a first number before punctuation",
         .context = {.source = {"5"}, .english = {"5"}, .word_class = 5},
         .want = "5", .codes = "05", .ends_word = true},
        {.name = "a first number before a blank goes on",
         .context = {.source = {"5", "talo"}, .index = 1, .english = {"5"}, .word_class = 5},
         .want = "5", .codes = "", .ends_word = false},
        {.name = "\"on\" is \"is\"",
         .context = {.source = {"on"}, .english = {"on"}, .word_class = 8},
         .want = "is", .codes = "", .ends_word = false, .word_class = 95},
        {.name = "a case-preposition adverbial after a consumed slot",
         .context = {.source = {"se", "talossa"}, .english = {"x", "in the house"}, .codes = "88", .word_class = 9},
         .want = "in the house", .codes = "88", .ends_word = false, .word_class = 8},
        {.name = "the same after another code stays",
         .context = {.source = {"se", "talossa"}, .english = {"x", "in the house"}, .codes = "01", .word_class = 9},
         .want = "in the house", .codes = "01", .ends_word = false, .word_class = 9},
        {.name = "a number word is tagged",
         .context = {.source = {"kolme"}, .english = {"Three"}, .word_class = 5},
         .want = "Three", .codes = "", .ends_word = false, .tags = {{1, "Nu"}}},
    });
}

// The male first name makes the possessor "his".
TEST(Stage10Block1Test, AMansNameMakesThePossessorHis) {
    // Calls the block directly, since one field of the engine is all that is looked at.
    RuleEngine t;
    t.Place({.source = {"Pekka"}, .english = {"Pekka"}, .word_class = 2});
    // Starts from a possessive other than the wanted one, so that "his" can only have come from
    // the block.
    t.e.Possessive = "its";
    // The block works on locals passed in by the caller; a fresh set keeps the test free of what
    // another word left there.
    stage_10::Locals v;
    stage_10::Block_1_Verb_Forms_Negation_And_Phrase_Moves(t.e, v);
    EXPECT_EQ(t.e.Possessive, "his");
}

// An adjective after "made by" and a genitive: the genitive takes "'s" and the adjective, and the
// rules go on with it as the current slot.
TEST(Stage10Block1Test, PossessiveEndingAfterAnAgentPhrase) {
    // The two words become "owner's new" in slot 3, and that slot is current again. Its code
    // therefore has to go, "0301" to "03": the word is still open and gets its code when it is
    // closed, so a code left in place would count it twice. The tag and the genitive mark are
    // cleared with it, because the ending is now in the text and a mark left standing would call
    // for it again. Without "by" in the first slot nothing moves.
    Expect({
        {.name = "a singular subject: \"'s\"",
         .context = {.source = {"tekem\xE4", "omistajan", "uusi"}, .english = {"made by", "owner", "new"}, .codes = "0301", .genitive = {2}, .word_class = 5},
         .want = "owner's new",
         .codes = "03",
         .ends_word = false,
         .target_index = 3,
         .tags = {{3, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 0); }},
        {.name = "a plural subject: \"'\"",
         .context = {.source = {"tekem\xE4", "omistajien", "uusi"}, .english = {"made by", "owners", "new"}, .codes = "0301", .genitive = {2}, .word_class = 5, .subject_plural = 1},
         .want = "owners' new",
         .codes = "03",
         .ends_word = false,
         .target_index = 3},
        {.name = "no agent phrase: nothing",
         .context = {.source = {"tekem\xE4", "omistajan", "uusi"}, .english = {"made", "owner", "new"}, .codes = "0301", .genitive = {2}, .word_class = 5},
         .want = "new",
         .codes = "0301",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
