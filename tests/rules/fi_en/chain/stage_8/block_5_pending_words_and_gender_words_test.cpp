// Repeated pending prepositions, the sentence start, do/does and is/are before participles,
// possessive and genitive-name joins, a held verb after a pronoun, "in order to", do/does
// questions, his or her from gender words, fixed word pairs, words sharing a pending preposition.
#include "stage_8_fixture.h"

#include "core/engine.h"
#include "driver/driver.h"
#include "rules/fi_en/chain/stage_8/state.h"
#include "rules/fi_en/helpers/proper_name_words.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// Names the block once, so that the tests below hold nothing but their rows. Each row gives the
// state before the block and the state expected after it.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock8Rows(stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words, rows);
}

/// The sentence ends in a question mark.
void Question(Engine& e) {
    // The sentence must be placed first: the last source index has to point at the closing mark
    // already, and that mark is overwritten. Rows pass this function as their setup, so it must
    // keep taking the engine by reference.
    e.SourceWords[e.SourceLast] = "?";
}

// With "in" pending for both nouns, capital letters decide. A lower-case noun after a name gets
// the preposition again, "in house", with the tag "pr". Two capitalised words get none: the
// earlier code turns to 88 and the previous pending word becomes "xxx", which no longer equals
// "in", so the pair cannot match again. Several other rules rewrite slot 1 while slot 3 is being
// placed, such as "Dog" becoming "a dog". Matti is spelled the same in source and English, which
// marks it as kept as typed and spares it the article.
TEST(Stage8Block5Test, PendingPrepositionsAndTheSentenceStart) {
    Expect({
        {.name = "a lower-case word after a capitalised one, both pending \"in\": the preposition again",
         .context = {.source = {"Helsingiss\xE4", "talossa"},
                     .english = {"Helsinki", "house"},
                     .codes = "01",
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "in house",
         .codes = "0101",
         .ends_word = true,
         .tags = {{3, "pr"}}},
        {.name = "both capitalised: no preposition; with no ending kept yet the earlier noun is consumed",
         .context = {.source = {"Helsingiss\xE4", "Turussa"},
                     .english = {"Helsinki", "Turku"},
                     .codes = "01",
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "Turku",
         .codes = "88",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PreviousPendingWord, "xxx"); }},
        {.name = "\"in this\" before a genitive at the second word",
         .context = {.source = {"t\xE4ss\xE4", "talon"},
                     .english = {"In this", "house"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "house",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "here is the"}}},
        {.name = "a verb after a singular noun opening the sentence: \"a\" and lower case",
         .context = {.source = {"Koira", "haukkuu"},
                     .english = {"Dog", "bark"},
                     .codes = "01",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "bark",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "a dog"}}},
        {.name = "a first word kept as typed: no article",
         .context = {.source = {"Matti", "haukkuu"},
                     .english = {"Matti", "bark"},
                     .codes = "01",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "bark",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "Matti"}}},
        {.name = "the second word with a capitalised first word \"Such\": \"This is how\"",
         .context = {.source = {"Sellainen", "talo"}, .english = {"Such", "house"}, .codes = "01"},
         .want = "house",
         .codes = "01",
         .ends_word = false,
         .words = {{1, "This is how"}}},
        {.name = "a first word \"As ...\": its code consumed",
         .context = {.source = {"Kuten", "talo"}, .english = {"As for", "house"}, .codes = "01"},
         .want = "house",
         .codes = "88",
         .ends_word = false},
    });
}

