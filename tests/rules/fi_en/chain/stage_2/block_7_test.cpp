// The second stage's seventh block: fixed phrases, multiword prepositions, pending modals, clock
// times and title nouns.
#include "block_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::testing {
namespace {

// Each test hands a table of rows to one shared helper, which runs a single rule block on a placed
// word and compares the engine with the row's expected values. A row's context sets the Finnish
// words, their English so far, the two-digit class codes and any pending word. Its other fields
// give the text, codes and class the block must leave, and whether it ends the word. Engine state
// without a field of its own is read in a row's check callback. The last test leaves the engine
// out and compares the multiword preposition filter with a plain walk over the same table.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockRows(stage_2::Fixed_Phrases_Prepositions_And_Titles, rows);
}

// These rows expect the class to change to 81 while the codes stay as they were and the word goes
// on, so a later step still has to deal with it. A match can hang on the English text, as with "in
// front of", or on the Finnish token whatever the gloss, as with "lähtein", where "leaving" is
// replaced by "as from". The "kohti" row is the counter-case: the text "towards" is not enough by
// itself, so class 9 stays.
TEST(Stage2Block7Test, MultiwordPrepositionsKeepTheirTextAndTakeClass81) {
    // Finnish letters are written as single-byte hex escapes. An escape takes in every hex digit
    // after it, so a letter from a to f straight after one needs the literal split in two.
    Expect({
        {.name = "\"in connection with\"",
         .context = {.source = {"yhteydess\xE4"}, .english = {"in connection with"}, .word_class = 9},
         .want = "in connection with",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"in front of\"",
         .context = {.source = {"edess\xE4"}, .english = {"in front of"}, .word_class = 9},
         .want = "in front of",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"on the brink\" is completed",
         .context = {.source = {"partaalla"}, .english = {"on the brink"}, .word_class = 9},
         .want = "on the brink of",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"l\xE4htein\" whatever its gloss: \"as from\"",
         .context = {.source = {"l\xE4htein"}, .english = {"leaving"}, .word_class = 9},
         .want = "as from",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"ohitse\" whatever its gloss",
         .context = {.source = {"ohitse"}, .english = {"past"}, .word_class = 9},
         .want = "past",
         .codes = "",
         .ends_word = false,
         .word_class = 81},
        {.name = "\"towards\" only for \"kohden\"",
         .context = {.source = {"kohti"}, .english = {"towards"}, .word_class = 9},
         .want = "towards",
         .codes = "",
         .ends_word = false,
         .word_class = 9},
        {.name = "\"poikki\" after a noun: \"across\"",
         .context =
             {.source = {"tien", "poikki"}, .english = {"road", "broke"}, .codes = "01", .word_class = 3},
         .want = "across",
         .codes = "01",
         .ends_word = false,
         .word_class = 81},
    });
}

// Words stand in the odd target slots and separators between them, so the second word starts in
// slot 3. A merge writes the joined text into slot 1 and moves the target index back from 3 to 1,
// which is why both rows expect target_index 1. No second code is added, so the codes still count
// one word. In the first row "01" turns into "88", in the second "03" stays.
TEST(Stage2Block7Test, MergesIntoThePreviousSlot) {
    Expect({
        {.name = "a phrase in \"by\" at a clause's end: \"... by the\" + the noun",
         .context = {.source = {"talon", "rakentama"}, .english = {"house", "built by"}, .codes = "01"},
         .want = "built by the house",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"sit\xE4\" after a verb: \"it\" joins the verb, which keeps its code",
         .context =
             {.source = {"teki", "sit\xE4"}, .english = {"did", "it"}, .codes = "03", .word_class = 29},
         .want = "did it",
         .codes = "03",
         .ends_word = true,
         .target_index = 1},
    });
}

