// The fourth run of the last stage: nouns joined into the previous noun or adjective, codes given
// at once, "would not", the possessive "'s", and the repairs keyed on the Finnish word.
#include "rules/fi_en/chain/stage_11/later_runs.h"
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks the fourth run in its two parts, each through a helper that passes the rows through
// Aligned to the shared fixture. A row prepares the sentence and states the word, code pairs, tags
// and slot expected afterwards. `.check` reads engine state those fields leave out, such as the
// tense or a Finnish slot, and `.setup` changes the engine before the run. Rules are often tested
// by near twins, where one input changes and the sentence must then come through untouched.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_4_Noun_Joins_Immediate_Codes_And_Repairs, Aligned(rows));
}
// Both helpers take the same row type, so the compiler cannot notice a row given to the wrong
// part. Such a row would fail only because its rule is not reached there.
void ExpectSecondHalf(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_4b_Word_Repairs_And_Coordinated_Nouns, Aligned(rows));
}

// Needed where a rule rewrites the pending word while the current word stays as it was, as with
// "would not" before "go".
const auto kPending = [](const char* pending) {
    // Only the pointer is captured, so the expected text has to live as long as the check; the
    // literal used below does.
    return [pending](const Engine& e) { EXPECT_EQ(e.PendingWord, pending); };
};

// A join puts the noun into the previous slot, so `target_index` is 1 and the pair there becomes
// "01" even if it was "05" for an adjective. Only a "the" at the very front is dropped: "the old"
// gives "old house", but "old the" gives "old the house".
TEST(Stage11Run4Test, NounJoinsThePreviousNounOrAdjective) {
    // The last row differs from "stone house" by the genitive mark on the first noun. An owner
    // must stay in a slot of its own, so nothing is joined and "house" is left uncoded.
    Expect({
        {.name = "after an adjective: its leading \"the\" goes, the joined slot is coded \"01\"",
         .context = {.source = {"vanha", "talo"}, .english = {"the old", "house"}, .codes = "05"},
         .want = "old house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "an inner \"the\" of an adjective stays",
         .context = {.source = {"vanha", "talo"}, .english = {"old the", "house"}, .codes = "05"},
         .want = "old the house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "after a noun that is no genitive",
         .context = {.source = {"kivi", "talo"}, .english = {"stone", "house"}, .codes = "01"},
         .want = "stone house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "after a number word: plural",
         .context = {.source = {"kolme", "talo"}, .english = {"three", "house"}, .codes = "01"},
         .want = "three houses",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "after a genitive noun: no join",
         .context = {.source = {"kiven", "talo"}, .english = {"stone", "house"}, .codes = "01", .genitive = {1}},
         .want = "house",
         .codes = "01",
         .ends_word = false},
    });
}

