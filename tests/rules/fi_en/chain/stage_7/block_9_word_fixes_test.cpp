// Verb groups with "would" and "has not", word fixes keyed on the Finnish or English word, the
// bookkeeping the nested block reads, and subject pronouns before their verbs.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Fixes the block under test, so the tables below hold only data: a row's context is the state
// before the call, the other fields what must be found after it. A new row needs no code unless it
// sets or reads an engine field directly, through setup or check.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock7Rows(stage_7::Word_Fixes_Nested_Block_And_Subject_Pronouns, rows);
}

// The codes string holds two digits for a finished word, in word order, so a context lists codes
// only for the words before the placed one. Word n stands in slot 2n - 1 and the even slots hold
// separators. When a verb is finished here its class 3 is appended as "03"; an unchanged codes
// string means the word is left open for later steps.
TEST(Stage7WordFixesTest, VerbGroups) {
    // In the "has not" row the verb reaches back: "78", the code of the negation in slot 1,
    // becomes "88", the slot's text becomes "has not", and "03" is added for the verb, so "78"
    // turns into "8803". In the "did" rows the slot keeps only the auxiliary in small letters,
    // with code "08", and the verb waits in HeldPhrase. Exactly one word may follow "did": with
    // none the held text is empty, with two the slot is left alone.
    Expect({
        {.name = "a pending \"would\"",
         .context = {.source = {"juoksisi"}, .english = {"run"}, .word_class = 3, .pending = "he would"},
         .want = "he would run",
         .codes = "03",
         .ends_word = true},
        {.name = "not in a negated sentence",
         .context = {.source = {"ei", "juoksisi"},
                     .english = {"no", "run"},
                     .codes = "78",
                     .word_class = 3,
                     .pending = "would",
                     .tense = 1},
         .want = "run",
         .codes = "78",
         .ends_word = false},
        {.name = "a perfect right after the negation verb: \"has not\"",
         .context = {.source = {"ei", "kirjoittanut"},
                     .english = {"no", "write"},
                     .codes = "78",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "8803",
         .ends_word = true,
         .words = {{1, "has not"}}},
        {.name = "a verb after a consumed possessor noun with \"'s\": the third person",
         .context = {.source = {"miehen", "juoksee"},
                     .english = {"man's", "run"},
                     .codes = "88",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "runs",
         .codes = "8803",
         .ends_word = true},
        {.name = "\"did\" + one verb: the verb held",
         .context = {.source = {"juoksiko"}, .english = {"Did run"}, .word_class = 3},
         .want = "did",
         .codes = "08",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "run"); }},
        {.name = "\"did \" alone holds nothing",
         .context = {.source = {"tekik\xF6"}, .english = {"did "}, .word_class = 3},
         .want = "did",
         .codes = "08",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, ""); }},
        {.name = "\"did\" + two words: nothing",
         .context = {.source = {"juoksiko"}, .english = {"did run away"}, .word_class = 3, .tense = 1},
         .want = "did run away",
         .codes = "",
         .ends_word = false},
    });
}

// "78" straddling two codes is no negation: a pending "would" still goes before the verb.
TEST(Stage7WordFixesTest, WouldIsBlockedOnlyByANegationAtACodeBoundary) {
    // The string "1780" has "78" at offset 1, but codes start at even offsets, so it reads as 17
    // and 80. A plain substring search would take it for a negation and leave "run" without its
    // "would", as in the negated row of VerbGroups.
    Expect({
        {.name = "codes 17 80",
         .context = {.source = {"a", "b", "juoksisi"},
                     .english = {"x", "y", "run"},
                     .codes = "1780",
                     .word_class = 3,
                     .pending = "would"},
         .want = "would run",
         .codes = "178003",
         .ends_word = true},
    });
}

