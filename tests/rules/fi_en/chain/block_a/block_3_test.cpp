// The third block of nested block A: possessives, listed names, quantities and participles.
#include "block_a_rows.h"

#include "rules/fi_en/chain/block_a/listed_names.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Ties the tables to this block's entry point. Internal linkage lets the helper keep such a short
// name without clashing with an equally named one elsewhere in the test binary.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Possessives_Quantities_And_Participles, rows);
}

/// The current word glossed `english` after a noun, with `Possessive` as given.
BlockRow Gloss(const char* name, const char* source, const char* english, const char* want,
               const char* possessive = "its") {
    // The noun "talo" fills slot 1 with code "01", and the word under test stands in slot 3. The
    // codes are expected back unchanged, so this helper suits fixes that alter just the gloss; a
    // row in which the word is completed and gains a code, such as "0198", has to be spelled out.
    // `possessive` is the state before the block runs, and its default "its" calls for no change
    // of pronoun.
    return {.name = name,
            .context = {.source = {"talo", source}, .english = {"house", english}, .codes = "01"},
            .want = want,
            .codes = "01",
            .possessive = possessive};
}

// `Possessive` remembers who was last spoken of, and the glosses follow it: "her" turns "he" into
// "she", "their" turns it into "they". A pronoun is found at the start of the slot or between
// blanks, which is why "his" is tried both in "his book" and in "to see his book".
TEST(BlockAPossessivesTest, PronounsAgreeWithThePossessor) {
    Expect({
        Gloss("\"he\" heading the slot after a woman", "h\xE4n", "he sees", "she sees", "her"),
        Gloss("\"he\" heading the slot after several", "h\xE4n", "he sees", "they sees", "their"),
        Gloss("\" his \" inside the slot after a woman", "kirjaansa", "to see his book", "to see her book",
              "her"),
        Gloss("\"his \" heading the slot after several", "kirjansa", "his book", "their book", "their"),
        Gloss("\"her \" heading the slot after several", "kirjansa", "her book", "their book", "their"),
    });
}

// "he " and "his " are replaced as words: "the" and "this" stay.
TEST(BlockAPossessivesTest, PronounAgreementKeepsWordsEndingInHe) {
    // "the " ends in "he " and "this " ends in "his ", so replacing bare letters would give "tshe
    // car" or "ttheir". The last row also ends in a lone "his": it has no blank after it and
    // stays, while the "his " at the head becomes "their ".
    Expect({
        Gloss("\"the\" is not \"tshe\"", "h\xE4n", "he took the car", "she took the car", "her"),
        Gloss("\"the\" is not \"tthey\"", "h\xE4n", "he took the car", "they took the car", "their"),
        Gloss("\"this\" is not \"ttheir\"", "kirjansa", "his book and this his", "their book and this his",
              "their"),
    });
}

// A possessive that is the whole gloss ends the word and appends code 98, so "01" becomes "0198".
// The order matters for the state: the old `Possessive` first corrects the gloss, then the result
// may replace it.
TEST(BlockAPossessivesTest, PossessiveWordsCompleteTheWord) {
    // In these rows `possessive` is the value before the block, and `check` reads the value after
    // it. "her" replaces "its", while "my" leaves "his" in place because it is not third person.
    // "his" becomes "her" after a woman, but stays "his" after "their", and then becomes the new
    // possessor itself. "to close" takes the same path to completion with the verb code instead:
    // "0103".
    Expect({
        {.name = "a third-person possessive is the new possessor, coded 98",
         .context = {.source = {"talo", "h\xE4nen"}, .english = {"house", "her"}, .codes = "01"},
         .want = "her",
         .codes = "0198",
         .ends_word = true,
         .possessive = "its",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "her"); }},
        {.name = "\"his\" alone after a woman: \"her\", coded 98",
         .context = {.source = {"talo", "h\xE4nen"}, .english = {"house", "his"}, .codes = "01"},
         .want = "her",
         .codes = "0198",
         .ends_word = true,
         .possessive = "her"},
        {.name = "\"his\" alone after several is left, and is the new possessor",
         .context = {.source = {"talo", "h\xE4nen"}, .english = {"house", "his"}, .codes = "01"},
         .want = "his",
         .codes = "0198",
         .ends_word = true,
         .possessive = "their",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "his"); }},
        {.name = "\"my\" is coded 98 and leaves the possessor",
         .context = {.source = {"talo", "minun"}, .english = {"house", "my"}, .codes = "01"},
         .want = "my",
         .codes = "0198",
         .ends_word = true,
         .possessive = "his",
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "his"); }},
        {.name = "\"to close\" is a verb and complete",
         .context = {.source = {"talo", "sulkea"}, .english = {"house", "to close"}, .codes = "01"},
         .want = "to close",
         .codes = "0103",
         .ends_word = true,
         .word_class = 3},
    });
}

