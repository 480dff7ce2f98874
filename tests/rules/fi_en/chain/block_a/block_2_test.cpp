// The second block of nested block A: perfect auxiliaries, articles, joins and word fixes.
#include "block_a_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Fixes the block under test, so a table lists nothing but its cases. Being in the unnamed
// namespace gives the helper internal linkage: a helper of the same name in another test source
// that runs a different block can't collide with it at link time.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Perfect_Auxiliaries_Articles_And_Joins, rows);
}

/// A perfect participle (class 3, `Tense` 2) after `before`, the word before it.
BlockRow Perfect(const char* name, const char* before, const char* after) {
    // Word slots have odd numbers and the separators between them even ones, so `before` sits in
    // slot 1 and "written" in slot 3. `codes` holds two digits for each word before the current
    // one, here "29" for "se". The expected word and codes equal the input, which means a row
    // built here can differ in slot 1 alone. A case that adds a slot or changes a code has to be
    // written out in full.
    return {.name = name,
            .context = {.source = {"se", "kirjoitettu"},
                        .english = {before, "written"},
                        .codes = "29",
                        .word_class = 3,
                        .tense = 2},
            .want = "written",
            .codes = "29",
            .words = {{1, after}}};
}

// The auxiliary sits in the slot before the participle, and its position there varies: "it is" has
// it last, "it is not" in the middle and "do you" first. Each place has its own row, since a match
// that needs a blank on both sides would miss the first and the last. The number carries over:
// "is" and "does" give "has", "are" and "do" give "have". The bare "it" shows that nothing is
// added when no auxiliary is found.
TEST(BlockAPerfectsTest, BeAndDoBeforeAPerfectParticipleBecomeHave) {
    Expect({
        Perfect("\"is\" at the end of the previous slot", "it is", "it has"),
        Perfect("\"are\" at the end", "they are", "they have"),
        Perfect("\"is\" inside the slot", "it is not", "it has not"),
        Perfect("\"are\" inside the slot", "they are not", "they have not"),
        Perfect("\"do\" heading the slot", "do you", "have you"),
        Perfect("\"does\" heading the slot", "does it", "has it"),
        Perfect("a slot without an auxiliary", "it", "it"),
    });
}

// " is" is replaced as a word: "island" is no auxiliary.
TEST(BlockAPerfectsTest, IsBeforeAPerfectKeepsWordsThatBeginWithIs) {
    // Both glosses hold a real auxiliary beside a lookalike, so the row fails if the rule does too
    // much or too little. Replacing the bare letters " is" would turn "the island is" into "the
    // hasland has", and replacing each "do" would turn "do undo it" into "have unhave it".
    Expect({
        Perfect("\"island\" stays", "the island is", "the island has"),
        Perfect("\"undo\" stays", "do undo it", "have undo it"),
    });
}

