// The stage's rules on numerals, partitives, held phrases, repeated prepositions, coordinated word
// parts and agreement, on a placed word.
#include "stage_8_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace ombrix::testing {
namespace {

// Rows in this suite go through this one block, so each case shows the block alone. Words sit in
// odd slots and the text between them in even ones, and the class codes hold two characters per
// finished word. Codes "0501" therefore mean two finished words and a third being placed in slot
// 5. A context numbers its tags and genitives by word, while the expected tags are numbered by
// slot: word 2 in a context is slot 3 in a result.
const stage_8::Block kBlock = stage_8::Block_3_Numerals_Partitives_Held_Words_And_Agreement;

// A join moves the whole phrase into the numeral's slot. With viisi, talon and kattoa in slots 1,
// 3 and 5, everything ends up in slot 1, the codes shrink from "0501" to "01" so that the
// numeral's 05 gives way to the noun's 01, and both tag pairs are blanked so that no later rule
// reads an old "Nu" or "g1". The numeral alone makes "roofs" plural there, as that context sets no
// plural. For vuoteen, five finished codes put the word in slot 11, and the result lands in slot
// 9, where the 10 was.
TEST(Stage8Block3Test, NumeralsJoinTheirNouns) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a numeral and its plural noun: one slot, no code appended",
         .context = {.source = {"kolme", "koiraa"}, .english = {"three", "dog"}, .codes = "05",
                     .tags = {{1, "Nu"}}, .plural = 1},
         .want = "three dogs", .codes = "01", .ends_word = true, .target_index = 1, .tags = {{1, "  "}}},
        {.name = "a numeral, a genitive and a noun: four tag characters blanked",
         .context = {.source = {"viisi", "talon", "kattoa"}, .english = {"five", "house", "roof"}, .codes = "0501",
                     .tags = {{1, "Nu"}, {2, "g1"}}},
         .want = "five house roofs", .codes = "01", .ends_word = true, .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}}},
        {.name = "a noun after a number in the source is plural",
         .context = {.source = {"5", "talo", "on"}, .index = 2, .english = {"5", "house"}, .codes = "05"},
         .want = "house", .codes = "05", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "0 makes nothing plural",
         .context = {.source = {"0", "talo", "on"}, .index = 2, .english = {"0", "house"}, .codes = "05"},
         .want = "house", .codes = "05", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }},
        // In a whole run stage 4 completes this word first; here the rule alone.
        {.name = "a number before vuoteen: for N years",
         .context = {.source = {"a", "b", "c", "d", "10", "vuoteen"}, .english = {"a", "b", "c", "d", "10", "to year"},
                     .codes = "0101010105"},
         .want = "for 10 years", .codes = "0101010105", .ends_word = true, .target_index = 9},
    });
}

// The rows are the two halves of one phrase: the "home- and" that the first produces is the text
// the second starts from. Source words also use odd slots, so source index 3 in the first row is
// the slot of ja, which then gets no English slot of its own. The second row expects empty codes
// because the joined text is back in slot 1 and is still an unfinished word.
TEST(Stage8Block3Test, CoordinatedWordParts) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the first part takes - and and passes ja",
         .context = {.source = {"koti", "ja", "puutarha"}, .index = 1, .english = {"home"},
                     .source_slots = {{2, "- "}}},
         .want = "home- and", .codes = "01", .ends_word = true, .source_index = 3},
        {.name = "the second part joins it, with its genitive mark",
         .context = {.source = {"koti", "ja", "puutarhan"}, .index = 3, .slot = 3, .english = {"home- and", "garden"},
                     .codes = "01", .source_slots = {{2, "- "}}},
         .want = "home- and garden", .codes = "", .ends_word = false, .target_index = 1,
         .setup = [](Engine& e) { e.GenitiveMarks[3] = 1; },
         .check = [](const Engine& e) {
             EXPECT_EQ(e.GenitiveMarks.get(1), 1);
             // The mark has to move, not be copied: one left at slot 3 would make the next word
             // placed there look like a genitive.
             EXPECT_EQ(e.GenitiveMarks.get(3), 0);
         }},
    });
}

