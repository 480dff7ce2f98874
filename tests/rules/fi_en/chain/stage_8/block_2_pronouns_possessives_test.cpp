// The stage's rules on pronouns and possessives, words complete as they stand and the genitive
// merges, on a placed word.
#include "stage_8_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

// Checks pronoun, possessive and genitive rules by comparing a word's slot, codes, index and
// engine state with a table row. A rule here has one of three results: the word is completed and
// its code appended, it is merged into an earlier slot with the index stepped back, or something
// is changed and the word goes on. Setups and checks reach engine fields directly, such as
// NumberWordIndex before the block or SubjectPlural after it. Contexts number words from 1, but
// expected words and tags go by target slot, with word n in slot 2n-1.
const stage_8::Block kBlock = stage_8::Block_2_Pronouns_Possessives_And_Genitive_Merges;

// Looks at the possessive the block leaves for later words. The rows for "she" and "her" use the
// row's own possessive field as their starting point, so a change is tested through this check.
// The pointer is captured as it is, so want should be a string literal.
auto PossessiveIs(const char* want) {
    return [want](const Engine& e) { EXPECT_EQ(e.Possessive, want); };
}

// In the first three rows only the possessive "her" says that a woman came before. It turns "hän"
// into "she", but Finnish "He" gives "they" in spite of it. "its" has to match as a whole word,
// since "visits" ends in the same letters: a plain replacement would give "her visher to". The
// last two rows work the other way, from a noun in slot 1 to a new possessive.
TEST(Stage8Block2Test, PronounsAndPossessives) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the Finnish he is they, whatever the slot held",
         .context = {.source = {"talo", "He"}, .english = {"house", "he"}, .codes = "01"},
         .want = "they", .codes = "01", .ends_word = false, .possessive = "her"},
        {.name = "he after a woman is she",
         .context = {.source = {"talo", "h\xE4n"}, .english = {"house", "he"}, .codes = "01"},
         .want = "she", .codes = "01", .ends_word = false, .possessive = "her"},
        {.name = "its after a woman is her, as a whole word",
         .context = {.source = {"talo", "vierailunsa"}, .english = {"house", "its visits to"}, .codes = "01"},
         .want = "her visits to", .codes = "01", .ends_word = false, .possessive = "her"},
        {.name = "men then they: their",
         .context = {.source = {"miehet", "sanoivat"}, .english = {"the men", "said they"}, .codes = "01",
                     .word_class = 9},
         .want = "said they", .codes = "01", .ends_word = false, .check = PossessiveIs("their")},
        {.name = "women: her",
         .context = {.source = {"naiset", "talo"}, .english = {"the women", "house"}, .codes = "01"},
         .want = "house", .codes = "01", .ends_word = false, .check = PossessiveIs("her")},
    });
}

// "form" begins with "for", so only the separate last word may go; cutting the letters wherever
// they occur would also leave "m" of "form". The two rows differ only in slot 4, the separator
// after word 2: a comma there removes "for", a blank keeps it.
TEST(Stage8Block2Test, ForBeforeAMarkIsRemovedAsAWholeWord) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a form for before a comma",
         .context = {.source = {"talo", "lomake", "on"}, .index = 2, .english = {"house", "a form for"},
                     .codes = "09", .word_class = 9, .source_slots = {{4, ", "}}},
         .want = "a form", .codes = "09", .ends_word = false},
        {.name = "before a blank it stays",
         .context = {.source = {"talo", "lomake", "on"}, .index = 2, .english = {"house", "a form for"},
                     .codes = "09", .word_class = 9},
         .want = "a form for", .codes = "09", .ends_word = false},
    });
}

// "talossa" with entry key "talo" is not in its base form and goes on, whereas the name is
// completed in spite of a differing key because it has a genitive mark. "did you know" is split at
// the first word only: "did" stays with code 88 and "you know" waits in HeldPhrase, while at word
// 2 the same text is left whole.
TEST(Stage8Block2Test, TheFirstWordOfASentence) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a noun in its base form",
         .context = {.source = {"talo", "on"}, .index = 1, .english = {"house"}},
         .want = "house", .codes = "01", .ends_word = true},
        {.name = "an inflected noun goes on",
         .context = {.source = {"talossa", "on"}, .index = 1, .english = {"in house"}, .entry_key = "talo"},
         .want = "in house", .codes = "", .ends_word = false},
        {.name = "did and further words: did, the rest held",
         .context = {.source = {"tiesitk\xF6", "sin\xE4"}, .index = 1, .english = {"did you know"}, .word_class = 3},
         .want = "did", .codes = "88", .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "you know"); }},
        {.name = "did at a later slot does nothing",
         .context = {.source = {"talo", "tiesitk\xF6"}, .english = {"house", "did you know"}, .codes = "01",
                     .word_class = 3},
         .want = "did you know", .codes = "01", .ends_word = false},
        {.name = "a name with a genitive mark",
         .context = {.source = {"Virtasen", "talo"}, .index = 1, .english = {"Virtanen"}, .genitive = {1},
                     .word_class = 2, .entry_key = "x"},
         .want = "Virtanen", .codes = "01", .ends_word = true, .tags = {{1, "g1"}}},
    });
}