// A pending word is text kept aside for a word still to come, and these rules either change it or
// drop it. In the first row the negation stands in slot 1: its text is emptied, its code goes from
// "78" to "88", and "could" becomes "could not", so the negation is not given twice. The possessor
// and pronoun rows expect an empty pending word, since "her" or "he" would otherwise be put out
// again.
TEST(Stage2Block7Test, PendingWordsAndTheNegation) {
    // A row's negation value becomes the block's NegationPos, and without one it is 0. Both "can"
    // rows leave it at 0, so what separates them is the placed words and codes: after "29" the
    // verb ends with "03" added, after "78" it goes on with the codes untouched.
    Expect({
        {.name = "a pending modal takes the negation",
         .context = {.source = {"ei", "voisi"},
                     .english = {"no", "come"},
                     .codes = "78",
                     .word_class = 3,
                     .pending = "could"},
         .want = "come",
         .codes = "88",
         .ends_word = false,
         .words = {{1, ""}},
         .negation = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "could not"); }},
        {.name = "the sentence's possessor pending before a noun goes",
         .context = {.source = {"autonsa"}, .english = {"car"}, .pending = "her"},
         .want = "car",
         .codes = "",
         .ends_word = false,
         .possessive = "her",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a pronoun pending after that pronoun goes",
         .context = {.source = {"h\xE4n", "tuli"},
                     .english = {"he", "come"},
                     .codes = "29",
                     .word_class = 3,
                     .pending = "he"},
         .want = "come",
         .codes = "29",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, ""); }},
        {.name = "a verb after \"cannot\"",
         .context = {.source = {"ei", "voi", "tulla"},
                     .index = 3,
                     .english = {"x", "cannot", "come"},
                     .codes = "8895",
                     .word_class = 3},
         .want = "come",
         .codes = "889503",
         .ends_word = true},
        {.name = "\"... does not\" is consumed",
         .context =
             {.source = {"h\xE4n", "ei"}, .english = {"he", "he does not"}, .codes = "29", .word_class = 3},
         .want = "he does not",
         .codes = "2988",
         .ends_word = true},
        {.name = "\"can\" in a sentence without negation",
         .context = {.source = {"h\xE4n", "voi"}, .english = {"he", "can"}, .codes = "29", .word_class = 3},
         .want = "can",
         .codes = "2903",
         .ends_word = true},
        {.name = "\"can\" in a negated sentence goes on",
         .context = {.source = {"ei", "voi"}, .english = {"no", "can"}, .codes = "78", .word_class = 3},
         .want = "can",
         .codes = "78",
         .ends_word = false},
    });
}

// Most of these rules hang on one Finnish word or one gloss, and the rows pin the side effects as
// well as the text. "is it worth" is split, with "is" put out now and "worth" left in HeldPhrase
// for later, and that happens at the first word but not at the second.
TEST(Stage2Block7Test, FixedPhrases) {
    // Rows whose rule looks ahead set index to 1, so that Finnish words follow the current one.
    // Source words use odd slots too: the third is at 2 * 3 - 1 = 5, where the decision row
    // expects an empty string once its object has gone into the verb phrase. Slot 2 is the
    // separator after the first word, which is how the "Se, että" row supplies its comma. In the
    // "oleva" row the source index moves from 1 to 3, the slot of the word passed over, so "huone"
    // in slot 5 comes next.
    Expect({
        {.name = "\"is it worth\" as the first word: \"is\", \"worth\" held",
         .context =
             {.source = {"kannattaako", "se"}, .index = 1, .english = {"is it worth"}, .word_class = 3},
         .want = "is",
         .codes = "88",
         .ends_word = true,
         .word_class = 8,
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "worth"); }},
        {.name = "\"is it worth\" later in the sentence: unchanged",
         .context = {.source = {"nyt", "kannattaako"},
                     .english = {"now", "is it worth"},
                     .codes = "08",
                     .word_class = 3},
         .want = "is it worth",
         .codes = "08",
         .ends_word = false},
        {.name = "\"Se, ett\xE4\": \"the fact\"",
         .context = {.source = {"Se", "ett\xE4"},
                     .index = 1,
                     .english = {"it"},
                     .word_class = 29,
                     .source_slots = {{2, ", "}}},
         .want = "the fact",
         .codes = "",
         .ends_word = false,
         .word_class = 8},
        {.name = "\"teki ... p\xE4\xE4t\xF6ksen\": \"made the decision\", the object used up",
         .context = {.source = {"teki", "t\xE4rke\xE4n", "p\xE4\xE4t\xF6ksen"},
                     .index = 1,
                     .english = {"made"},
                     .word_class = 3},
         .want = "made the decision",
         .codes = "88",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "\"saa\" glossed as \"hundred\": \"get\"",
         .context = {.source = {"saa"}, .english = {"hundred"}},
         .want = "get",
         .codes = "",
         .ends_word = false,
         .word_class = 3},
        {.name = "\"tells\": \"tell\", a plural verb",
         .context = {.source = {"kertoo"}, .english = {"tells"}, .word_class = 3},
         .want = "tell",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "\"toimi\" after a noun-like word: \"function\"",
         .context = {.source = {"se", "toimi"},
                     .english = {"it", "act"},
                     .codes = "29",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "function",
         .codes = "29",
         .ends_word = false,
         .word_class = 8},
        {.name = "\"vaikuttaa\" before an ablative: \"seem\"",
         .context = {.source = {"vaikuttaa", "hyv\xE4lt\xE4"},
                     .index = 1,
                     .english = {"impact on"},
                     .word_class = 3},
         .want = "seem",
         .codes = "",
         .ends_word = false},
        {.name = "\"alan\": \"trade\", a genitive",
         .context = {.source = {"alan"}, .english = {"alan"}},
         .want = "trade",
         .codes = "",
         .ends_word = false,
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"During The year\": lower case",
         .context = {.source = {"vuoden"}, .english = {"During The year 1990"}},
         .want = "during the year 1990",
         .codes = "",
         .ends_word = false,
         .word_class = 8},
        {.name = "the surname read as \"wave\"",
         .context = {.source = {"Aallon"}, .english = {"wave"}},
         .want = "Aalto",
         .codes = "",
         .ends_word = false},
        {.name = "the given name read as \"sector\"",
         .context = {.source = {"Sara"}, .english = {"sector"}},
         .want = "Sara",
         .codes = "",
         .ends_word = false,
         .word_class = 2},
        {.name = "\"oleva\" after the word is passed over",
         .context = {.source = {"talossa", "oleva", "huone"},
                     .index = 1,
                     .english = {"in the house"},
                     .word_class = 9},
         .want = "in the house",
         .codes = "",
         .ends_word = false,
         .source_index = 3},
    });
}