// The pending "on" is the English preposition drawn from the case ending, while the source on is
// the Finnish verb. The verb is folded into the pronoun's slot and the source index moves from 3
// to 5, the slot of that verb, so it is not translated a second time. The plural flag picks "have"
// over "has". Both rows leave the codes alone and go on with class 8, so later rules still see an
// unfinished word.
TEST(Stage8Block3Test, PossessionWithOn) {
    ExpectBlock8Rows(kBlock, {
        {.name = "one possessor: has, and on is passed",
         .context = {.source = {"talo", "minulla", "on", "auto"}, .index = 2, .english = {"house", "I"},
                     .codes = "01", .pending = "on"},
         .want = "I has", .codes = "01", .ends_word = false, .source_index = 5, .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
        {.name = "a plural possessor: have",
         .context = {.source = {"talo", "meill\xE4", "on", "auto"}, .index = 2, .english = {"house", "we"},
                     .codes = "01", .pending = "on", .plural = 1},
         .want = "we have", .codes = "01", .ends_word = false, .source_index = 5, .word_class = 8,
         // The word is not made plural again.
         .setup = [](Engine& e) { e.PluralisedWordIndex = e.SourceIndex; }},
    });
}

// Taking "on" into "it is" shortens the source sentence. The words stand in slots 1, 3 and 5 with
// the closing mark after them; once the verb is gone, the mark has to follow "se" directly, in
// slot 4.
TEST(Stage8Block3Test, ItIsClosingTheSentenceKeepsTheFullStop) {
    ExpectBlock8Rows(kBlock, {
        {.name = "Kyll\xE4 se on.",
         .context = {.source = {"Kyll\xE4", "se", "on"}, .index = 2, .english = {"yes", "it"}, .codes = "08",
                     .word_class = 29},
         .want = "it is", .codes = "08", .ends_word = false,
         .check = [](const Engine& e) {
             // The last index and the mark have to move together, because the end of the sentence
             // is found through this index. Lowering it alone would leave it on the gap between
             // "se" and "on".
             EXPECT_EQ(e.SourceLast, 4);
             EXPECT_EQ(e.SourceWords.get(4), ".");
         }},
    });
}

// The English texts are chosen so that a plain substring replacement would show. "is this one" has
// a second "is" inside "this", and "visits" ends in "its", so only the leading whole word may
// change. In the negation row "not" leaves slot 1 and joins the verb: the slot is emptied and its
// code goes from 78 to 88, but it is not removed, so the codes still match the slots.
TEST(Stage8Block3Test, AgreementReplacesWholeWords) {
    ExpectBlock8Rows(kBlock, {
        {.name = "is after a negation and a plural subject: are not",
         .context = {.source = {"eiv\xE4t", "talot", "ole"}, .english = {"not", "houses", "is this one"},
                     .codes = "7801", .subject_plural = 1},
         .want = "are not this one", .codes = "8801", .ends_word = false, .words = {{1, ""}}},
        {.name = "is after a plural subject: are",
         .context = {.source = {"talot", "ovat"}, .english = {"houses", "is this one"}, .codes = "01",
                     .subject_plural = 1},
         .want = "are this one", .codes = "01", .ends_word = false},
        {.name = "was after a plural subject: were",
         .context = {.source = {"talot", "olivat"}, .english = {"houses", "was big"}, .codes = "01",
                     .subject_plural = 1},
         .want = "were big", .codes = "01", .ends_word = false},
        {.name = "its after their: their",
         .context = {.source = {"talot", "sen"}, .english = {"houses", "its visits"}, .codes = "01"},
         .want = "their visits", .codes = "01", .ends_word = false, .possessive = "their"},
    });
}

// A phrase added behind a word gets its own code 88, as in "01" becoming "0188", and the held
// phrase is emptied so that it is not written twice. The pending "on", by contrast, is still set
// after its use. Dropping "being" means stepping back to the slot before it, which is impossible
// at slot 1, hence the row that keeps it. In the last row the genitive goes inside the phrase: "to
// be owner" is split after "to be" to take "house's".
TEST(Stage8Block3Test, HeldPendingAndDroppedWords) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a held phrase follows a noun before a mark",
         .context = {.source = {"talo", "koira"}, .english = {"house", "dog"}, .codes = "01"},
         .want = "dog you know", .codes = "0188", .ends_word = true,
         .setup = [](Engine& e) { e.HeldPhrase = "you know"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, ""); }},
        {.name = "a pending preposition before a genitive and its noun",
         .context = {.source = {"talon", "katolla"}, .english = {"house", "roof"}, .codes = "01",
                     .tags = {{1, "g1"}}, .pending = "on"},
         .want = "on the house roof", .codes = "01", .ends_word = true, .target_index = 1, .tags = {{1, "pr"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
        {.name = "being with a pending in is dropped",
         .context = {.source = {"talo", "olevana"}, .english = {"house", "being"}, .codes = "01", .pending = "in"},
         .want = "house", .codes = "01", .ends_word = true, .target_index = 1},
        // The first slot has no slot before it: nothing is dropped.
        {.name = "being at the first slot stays",
         .context = {.source = {"olevana", "talo"}, .index = 1, .english = {"being"}, .pending = "in"},
         .want = "being", .codes = "", .ends_word = false},
        {.name = "Se and a noun in its base form open the sentence",
         .context = {.source = {"Se", "talo", "on"}, .index = 2, .english = {"it", "house"}, .codes = "29"},
         .want = "the house", .codes = "01", .ends_word = true, .target_index = 1},
        {.name = "still goes in front of a one-word verb",
         .context = {.source = {"juoksee", "viel\xE4"}, .english = {"runs", "still"}, .codes = "03", .word_class = 8},
         .want = "still runs", .codes = "03", .ends_word = true, .target_index = 1},
        {.name = "a to be phrase after a genitive",
         .context = {.source = {"talon", "olevan"}, .english = {"house", "to be owner"}, .codes = "01",
                     .genitive = {1}, .word_class = 9},
         .want = "to be house's owner", .codes = "88", .ends_word = true, .target_index = 1, .tags = {{1, "  "}}},
    });
}