// Three slots fold into one: "in the year", "5" and "house" become "5 houses in the year", and the
// index goes from 5 to 1. The two codes shrink to a single 88 for the one filled slot. Tags pr and
// Nu are blanked, since slot 1 no longer holds just a preposition phrase and slot 3 no longer
// holds the number.
TEST(Stage8Block2Test, AnOpeningPrepositionPhraseWithANumber) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the noun goes in front",
         .context = {.source = {"vuonna", "5", "talo"}, .english = {"in the year", "5", "house"}, .codes = "0105",
                     .tags = {{1, "pr"}, {2, "Nu"}}},
         .want = "5 houses in the year", .codes = "88", .ends_word = true, .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}}},
    });
}

// Each verb gets 03 appended and stays in its own slot. With "would" pending the slot becomes
// "would run", but PendingWord still holds "would" afterwards, so code that runs later must not
// take it as unwritten.
TEST(Stage8Block2Test, VerbsCompleteAsTheyStand) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a third person plural",
         .context = {.source = {"he", "juoksevat"}, .english = {"they", "run"}, .codes = "29", .word_class = 3},
         .want = "run", .codes = "2903", .ends_word = true},
        {.name = "after would",
         .context = {.source = {"he", "juoksisi"}, .english = {"they", "run"}, .codes = "29", .word_class = 3,
                     .pending = "would"},
         .want = "would run", .codes = "2903", .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "would"); }},
        {.name = "after but",
         .context = {.source = {"talo", "mutta", "juosta"}, .english = {"house", "but", "run"}, .codes = "0109",
                     .word_class = 3},
         .want = "run", .codes = "010903", .ends_word = true},
    });
}

// In the first row slot 5, just before the verb, already holds both subjects as "dog or cat". The
// block only sets SubjectPlural; the verb's text and the codes stay, and the word goes on with the
// flag.
TEST(Stage8Block2Test, GatedRulesWaitForTheSecondWord) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a verb after coordinated subjects is plural",
         .context = {.source = {"koira", "tai", "kissa", "juoksee"}, .english = {"dog", "x", "dog or cat", "run"},
                     .codes = "010901", .word_class = 3},
         .want = "run", .codes = "010901", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SubjectPlural, 1); }},
        // At the first slot the slot before cannot be read: the gated rules are not tested at all.
        {.name = "a verb at the first slot",
         .context = {.source = {"juoksee", "nyt"}, .index = 1, .english = {"run"}, .word_class = 3},
         .want = "run", .codes = "", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SubjectPlural, 0); }},
    });
}

// All rows end at slot 1 with one code, but not the same one. The two adjective merges keep the 05
// of the earlier word, while the other three leave 88. In the "and" row "0188" is cut to "88",
// because three slots have become one.
TEST(Stage8Block2Test, MergesIntoThePreviousSlot) {
    // Word order can change in a merge: "to be owner" is split around the genitive, giving "to be
    // the house owner", and tag g1 is blanked because the genitive is used up. "write" with tense
    // 2 becomes "written" before it goes in front of "in the house". "with" is already in slot 1,
    // so it is not repeated before "cat".
    ExpectBlock8Rows(kBlock, {
        {.name = "two adjectives with one pending word: no code appended",
         .context = {.source = {"suuressa", "kauniissa"}, .english = {"big", "beautiful"}, .codes = "05",
                     .word_class = 5, .pending = "in", .previous_pending = "in"},
         .want = "big beautiful", .codes = "05", .ends_word = true, .target_index = 1},
        {.name = "an adjective marked genitive after a genitive",
         .context = {.source = {"talon", "kauniin"}, .english = {"house", "beautiful"}, .codes = "05",
                     .tags = {{1, "g1"}}, .genitive = {2}, .word_class = 5},
         .want = "house beautiful", .codes = "05", .ends_word = true, .target_index = 1},
        {.name = "to be after a genitive with -ksi",
         .context = {.source = {"talon", "omistajaksi"}, .english = {"house", "to be owner"}, .codes = "01",
                     .tags = {{1, "g1"}}},
         .want = "to be the house owner", .codes = "88", .ends_word = true, .target_index = 1,
         .tags = {{1, "  "}}},
        {.name = "with X and Y",
         .context = {.source = {"koiran", "ja", "kissan", "kanssa"}, .index = 3,
                     .english = {"with dog", "and", "cat"}, .codes = "0188", .pending = "with"},
         .want = "with dog and cat", .codes = "88", .ends_word = true, .target_index = 1},
        {.name = "a participle before a mark goes in front of the preposition phrase",
         .context = {.source = {"talossa", "kirjoitettu"}, .english = {"in the house", "write"}, .codes = "01",
                     .tags = {{1, "pr"}}, .word_class = 3, .tense = 2, .previous_pending = "in"},
         .want = "written in the house", .codes = "88", .ends_word = true, .target_index = 1},
    });
}