// "do" is looked for with a blank on both sides, so "why do you" becomes "why have you" while a
// slot holding just "does" is left alone. Tense 2 is the perfect and tense 3 the passive, where
// "is" gives "has been" and "are" gives "have been", but only before a participle of one word:
// "built up" leaves "is" as it was. In the held-verb rows the pronoun picks the auxiliary in slot
// 3, "does" for "he" and "do" for "they", and the verb joins the pronoun's own slot with the extra
// code 88.
TEST(Stage8Block5Test, AuxiliariesBeforeParticiples) {
    Expect({
        {.name = "a verb after \"not\": complete",
         .context = {.source = {"mies", "ei", "mene"},
                     .english = {"man", "is not", "go"},
                     .codes = "0178",
                     .word_class = 3},
         .want = "go",
         .codes = "017803",
         .ends_word = true},
        {.name = "a perfect verb: \" do \" in the previous slot becomes \" have \"",
         .context = {.source = {"miksi", "olette", "tehneet"},
                     .english = {"x", "why do you", "make"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 2},
         .want = "make",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "why have you"}}},
        {.name = "a previous slot that is exactly \"does\": unchanged",
         .context = {.source = {"mies", "on", "tehnyt"},
                     .english = {"man", "does", "make"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 2},
         .want = "make",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "does"}}},
        {.name = "a passive participle after \"is\": has been",
         .context = {.source = {"talo", "on", "rakennettu"},
                     .english = {"house", "is", "built"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 3},
         .want = "built",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "has been"}}},
        {.name = "after \"are\": have been",
         .context = {.source = {"talot", "ovat", "rakennettu"},
                     .english = {"houses", "are", "built"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 3},
         .want = "built",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "have been"}}},
        {.name = "a participle of two words: the auxiliary stays",
         .context = {.source = {"talo", "on", "rakennettu"},
                     .english = {"house", "is", "built up"},
                     .codes = "0195",
                     .word_class = 3,
                     .tense = 3},
         .want = "built up",
         .codes = "0195",
         .ends_word = false,
         .words = {{3, "is"}}},
        {.name = "\"is\" after a plural subject: are",
         .context = {.source = {"miehet", "on"},
                     .english = {"men", "is"},
                     .codes = "01",
                     .word_class = 95,
                     .subject_plural = 1},
         .want = "are",
         .codes = "01",
         .ends_word = false},
        {.name = "a verb slot ending in \" by\" from an -n form: a participle",
         .context = {.source = {"talo", "rakentaman"},
                     .english = {"house", "built by"},
                     .codes = "01",
                     .word_class = 3},
         .want = "built by",
         .codes = "0103",
         .ends_word = true,
         .tags = {{3, "pp"}}},
        {.name = "a pronoun after \"do\" while a verb is held: \"does he\", the verb after him",
         .context = {.source = {"mies", "tee", "h\xE4n"},
                     .english = {"man", "do", "he"},
                     .codes = "0103",
                     .word_class = 29},
         .want = "he stay",
         .codes = "010388",
         .ends_word = true,
         .words = {{3, "does"}},
         .setup = [](Engine& e) { e.HeldPhrase = "stay"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, ""); }},
        {.name = "another pronoun: \"do\" stays, the held verb still follows",
         .context = {.source = {"mies", "tee", "he"},
                     .english = {"man", "do", "they"},
                     .codes = "0103",
                     .word_class = 29},
         .want = "they stay",
         .codes = "010388",
         .ends_word = true,
         .words = {{3, "do"}},
         .setup = [](Engine& e) { e.HeldPhrase = "stay"; }},
    });
}