// Slot 1 already reads "from house", so putting "from the" in front as it stands would give the
// preposition twice. The old "from" is taken off first, and both words then share slot 1 under the
// one code "01". The second row leaves out the previous pending word: a missing word must not
// count as the beginning of the pending phrase, or unrelated neighbours would be joined.
TEST(Stage8Block3Test, ARepeatedPrepositionTakesBothWords) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the pending phrase begins with the previous word's preposition",
         .context = {.source = {"talosta", "kissasta"}, .english = {"from house", "cat"}, .codes = "01",
                     .pending = "from the", .previous_pending = "from"},
         .want = "from the house cat", .codes = "01", .ends_word = true, .target_index = 1},
        {.name = "no previous pending word: nothing",
         .context = {.source = {"talosta", "kissasta"}, .english = {"from house", "cat"}, .codes = "01",
                     .pending = "from the"},
         .want = "cat", .codes = "01", .ends_word = false},
    });
}

// These rules look at the Finnish spelling together with the gloss or the neighbour, since the
// gloss alone is ambiguous. "very" for kovin becomes "hardest" with class 5 only when the word
// before carries the tag "g1"; otherwise text and class 8 stay as they were. "lessons" is the one
// result here that finishes its word, so a noun code 01 is appended although the word came in as
// class 8.
TEST(Stage8Block3Test, FixedWords) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a capitalised M word glossed bee is the name",
         .context = {.source = {"talo", "Mehil\xE4inen"}, .english = {"house", "bee"}, .codes = "01"},
         .want = "Mehil\xE4inen", .codes = "01", .ends_word = false, .word_class = 2},
        {.name = "kovin after a genitive",
         .context = {.source = {"talon", "kovin"}, .english = {"house", "very"}, .codes = "01", .tags = {{1, "g1"}}},
         .want = "hardest", .codes = "01", .ends_word = false, .word_class = 5},
        {.name = "kovin elsewhere stays very",
         .context = {.source = {"talo", "kovin"}, .english = {"house", "very"}, .codes = "01", .word_class = 8},
         .want = "very", .codes = "01", .ends_word = false, .word_class = 8},
        {.name = "j\xE4t\xE4 is leave",
         .context = {.source = {"talo", "j\xE4t\xE4"}, .english = {"house", "let"}, .codes = "01"},
         .want = "leave", .codes = "01", .ends_word = false, .word_class = 3},
        {.name = "you learn",
         .context = {.source = {"talo", "opit"}, .english = {"house", "you learn"}, .codes = "01", .word_class = 8},
         .want = "lessons", .codes = "0101", .ends_word = true},
    });
}