// Finnish surnames are often ordinary words, so the capital in the source decides: "Kiuru" gives
// the name, "kiuru" stays "lark". The name comes back in lower case.
TEST(BlockAPossessivesTest, ListedNamesAndGlosses) {
    // "Laaksossa" shows that an inflected form is matched by the start of the word: the case
    // ending goes, and so does the "in" that the gloss had for it, leaving "laakso". The bee's
    // name is taken from `kBeeName`, the constant in the block's own header, so test and rule
    // can't drift apart in its spelling. In the last row the noun alone is swapped and the article
    // in "the company" is kept.
    Expect({
        {.name = "\"lark\" typed with the name's capital: the name, in lower case",
         .context = {.source = {"talo", "Kiuru"}, .english = {"house", "lark"}, .codes = "01"},
         .want = "kiuru",
         .codes = "01"},
        {.name = "\"lark\" in lower case stays",
         .context = {.source = {"talo", "kiuru"}, .english = {"house", "lark"}, .codes = "01"},
         .want = "lark",
         .codes = "01"},
        {.name = "a case form of the six-letter name",
         .context = {.source = {"talo", "Laaksossa"}, .english = {"house", "in valley"}, .codes = "01"},
         .want = "laakso",
         .codes = "01"},
        {.name = "\"bee\" typed with the name's capital: the name",
         .context = {.source = {"talo", "Mehil\xE4inen"}, .english = {"house", "bee"}, .codes = "01"},
         .want = std::string(block_a::kBeeName),
         .codes = "01"},
        Gloss("\"got\": \"get\" in the past", "sai", "got", "get"),
        Gloss("\"edess\xE4\": \"in front of\"", "edess\xE4", "ahead", "in front of"),
        Gloss("\"yritykset\": attempts, not companies", "yritykset", "the company", "the attempt"),
    });
}

// "78" is a negation only where a word's code begins.
TEST(BlockAPossessivesTest, NegationCodeAcrossTwoCodesLeavesToimiInThePast) {
    // Both cases share everything but the codes and the expected tense, and each starts in the
    // past (`tense` 1). The word "work" and the codes are the same before and after, so the tense
    // is the one sign of whether the rule fired.
    const auto row = [](const char* name, const char* codes, int tense) {
        // `check` is called after this lambda has returned, so it must capture `tense` by value; a
        // reference would point to a parameter that no longer exists.
        return BlockRow{.name = name,
                        .context = {.source = {"se", "x", "toimi"},
                                    .english = {"it", "x", "work"},
                                    .codes = codes,
                                    .word_class = 3,
                                    .tense = 1},
                        .want = "work",
                        .codes = codes,
                        .check = [tense](const Engine& e) { EXPECT_EQ(e.Tense, tense); }};
    };
    // "2978" splits into 29 and 78, a real negation, and the tense drops from 1 to 0, as English
    // puts the past in "did not work" on the auxiliary. "0780" splits into 07 and 80; the "78" at
    // offset 1 is no code, so the past stays.
    Expect({
        row("a negation in the sentence: the present", "2978", 0),
        row("\"07\" + \"80\" hold no negation", "0780", 1),
    });
}