// In the first row the words stand in slots 1, 3 and 5 and the join lands in slot 3, so the codes
// stay "0501"; slot 1 loses "Nu" while slot 3 keeps "g1". The name rows depend on the remembered
// target word. "matti" lets the first name join by itself, and "other" rules that path out, so the
// join must come from the two genitive marks. What is remembered after that join is "Virtanen",
// the word as placed, not the joined name.
TEST(Stage8Block5Test, PossessiveAndGenitiveJoins) {
    Expect({
        {.name = "a pending possessive after a genitive: one slot; the slot before it loses its tag",
         .context = {.source = {"vanha", "yst\xE4v\xE4n", "talo"},
                     .english = {"old", "friend", "house"},
                     .codes = "0501",
                     .tags = {{1, "Nu"}, {2, "g1"}},
                     .pending = "my"},
         .want = "my friend house",
         .codes = "0501",
         .ends_word = true,
         .target_index = 3,
         .tags = {{1, "  "}, {3, "g1"}}},
        {.name = "a capitalised genitive after a word kept as typed: one name, a genitive",
         .context = {.source = {"Matti", "Virtasen"},
                     .english = {"Matti", "Virtanen"},
                     .codes = "01",
                     .genitive = {2}},
         .want = "Matti Virtanen",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "g1"}},
         .setup = [](Engine& e) { Stage8(e).SavedTargetWord = "matti"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "capitalised genitives in a row: one slot",
         .context = {.source = {"Matin", "Virtasen"},
                     .english = {"Matti", "Virtanen"},
                     .codes = "01",
                     .genitive = {1, 2}},
         .want = "Matti Virtanen",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { Stage8(e).SavedTargetWord = "other"; },
         .check = [](const Engine& e) { EXPECT_EQ(Stage8(e).SavedTargetWord, "Virtanen"); }},
        {.name = "genitives in -sen in a row: one slot",
         .context = {.source = {"rakennuksen", "katon"},
                     .english = {"building", "roof"},
                     .codes = "01",
                     .genitive = {1, 2}},
         .want = "building roof",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "every word that comes this far is remembered",
         .context = {.source = {"talo", "kaunis"},
                     .english = {"house", "beautiful"},
                     .codes = "01",
                     .word_class = 9},
         .want = "beautiful",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(Stage8(e).SavedTargetWord, "beautiful"); }},
    });
}