// A pronoun phrase such as "he is" is coded "88" and not "29", its class, while the bare "he" is
// left for later. The adjective, the preposition and the verb add the pair of their class to the
// codes already there, for example "01" to "0105".
TEST(Stage11Run4Test, CodesGivenAtOnce) {
    // The verb row sets `plural` to 1 and still expects "runs", so that flag must not be taken for
    // a plural subject here; the subject "he" is what counts.
    Expect({
        {.name = "a phrase that begins with a pronoun",
         .context = {.source = {"h\xE4n"}, .english = {"he is"}, .word_class = 29},
         .want = "he is",
         .codes = "88",
         .ends_word = true},
        {.name = "the pronoun alone is not coded here",
         .context = {.source = {"h\xE4n"}, .english = {"he"}, .word_class = 29},
         .want = "he",
         .codes = "",
         .ends_word = false},
        {.name = "a plain adjective",
         .context = {.source = {"talo", "iso"}, .english = {"house", "big"}, .codes = "01", .word_class = 5},
         .want = "big",
         .codes = "0105",
         .ends_word = true},
        {.name = "a several-word preposition ending the sentence",
         .context = {.source = {"talo", "alla"}, .english = {"house", "under it"}, .codes = "01", .word_class = 9},
         .want = "under it",
         .codes = "0109",
         .ends_word = true},
        {.name = "a verb with a singular subject: the third person",
         .context = {.source = {"h\xE4n", "juoksee"},
                     .english = {"he", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .plural = 1},
         .want = "runs",
         .codes = "2903",
         .ends_word = true},
    });
}

// The negation moves from slot 1 into the pending word, so "would" becomes "would not". Its old
// place must lose "not" and its "78" must become "88", or the sentence would be negated twice.
TEST(Stage11Run4Test, WouldNotRemovesWholeWordsOnly) {
    // "nothing is not" proves that only the separate word is removed: cutting every "not" would
    // leave "hing is". The rest of the slot, "nothing is", is kept.
    Expect({
        {.name = "\"not\" alone is emptied",
         .context = {.source = {"ei", "mies", "menisi"},
                     .english = {"not", "man", "go"},
                     .codes = "7801",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "8801",
         .ends_word = false,
         .words = {{1, ""}},
         .check = kPending("would not")},
        {.name = "\"is not\" leaves \"is\"; \"nothing\" stays",
         .context = {.source = {"ei", "mies", "menisi"},
                     .english = {"nothing is not", "man", "go"},
                     .codes = "7801",
                     .word_class = 3,
                     .pending = "would"},
         .want = "go",
         .codes = "8801",
         .ends_word = false,
         .words = {{1, "nothing is"}}},
    });
}

// With a genitive mark on "talon" the phrase goes in front of its noun into slot 1, "the" is put
// between them, and "01" becomes "88".
TEST(Stage11Run4Test, MiseksiFormBeforeItsGenitive) {
    // In the second row "talo" has no mark, so nothing moves. The pending "for" is only placed
    // before "building", and the word stays open with its codes unchanged.
    ExpectSecondHalf({
        {.name = "the article the choice gives, between the phrase and the noun",
         .context = {.source = {"talon", "rakentamiseksi"},
                     .english = {"house", "for building"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "for building the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "no genitive: the pending word stays in front and the run goes on",
         .context = {.source = {"talo", "rakentamiseksi"},
                     .english = {"house", "building"},
                     .codes = "01",
                     .pending = "for"},
         .want = "for building",
         .codes = "01",
         .ends_word = false},
    });
}

// Each text contains the word to remove and a longer word with the same letters. Cutting letters
// would turn "bypass" into "pass" and "breathe" into "brea".
TEST(Stage11Run4Test, RemovalsTakeWholeWordsOnly) {
    // In the second row slot 3 loses "to have" and leaves "breathe the air"; slot 5 loses its
    // leading "the" and leaves "breathe house". Both are then joined in slot 5 behind a new "the",
    // and slot 3 is emptied so that the phrase is not repeated.
    ExpectSecondHalf({
        {.name = "an agent participle in -mat before a plural: \"by\" goes, \"bypass\" stays",
         .context = {.source = {"rakentamat", "tiet"},
                     .english = {"built bypass by", "road"},
                     .codes = "03",
                     .plural = 1},
         .want = "road",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "built bypass"}}},
        {.name = "a \"to have\" phrase before a genitive: \"the\" goes, \"breathe\" stays",
         .context = {.source = {"haluaa", "saanut", "hengitt\xE4misen", "tapa"},
                     .english = {"wants", "to have breathe the air", "the breathe house", "way"},
                     .codes = "038801",
                     .genitive = {3}},
         .want = "way",
         .codes = "038801",
         .ends_word = false,
         .words = {{3, ""}, {5, "the breathe the air breathe house"}}},
    });
}

// All three words go into slot 1 and both pairs of "0188" are taken back. The codes are therefore
// empty and the word is still open, so the joined nouns can be coded once, as a single word.
TEST(Stage11Run4Test, CoordinatedNounsInOneSlot) {
    // Only the capital of the first noun differs between the rows. With "Kissa" and "koira" typed
    // unlike, the three slots and their codes must stay as they are.
    ExpectSecondHalf({
        {.name = "both typed alike",
         .context = {.source = {"kissa", "ja", "koira"}, .english = {"cat", "and", "dog"}, .codes = "0188"},
         .want = "cat and dog",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "a capitalised first and a lower-case second: no join",
         .context = {.source = {"Kissa", "ja", "koira"}, .english = {"Cat", "and", "dog"}, .codes = "0188"},
         .want = "dog",
         .codes = "0188",
         .ends_word = false},
    });
}

// The order of two writes shows here. "05" is added to the codes first, then a tag is written four
// slots back. The second word is in slot 3, so that would be slot -1; the write fails and the run
// ends, but "0105" remains.
TEST(Stage11Run4Test, GenitiveAdjectiveAtTheThirdSlotKeepsTheCodeItAppended) {
    // In the second row the adjective is in slot 5, and four back is slot 1, so the write succeeds
    // and leaves a blank tag there. The noun between changes from "01" to "88", which gives
    // "018805", and slot 3 gets "g1".
    ExpectSecondHalf({
        {.name = "the tag write four slots back fails after \"05\" was appended",
         .context = {.source = {"talon", "ison"}, .english = {"house", "big"}, .codes = "01", .genitive = {1, 2},
                     .word_class = 5},
         .want = "big",
         .codes = "0105",
         .ends_word = true},
        {.name = "in a genitive chain: the noun between is consumed",
         .context = {.source = {"kaupungin", "talon", "ison"},
                     .english = {"town", "house", "big"},
                     .codes = "0101",
                     .genitive = {2, 3},
                     .word_class = 5},
         .want = "big",
         .codes = "018805",
         .ends_word = true,
         .tags = {{1, "  "}, {3, "g1"}}},
    });
}

// The text stays "break" on purpose: this run only sets `Tense` to 1, and the word is left open so
// that the past form can be made afterwards.
TEST(Stage11Run4Test, KatkoiIsThePastOfBreak) {
    Expect({
        {.name = "the verb in the past, for the closing",
         .context = {.source = {"h\xE4n", "katkoi"}, .english = {"he", "break"}, .codes = "29", .word_class = 3},
         .want = "break",
         .codes = "29",
         .ends_word = false,
         .word_class = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 1); }},
    });
}