// The auxiliary need not stand directly before the participle. With "it is not", "very", "written"
// it is in slot 1 while the participle is in slot 5, and slot 1 still becomes "it has not". A slot
// that is just "Is" has no blank before the word and a capital letter, and it becomes a lower-case
// "has".
TEST(BlockAPerfectsTest, AuxiliariesElsewhereInTheSentence) {
    // Code "88" marks a consumed slot. In the last row "2988" becomes "2903": the slot holding "is
    // running" gets the verb code 03 back, while "now" stays as it is. That word has class 8 and
    // no perfect tense, so this row must not turn "is" into "has".
    Expect({
        {.name = "\"is\" inside the slot two back",
         .context = {.source = {"se", "on", "kirjoitettu"},
                     .english = {"it is not", "very", "written"},
                     .codes = "2908",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "2908",
         .words = {{1, "it has not"}}},
        {.name = "a sentence opening with \"is\": \"has\"",
         .context = {.source = {"onko", "kirjoitettu"},
                     .english = {"Is", "written"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "95",
         .words = {{1, "has"}}},
        {.name = "a progressive in the consumed slot before is the verb",
         .context = {.source = {"h\xE4n", "juoksee", "nyt"},
                     .english = {"he", "is running", "now"},
                     .codes = "2988",
                     .word_class = 8},
         .want = "now",
         .codes = "2903"},
    });
}

// With no auxiliary in the sentence, one is put in front of the participle, which costs a whole
// slot. For "boy" + "written" the participle starts in slot 3; "has" takes slot 3, a blank goes
// into separator slot 4 and the participle moves to slot 5. The codes grow from "01" to "0195" to
// match. If slot and codes did not move together, later lookups by position would read the wrong
// word's code.
TEST(BlockAPerfectsTest, HasInsertedBeforeAnActiveParticiple) {
    // `subject_plural` decides between "has" and "have"; the glosses "boy" and "boys" differ too,
    // but the flag is what the plural row sets explicitly. In the last row "9501" already holds 95
    // for the first word, so a second auxiliary would give "has boy has written".
    Expect({
        {.name = "a singular subject: \"has\" in the word's slot, the word two slots on",
         .context = {.source = {"poika", "kirjoittanut"},
                     .english = {"boy", "written"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "0195",
         .target_index = 5,
         .words = {{3, "has"}, {4, " "}}},
        {.name = "a plural subject: \"have\"",
         .context = {.source = {"pojat", "kirjoittaneet"},
                     .english = {"boys", "written"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2,
                     .subject_plural = 1},
         .want = "written",
         .codes = "0195",
         .target_index = 5,
         .words = {{3, "have"}}},
        {.name = "an auxiliary earlier in the sentence: none inserted",
         .context = {.source = {"on", "poika", "kirjoittanut"},
                     .english = {"has", "boy", "written"},
                     .codes = "9501",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "9501"},
    });
}

// "95" is an auxiliary only where a word's code begins.
TEST(BlockAPerfectsTest, AuxiliaryCodeAcrossTwoCodesIsNoAuxiliary) {
    // The codes split as 09, 50, 01, yet a plain text search finds "95" at offset 1, across the
    // first two. Taking that as an auxiliary would suppress the insertion. Matches count at even
    // offsets, so "has" still goes into slot 7, the participle moves from slot 7 to slot 9, and 95
    // is appended to give "09500195".
    Expect({
        {.name = "\"09\" + \"50\" hold no \"95\"",
         .context = {.source = {"ja", "50", "poika", "kirjoittanut"},
                     .english = {"and", "50", "boy", "written"},
                     .codes = "095001",
                     .word_class = 3,
                     .tense = 2},
         .want = "written",
         .codes = "09500195",
         .target_index = 9,
         .words = {{7, "has"}}},
    });
}

// The negation word is pulled into the current word, because English needs "has" in front of
// "not". "not" in slot 3 and "been" in slot 5 become "has not been" in slot 5. Slot 3 is emptied,
// or "not" would appear twice, and its code goes from 78 to 88 instead of being deleted, which
// keeps two digits for each slot. With "2995" there is no 78, and "had" + "been" is left alone.
TEST(BlockAPerfectsTest, BeenAfterANegationVerb) {
    Expect({
        {.name = "the negation's slot is emptied and consumed",
         .context = {.source = {"h\xE4n", "ei", "ollut"},
                     .english = {"he", "not", "been"},
                     .codes = "2978",
                     .word_class = 8},
         .want = "has not been",
         .codes = "2988",
         .words = {{3, ""}}},
        {.name = "no negation code: nothing",
         .context = {.source = {"h\xE4n", "oli", "ollut"},
                     .english = {"he", "had", "been"},
                     .codes = "2995",
                     .word_class = 8},
         .want = "been",
         .codes = "2995"},
    });
}

// "78" is a negation only where a word's code begins.
TEST(BlockAPerfectsTest, NegationCodeAcrossTwoCodesIsNoNegation) {
    // Here 07 and 80 form "78" at offset 1. Were it accepted, the word "x" in slot 3 would be
    // swallowed as a negation and "been" would turn into "has not been". Slot 3 is therefore
    // checked along with the word and the codes.
    Expect({
        {.name = "\"07\" + \"80\" hold no \"78\"",
         .context = {.source = {"h\xE4n", "x", "ollut"},
                     .english = {"he", "x", "been"},
                     .codes = "0780",
                     .word_class = 8},
         .want = "been",
         .codes = "0780",
         .words = {{3, "x"}}},
    });
}

// Prepositions don't go into the slot at once. They wait in `PendingWord`, outside the word slots,
// so those rows look at the engine through `check`. "in house" is split this way: "house" stays as
// the word and "in" waits.
TEST(BlockAPerfectsTest, ArticlesPrepositionsAndFractions) {
    // In the article rows the object's ending and class decide, but the change lands one slot
    // back: "old" in slot 3 becomes "the old", which puts the article before the adjective. The
    // same "lunta" with class 2 leaves "old" bare. A pending "from" turns into "of" after a
    // quantity, as in "half of house"; "six" counts because it begins "sixth". After "dog" it must
    // stay "from". In the last row the plural subject makes the earlier gloss "increases" be read
    // again as "more".
    Expect({
        {.name = "the one-word adjective of a partitive -tta object: \"the\"",
         .context = {.source = {"n\xE4ki", "vanhaa", "koiratta"},
                     .english = {"saw", "old", "dog"},
                     .codes = "0305"},
         .want = "dog",
         .codes = "0305",
         .words = {{3, "the old"}}},
        {.name = "a -ta object of class 1",
         .context = {.source = {"n\xE4ki", "vanhaa", "lunta"},
                     .english = {"saw", "old", "snow"},
                     .codes = "0305"},
         .want = "snow",
         .codes = "0305",
         .words = {{3, "the old"}}},
        {.name = "a -ta word of class 2 takes no article",
         .context = {.source = {"n\xE4ki", "vanhaa", "lunta"},
                     .english = {"saw", "old", "snow"},
                     .codes = "0305",
                     .word_class = 2},
         .want = "snow",
         .codes = "0305",
         .words = {{3, "old"}}},
        {.name = "a gloss headed by a case preposition: the preposition waits",
         .context =
             {.source = {"koira", "talossa"}, .english = {"dog", "in house"}, .codes = "01", .word_class = 9},
         .want = "house",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "in"); }},
        {.name = "\"from\" after a fraction: \"of\"",
         .context = {.source = {"puolet", "talosta"},
                     .english = {"half", "house"},
                     .codes = "05",
                     .pending = "from"},
         .want = "house",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "of"); }},
        {.name = "the beginning of an ordinal counts: \"six\"",
         .context =
             {.source = {"kuusi", "talosta"}, .english = {"six", "house"}, .codes = "05", .pending = "from"},
         .want = "house",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "of"); }},
        {.name = "after another word \"from\" stays",
         .context =
             {.source = {"koira", "talosta"}, .english = {"dog", "house"}, .codes = "01", .pending = "from"},
         .want = "house",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "from"); }},
        {.name = "\"lis\xE4\xE4\" after a plural subject: \"more\"",
         .context = {.source = {"lis\xE4\xE4", "koiria"},
                     .english = {"increases", "dogs"},
                     .codes = "03",
                     .subject_plural = 1},
         .want = "dogs",
         .codes = "03",
         .words = {{1, "more"}}},
    });
}