// The partitive is recognised by comparing the source word with its dictionary key: "katto" plus
// "a" gives "kattoa". The article belongs to the joined phrase, so it stands before "house" and
// not before "roof". With a plural subject the rule does not join at all, and "roof" stays in its
// own slot with the codes unchanged.
TEST(Stage8Block3Test, PartitivesAfterAGenitiveTakeAnArticle) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the base form and a: no code appended",
         .context = {.source = {"talon", "kattoa"}, .english = {"house", "roof"}, .codes = "01",
                     .tags = {{1, "g1"}}, .entry_key = "katto"},
         .want = "a house roof", .codes = "01", .ends_word = true, .target_index = 1, .tags = {{1, "  "}}},
        {.name = "after a plural subject: no article",
         .context = {.source = {"talon", "kattoa"}, .english = {"house", "roof"}, .codes = "01",
                     .tags = {{1, "g1"}}, .entry_key = "katto", .subject_plural = 1},
         .want = "roof", .codes = "01", .ends_word = false},
    });
}

// Words belong in odd slots, so an even target index points at the gap between two words. The
// first row forces slot 4 and expects 3; stepping back from an odd index would instead land on a
// gap. Neither row ends the word, so the rules that follow work with the corrected index.
TEST(Stage8Block3Test, IndexMovesThatGoOn) {
    ExpectBlock8Rows(kBlock, {
        // A capitalised next word: an even index goes one slot back, an odd one stays.
        {.name = "an even index before a capitalised word",
         .context = {.source = {"talo", "koira", "Matti"}, .index = 2, .slot = 4, .english = {"house", "dog"},
                     .codes = "01"},
         .want = "dog", .codes = "01", .ends_word = false, .target_index = 3},
        {.name = "an odd index before a capitalised word",
         .context = {.source = {"talo", "koira", "Matti-Pekka"}, .index = 2, .english = {"house", "dog"},
                     .codes = "01"},
         .want = "dog", .codes = "01", .ends_word = false},
    });
}

// The tense chooses the form: tense 1 turns "run" into "ran", while with tense 2 the participle is
// spelled like the base form, so the tag "pp" in slot 5 and the appended 03 are what show that the
// rule ran. Two rows change the word before the placed one: "it is here" becomes "it has here"
// inside slot 3, and the auxiliary before a comma has its code turned from 95 to 88. The comma is
// set by hand in slot 4, the gap after "is".
TEST(Stage8Block3Test, VerbsAndAuxiliaries) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a final past verb goes in front of the preposition phrase",
         .context = {.source = {"taloon", "juoksi"}, .english = {"to the house", "run"}, .codes = "01",
                     .word_class = 3, .tense = 1, .previous_pending = "to"},
         .want = "ran to the house", .codes = "01", .ends_word = true, .target_index = 1},
        {.name = "a participle after an adverb in -sti",
         .context = {.source = {"hyvin", "nopeasti", "juossut"}, .english = {"well", "quickly", "run"},
                     .codes = "0805", .word_class = 3, .tense = 2, .previous_class = 5},
         .want = "run", .codes = "080503", .ends_word = true, .tags = {{5, "pp"}}},
        {.name = "is before a perfect verb: has",
         .context = {.source = {"talo", "on", "rakennettu"}, .english = {"house", "it is here", "build"},
                     .codes = "0103", .word_class = 3, .tense = 2},
         .want = "build", .codes = "0103", .ends_word = false, .words = {{3, "it has here"}}},
        {.name = "an auxiliary is before a mark is consumed",
         .context = {.source = {"talo", "on", "iso"}, .english = {"house", "is", "big"}, .codes = "0195",
                     .word_class = 5},
         .want = "big", .codes = "0188", .ends_word = false,
         .setup = [](Engine& e) { e.TargetWords[4] = ", "; }},
    });
}

