// The second block of the fifth stage: negation, modal and perfect auxiliaries.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the rows against the second block alone. Many of its rules act on an earlier slot than the
// current one, so `want` covers only half of the result: `words` checks the auxiliary or negation
// that was rewritten further back, and `codes` shows whether its pair was replaced. `ends_word`
// set to false means that the rules after this one still see the word, so its pair is not added
// yet. `setup` changes the engine before the block runs, for state that the context does not set
// here.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectStageRows<stage_5::Locals>(stage_5::Negation_Modal_And_Perfect_Auxiliaries, rows);
}

TEST(Stage5NegationAndModalsTest, TheNegationJoinsAModalOrBe) {
    // The negation's slot is emptied but not removed. Its pair turns from "78" into "88" and the
    // modal adds "95", so the pairs still line up with slots 1 and 3. For "be", the subject's
    // number chooses between "has not" and "have not". After "can" the verb stays bare, without
    // "to", and the auxiliary is still found with "now" in between: "9508" has its "95" one pair
    // further back.
    Expect({
        {.name = "\"could\" after the negation: \"could not\", the negation slot emptied",
         .context = {.source = {"en", "voisi"}, .english = {"not", "could"}, .codes = "78"},
         .want = "could not",
         .codes = "8895",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "\"be\" after the negation: \"has not\"",
         .context = {.source = {"ei", "olla"}, .english = {"not", "be"}, .codes = "78"},
         .want = "has not",
         .codes = "8895",
         .ends_word = true,
         .words = {{1, ""}}},
        {.name = "a plural subject: \"have not\"",
         .context = {.source = {"ei", "olla"}, .english = {"not", "be"}, .codes = "78", .subject_plural = 1},
         .want = "have not",
         .codes = "8895",
         .ends_word = true},
        {.name = "a modal without a negation keeps its form",
         .context = {.source = {"h\xE4n", "pit\xE4\xE4"}, .english = {"he", "must"}, .codes = "29"},
         .want = "must",
         .codes = "2995",
         .ends_word = true},
        {.name = "a verb in its dictionary form after \"can\"",
         .context = {.source = {"voin", "juosta"}, .english = {"can", "run"}, .codes = "95", .word_class = 3},
         .want = "run",
         .codes = "9503",
         .ends_word = true},
        {.name = "... and two words after \"can\"",
         .context = {.source = {"voin", "nyt", "juosta"},
                     .english = {"can", "now", "run"},
                     .codes = "9508",
                     .word_class = 3},
         .want = "run",
         .codes = "950803",
         .ends_word = true},
    });
}

// The emptied negation slot is consumed as the one before "be" is: left at "78", a later verb
// would find it and get a second negation ("could not does not come").
TEST(Stage5NegationAndModalsTest, TheNegationSlotAModalTookIsConsumed) {
    // Here the negation is the second word. "78" at offset 2 belongs to slot 3, which is emptied,
    // and "2978" becomes "2988" before "95" is added for "could not". Dropping the pair instead of
    // replacing it would shift the codes after it by one slot.
    Expect({
        {.name = "the slot's code is \"88\"",
         .context = {.source = {"he", "eiv\xE4t", "voisi"},
                     .english = {"they", "not", "could"},
                     .codes = "2978"},
         .want = "could not",
         .codes = "298895",
         .ends_word = true,
         .words = {{3, ""}}},
    });
}

// A negation or auxiliary is found at code boundaries only.
TEST(Stage5NegationAndModalsTest, CodesAcrossTwoWordsAreNoNegation) {
    // An unaligned search would find "78" at offset 1 of "0788" and, counting the slot as offset
    // plus one, would empty slot 2. That is the separator between "x" and "y", which is why the
    // row checks that slot 2 still holds its blank.
    Expect({
        {.name = "\"07\" \"88\": no negation, the modal stays and its separator is kept",
         .context = {.source = {"a", "b", "pit\xE4\xE4"}, .english = {"x", "y", "must"}, .codes = "0788"},
         .want = "must",
         .codes = "078895",
         .ends_word = true,
         .words = {{2, " "}}},
    });
}