// Finnish puts a noun after a number in the partitive singular, so "taloa" alone doesn't show that
// English needs a plural. The word before it supplies that through `PluralFlag`, and the gloss
// "house" itself is left for later.
TEST(BlockAPossessivesTest, QuantityAndPluralCues) {
    // "3" sets the flag and "0" doesn't, so the number's value is read, not just the fact that it
    // is one. "sataa" may mean "rains" or "hundred"; the partitive after it settles that, and then
    // gloss, code (03 to 05) and tag must change together. A cleared tag is two blanks, the same
    // width as "Nu". The last row starts in slot 1 with no codes: a rule that looked two slots
    // back without a test would read slot -1.
    Expect({
        {.name = "a numeral's tag goes after a plural subject",
         .context = {.source = {"kolme", "taloa"},
                     .english = {"three", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .previous_class = 1,
                     .subject_plural = 1},
         .want = "house",
         .codes = "05",
         .tags = {{1, "  "}}},
        {.name = "after \"many\": plural",
         .context = {.source = {"monta", "taloa"}, .english = {"many", "house"}, .codes = "05"},
         .want = "house",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "after a positive number: plural",
         .context = {.source = {"3", "taloa"}, .english = {"3", "house"}, .codes = "05"},
         .want = "house",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "after 0: no plural",
         .context = {.source = {"0", "taloa"}, .english = {"0", "house"}, .codes = "05"},
         .want = "house",
         .codes = "05",
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }},
        {.name = "\"sataa\" + a partitive: \"hundred\", a numeral",
         .context = {.source = {"sataa", "kirjaa"},
                     .english = {"rains", "book"},
                     .codes = "03",
                     .entry_key = "kirja"},
         .want = "book",
         .codes = "05",
         .words = {{1, "hundred"}},
         .tags = {{1, "Nu"}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 1); }},
        {.name = "\"was\" after \"X and Y\": \"were\"",
         .context = {.source = {"kissa", "oli"},
                     .english = {"cat and dog", "happy"},
                     .codes = "01",
                     .word_class = 3,
                     .pending = "was"},
         .want = "happy",
         .codes = "01",
         .check =
             [](const Engine& e) {
                 // "cat and dog" fills a single slot, so the plural comes from the "and" inside
                 // the gloss. The verb is still waiting in `PendingWord`, which is where "was" has
                 // to be changed.
                 EXPECT_EQ(e.PendingWord, "were");
                 // The flag is raised as well, so that later words agree with the same plural
                 // subject.
                 EXPECT_EQ(e.SubjectPlural, 1);
             }},
        {.name = "\"yh\xE4\" + an adjective for a genitive: an adverbial",
         .context = {.source = {"yh\xE4", "suuremman"},
                     .english = {"still", "bigger"},
                     .codes = "08",
                     .genitive = {2},
                     .word_class = 5},
         .want = "bigger",
         .codes = "08",
         .word_class = 8},
        {.name = "the sentence's first word has no previous slot to read",
         .context = {.source = {"taloa"}, .english = {"house"}},
         .want = "house",
         .codes = "",
         .check = [](const Engine& e) { EXPECT_EQ(e.PluralFlag, 0); }},
    });
}

// `ends_word` and the codes are separate results. The participle "closed" ends the word with "01"
// unchanged, while in the "door" row the code that changes belongs to the word before: "closed"
// goes from 03 to 05, verb to adjective.
TEST(BlockAPossessivesTest, ParticiplesAndNumbers) {
    // When "close" becomes the adjective "closed", its tense is reset from 2 to 0, since the past
    // now lies in the form itself. "in the year" takes in the source word after it and moves
    // `source_index` from 1 to 3; without that step "1990" would come up again as a word of its
    // own. "50" and "many" both have code 05, so "sq mts" must look at the text before it to join
    // just the number. "hold" becomes "should" two slots back, once the verb after the adverb is
    // known.
    Expect({
        {.name = "a one-word passive participle in -tta: an adjective in the past form",
         .context = {.source = {"talo", "suljetutta"},
                     .english = {"house", "close"},
                     .codes = "01",
                     .word_class = 3,
                     .tense = 2},
         .want = "closed",
         .codes = "01",
         .ends_word = true,
         .word_class = 5,
         .possessive = "its",
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 0); }},
        {.name = "\"sq mts\" joins the number before it",
         .context = {.source = {"50", "neli\xF6\xE4"}, .english = {"50", "sq mts"}, .codes = "05"},
         .want = "50 sq mts",
         .codes = "",
         .target_index = 1,
         .word_class = 2},
        {.name = "\"sq mts\" after a word stays",
         .context = {.source = {"monta", "neli\xF6\xE4"}, .english = {"many", "sq mts"}, .codes = "05"},
         .want = "sq mts",
         .codes = "05"},
        {.name = "\"in the year\" takes the year after it",
         .context = {.source = {"vuonna", "1990", "talo"}, .index = 1, .english = {"in the year"}},
         .want = "in the year 1990",
         .codes = "",
         .source_index = 3},
        {.name = "\"in the year\" before a word stays",
         .context = {.source = {"vuonna", "talo"}, .index = 1, .english = {"in the year"}},
         .want = "in the year",
         .codes = ""},
        {.name = "a participle in -tu before a noun is an adjective",
         .context = {.source = {"talo", "suljettu", "ovi"},
                     .english = {"house", "closed", "door"},
                     .codes = "0103"},
         .want = "door",
         .codes = "0105",
         .ends_word = true},
        {.name = "\"pit\xE4\xE4\" + an adverb in -ly + verb: \"should\"",
         .context = {.source = {"pit\xE4\xE4", "nopeasti", "juosta"},
                     .english = {"hold", "quickly", "run"},
                     .codes = "0305",
                     .word_class = 3},
         .want = "run",
         .codes = "0305",
         .words = {{1, "should"}}},
    });
}