// Words replaced inside a slot are whole words: the "leave" inside "leaves" stays.
TEST(Stage2Block7Test, ReplacementsInsideASlotMatchWholeWords) {
    // A plain text replacement would also hit the start of "leaves" and give "the skips skip". The
    // Finnish word that brought in "skip" is emptied in source slot 5, so it is not translated a
    // second time. The second row needs both possessives replaced in one pass over the phrase.
    Expect({
        {.name = "\"the leaves leave\" before \"v\xE4list\xE4\"",
         .context = {.source = {"lehdet", "j\xE4tt\xE4\xE4", "v\xE4list\xE4"},
                     .index = 2,
                     .english = {"x", "the leaves leave"},
                     .codes = "01"},
         .want = "the leaves skip",
         .codes = "01",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(5), ""); }},
        {.name = "\" his \" and \" her \" inside a phrase: \"the\"",
         .context = {.source = {"talossaan"}, .english = {"in his house near her car"}, .word_class = 9},
         .want = "in the house near the car",
         .codes = "",
         .ends_word = false},
    });
}

// The clock rule goes by the Finnish word before the number: "kello" and "klo" both fire although
// their glosses and codes differ, while "noin" does not. The number then ends with "88" added, as
// in "01" to "0188".
TEST(Stage2Block7Test, ClockTimesAndParticiples) {
    // Both participle rows start as a verb, class 3 with tense 3, and come out as "written" with
    // class 5. Either a genitive mark or a pending preposition is enough to bring this about. The
    // second row also expects the tense back at 0, so that later rules do not treat the word as a
    // passive verb. The last row has no word before it, so a rule that asks for a genitive there
    // must find none.
    Expect({
        {.name = "a number after \"kello\": \"at\" + the number",
         .context = {.source = {"kello", "5"}, .english = {"clock", "5"}, .codes = "01", .word_class = 5},
         .want = "at 5",
         .codes = "0188",
         .ends_word = true},
        {.name = "a number after \"klo\"",
         .context = {.source = {"klo", "12"}, .english = {"x", "12"}, .codes = "09", .word_class = 5},
         .want = "at 12",
         .codes = "0988",
         .ends_word = true},
        {.name = "a number after another word goes on",
         .context = {.source = {"noin", "5"}, .english = {"about", "5"}, .codes = "08", .word_class = 5},
         .want = "5",
         .codes = "08",
         .ends_word = false,
         .word_class = 5},
        {.name = "a passive participle in the genitive reads as an adjective",
         .context =
             {.source = {"kirjoitetun"}, .english = {"write"}, .genitive = {1}, .word_class = 3, .tense = 3},
         .want = "written",
         .codes = "",
         .ends_word = false,
         .word_class = 5},
        {.name = "a passive participle with a case preposition pending",
         .context = {.source = {"kirjoitetussa"},
                     .english = {"write"},
                     .word_class = 3,
                     .pending = "in",
                     .tense = 3},
         .want = "written",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 0); }},
        {.name = "\"toimia\" after a genitive noun: \"action\"",
         .context = {.source = {"talon", "toimia"},
                     .english = {"house", "function"},
                     .codes = "01",
                     .genitive = {1},
                     .word_class = 3,
                     .previous_class = 1},
         .want = "action",
         .codes = "01",
         .ends_word = false,
         .word_class = 1},
        {.name = "\"toimia\" as the first word: no genitive before it, the verb stays",
         .context = {.source = {"toimia"}, .english = {"function"}, .word_class = 3},
         .want = "function",
         .codes = "",
         .ends_word = false,
         .word_class = 3},
    });
}