// A join moves the current word back into the previous word's slot. The target index drops by two,
// since a separator lies between two words, and the previous word's two digits leave the codes.
// "car" + "factory" goes from slot 3 with "01" to slot 1 with no codes. In a longer sentence the
// earlier part is untouched: "growing house" goes from slot 5 to slot 3 and "0305" becomes "03".
TEST(BlockAPerfectsTest, JoinsIntoOneSlot) {
    // The comparative already carries its own "more", so putting "even more" in front of "more
    // beautiful" would double it; the expected text has it once. The second row shows that the
    // doubling is removed without any join, as its codes stay "05". The hyphen case depends on the
    // source separator " -" in slot 2, not on either word. The row for "kasvava" sets
    // `PreviousEntryKey` in `setup`, so the participle is recognised from that key as well as from
    // its place in the sentence.
    Expect({
        {.name = "\"entist\xE4\" + comparative: \"even more\", one \"more\"",
         .context = {.source = {"entist\xE4", "kauniimpi"},
                     .english = {"former", "more beautiful"},
                     .codes = "05",
                     .word_class = 5,
                     .entry_key = "kauniimpi"},
         .want = "even more beautiful",
         .codes = "",
         .target_index = 1},
        {.name = "a doubled \"more\" goes without \"entist\xE4\" too",
         .context = {.source = {"talo", "kauniimpi"},
                     .english = {"house", "much more more beautiful"},
                     .codes = "05",
                     .word_class = 5,
                     .entry_key = "kauniimpi"},
         .want = "much more beautiful",
         .codes = "05"},
        {.name = "a hyphen compound: one slot, one code less",
         .context = {.source = {"auto", "tehdas"},
                     .english = {"car", "factory"},
                     .codes = "01",
                     .source_slots = {{2, " -"}}},
         .want = "car factory",
         .codes = "",
         .target_index = 1},
        {.name = "\"former\" + noun",
         .context = {.source = {"entinen", "presidentti"}, .english = {"former", "president"}, .codes = "05"},
         .want = "former president",
         .codes = "",
         .target_index = 1},
        {.name = "a participle in -ava before a noun with a pending word",
         .context = {.source = {"juoksi", "kasvava", "talossa"},
                     .english = {"ran", "growing", "house"},
                     .codes = "0305",
                     .pending = "in"},
         .want = "growing house",
         .codes = "03",
         .target_index = 3,
         .setup = [](Engine& e) { e.PreviousEntryKey = "kasvava"; }},
        {.name = "a quoted word: the quotes round the word",
         .context = {.source = {"talo", "sana", "nimi"},
                     .english = {"house", "word", "name"},
                     .codes = "0101",
                     .word_class = 81},
         .want = "name",
         .codes = "0101",
         .words = {{2, " "}, {3, "\"word\""}, {4, " "}},
         .setup =
             [](Engine& e) {
                 // The quotation marks start out in the separator slots on either side of "word":
                 // slot 2 ends with one and slot 4 begins with one. The block moves them onto slot
                 // 3 and leaves plain blanks behind, so the word carries its own quotes if it is
                 // later moved.
                 e.TargetWords[2] = " \"";
                 e.TargetWords[4] = "\" ";
             }},
    });
}