// The first word carries the tag "g1" and the noun itself is marked as a genitive. The article
// goes together with its blank, so the joined slot begins directly with "Finland".
TEST(Stage8Block3Test, ACapitalisedGenitiveJoinsTheGenitiveNoun) {
    ExpectBlock8Rows(kBlock, {
        {.name = "the is taken off as a whole word",
         .context = {.source = {"Suomen", "talon"}, .english = {"the Finland", "house"}, .codes = "01",
                     .tags = {{1, "g1"}}, .genitive = {2}},
         .want = "Finland house", .codes = "01", .ends_word = true, .target_index = 1},
    });
}

// The two endings treat the pending word differently. For -miselle the preposition is always
// "for", so the pending "to" must be cleared or it could still be put in front later. For -miseksi
// the pending word itself is used, and the rest of the gloss, "building of", is kept whole. Both
// leave class 81 and let the later rules go on.
TEST(Stage8Block3Test, MiselleAndMiseksiAfterAGenitive) {
    ExpectBlock8Rows(kBlock, {
        {.name = "-miselle: for in front, the pending word gone",
         .context = {.source = {"talon", "rakentamiselle"}, .english = {"house", "building"}, .codes = "01",
                     .genitive = {1}, .pending = "to"},
         .want = "for building", .codes = "01", .ends_word = false, .word_class = 81,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "-miseksi: the pending word in front",
         .context = {.source = {"talon", "rakentamiseksi"}, .english = {"house", "building of"}, .codes = "01",
                     .genitive = {1}, .pending = "for"},
         .want = "for building of", .codes = "01", .ends_word = false, .word_class = 81},
    });
}

// Some rules here change the text and others only leave state for later words: "the queen" keeps
// its text and sets the possessive. Phrases that now lead into another word, "on the side of" and
// "worth", get class 81. For "worth" the numeral's code also changes from 05 to 01, and the
// pending "from" is cleared because the new word already covers it.
TEST(Stage8Block3Test, PossessivesAndSmallFixes) {
    ExpectBlock8Rows(kBlock, {
        {.name = "a queen: her",
         .context = {.source = {"talo", "kuningatar"}, .english = {"house", "the queen"}, .codes = "01"},
         .want = "the queen", .codes = "01", .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "her"); }},
        {.name = "him after a woman: her",
         .context = {.source = {"talo", "h\xE4net"}, .english = {"house", "him"}, .codes = "09", .word_class = 9},
         .want = "her", .codes = "09", .ends_word = false, .possessive = "her"},
        {.name = "naista: women, and their",
         .context = {.source = {"kolme", "naista"}, .english = {"three", "woman"}, .codes = "09", .word_class = 5},
         .want = "woman", .codes = "09", .ends_word = false, .word_class = 1,
         .check = [](const Engine& e) {
             // The plural is carried by this flag alone; at the end of this block the text still
             // reads "woman".
             EXPECT_EQ(e.PluralFlag, 1);
             EXPECT_EQ(e.Possessive, "their");
         }},
        {.name = "on the side: of",
         .context = {.source = {"talon", "puolella"}, .english = {"house", "on the side"}, .codes = "01",
                     .word_class = 9},
         .want = "on the side of", .codes = "01", .ends_word = false, .word_class = 81},
        {.name = "to be -ing after a noun is consumed",
         .context = {.source = {"talo", "olemassa"}, .english = {"house", "to be existing"}, .codes = "01",
                     .word_class = 9},
         .want = "to be existing", .codes = "0188", .ends_word = true},
        {.name = "from the value after a numeral: worth",
         .context = {.source = {"viiden", "arvosta"}, .english = {"five", "from the value"}, .codes = "05",
                     .tags = {{1, "Nu"}}, .word_class = 9, .pending = "from"},
         .want = "worth", .codes = "01", .ends_word = false, .word_class = 81,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
    });
}

} // namespace
} // namespace ombrix::testing