// The auxiliary is in slot 1 with the noun between it and the verb, so the change shows in
// `.words` and not in `.want`. Verb, tense and key are the same in both rows, and the wording
// alone decides: "is not" becomes "has not", "was not" is left.
TEST(Stage11Run4Test, PerfectAuxiliariesAfterANegation) {
    ExpectSecondHalf({
        {.name = "\"is not\" before a perfect verb: \"has not\"",
         .context = {.source = {"ei", "mies", "tullut"},
                     .english = {"is not", "man", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, "has not"}}},
        {.name = "\"was not\" stays",
         .context = {.source = {"ei", "mies", "tullut"},
                     .english = {"was not", "man", "come"},
                     .codes = "7801",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "7801",
         .ends_word = false,
         .words = {{1, "was not"}}},
    });
}

// "ilman" is also the genitive of the word for air, which is how the gloss "air" arises.
TEST(Stage11Run4Test, IlmanIsWithout) {
    // The word is corrected in either position: as the word before the current noun, where the
    // change shows in slot 1, or as the current word after a genitive. In both rows the one
    // existing pair changes from "01" to "88".
    ExpectSecondHalf({
        {.name = "before a noun",
         .context = {.source = {"ilman", "autoa"}, .english = {"air", "car"}, .codes = "01"},
         .want = "car",
         .codes = "88",
         .ends_word = false,
         .words = {{1, "without"}}},
        {.name = "after a genitive",
         .context = {.source = {"talon", "ilman"}, .english = {"house", "air"}, .codes = "01", .genitive = {1}},
         .want = "without",
         .codes = "88",
         .ends_word = false},
    });
}

// Both rows end in "01" and have the same pending "in". Looking at the last pair alone would turn
// "9501" into "9588", so the whole code string has to equal "01".
TEST(Stage11Run4Test, FirstWordConsumedOnlyWhileTheCodesAreExactlyOne) {
    ExpectSecondHalf({
        {.name = "codes exactly \"01\": they become \"88\"",
         .context = {.source = {"talossa", "Pekka"}, .english = {"in house", "Pekka"}, .codes = "01", .pending = "in"},
         .want = "Pekka",
         .codes = "88",
         .ends_word = false},
        {.name = "a longer sentence ending in \"01\": nothing",
         .context = {.source = {"on", "talossa", "Pekka"},
                     .english = {"is", "in house", "Pekka"},
                     .codes = "9501",
                     .pending = "in"},
         .want = "Pekka",
         .codes = "9501",
         .ends_word = false},
    });
}

// Unlike the joins at the top, this one does not finish the word: the owner's "01" is taken back
// and the run goes on with empty codes. The "g1" tag and the genitive mark must go too, or the
// joined slot would still count as an owner. The pending "in" is not yet put in front.
TEST(Stage11Run4Test, NounJoinsACapitalisedGenitiveAndGoesOn) {
    Expect({
        {.name = "the joined slot is the current word, with no code and no genitive",
         .context = {.source = {"Pekan", "talossa"},
                     .english = {"Pekka", "house"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .genitive = {1},
                     .pending = "in"},
         .want = "Pekka house",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .tags = {{1, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); }},
    });
}

TEST(Stage11Run4Test, PossessiveAfterAQuestionsHeldVerb) {
    // The expected text has two spaces before "big"; the comparison is exact, so keep them. The
    // owner's "01" is overwritten with "05" because owner and adjective now share slot 3, whose
    // tag is blanked.
    Expect({
        {.name = "the genitive takes \"'s\" and the adjective, coded \"05\" in place",
         .context = {.source = {"onko", "Pekan", "iso"},
                     .english = {"does", "Pekka", "big"},
                     .codes = "8801",
                     .tags = {{1, "??"}, {2, "g1"}},
                     .word_class = 5},
         .want = "Pekka's  big",
         .codes = "8805",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, "  "}},
         .setup = [](Engine& e) { e.HeldPhrase = "run"; }},
    });
}