// A name counts as untranslated when its gloss equals its source, as in "Kallion" / "Kallion". The
// genitive ending then comes off: "Kallion" loses "n", "Bushin" loses "in". The class becomes 2,
// and the lost ending survives as a mark in `GenitiveMarks`, without which later steps could not
// tell that the name was a possessor. "talon" glossed "house" differs from its source, so it keeps
// its gloss and class 1.
TEST(BlockAPerfectsTest, NamesAndPossessorSubjects) {
    // In the -nsa rows the possessor becomes the subject: "her" + "running" gives "she is
    // running", and the class goes from 5 to 8. A possessor with no known subject form can't be
    // turned round, so "x" is simply put before the word and no "is" is added. The class changes
    // and the word is completed in that case too.
    Expect({
        {.name = "an untranslated genitive name opening the sentence",
         .context = {.source = {"Kallion"}, .english = {"Kallion"}},
         .want = "Kallio",
         .codes = "",
         .word_class = 2,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "a genitive in -in loses both letters",
         .context = {.source = {"Bushin"}, .english = {"Bushin"}},
         .want = "Bush",
         .codes = "",
         .word_class = 2},
        {.name = "a translated first word is no name",
         .context = {.source = {"talon"}, .english = {"house"}},
         .want = "house",
         .codes = "",
         .word_class = 1},
        {.name = "a -nsa form in -ing: the possessor as subject with \"be\"",
         .context = {.source = {"talo", "juoksunsa"},
                     .english = {"house", "running"},
                     .codes = "01",
                     .word_class = 5,
                     .pending = "her"},
         .want = "she is running",
         .codes = "01",
         .ends_word = true,
         .word_class = 8,
         .possessive = "her"},
        {.name = "an unknown possessor leaves the pending word in front",
         .context = {.source = {"talo", "juoksunsa"},
                     .english = {"house", "running"},
                     .codes = "01",
                     .word_class = 5,
                     .pending = "x"},
         .want = "x running",
         .codes = "01",
         .ends_word = true,
         .word_class = 8,
         .possessive = "our"},
    });
}

