// The sixth run of the last stage: possessive phrases, agreement, "still" in a continuous
// passive, a participle attribute at the sentence's start, a highway's road number and "at"
// before a mark.
#include "later_runs_rows.h"
#include "stage_11_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Sends a table through run 6 after passing it to Aligned; the two tests for "kohti" at the first
// word go round this helper. When reading a row, compare codes before and after: a word that keeps
// its own slot and is finished gains two digits, while a word joined to an earlier slot gains
// none. With ends_word = false the word is still open, so missing digits are expected there.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectRun11Rows(stage_11::Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins, Aligned(rows));
}

// The English "helsinki" is in small letters, and the capital in the result follows the source
// word "Helsingin". It joins slot 1, so "01" stays alone. In the second row "her car" keeps slot 3
// and is coded "01" in spite of its class 9; both the tag "g1" and the genitive mark are set.
TEST(Stage11Run6Test, PossessivePhrases) {
    Expect({
        {.name = "a capitalised genitive after \"his ...\" joins it, no code",
         .context = {.source = {"kotinsa", "Helsingin"},
                     .english = {"his home", "helsinki"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "his home Helsinki",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"her ...\" is a genitive noun",
         .context = {.source = {"talo", "hänen"}, .english = {"house", "her car"}, .codes = "01", .word_class = 9},
         .want = "her car",
         .codes = "0101",
         .ends_word = true,
         .tags = {{3, "g1"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 1); }},
    });
}

// The ending goes on the first word of a phrase, giving "gives up" and not "give ups". Note that
// plural = 1 goes with the singular "he" in that row. For "edelleen" the run reaches back to slot
// 3 and puts "still" after "is" or "are"; slot 5 is dropped, so "0103" still matches the two slots
// left. With "was being" nothing moves, and "still" stays open in its own slot.
TEST(Stage11Run6Test, AgreementAndVerbPhrases) {
    Expect({
        {.name = "a verb phrase in the third person: its first word only",
         .context = {.source = {"h\xE4n", "luovuttaa"},
                     .english = {"he", "give up"},
                     .codes = "29",
                     .word_class = 3,
                     .plural = 1},
         .want = "gives up",
         .codes = "2903",
         .ends_word = true},
        {.name = "\"edelleen\" goes inside a continuous passive; its own slot is given up",
         .context = {.source = {"talo", "rakennetaan", "edelleen"},
                     .english = {"house", "is being built", "still"},
                     .codes = "0103",
                     .word_class = 8},
         .want = "is still being built",
         .codes = "0103",
         .ends_word = true,
         .target_index = 3},
        {.name = "\"are being\"",
         .context = {.source = {"talot", "rakennetaan", "edelleen"},
                     .english = {"houses", "are being built", "still"},
                     .codes = "0103",
                     .word_class = 8},
         .want = "are still being built",
         .codes = "0103",
         .ends_word = true,
         .target_index = 3},
        {.name = "\"was being\" is left alone",
         .context = {.source = {"talo", "rakennettiin", "edelleen"},
                     .english = {"house", "was being built", "still"},
                     .codes = "0103",
                     .word_class = 8},
         .want = "still",
         .codes = "0103",
         .ends_word = false},
    });
}

// The verb "be" belongs two words back, beside the pronoun, so the pending "are" goes into slot 1
// and the result is "written", not "are written". The match ignores case, but the new text is in
// small letters: "You do" becomes "you are". With "they do" no part of the rule may take effect:
// slot 1, the base form "write", the codes and the pending word all stay as they were.
TEST(Stage11Run6Test, PronounDoBeforeAPerfectIsThePronounsBe) {
    Expect({
        {.name = "\"You do\" (any case) becomes \"you are\", the participle follows",
         .context = {.source = {"sin\xE4", "ei", "kirjoitettu"},
                     .english = {"You do", "x", "write"},
                     .codes = "8878",
                     .word_class = 3,
                     .pending = "are",
                     .tense = 2},
         .want = "written",
         .codes = "887803",
         .ends_word = true,
         .words = {{1, "you are"}}},
        {.name = "\"they do\" is not rewritten and the pending word stays",
         .context = {.source = {"he", "ei", "kirjoitettu"},
                     .english = {"they do", "x", "write"},
                     .codes = "8878",
                     .word_class = 3,
                     .pending = "are",
                     .tense = 2},
         .want = "write",
         .codes = "8878",
         .ends_word = false,
         .words = {{1, "they do"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "are"); }},
    });
}

// The noun joins the adjective's slot, and the code there has to change from "05" to "01" because
// the joined slot now acts as a noun. With three words before it, "010305" becomes "010301" in
// slot 5; with the adjective alone, "05" becomes "01" in slot 1. In the first row plural = 1 puts
// the ending on the noun at the end of the phrase: "big houses".
TEST(Stage11Run6Test, AdjectiveAndNounJoinedWhenNoParticiplePhraseIsBuilt) {
    Expect({
        {.name = "after a noun, a verb and an adjective: the joined slot made plural",
         .context = {.source = {"mies", "rakensi", "isot", "talot"},
                     .english = {"man", "built", "big", "house"},
                     .codes = "010305",
                     .plural = 1},
         .want = "big houses",
         .codes = "010301",
         .ends_word = true,
         .target_index = 5},
        {.name = "after an untagged adjective alone",
         .context = {.source = {"iso", "talo"}, .english = {"big", "house"}, .codes = "05"},
         .want = "big house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// The run looks at the source word after the current one, which is why index is 3 of four words.
// Text, codes and ends_word are the same in both rows, so word_class alone shows whether the rule
// worked: 2 when "kaunis" is found, 1 when "zzz" is not.
TEST(Stage11Run6Test, FinnishBeforeAWordTakesThatWordsClass) {
    Expect({
        {.name = "an adjective found next: the current word keeps its slot, with a name's class",
         .context = {.source = {"mies", "puhuu", "suomea", "kaunis"},
                     .index = 3,
                     .english = {"man", "speaks", "finnish"},
                     .codes = "0103"},
         .want = "finnish",
         .codes = "0103",
         .ends_word = false,
         .word_class = 2},
        {.name = "nothing found: the slot stays",
         .context = {.source = {"mies", "puhuu", "suomea", "zzz"},
                     .index = 3,
                     .english = {"man", "speaks", "finnish"},
                     .codes = "0103"},
         .want = "finnish",
         .codes = "0103",
         .ends_word = false,
         .word_class = 1},
    });
}

// Finnish puts the object and the participle before the noun, so the English order is the reverse
// of the slots: "book", "reading", "man" becomes "man reading book". The tag "va" is on the second
// word. All three end up in slot 1, and the two earlier codes "0105" shrink to the one pair "88",
// so that codes and slots still match.
TEST(Stage11Run6Test, ParticipleAttributeAtTheSentenceStart) {
    Expect({
        {.name = "\"man reading book\" in the first slot",
         .context = {.source = {"kirjaa", "lukeva", "mies"},
                     .english = {"book", "reading", "man"},
                     .codes = "0105",
                     .tags = {{2, "va"}}},
         .want = "man reading book",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// The road number is read ahead from the source and split at the colon: "E4" joins "highway", and
// the case ending is turned into the pending "on". The source position moves to 5, the slot of the
// third word, so that "E4:llä" is not translated a second time. "highway" has no code yet and gets
// none here, because the word goes on.
TEST(Stage11Run6Test, HighwayTakesTheRoadNumber) {
    Expect({
        {.name = "\"E4:ll\xE4\" is used up, \"on\" is pending, the word goes on",
         .context = {.source = {"ajoi", "moottoritiet\xE4", "E4:ll\xE4"},
                     .index = 2,
                     .english = {"drove", "highway"},
                     .codes = "03"},
         .want = "highway E4",
         .codes = "03",
         .ends_word = false,
         .source_index = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
    });
}

// In the first two rows the current word is the last in the source, so a mark follows it; in the
// third another word follows after a blank. Removal has to go by whole words, since "attempt" also
// begins with "at": "an attempt at" loses its last word and nothing else. No row adds a code, so
// the shortened text goes on to later rules.
TEST(Stage11Run6Test, AtBeforeAMarkGoesAsAWholeWord) {
    Expect({
        {.name = "\"look at\" before a full stop",
         .context = {.source = {"katso"}, .english = {"look at"}, .word_class = 9},
         .want = "look",
         .codes = "",
         .ends_word = false},
        {.name = "\"an attempt at\" keeps \"attempt\"",
         .context = {.source = {"yritys"}, .english = {"an attempt at"}, .word_class = 9},
         .want = "an attempt",
         .codes = "",
         .ends_word = false},
        {.name = "before a blank it stays",
         .context = {.source = {"katso", "t\xE4nne"}, .index = 1, .english = {"look at"}, .word_class = 9},
         .want = "look at",
         .codes = "",
         .ends_word = false},
    });
}

// The word keeps its slot and its text, and being consumed shows only in the code "88" added after
// "03". The word before has no genitive mark here.
TEST(Stage11Run6Test, TowardsAfterANounIsAPostposition) {
    Expect({
        {.name = "after a noun that is no genitive: consumed",
         .context = {.source = {"juoksi", "kohti"}, .english = {"ran", "towards"}, .codes = "03", .word_class = 9},
         .want = "towards",
         .codes = "0388",
         .ends_word = true},
    });
}

// Word slots are two apart, so from slot 1 the one before would lie at -1. The row is handed over
// directly, without Aligned, and must show the bare result of the run: the word is ended and codes
// is still empty.
TEST(Stage11Run6Test, TowardsAtTheFirstWordEndsTheRun) {
    // The run's first failure ends it; the frame then gives the word its code.
    ExpectRun11Rows(stage_11::Run_6_Possessive_Phrases_Agreement_And_Phrase_Joins, {
        {.name = "the genitive mark before the first slot cannot be read",
         .context = {.source = {"kohti", "taloa"}, .index = 1, .english = {"towards"}, .word_class = 9},
         .want = "towards",
         .codes = "",
         .ends_word = true},
    });
}

// The context is the same as in the test before, and only the expected codes differ: "09", formed
// from word class 9, in place of the empty string. Together the two tests show that the code is
// added outside run 6.
TEST(Stage11Run6Test, TowardsAtTheFirstWordTakesTheClosingCodeInTheStage) {
    // Through the whole stage the failure keeps the codes aligned: the word gets the code the
    // closing would give it.
    ExpectStage11Rows({
        {.name = "\"kohti\" opening a sentence",
         .context = {.source = {"kohti", "taloa"}, .index = 1, .english = {"towards"}, .word_class = 9},
         .want = "towards",
         .codes = "09",
         .ends_word = true},
    });
}

// These rows differ mainly in whether the word is finished. "comes" and the opening "seuraa" get
// "03" and end, while "ways", "come" and "finn" are only prepared for later rules, with a new
// class, tense or genitive mark and no code. The past of "came" moves into Tense = 1, so the text
// can go back to the base form without losing it. "seuraa" loses its ending only as the first
// word; after "hän" the form "follows" is kept.
TEST(Stage11Run6Test, WordChoices) {
    Expect({
        {.name = "\"tapaa\" after a number: \"ways\", and the word goes on",
         .context = {.source = {"kolme", "tapaa"},
                     .english = {"three", "meet"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .word_class = 3},
         .want = "ways",
         .codes = "05",
         .ends_word = false,
         .word_class = 2},
        {.name = "\"comes\": \"03\" and nothing else",
         .context = {.source = {"h\xE4n", "tulee"}, .english = {"he", "comes"}, .codes = "29", .word_class = 3},
         .want = "comes",
         .codes = "2903",
         .ends_word = true},
        {.name = "\"came\" becomes \"come\" in the past and goes on",
         .context = {.source = {"h\xE4n", "tuli"}, .english = {"he", "came"}, .codes = "29", .word_class = 3},
         .want = "come",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 1); }},
        {.name = "\"seuraa\" opening a sentence: \"follow\", the codes \"03\"",
         .context = {.source = {"seuraa", "minua"}, .index = 1, .english = {"follows"}, .word_class = 3},
         .want = "follow",
         .codes = "03",
         .ends_word = true},
        {.name = "\"seuraa\" later in the sentence is left alone",
         .context = {.source = {"h\xE4n", "seuraa"}, .english = {"he", "follows"}, .codes = "29", .word_class = 8},
         .want = "follows",
         .codes = "29",
         .ends_word = false},
        {.name = "a class-4 word: a genitive noun",
         .context = {.source = {"talo", "suomalainen"}, .english = {"house", "finn"}, .codes = "03", .word_class = 4},
         .want = "finn",
         .codes = "03",
         .ends_word = false,
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(3), 1); }},
    });
}

} // namespace
} // namespace ombrix::testing