// The pending text must equal "in order to" exactly: with "be" added, the row expects a bare "go"
// and unchanged codes. The code shows how a word was finished, 88 for the purpose phrase and 05
// for the adjective after "as". Both -miseksi rows end in "for building", one by replacing "to be"
// and one by using the pending "for", which is then cleared so that it is not written again. A
// word whose English equals its source, "xyz", also clears the pending word, but without using it.
TEST(Stage8Block5Test, PendingWordsInFront) {
    Expect({
        {.name = "a pending \"in order to\": in front, consumed",
         .context = {.source = {"mies", "menn\xE4kseen"},
                     .english = {"man", "go"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "in order to"},
         .want = "in order to go",
         .codes = "0188",
         .ends_word = true},
        {.name = "a pending word that only begins with \"in order to\": not this rule",
         .context = {.source = {"mies", "menn\xE4kseen"},
                     .english = {"man", "go"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "in order to be"},
         .want = "go",
         .codes = "01",
         .ends_word = false},
        {.name = "\"as\" before an adjective",
         .context = {.source = {"talo", "isona"},
                     .english = {"house", "big"},
                     .codes = "01",
                     .word_class = 5,
                     .pending = "as"},
         .want = "as big",
         .codes = "0105",
         .ends_word = true},
        {.name = "-miseksi after a genitive: \"for ...ing\"",
         .context = {.source = {"talon", "rakentamiseksi"},
                     .english = {"house", "to be building"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "for building",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "a pending \"for\" likewise",
         .context = {.source = {"talon", "rakentamiseksi"},
                     .english = {"house", "building"},
                     .codes = "01",
                     .genitive = {1},
                     .pending = "for"},
         .want = "for building",
         .codes = "01",
         .ends_word = false,
         .word_class = 81,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a word left as it was typed takes no pending word",
         .context = {.source = {"talo", "xyz"},
                     .english = {"house", "xyz"},
                     .codes = "01",
                     .word_class = 9,
                     .pending = "in"},
         .want = "xyz",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
    });
}

// The pending pronoun picks the auxiliary, "do" for "you" and "does" for "he", and all three words
// share one slot. The row without the question setup shows that the closing mark switches the rule
// on. After "what" the pending "you" must survive, since it has not been written yet. "would"
// stores "be" as the held phrase, to follow a later word. Some literals are split after \xE4
// because a hex escape takes in every hex digit that follows, and the next letter, "e", is one.
TEST(Stage8Block5Test, Questions) {
    Expect({
        {.name = "a question with a pending \"you\": \"do you see\"",
         .context = {.source = {"N\xE4" "etk\xF6", "sin\xE4"},
                     .english = {"x", "see"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "you"},
         .want = "do you see",
         .codes = "0903",
         .ends_word = true,
         .setup = Question},
        {.name = "a pending \"he\": does",
         .context = {.source = {"N\xE4keek\xF6", "h\xE4n"},
                     .english = {"x", "see"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "he"},
         .want = "does he see",
         .codes = "0903",
         .ends_word = true,
         .setup = Question},
        {.name = "after a question word: no auxiliary, the word goes on",
         .context = {.source = {"Mit\xE4", "n\xE4" "et"},
                     .english = {"what", "see"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "you"},
         .want = "see",
         .codes = "09",
         .ends_word = false,
         .setup = Question,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "you"); }},
        {.name = "not a question: nothing",
         .context = {.source = {"N\xE4" "et", "sin\xE4"},
                     .english = {"x", "see"},
                     .codes = "09",
                     .word_class = 3,
                     .pending = "you"},
         .want = "see",
         .codes = "09",
         .ends_word = false},
        {.name = "\"would\" opening a question: \"be\" held",
         .context = {.source = {"Olisiko"}, .english = {"would"}, .word_class = 95},
         .want = "would",
         .codes = "",
         .ends_word = false,
         .setup = Question,
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "be"); }},
        {.name = "a question's auxiliary after a noun: in front of it",
         .context = {.source = {"Talo", "onko"}, .english = {"house", "is"}, .codes = "01", .word_class = 95},
         .want = "is house",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = Question},
    });
}

// Two groups follow: English phrases that set the possessive without changing the text, and
// Finnish words whose spelling overrides or refines their gloss.
TEST(Stage8Block5Test, GenderWordsAndWordPairs) {
    struct Row {
        // Serves as the gloss, the expected text and the row name, so a failure names the phrase.
        // The source word is the same throughout, so only the English can make the difference.
        const char* english;
        // The possessive expected after the block; "its" stands for phrases in which no gender
        // word is recognised.
        const char* possessive;
    };
    // The pairs guard against matches inside a word: "female nurse" contains "male nurse" and
    // "woman friend" contains "man friend", yet both must give "her". "female" alone gives "its"
    // because no word follows it, and "Man friend" because the match is case-sensitive.
    const Row gender[] = {
        {"male nurse", "his"},   {"man friend", "his"}, {"female nurse", "her"},
        {"woman friend", "her"}, {"female", "its"},     {"Man friend", "its"},
    };
    for (const Row& r : gender) {
        // The check captures the row by value. It holds two pointers to string literals, so the
        // copy stays valid however long the row keeps the function.
        Expect({{.name = r.english,
                 .context = {.source = {"talo", "hoitaja"},
                             .english = {"house", r.english},
                             .codes = "01",
                             .word_class = 9},
                 .want = r.english,
                 .codes = "01",
                 .ends_word = false,
                 .check = [r](const Engine& e) { EXPECT_EQ(e.Possessive, r.possessive); }}});
    }
    // The first two rows share the gloss "which" and differ only in the source word: the name is
    // restored with class 2, while joka keeps its gloss and class 9. "takan" and "omien" are
    // corrected in the same way, the first to a class 81 word and the second to an adjective with
    // code 05 and the tag "g1". "isompi" changes the word before it, so "it bigger" reads "the
    // bigger". Of the last two adjectives only the number word is tagged "Nu"; the blank tag
    // expected for "big" shows that the tag is not given to every adjective.
    Expect({
        {.name = "the first name read as \"which\": the name",
         .context = {.source = {"talo", std::string(proper_names::kRelativeWordName.name)},
                     .english = {"house", "which"},
                     .codes = "01",
                     .word_class = 9},
         .want = std::string(proper_names::kRelativeWordName.name),
         .codes = "01",
         .ends_word = false,
         .word_class = 2},
        {.name = "the relative word itself: \"which\"",
         .context =
             {.source = {"talo", "joka"}, .english = {"house", "which"}, .codes = "01", .word_class = 9},
         .want = "which",
         .codes = "01",
         .ends_word = false,
         .word_class = 9},
        {.name = "\"takan\": behind",
         .context =
             {.source = {"talon", "takan"}, .english = {"house", "back"}, .codes = "01", .word_class = 1},
         .want = "behind",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"omien\": a genitive adjective",
         .context =
             {.source = {"talo", "omien"}, .english = {"house", "own"}, .codes = "01", .word_class = 1},
         .want = "own",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "g1"}}},
        {.name = "a comparative in -mpi after \"it\": the",
         .context = {.source = {"se", "isompi"},
                     .english = {"it", "bigger"},
                     .codes = "29",
                     .word_class = 5,
                     .pending = "x"},
         .want = "bigger",
         .codes = "29",
         .ends_word = false,
         .words = {{1, "the"}}},
        {.name = "\"eli\" after a genitive: in other words",
         .context = {.source = {"talon", "eli"}, .english = {"house", "eli"}, .codes = "01", .genitive = {1}},
         .want = "in other words",
         .codes = "01",
         .ends_word = false,
         .word_class = 8},
        {.name = "an adjective that is a number word: tagged",
         .context =
             {.source = {"talo", "kolme"}, .english = {"house", "three"}, .codes = "01", .word_class = 5},
         .want = "three",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "Nu"}}},
        {.name = "any other adjective: complete, untagged",
         .context = {.source = {"talo", "iso"}, .english = {"house", "big"}, .codes = "01", .word_class = 5},
         .want = "big",
         .codes = "0105",
         .ends_word = true,
         .tags = {{3, "  "}}},
    });
}

