// The eighth block of the fifth stage: word classes, pronouns, auxiliaries and set phrases.
#include "rules/fi_en/chain/block_rows.h"
#include "rules/fi_en/chain/stage_5/stage_5.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Runs the word-class block alone, without the rest of the chain, on each placed word. In the
// rows, target words sit in odd slots (1, 3, 5) and the separators between them in even ones, so
// with two words the current one is slot 3 and `.words = {{1, ...}}` looks at the word before it.
// Codes are strings of two-digit pairs: "2988" is "29" followed by "88".
void Expect(const std::vector<BlockRow>& rows) {
    // The template argument names the type of the locals that a block of this stage takes as its
    // second parameter, beside the engine; it has to match the block passed here.
    ExpectStageRows<stage_5::Locals>(stage_5::Word_Classes_Pronouns_And_Set_Phrases, rows);
}

// Two outcomes are mixed here. A rule that only mends the slot leaves the codes alone and
// `ends_word` false, so the word goes on to later rules; a rule that completes the word also
// appends a code, as in "29" to "2988" for "does" and "29" to "2903" for "brought".
TEST(Stage5WordClassesTest, AuxiliariesAgreeAndHeldPhrases) {
    // The first two rows differ in English only by the subject: `subject_plural` turns "will be
    // ready" into "are ready" instead of "is ready". The proper noun shows a change that is not in
    // the text: class 2 becomes 1 while "Pekka" and its code stay. For "toi", the tense and the
    // entry key "tuoda" lead from "bring" to "brought", and slot 3 gets the tag "pt".
    Expect({
        {.name = "\"will be ready\", a singular subject: \"is ready\"",
         .context = {.source = {"se", "valmistuu"},
                     .english = {"it", "will be ready"},
                     .codes = "29",
                     .word_class = 9},
         .want = "is ready",
         .codes = "29",
         .ends_word = false},
        {.name = "a plural subject: \"are ready\"",
         .context = {.source = {"ne", "valmistuvat"},
                     .english = {"they", "will be ready"},
                     .codes = "29",
                     .word_class = 9,
                     .subject_plural = 1},
         .want = "are ready",
         .codes = "29",
         .ends_word = false},
        {.name = "\"do\" with a held phrase: \"does\", complete",
         .context = {.source = {"se", "tekee"}, .english = {"it", "do"}, .codes = "29", .word_class = 3},
         .want = "does",
         .codes = "2988",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldPhrase = "it"; }},
        {.name = "\"do\" without a held phrase: goes on",
         .context = {.source = {"se", "tekee"}, .english = {"it", "do"}, .codes = "29", .word_class = 9},
         .want = "do",
         .codes = "29",
         .ends_word = false},
        {.name = "a proper noun counts as a noun",
         .context = {.source = {"a", "Pekka"}, .english = {"x", "Pekka"}, .codes = "01", .word_class = 2},
         .want = "Pekka",
         .codes = "01",
         .ends_word = false,
         .word_class = 1},
        {.name = "a past verb: its past form",
         .context = {.source = {"h\xE4n", "toi"},
                     .english = {"he", "bring"},
                     .codes = "29",
                     .word_class = 3,
                     .tense = 1,
                     .entry_key = "tuoda"},
         .want = "brought",
         .codes = "2903",
         .ends_word = true,
         .tags = {{3, "pt"}}},
    });
}

// The rule fires on the number but rewrites the slot before it: "calculated" in slot 1 becomes
// "dropped", while the number in slot 3 keeps its text and code and goes on. Both a number word
// ("viisi") and digits ("10") trigger it; before "rahat" the verb keeps its first sense.
TEST(Stage5WordClassesTest, CalculatedBeforeANumberIsDropped) {
    Expect({
        {.name = "before a number word",
         .context = {.source = {"laski", "viisi"},
                     .english = {"calculated", "five"},
                     .codes = "03",
                     .word_class = 5},
         .want = "five",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "dropped"}}},
        {.name = "before digits",
         .context =
             {.source = {"laski", "10"}, .english = {"calculated", "10"}, .codes = "03", .word_class = 5},
         .want = "10",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "dropped"}}},
        {.name = "before a word: stays",
         .context = {.source = {"laski", "rahat"}, .english = {"calculated", "money"}, .codes = "03"},
         .want = "money",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "calculated"}}},
    });
}