// The tag "g1" on slot 1 marks the genitive. With it the title is joined to the owner in slot 1,
// the target index goes back from 3 to 1 and the single code "01" stays. The second row has no
// such tag, so the title keeps its own slot and the word goes on.
TEST(Stage2Block7Test, ATitleAfterAGenitiveTakesTheEnglishPossessive) {
    Expect({
        {.name = "\"Suomen p\xE4\xE4ministeri\": \"Finland's prime minister\"",
         .context = {.source = {"Suomen", "p\xE4\xE4ministeri"},
                     .english = {"Finland", "prime minister"},
                     .codes = "01",
                     .tags = {{1, "g1"}}},
         .want = "Finland's prime minister",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "no genitive before: the name handling only",
         .context = {.source = {"iso", "p\xE4\xE4ministeri"},
                     .english = {"big", "prime minister"},
                     .codes = "05"},
         .want = "prime minister",
         .codes = "05",
         .ends_word = false},
    });
}


/// Whether a row of the walk fires for the slot's text, the token and the Finnish word, each row
/// seeing the text the rows before it left.
bool AnyMultiwordRowFires(std::string text, std::string_view token, std::string_view word) {
    // The text is taken by value because the walk rewrites it; the caller's string stays as it
    // was.
    bool fired = false;
    for (const stage_2::MultiwordPreposition& p : stage_2::Multiword_Prepositions()) {
        // An empty field in a table row matches anything, so a row may name a text, a token, a
        // word or a mix of them, and all the fields it does name must match.
        if ((p.english.empty() || text == p.english) && (p.token.empty() || token == p.token) &&
            (p.word.empty() || word == p.word)) {
            // A rewrite happens only in a row that has fired, so the first match already settles
            // the result. An empty replacement means that the row keeps the text.
            if (!p.becomes.empty()) text = std::string(p.becomes);
            fired = true;
        }
    }
    return fired;
}

// The walk is skipped only where it fires no row: every row's own text and token, texts one
// character longer or shorter, another first letter, an empty text and one past the filter's
// lengths, and tokens near the rows'.
TEST(Stage2Block7Test, MultiwordPrepositionWalkIsSkippedOnlyWhereNoRowFires) {
    // These are near misses for a filter that may look at length or first letter: a blank too many
    // at either end, a capital, a phrase cut short, and a text of 70 characters.
    std::vector<std::string> texts = {"", "house", "in", "of", "through ", " through", "Through", "towards",
                                      "in front of ", "in front", "on the brink of", std::string(70, 'a')};
    // The tokens vary in the same way: another capital, one letter more, one letter less, and
    // "talo" as a plain word.
    std::vector<std::string> tokens = {"", "ohitse", "Ohitse", "ohitsee", "l\xE4htein", "l\xE4hte", "kohden", "talo"};
    for (const stage_2::MultiwordPreposition& p : stage_2::Multiword_Prepositions()) {
        // The table's fields are string views, and a string is built from a view only explicitly,
        // which emplace_back does and push_back would not. Empty fields add another "", which
        // merely repeats a case.
        texts.emplace_back(p.english);
        tokens.emplace_back(p.token);
        // The guard is needed for the cut below: substr(1) on an empty view throws, while on a
        // view of one character it gives an empty text.
        if (!p.english.empty()) {
            texts.push_back(std::string(p.english) + "s");
            texts.push_back(std::string(p.english.substr(1)));
        }
    }
    // The check runs one way. Wherever the plain walk fires, the filter must say yes, but it may
    // also say yes where nothing fires, which costs only a needless walk. The filter is not given
    // the third value, so its yes must hold for any word that lets a row fire. With one table row
    // naming a text there would be 15 texts, 9 tokens and 3 words, or 405 combinations. The final
    // expectation keeps a filter that always says yes from passing.
    for (const std::string& text : texts)
        for (const std::string& token : tokens)
            for (const std::string_view word : {"", "kohden", "talo"})
                if (AnyMultiwordRowFires(text, token, word))
                    EXPECT_TRUE(stage_2::Multiword_Preposition_May_Fire(text, token))
                        << '"' << text << "\" \"" << token << "\" \"" << word << '"';
    // A slot and a token no row names leave the walk out.
    EXPECT_FALSE(stage_2::Multiword_Preposition_May_Fire("house", "talo"));
}

} // namespace
} // namespace ombrix::testing