// These fixes change the text, the class, a tag or a flag but add no code and do not end the word,
// so later steps still see it as open. Codes therefore come out as they went in.
TEST(Stage7WordFixesTest, WordFixes) {
    // Some rows depend on a neighbour. "kohtaa" needs the "Nu" tag on the word before it, the same
    // tag the "many" row writes onto its own numeral; "moment" is replaced only when no further
    // source word follows. In the "laske" row the index starts on separator slot 4, so setup must
    // put the text there by hand; the fix writes to slot 3 and leaves the index on it, so that the
    // word is back in an odd slot.
    Expect({
        {.name = "\"kohtaa\" after a number: \"point\", plural",
         .context = {.source = {"5", "kohtaa"}, .english = {"5", "face"}, .codes = "05", .tags = {{1, "Nu"}}},
         .want = "point",
         .codes = "05",
         .ends_word = false,
         .word_class = 1},
        {.name = "-vista after an auxiliary: no \"from\"",
         .context = {.source = {"on", "hyvist\xE4"},
                     .english = {"is", "good"},
                     .codes = "95",
                     .word_class = 5,
                     .pending = "from"},
         .want = "good",
         .codes = "95",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "\"many\" before a noun: a numeral, the noun plural",
         .context = {.source = {"moni", "talo"}, .english = {"many", "house"}, .codes = "05"},
         .want = "house",
         .codes = "05",
         .ends_word = false,
         .tags = {{1, "Nu"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "\"moment\" before punctuation opening the sentence",
         .context = {.source = {"hetki"}, .english = {"moment"}},
         .want = "just a minute",
         .codes = "",
         .ends_word = false,
         .word_class = 8},
        {.name = "\"moment\" before a blank stays",
         .context = {.source = {"hetki", "sitten"}, .index = 1, .english = {"moment"}},
         .want = "moment",
         .codes = "",
         .ends_word = false},
        {.name = "\"sateet\"",
         .context = {.source = {"sateet"}, .english = {"rain"}},
         .want = "rain",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "\"p\xE4\xE4ll\xE4\" as \"is\": \"on\"",
         .context = {.source = {"p\xE4\xE4ll\xE4"}, .english = {"is"}},
         .want = "on",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"laske\" in a separator's slot: \"decrease\" in the word slot below",
         .context = {.source = {"x", "laske"}, .slot = 4, .english = {"x", "laske"}, .codes = "01"},
         .want = "decrease",
         .codes = "01",
         .ends_word = false,
         .target_index = 3,
         .word_class = 3,
         .setup = [](Engine& e) { e.TargetWords.set(4, "laske"); }},
        {.name = "\"ymp\xE4rille\" after a genitive: \"around\"",
         .context = {.source = {"talon", "ymp\xE4rille"},
                     .english = {"house", "to around"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "around",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "a postposition that is no verb: a preposition phrase",
         .context = {.source = {"alla"}, .english = {"under"}},
         .want = "under",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "a capitalised verb is a name",
         .context = {.source = {"Juokse"}, .english = {"Run"}, .word_class = 3},
         .want = "Run",
         .codes = "",
         .ends_word = false,
         .word_class = 2},
    });
}

TEST(Stage7WordFixesTest, DroppedWords) {
    // The index steps back from slot 3 to slot 1, which is why the wanted text is the earlier
    // "house". The dropped phrase gets no code, so "01" still matches the one word that remains,
    // and the word counts as ended so that nothing more is done with it.
    Expect({
        {.name = "\"to the being\" before -lle: given up",
         .context = {.source = {"talo", "olevalle", "miehelle"},
                     .index = 2,
                     .english = {"house", "to the being"},
                     .codes = "01"},
         .want = "house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
    });
}

// A word given up at the sentence's first slot leaves no slot: the index stands before slot 1,
// so the next word's separator and word take slots 0 and 1.
TEST(Stage7WordFixesTest, AWordDroppedAtTheFirstSlotLeavesNoSlot) {
    // The same step of two leads from slot 1 to -1, where there is no text to read. The row
    // therefore sets no_slot instead of a target_index, which could not tell this case from an
    // ordinary slot.
    Expect({
        {.name = "first word",
         .context = {.source = {"olevalle", "miehelle"}, .index = 1, .english = {"to the being"}},
         .want = "",
         .codes = "",
         .ends_word = true,
         .no_slot = true},
    });
}

TEST(Stage7WordFixesTest, BookkeepingForTheNestedBlock) {
    // The genitive is word 2, so the marked slot is 2 * 2 - 1 = 3. For a first source word placed
    // in slot 3, the text in slot 1 decides: if it is empty the word is copied down and the index
    // follows, while slot 3 keeps its old text; if it holds a bracket, both stay where they are.
    Expect({
        {.name = "a genitive marks its slot",
         .context = {.source = {"x", "talon"}, .english = {"x", "house"}, .codes = "09", .genitive = {2}},
         .want = "house",
         .codes = "09",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.MarkedSlotIndex, 3); }},
        {.name = "class 80 becomes 81",
         .context = {.source = {"x"}, .english = {"x"}, .word_class = 80},
         .want = "x",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "the first source word written two slots on moves down to slot 1",
         .context = {.source = {"x"}, .slot = 3, .english = {"", "house"}},
         .want = "house",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .words = {{3, "house"}}},
        {.name = "an opening bracket in slot 1 stays, the first word in slot 3",
         .context = {.source = {"x"}, .slot = 3, .english = {"(", "house"}},
         .want = "house",
         .codes = "",
         .ends_word = false,
         .words = {{1, "("}}},
        {.name = "the subject's number comes back from the word stage",
         .context = {.source = {"x"}, .english = {"x"}, .subject_plural = 1},
         .want = "x",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SubjectPlural, 0); }},
    });
}

TEST(Stage7WordFixesTest, SubjectPronouns) {
    // The pronoun is only put in front: the verb gets no ending here, so "he" and "run" give "he
    // run", unlike the possessor row of VerbGroups, which gives "runs". A pending word outside the
    // pronouns leaves the verb open, with no code added. In the last row "New York" fills one slot
    // for two source words, so source word 3 stands in slot 3 and the slot has to be given
    // explicitly.
    Expect({
        {.name = "\"he\" before a present verb",
         .context = {.source = {"juoksee"}, .english = {"run"}, .word_class = 3, .pending = "he"},
         .want = "he run",
         .codes = "03",
         .ends_word = true},
        {.name = "\"i\" stays in small letters",
         .context = {.source = {"juoksen"}, .english = {"run"}, .word_class = 3, .pending = "i"},
         .want = "i run",
         .codes = "03",
         .ends_word = true},
        {.name = "a pending word that is no pronoun",
         .context = {.source = {"juoksee"}, .english = {"run"}, .word_class = 3, .pending = "in"},
         .want = "run",
         .codes = "",
         .ends_word = false},
        {.name = "a capitalised genitive after a capitalised name of several words",
         .context = {.source = {"New", "Yorkin", "Matin"},
                     .index = 3,
                     .slot = 3,
                     .english = {"New York", "Matti"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "Matti",
         .codes = "0101",
         .ends_word = true,
         .tags = {{3, "g1"}}},
    });
}

} // namespace
} // namespace ombrix::testing