// Pronoun replacements match whole words: " themselves" keeps its " them" (it must not become
// " herselves"), while " himself" -> " herself" is right; "other" keeps its "her", "behave" its
// "have".
TEST(Stage5WordClassesTest, PronounReplacementsKeepLongerWordsWhole) {
    // Each row pairs a word to change with a longer one that contains it, so a plain text
    // replacement would show at once. Dropping "her " everywhere would turn "her other book" into
    // "otbook", "have " to "has " would give "has to behas well", and dropping each "of" would cut
    // "often" to "ten". The last two rows change slot 1, the word before the current one, so their
    // results are in `.words`.
    Expect({
        {.name = "\" them\" with a female possessor",
         .context = {.source = {"a", "heit\xE4"},
                     .english = {"x", "see themselves and them"},
                     .codes = "03",
                     .word_class = 9},
         .want = "see themselves and her",
         .codes = "03",
         .ends_word = false,
         .possessive = "her"},
        {.name = "\" him\" with a female possessor, \" himself\" too",
         .context = {.source = {"a", "h\xE4nt\xE4"},
                     .english = {"x", "to himself and him"},
                     .codes = "03",
                     .word_class = 9},
         .want = "to herself and her",
         .codes = "03",
         .ends_word = false,
         .possessive = "her"},
        {.name = "a heading \"her \" goes, \"other\" stays",
         .context = {.source = {"a", "h\xE4nen"},
                     .english = {"x", "her other book"},
                     .codes = "03",
                     .word_class = 9},
         .want = "other book",
         .codes = "03",
         .ends_word = false},
        {.name = "a singular noun after a verb: \"have \" -> \"has \", \"behave\" stays",
         .context = {.source = {"t\xE4ytyy", "poika"},
                     .english = {"have to behave well", "boy"},
                     .codes = "03"},
         .want = "boy",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "has to behave well"}}},
        {.name = "a present verb after \"... of\": the whole \"of\"s go, \"often\" stays",
         .context = {.source = {"a", "juoksee"},
                     .english = {"often one of", "run"},
                     .codes = "01",
                     .word_class = 3,
                     .entry_key = "juosta"},
         .want = "run",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "often one"}}},
    });
}

// The negation code is looked for at code boundaries: "78" across two codes does not stop
// "would" before a verb.
TEST(Stage5WordClassesTest, ASeventyEightAcrossTwoCodesIsNoNegation) {
    // Codes are two digits wide, so a code can only start at an even offset. In "0788" the text
    // "78" is found at offset 1, across "07" and "88", and must not count: the pending "would"
    // goes in front and "03" is appended. In "0178" it is at offset 2, a code of its own, so
    // "come" and the codes stay as they were and the word goes on.
    Expect({
        {.name = "\"07\" \"88\": \"would\" goes before the verb",
         .context = {.source = {"a", "b", "tulisi"},
                     .english = {"x", "y", "come"},
                     .codes = "0788",
                     .word_class = 3,
                     .pending = "would",
                     .entry_key = "tulla"},
         .want = "would come",
         .codes = "078803",
         .ends_word = true},
        {.name = "a real negation: not",
         .context = {.source = {"a", "b", "tulisi"},
                     .english = {"x", "y", "come"},
                     .codes = "0178",
                     .word_class = 3,
                     .pending = "would",
                     .entry_key = "tulla"},
         .want = "come",
         .codes = "0178",
         .ends_word = false},
    });
}

// Mostly rules keyed to one Finnish word or its neighbour. "tulee" keeps its code "29" and is not
// complete, but its class changes from 3 to 8, so the rules after this one no longer see it as
// class 3.
TEST(Stage5WordClassesTest, SetPhrasesAndBrackets) {
    // For the bracket, the setup puts " ( " in slot 2, between "house" and "car". The join pulls
    // all three into slot 1, drops the blank after the bracket and moves `TargetIndex` from 3 to
    // 1, with "01" unchanged. In the last row the current word is the first of three, so the rule
    // has to look ahead in the source to find "on".
    Expect({
        {.name = "\"vuoteen\": \"for years\"",
         .context =
             {.source = {"a", "vuoteen"}, .english = {"x", "to years"}, .codes = "08", .word_class = 9},
         .want = "for years",
         .codes = "08",
         .ends_word = false},
        {.name = "\"tulee\": \"will come\", class 8",
         .context = {.source = {"a", "tulee"},
                     .english = {"x", "come"},
                     .codes = "29",
                     .word_class = 3,
                     .entry_key = "tulla"},
         .want = "will come",
         .codes = "29",
         .ends_word = false,
         .word_class = 8},
        {.name = "a word after an opening bracket joins the previous slot",
         .context = {.source = {"talo", "auto"}, .english = {"house", "car"}, .codes = "01"},
         .want = "house (car",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { e.TargetWords.set(2, " ( "); }},
        {.name = "\"his\" with a female possessor before \"on\": \"she\"",
         .context = {.source = {"h\xE4nen", "on", "kiire"}, .index = 1, .english = {"his"}, .word_class = 9},
         .want = "she",
         .codes = "",
         .ends_word = false,
         .possessive = "her"},
    });
}

} // namespace
} // namespace ombrix::testing