// "this" ends in "is", so a plain replacement would turn "is this one" into "are thare one"; only
// the whole word may change. In the second row every "with" in slot 1 is replaced, not just the
// first, to agree with the pending "at" of the current word.
TEST(Stage8Block2Test, WholeWordReplacementsInThePreviousSlots) {
    ExpectBlock8Rows(kBlock, {
        {.name = "is after a plural noun: are",
         .context = {.source = {"talot", "ovat"}, .english = {"houses", "is this one"}, .codes = "01",
                     .word_class = 9},
         .want = "are this one", .codes = "01", .ends_word = false,
         .setup = [](Engine& e) { e.PluralisedWordIndex = 1; }},
        {.name = "with before at",
         .context = {.source = {"kanssa", "talolla"}, .english = {"with them with you", "house"}, .codes = "01",
                     .pending = "at"},
         .want = "house", .codes = "01", .ends_word = false, .words = {{1, "at them at you"}}},
    });
}

// Two words with the same pending "in" are told apart by the letter before the last. In "talolla"
// and "kaupungissa" it is l against s, and the earlier code becomes 88; in "talossa" and
// "kissassa" it is s in both, and 01 stays. Before the postposition "alla" a noun is complete even
// though "pöydän" differs from its entry key.
TEST(Stage8Block2Test, CompletedWordsAndCodes) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a number with a pending preposition",
         .context = {.source = {"talo", "viiteen"}, .english = {"house", "5"}, .codes = "01", .pending = "to"},
         .want = "to 5", .codes = "0105", .ends_word = true, .tags = {{3, "Nu"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "to"); }},
        {.name = "a noun before a postposition",
         .context = {.source = {"talo", "p\xF6yd\xE4n", "alla"}, .index = 2, .english = {"house", "table"},
                     .codes = "01", .entry_key = "p\xF6yt\xE4"},
         .want = "table", .codes = "0101", .ends_word = true},
        {.name = "the same pending word on two words ending apart: consumed",
         .context = {.source = {"talolla", "kaupungissa"}, .english = {"house", "city"}, .codes = "01",
                     .pending = "in", .previous_pending = "in"},
         .want = "city", .codes = "88", .ends_word = false},
        {.name = "the same pending word, the same letter before the last: kept",
         .context = {.source = {"talossa", "kissassa"}, .english = {"house", "cat"}, .codes = "01",
                     .pending = "in", .previous_pending = "in"},
         .want = "cat", .codes = "01", .ends_word = false},
        {.name = "a noun right after a number word is plural",
         .context = {.source = {"kolme", "taloa"}, .english = {"three", "house"}, .codes = "05"},
         .want = "house", .codes = "05", .ends_word = false,
         .setup = [](Engine& e) { e.NumberWordIndex = 1; },
         .check = [](const Engine& e) {
             // The noun is only flagged here; its slot still reads "house".
             EXPECT_EQ(e.PluralFlag, 1);
             // The index is used up by this noun, so the same number does not make a later noun
             // plural as well.
             EXPECT_EQ(e.NumberWordIndex, 0);
         }},
    });
}

// Past the sentence's last token a source slot reads empty, whatever an earlier sentence left
// there: a name that ends the sentence goes to the proper-name handling.
TEST(Stage8Block2Test, ANameAtTheSentencesEndGoesToTheNameHandling) {
    // The sentence has two tokens, the last in slot 3, so "kissa" in slot 5 must not count as a
    // next word. The slot's "virtanen" gets its capital back, and no code is added because the
    // word goes on.
    ExpectBlock8Rows(kBlock, {
        {.name = "a stale lower-case token past the end",
         .context = {.source = {"talo", "Virtanen"}, .english = {"house", "virtanen"}, .codes = "01",
                     .word_class = 2, .source_slots = {{5, "kissa"}}},
         .want = "Virtanen", .codes = "01", .ends_word = false},
    });
}