TEST(Stage5NegationAndModalsTest, PerfectAndPassiveAuxiliariesJoinTheParticiple) {
    // With the auxiliary right before it, the participle moves into slot 1, and "95" is replaced
    // by "03" because the slot now holds a verb. `tense` 2 gives the plain perfect, 3 adds "been",
    // and the past "were" becomes "had" instead of "has". With "letter" in between nothing can
    // join: slot 1 changes to "has" and keeps "95", the pair of "letter" turns from "01" into
    // "88", and "written" gets "03" in slot 5.
    Expect({
        {.name = "\"is\" + a perfect: \"has\" and the participle in the auxiliary's slot",
         .context = {.source = {"on", "kirjoittanut"},
                     .english = {"is", "write"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "kirjoittaa"},
         .want = "has written",
         .codes = "03",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "pp"}}},
        {.name = "a passive: \"has been\"",
         .context = {.source = {"on", "kirjoitettu"},
                     .english = {"is", "write"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 3,
                     .entry_key = "kirjoittaa"},
         .want = "has been written",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"were\" + a perfect: \"had\"",
         .context = {.source = {"olivat", "kirjoittaneet"},
                     .english = {"were", "write"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "kirjoittaa"},
         .want = "had written",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
        {.name = "the sentence's auxiliary further back: \"has\", the participle in its own slot",
         .context = {.source = {"on", "kirje", "kirjoitettu"},
                     .english = {"is", "letter", "write"},
                     .codes = "9501",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "kirjoittaa"},
         .want = "written",
         .codes = "958803",
         .ends_word = true,
         .words = {{1, "has"}}},
    });
}

// The sentence's auxiliary before a passive takes "been", as the auxiliary just before the
// participle does; not before "become", whose participle already says it.
TEST(Stage5NegationAndModalsTest, APassiveAfterTheSentencesAuxiliaryGetsBeen) {
    // Both rows have `tense` 3, so the tense alone does not decide; the text "become rich" is what
    // keeps "been" out. The setup adds an entry for "become" to the engine's irregular verbs. Its
    // participle equals the base form, so the slot's text does not change. "are" turns into "have"
    // as the plural partner of "has".
    Expect({
        {.name = "a passive: \"has been\"",
         .context = {.source = {"on", "kirje", "kirjoitettu"},
                     .english = {"is", "letter", "write"},
                     .codes = "9501",
                     .word_class = 3,
                     .tense = 3,
                     .entry_key = "kirjoittaa"},
         .want = "written",
         .codes = "958803",
         .ends_word = true,
         .words = {{1, "has been"}}},
        {.name = "\"become\": no \"been\"",
         .context = {.source = {"ovat", "he", "tulleet"},
                     .english = {"are", "they", "become rich"},
                     .codes = "9529",
                     .word_class = 3,
                     .tense = 3,
                     .entry_key = "tulla"},
         .want = "become rich",
         .codes = "958803",
         .ends_word = true,
         .words = {{1, "have"}},
         .setup = [](Engine& e) { e.IrregularVerbs += "*become#became,become%"; }},
    });
}

// A form of "be" heading the previous slot becomes "has" as a whole word: "this" keeps its "is".
TEST(Stage5NegationAndModalsTest, APerfectAfterIsKeepsThisWhole) {
    // A plain replacement in "is in this house" would also hit the end of "this" and give "has in
    // thhas house". The second row has "was" as the last word of its slot, with no blank after it,
    // so the end of the slot has to count as a word boundary too. In both rows the word "seen"
    // itself is left unfinished and "01" stays as it was.
    Expect({
        {.name = "\"is in this house\" -> \"has in this house\"",
         .context = {.source = {"on", "n\xE4hty"},
                     .english = {"is in this house", "seen"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "has in this house"}}},
        {.name = "\"... was\" at the end: \"... had\"",
         .context = {.source = {"se", "n\xE4hty"},
                     .english = {"it was", "seen"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4"},
         .want = "seen",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "it had"}}},
    });
}

// The rows change either the slot before or the current word, and most let the word go on. The
// bracket row is a join: the separator in slot 2 is kept between the two texts, so "house", " ("
// and "car" become one slot with the single pair "01".
TEST(Stage5NegationAndModalsTest, SlotsAndGlossesAreMended) {
    // In the row with the consumed first word, "88" is turned back into "01" and the slot is
    // tagged "pr". Rules that look for a noun or a preposition phrase can then find "in the house"
    // again. In the last row "to" is added because the slot before is consumed and holds no modal,
    // in contrast to "run" after "can" above, which stays bare.
    Expect({
        {.name = "\"them\" before a noun: the marker the final repairs make \"their\"",
         .context = {.source = {"heid\xE4n", "talo"}, .english = {"them", "house"}, .codes = "29"},
         .want = "house",
         .codes = "29",
         .ends_word = false,
         .words = {{1, "thier"}}},
        {.name = "\"amount\" before a plural takes \"of\"",
         .context = {.source = {"suuri", "talot"},
                     .english = {"a large amount", "house"},
                     .codes = "08",
                     .plural = 1},
         .want = "house",
         .codes = "08",
         .ends_word = false,
         .words = {{1, "a large amount of"}}},
        {.name = "\"kohden\" after a noun is a phrase of class 81",
         .context = {.source = {"talo", "kohden"}, .english = {"house", "towards"}, .codes = "01"},
         .want = "towards",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "a noun after an opening bracket joins the slot before",
         .context = {.source = {"talo", "auto"}, .english = {"house", "car"}, .codes = "01"},
         .want = "house (car",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { e.TargetWords.set(2, " ("); }},
        {.name = "the sentence's consumed first word and a perfect: the word is a phrase",
         .context = {.source = {"talossa", "n\xE4hty"},
                     .english = {"in the house", "seen"},
                     .codes = "88",
                     .word_class = 3,
                     .tense = 2,
                     .entry_key = "n\xE4hd\xE4",
                     .previous_pending = "in"},
         .want = "seen",
         .codes = "01",
         .ends_word = false,
         .tags = {{1, "pr"}}},
        {.name = "a dictionary-form verb after a consumed slot: \"to\"",
         .context =
             {.source = {"haluan", "juosta"}, .english = {"I want", "run"}, .codes = "88", .word_class = 3},
         .want = "to run",
         .codes = "8803",
         .ends_word = true},
    });
}

} // namespace
} // namespace ombrix::testing