// A join never moves the current slot before the sentence's first one.
TEST(BlockAPossessivesTest, SquareMetresWithoutANumberSlotBeforeStayInTheirSlot) {
    // The code "05" suggests a number before the word, yet the current slot is the first. A join
    // would take the target index from 1 to -1, so the position has to be tested as well as the
    // code.
    Expect({
        {.name = "\"sq mts\" in the first slot",
         .context = {.source = {"neli\xF6\xE4"}, .english = {"sq mts"}, .codes = "05"},
         .want = "sq mts",
         .codes = "05",
         .target_index = 1},
    });
}

// Rewriting a clause leaves the number of slots alone: text is gathered in one slot, the others
// are emptied and coded 88. In the first row slots 1, 3 and 5 become "old which is in the house",
// "" and "", and "018801" becomes "888888". Deleting codes instead would shift those of the words
// that follow.
TEST(BlockAPossessivesTest, ClausesAndNames) {
    // The "Bank" rows differ in the capital of the genitive before it. "Suomen Pankissa" is joined
    // as one name in slot 1 and its code goes; "talon Pankissa" keeps two slots and "01". For
    // "kannella" the genitive turns "appeal" into "deck", and its preposition goes to
    // `PendingWord`. In the dash row `DashSeparatorIndex` 4 is the separator right after the
    // current word in slot 3; the word stays, and the slot before it is marked 88.
    Expect({
        {.name = "phrase + \"being\" + noun: \"noun which is phrase\", the slots consumed",
         .context = {.source = {"talossa", "olevat", "vanhat", "ihmiset"},
                     .english = {"in the house", "being", "old", "people"},
                     .codes = "018801",
                     .tags = {{1, "pr"}},
                     .word_class = 3},
         .want = "people",
         .codes = "888888",
         .words = {{1, "old which is in the house"}, {3, ""}, {5, ""}, {6, ", "}}},
        {.name = "\"is\" after a plural subject: \"are\"; \"this\" stays",
         .context = {.source = {"talot", "ovat"},
                     .english = {"houses", "is this one"},
                     .codes = "01",
                     .word_class = 8,
                     .subject_plural = 1},
         .want = "are this one",
         .codes = "01"},
        {.name = "\"kannella\" after a genitive: \"on\" + \"deck\"",
         .context = {.source = {"laivan", "kannella"},
                     .english = {"ship", "appeal"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "deck",
         .codes = "01",
         .word_class = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "on"); }},
        {.name = "\"make war on\" after a genitive: \"war\"",
         .context = {.source = {"maan", "sotia"},
                     .english = {"country", "make war on"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "war",
         .codes = "01",
         .word_class = 1},
        {.name = "two capitalised words, the first genitive: one name",
         .context = {.source = {"Suomen", "Pankissa"},
                     .english = {"Finland", "Bank"},
                     .codes = "01",
                     .genitive = {1},
                     .pending = "in"},
         .want = "Finland Bank",
         .codes = "",
         .ends_word = true,
         .target_index = 1},
        {.name = "a capitalised noun after a lower-case genitive stays",
         .context = {.source = {"talon", "Pankissa"},
                     .english = {"house", "Bank"},
                     .codes = "01",
                     .genitive = {1},
                     .pending = "in"},
         .want = "Bank",
         .codes = "01"},
        {.name = "a noun before a dash: the previous slot is consumed",
         .context = {.source = {"talo", "auto", "x"}, .index = 2, .english = {"house", "car"}, .codes = "01"},
         .want = "car",
         .codes = "88",
         .setup = [](Engine& e) { e.DashSeparatorIndex = 4; }},
    });
}

} // namespace
} // namespace ombrix::testing