// The remembered ending decides between joining and consuming. With "ssa" kept from talossa,
// huoneessa ends the same way and both nouns go into slot 1 behind a single "in"; huoneella does
// not, so the earlier code becomes 88 and the previous pending word "xxx". A longer pending phrase
// that begins with the previous one replaces it at the head of the joined slot, and the comma
// between the words gives way to a blank. In the last row talon is word 3, in slot 5: its tag, its
// genitive mark and its code are all cleared, while the noun in slot 7 goes on.
TEST(Stage8Block5Test, SharedPendingPrepositions) {
    Expect({
        {.name = "another case ending than the earlier noun's: the earlier noun is consumed",
         .context = {.source = {"talossa", "huoneella"},
                     .english = {"house", "room"},
                     .codes = "01",
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "room",
         .codes = "88",
         .ends_word = false,
         .setup = [](Engine& e) { Stage8(e).SavedSourceEnding = "ssa"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.PreviousPendingWord, "xxx"); }},
        {.name =
             "the same case ending: the earlier noun stays; the shared preposition heads both in its slot",
         .context = {.source = {"talossa", "huoneessa"},
                     .english = {"house", "room"},
                     .codes = "01",
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "in house room",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { Stage8(e).SavedSourceEnding = "ssa"; }},
        {.name =
             "a pending word that begins with the previous one: both words in the previous slot, one blank",
         .context = {.source = {"talossa", "keskell\xE4"},
                     .english = {"house", "middle"},
                     .codes = "01",
                     .pending = "in the middle of",
                     .previous_pending = "in"},
         .want = "in the middle of house middle",
         .codes = "01",
         .ends_word = true,
         .target_index = 1,
         .setup = [](Engine& e) { e.TargetWords[2] = ", "; }},
        {.name = "a participle and a genitive before a noun with a pending word: cleared",
         .context = {.source = {"mies", "tehnyt", "talon", "katolla"},
                     .english = {"man", "made", "house", "roof"},
                     .codes = "010301",
                     .tags = {{2, "pt"}, {3, "g1"}},
                     .genitive = {3},
                     .pending = "on"},
         .want = "roof",
         .codes = "010388",
         .ends_word = false,
         .tags = {{5, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(5), 0); }},
    });
}

} // namespace
} // namespace ombrix::testing