// Each fix hangs on a narrow cue around the word, and several rows come in pairs that differ in
// that cue. "wait for" loses "for" when it is the last word, but keeps it when `index` is 2 and
// another source word follows, since "for" then has an object.
TEST(BlockAPerfectsTest, WordFixes) {
    // "is this one" tests both ways of handling "is". After a plural subject it becomes "are this
    // one"; after an auxiliary (95) the "is" is dropped. "this" ends in the same two letters, so a
    // plain text replacement would give "thare" in the first case and "th" in the second. "can
    // still" + "run" completes the verb, which appends its code: "95" becomes "9503". The rows for
    // "levi\xE4" and "aio" also expect class 3, so later rules see a verb and not the class the
    // word came in with.
    Expect({
        {.name = "\"loput\" + a plural noun: \"rest of the\"",
         .context = {.source = {"loput", "talot"}, .english = {"ends", "houses"}, .codes = "01", .plural = 1},
         .want = "houses",
         .codes = "01",
         .words = {{1, "rest of the"}}},
        {.name = "\"purkua\" after a genitive: \"easing\"",
         .context = {.source = {"talon", "purkua"},
                     .english = {"house", "demolish"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "easing",
         .codes = "01",
         .word_class = 2},
        {.name = "\"can\" + a verb in its base form completes the verb",
         .context =
             {.source = {"voi", "juosta"}, .english = {"can still", "run"}, .codes = "95", .word_class = 3},
         .want = "run",
         .codes = "9503",
         .ends_word = true},
        {.name = "a trailing \"for\" before punctuation goes",
         .context = {.source = {"talo", "odottaa"}, .english = {"house", "wait for"}, .codes = "01"},
         .want = "wait",
         .codes = "01"},
        {.name = "\"for\" before a blank stays",
         .context = {.source = {"talo", "odottaa", "x"},
                     .index = 2,
                     .english = {"house", "wait for"},
                     .codes = "01"},
         .want = "wait for",
         .codes = "01"},
        {.name = "\"seuraa\" opening the sentence: \"follow\"",
         .context = {.source = {"Seuraa", "talo"}, .index = 1, .english = {"follows"}},
         .want = "follow",
         .codes = "",
         .word_class = 3},
        {.name = "\"is\" after a plural subject: \"are\", \"this\" kept",
         .context = {.source = {"talot", "ovat"},
                     .english = {"houses", "is this one"},
                     .codes = "01",
                     .word_class = 8,
                     .subject_plural = 1},
         .want = "are this one",
         .codes = "01"},
        {.name = "\"is\" after an auxiliary goes, \"this\" kept",
         .context =
             {.source = {"voi", "olla"}, .english = {"can", "is this one"}, .codes = "95", .word_class = 8},
         .want = "this one",
         .codes = "95"},
        {.name = "\"drop\" before a comma with a plural: \"calculate\"",
         .context = {.source = {"talo", "laske"},
                     .english = {"house", "drop"},
                     .codes = "01",
                     .word_class = 3,
                     .plural = 1,
                     .source_slots = {{4, ", "}}},
         .want = "calculate",
         .codes = "01"},
        {.name = "\"machine\" opening the sentence stays \"kone\"",
         .context = {.source = {"Kone"}, .english = {"machine"}},
         .want = "kone",
         .codes = ""},
        {.name = "\"levi\xE4\": \"spread\"",
         .context = {.source = {"talo", "levi\xE4\xE4"},
                     .english = {"house", "spreads"},
                     .codes = "01",
                     .entry_key = "levi\xE4"},
         .want = "spread",
         .codes = "01",
         .word_class = 3},
        {.name = "\"aio\": a verb",
         .context = {.source = {"talo", "aio"}, .english = {"house", "intend"}, .codes = "01"},
         .want = "intend",
         .codes = "01",
         .word_class = 3},
    });
}

} // namespace
} // namespace ombrix::testing