// Slot 4 is the separator after the second Finnish word. With "tulivat" following, it takes a
// comma; at the sentence's end it holds ".", which must survive, and the word is then coded "09"
// at once.
TEST(Stage11Run4Test, RepairsKeyedOnTheFinnishWord) {
    // "muuta" read as "change" becomes a verb, so its class goes from 9 to 3, and the noun before
    // it, in slot 3, gains "the". In the last row the Finnish word with its capital replaces the
    // gloss "plane".
    Expect({
        {.name = "\"... of them\": a comma after the word",
         .context = {.source = {"useimmat", "heist\xE4", "tulivat"},
                     .index = 2,
                     .english = {"x", "most of them"},
                     .codes = "08",
                     .word_class = 9},
         .want = "most of them",
         .codes = "08",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), ", "); }},
        {.name = "... at the sentence's end its closing mark stays",
         .context = {.source = {"useimmat", "heist\xE4"},
                     .english = {"x", "most of them"},
                     .codes = "08",
                     .word_class = 9,
                     .source_slots = {{4, "."}}},
         .want = "most of them",
         .codes = "0809",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(4), "."); }},
        {.name = "\"muuta\" after a negation and a noun: \"change\", the noun with \"the\"",
         .context = {.source = {"ei", "mies", "muuta"},
                     .english = {"not", "man", "other"},
                     .codes = "7801",
                     .word_class = 9},
         .want = "change",
         .codes = "7801",
         .ends_word = false,
         .words = {{3, "the man"}},
         .word_class = 3},
        {.name = "\"Kone\" is the company",
         .context = {.source = {"talo", "Kone"}, .english = {"house", "plane"}, .codes = "09", .word_class = 9},
         .want = "Kone",
         .codes = "09",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