namespace ombrix::testing {
namespace {

// What one sentence's words leave for a later word never reaches the next sentence.
TEST(Stage8Block5Test, SavedWordsDoNotCrossASentence) {
    // One engine serves both sentences, because the test is about what stays in it from one
    // placement to the next. The row helper is not used here, as a reset has to come between two
    // placements.
    RuleEngine t;
    // The block's own locals are kept apart from the engine and are emptied by hand before each
    // later run, so anything carried over can only come from the engine.
    stage_8::Locals v;
    // The last word of a sentence, kept as typed ("Matti"), is remembered; so is the ending of a
    // noun with a pending word.
    t.Place({.source = {"talo", "Matti"}, .english = {"house", "matti"}, .codes = "01", .word_class = 9});
    // The result is not looked at: this run is only there to make the block remember its word.
    stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(t.e, v);
    // The test stops here if nothing was remembered, since the checks after the reset would then
    // pass without proving anything. The word is stored in lower case, as the English was given,
    // not as "Matti" in the source.
    ASSERT_EQ(Stage8(t.e).SavedTargetWord, "matti");
    // The ending is written directly, which spares a second run with a noun and a pending word.
    // Both remembered values are now filled when the reset comes.
    Stage8(t.e).SavedSourceEnding = "ssa";

    // This is the call under test. It comes after the first sentence has been worked on and before
    // the next is placed, as it would between two real sentences.
    Reset_Sentence_State(t.e);
    // The next sentence: "Matti Virtasen" would join as one name with the remembered word.
    t.Place(
        {.source = {"Matti", "Virtasen"}, .english = {"Matti", "Virtanen"}, .codes = "01", .genitive = {2}});
    v = {};
    // Going on is the sign that no join took place. The same context with "matti" still remembered
    // is a row of the joins test above, and there the word ends.
    EXPECT_EQ(stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(t.e, v),
              stage_flow::Flow::GoOn);
    // Slot 3 is where the second word was placed; a join would have moved the index back to 1.
    EXPECT_EQ(t.e.TargetIndex, 3);
    // A join would have left "Matti Virtanen" in this slot.
    EXPECT_EQ(t.e.TargetWords.get(1), "Matti");

    // Two nouns with one pending preposition: with no ending kept from the last sentence the
    // earlier one is consumed.
    Stage8(t.e).SavedSourceEnding = "ssa";
    // The ending was filled again just before, so this reset has something to clear. If "ssa"
    // survived, it would match the end of huoneessa below.
    Reset_Sentence_State(t.e);
    // This is the context of the row with the same case ending in the test above, so the missing
    // ending is the only thing that can change the outcome.
    t.Place({.source = {"talossa", "huoneessa"},
             .english = {"house", "room"},
             .codes = "01",
             .pending = "in",
             .previous_pending = "in"});
    v = {};
    // Only the codes matter for this run, so the flow it returns is ignored.
    stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words(t.e, v);
    // 88 means the earlier noun was consumed. With the ending still remembered, the nouns would
    // share slot 1 as "in house room" and the codes would stay "01".
    EXPECT_EQ(t.e.ClassCodes, "88");
}

} // namespace
} // namespace ombrix::testing

namespace ombrix::testing {
namespace {

// Reopening the unnamed namespace in the same file gives the same namespace again, so Expect is
// still visible here and this helper needs a name of its own.
void ExpectBlock5(const std::vector<BlockRow>& rows) {
    ExpectBlock8Rows(stage_8::Block_5_Pending_Words_Genitive_Merges_And_Gender_Words, rows);
}

// The genitives are words 1 and 3, in slots 1 and 5, with "built by" between them in slot 3. Text
// and codes come out unchanged, which would also be the case if the block had stopped early, so
// the check on the remembered word is what matters: "house" is stored only when the rules after
// the declined one have run.
TEST(Stage8Block5Test, ParticiplePhraseAfterTwoGenitives) {
    ExpectBlock5({
        {.name = "two genitives around a \" by\" participle the restructuring declines: the later rules run",
         .context = {.source = {"miehen", "rakentaman", "talon"},
                     .english = {"man", "built by", "house"},
                     .codes = "0103",
                     .genitive = {1, 3}},
         .want = "house",
         .codes = "0103",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(Stage8(e).SavedTargetWord, "house"); }},
    });
}

} // namespace
} // namespace ombrix::testing