// In the first row "man" joins the phrase in slot 3 and slot 5 is left empty. The emptied slot
// still needs a code, so "030101" becomes "030188", and "dogs" then adds its 01 at slot 7.
// Dropping the 88 would shift every later code by one slot.
TEST(Stage8Block2Test, MoreRewrites) {
    // Rewriting an earlier word can change its class: "to the life" becomes "to live" and its code
    // goes from 01 to 03. When "comes" becomes "will", the pending "to" is cleared, or the result
    // could read "will to run".
    ExpectBlock8Rows(kBlock, {
        {.name = "a plural genitive after a preposition phrase and its genitive",
         .context = {.source = {"juoksi", "talossa", "miehen", "koirat"}, .english = {"ran", "in the house", "man", "dog"},
                     .codes = "030101", .tags = {{2, "pr"}, {3, "g1"}}, .genitive = {4}, .plural = 1},
         .want = "dogs", .codes = "03018801", .ends_word = true, .words = {{3, "man in the house"}, {5, ""}},
         // The emptied slot's tag is left to the plural form, which marks it as it sees fit.
         .tags = {{7, "g1"}}},
        {.name = "to the life two words back: to live",
         .context = {.source = {"el\xE4m\xE4\xE4n", "talo", "koira"}, .english = {"to the life", "house", "dog"},
                     .codes = "0101", .pending = "in"},
         .want = "dog", .codes = "0301", .ends_word = false, .words = {{1, "to live"}}},
        {.name = "to and a verb after come: will",
         .context = {.source = {"tulee", "juoksemaan"}, .english = {"comes", "run"}, .codes = "03", .word_class = 3,
                     .pending = "to"},
         .want = "run", .codes = "03", .ends_word = false, .words = {{1, "will"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "-miseksi after a genitive: the pending word in front",
         .context = {.source = {"talon", "rakentamiseksi"}, .english = {"house", "building"}, .codes = "01",
                     .genitive = {1}, .pending = "for"},
         .want = "for building", .codes = "01", .ends_word = false, .word_class = 81},
    });
}

// The first seven rows hand the word on with a changed text, class, tense or earlier word; only
// the last two complete it and append a code. An expected word_class is the class after the block,
// as with "by running", which goes from 9 to 8.
TEST(Stage8Block2Test, FixedRenderingsAndRequests) {
    // "tapaa" was taken for the noun "way"; read as a verb it becomes "is meeting", and its code
    // must follow from 01 to 03. After "will be" the slot keeps "build" and only Tense becomes 2,
    // so the participle is still to be formed.
    ExpectBlock8Rows(kBlock, {
        {.name = "by -ing is an adverbial",
         .context = {.source = {"talo", "juoksemalla"}, .english = {"house", "by running"}, .codes = "01",
                     .word_class = 9},
         .want = "by running", .codes = "01", .ends_word = false, .word_class = 8},
        {.name = "the after a number before a word of a later class goes",
         .context = {.source = {"viisi", "nopeasti"}, .english = {"the five", "quickly"}, .codes = "05",
                     .word_class = 8},
         .want = "quickly", .codes = "05", .ends_word = false, .words = {{1, "five"}}},
        {.name = "in fear after a genitive",
         .context = {.source = {"talon", "pelossa"}, .english = {"house", "in fear"}, .codes = "01",
                     .tags = {{1, "g1"}}},
         .want = "in fear of", .codes = "01", .ends_word = false, .word_class = 81},
        {.name = "kertaa: times",
         .context = {.source = {"kolme", "kertaa"}, .english = {"three", "time"}, .codes = "05"},
         .want = "times", .codes = "05", .ends_word = false, .word_class = 2},
        {.name = "is kept before an adjective: is considered",
         .context = {.source = {"pidet\xE4\xE4n", "t\xE4rke\xE4n\xE4"}, .english = {"is kept", "important"},
                     .codes = "03", .word_class = 5},
         .want = "important", .codes = "03", .ends_word = false, .words = {{1, "is considered"}}},
        {.name = "a verb after be: a participle",
         .context = {.source = {"talo", "rakennettu"}, .english = {"will be", "build"}, .codes = "95", .word_class = 3},
         .want = "build", .codes = "95", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 2); }},
        {.name = "tapaa after way: is meeting",
         .context = {.source = {"tapaa", "miehen"}, .english = {"way", "man"}, .codes = "01"},
         .want = "man", .codes = "03", .ends_word = false, .words = {{1, "is meeting"}}},
        {.name = "an adjective marked genitive after a verb",
         .context = {.source = {"on", "kauniin"}, .english = {"is", "beautiful"}, .codes = "03", .genitive = {2},
                     .word_class = 5},
         .want = "beautiful", .codes = "0305", .ends_word = true, .tags = {{3, "g1"}}},
        {.name = "a lower-case name after a verb is a noun",
         .context = {.source = {"n\xE4ki", "virtanen"}, .english = {"saw", "virtanen"}, .codes = "03", .word_class = 2},
         .want = "virtanen", .codes = "0301", .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing
