// Plural verbs, -ly adverbs, leading prepositions, hyphenated coordination, participle phrases
// after a preposition phrase, words consumed by pending prepositions, and "of the" genitives.
#include "stage_7_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Ties the rows of this file to the second block. A context can also occur in the other file with
// another result: "quickly" and "house" with "in" pending give one joined phrase there, but here
// the adverb is consumed and "house" stays alone. Neither expectation should be adjusted to match
// the other.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock7Rows(stage_7::Leading_Prepositions_And_Genitive_Phrases, rows);
}

// The lambda captures the pointer, not the text, and compares only when the check runs. Pass a
// string literal, as the rows here do. A pointer into a temporary string would no longer be valid
// by then.
const auto kPending = [](const char* pending) {
    return [pending](const Engine& e) { EXPECT_EQ(e.PendingWord, pending); };
};

/// The separator slot before the current word is punctuation.
const auto kCommaBefore = [](Engine& e) { e.TargetWords.set(e.TargetIndex - 1, ", "); };

// For a Finnish plural verb the ending sets the possessive to "their" in both tenses, but only the
// present form is also completed with "03". The past form leaves the codes empty and goes on to
// later rules, so setting the possessive must not be taken as a sign that the word is finished.
TEST(Stage7LeadingPrepositionsTest, PluralVerbsAndLyAdverbs) {
    // The adverb row splits the group in the slot before: "is going" and "quickly" give "is
    // quickly going". The adverb has no slot of its own afterwards, so the codes stay "2903" and
    // no "05" is added. In the last two rows the separator decides: after ", " the verb becomes
    // "runs" and is completed, after a blank it stays "run" and open.
    Expect({
        {.name = "-vat, present: \"their\" and complete",
         .context = {.source = {"juoksevat"}, .english = {"run"}, .word_class = 3},
         .want = "run",
         .codes = "03",
         .ends_word = true,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "their"); }},
        {.name = "-v\xE4t, past: \"their\" only",
         .context = {.source = {"j\xE4iv\xE4t"}, .english = {"stayed"}, .word_class = 3, .tense = 1},
         .want = "stayed",
         .codes = "",
         .ends_word = false,
         .check = [](const Engine& e) { EXPECT_EQ(e.Possessive, "their"); }},
        {.name = "an -ly adverb after an auxiliary group moves into it",
         .context = {.source = {"h\xE4n", "menee", "nopeasti"},
                     .english = {"he", "is going", "quickly"},
                     .codes = "2903",
                     .word_class = 5},
         .want = "is quickly going",
         .codes = "2903",
         .ends_word = true,
         .target_index = 3},
        {.name = "a plural verb after punctuation: its plural form",
         .context = {.source = {"mies", "juoksee"},
                     .english = {"man", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .plural = 1},
         .want = "runs",
         .codes = "2903",
         .ends_word = true,
         .setup = kCommaBefore},
        {.name = "after a blank it goes on",
         .context = {.source = {"he", "juoksee"},
                     .english = {"they", "run"},
                     .codes = "29",
                     .word_class = 3,
                     .plural = 1},
         .want = "run",
         .codes = "29",
         .ends_word = false},
    });
}

// Where the word stands decides what happens to its preposition. As the first word the phrase
// keeps its text and is completed as a noun, "01", although it came in with class 9. As a later
// word it loses both preposition and article, so "in the house" becomes "house" and stays open. In
// both cases the preposition is left pending.
TEST(Stage7LeadingPrepositionsTest, LeadingPreposition) {
    // The pending word is stored in lower case even when the phrase starts with a capital: "In the
    // house" leaves "in". Code that compares PendingWord with lower-case prepositions relies on
    // this.
    Expect({
        {.name = "first word: the phrase stays whole, the preposition pending",
         .context = {.source = {"talossa"}, .english = {"In the house"}, .word_class = 9},
         .want = "In the house",
         .codes = "01",
         .ends_word = true,
         .tags = {{1, "pr"}},
         .check = kPending("in")},
        // The exclusions of "to be" and "to have" are case-sensitive.
        {.name = "a capital T is not excluded",
         .context = {.source = {"olla"}, .english = {"To be a man"}, .word_class = 9},
         .want = "To be a man",
         .codes = "01",
         .ends_word = true,
         .check = kPending("to")},
        {.name = "\"to be ...\" is excluded",
         .context = {.source = {"olla"}, .english = {"to be a man"}, .word_class = 9},
         .want = "to be a man",
         .codes = "",
         .ends_word = false},
        {.name = "a first word that is no preposition",
         .context = {.source = {"talossa"}, .english = {"house of mine"}, .word_class = 9},
         .want = "house of mine",
         .codes = "",
         .ends_word = false},
        {.name = "a later word: the preposition is detached",
         .context = {.source = {"h\xE4n", "talossa"},
                     .english = {"he", "in the house"},
                     .codes = "29",
                     .word_class = 9},
         .want = "house",
         .codes = "29",
         .ends_word = false,
         .check = kPending("in")},
    });
}

// The signal is the separator in the source text, not the English. Even source slots hold
// separators, so slot 2 with "- " means that word 1 ended in a hyphen.
TEST(Stage7LeadingPrepositionsTest, HyphenatedCoordination) {
    // The first row joins twice. "foreign" goes to "and" in slot 3, and the result goes to "home"
    // in slot 1. Each join gives up one code pair, so "0101" becomes empty and the index goes from
    // 5 to 1. The second row joins once: one pair goes, the index stops at 3, and "x" in slot 1 is
    // not touched.
    Expect({
        // "koti- ja ulkomaan": the conjunction joins the word after it, and both the hyphenated
        // first part.
        {.name = "both joins",
         .context = {.source = {"koti", "ja", "ulkomaan"},
                     .english = {"home", "and", "foreign"},
                     .codes = "0101",
                     .source_slots = {{2, "- "}}},
         .want = "home and foreign",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "a noun whose previous word follows a hyphen joins that word",
         .context = {.source = {"a", "koti", "maa"},
                     .english = {"x", "home", "land"},
                     .codes = "0101",
                     .source_slots = {{2, "- "}}},
         .want = "home land",
         .codes = "01",
         .ends_word = false,
         .target_index = 3},
    });
}

// The word is complete, but the code added is 88 and not its own class 8, so rules that look back
// at the codes see a consumed word.
TEST(Stage7LeadingPrepositionsTest, AdverbialsAreConsumed) {
    Expect({
        {.name = "class 8",
         .context = {.source = {"t\xE4\xE4ll\xE4"}, .english = {"here"}, .word_class = 8},
         .want = "here",
         .codes = "88",
         .ends_word = true},
    });
}

// Finnish puts the whole participle phrase in front of its noun and English puts it behind. Three
// slots are therefore read in reverse, noun, participle, place, and written to slot 1. For "in the
// forest", "running", "man" the index goes from 5 to 1, the codes "0105" shrink to "88", and the
// text is "man running in the forest".
TEST(Stage7LeadingPrepositionsTest, ParticiplePhraseMovesBehindItsNoun) {
    // Two side effects of the join that the text does not show.
    const auto comma_and_blank_tags = [](const Engine& e) {
        // Word 3 is in slot 5, so slot 6 is the separator after the noun. A comma there closes the
        // phrase that now follows the noun.
        EXPECT_EQ(e.SourceWords.get(6), ", ");
        // Four blanks are the tags of words 1 and 2. "pr" and "va" have to go because both words
        // are now part of the joined text.
        EXPECT_EQ(Left(e.WordTags, 4), "    ");
    };
    // The first row also rewrites the participle: "the using" loses its article, and "using"
    // becomes "being used", since the man does not use anything himself. The colon row has a
    // fourth source word, so it must give its index. Rows without an index have the current word
    // last in the source list.
    Expect({
        {.name = "\"using\" becomes \"being used\"",
         .context = {.source = {"mets\xE4ss\xE4", "k\xE4ytetty", "mies"},
                     .english = {"in the forest", "the using", "man"},
                     .codes = "0105",
                     .tags = {{1, "pr"}, {2, "va"}},
                     .source_slots = {{6, " "}}},
         .want = "man being used in the forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .check = comma_and_blank_tags},
        {.name = "a participle phrase",
         .context = {.source = {"mets\xE4ss\xE4", "juokseva", "mies"},
                     .english = {"in the forest", "running", "man"},
                     .codes = "0105",
                     .tags = {{1, "pr"}, {2, "va"}}},
         .want = "man running in the forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        // The comma goes over a plain blank only: the sentence's closing mark stays, and so does
        // another mark after the noun.
        {.name = "at the sentence's end: the closing mark stays",
         .context = {.source = {"mets\xE4ss\xE4", "juokseva", "mies"},
                     .english = {"in the forest", "running", "man"},
                     .codes = "0105",
                     .tags = {{1, "pr"}, {2, "va"}}},
         .want = "man running in the forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), "."); }},
        {.name = "before a colon: the colon stays",
         .context = {.source = {"mets\xE4ss\xE4", "juokseva", "mies", "huusi"},
                     .index = 3,
                     .english = {"in the forest", "running", "man"},
                     .codes = "0105",
                     .tags = {{1, "pr"}, {2, "va"}},
                     .source_slots = {{6, ": "}}},
         .want = "man running in the forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.SourceWords.get(6), ": "); }},
    });
}

// "the " is removed as a word: the end of a longer word ("bathe ") stays.
TEST(Stage7LeadingPrepositionsTest, RemovesTheArticleAsAWholeWord) {
    // Removing each "the " by plain text search would also cut into "bathe " and leave
    // "barunning". Only the separate article may go, which gives "bathe running".
    Expect({
        {.name = "\"bathe the running\"",
         .context = {.source = {"mets\xE4ss\xE4", "juokseva", "mies"},
                     .english = {"in the forest", "bathe the running", "man"},
                     .codes = "0105",
                     .tags = {{1, "pr"}, {2, "va"}}},
         .want = "man bathe running in the forest",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
    });
}

// The phrase takes slot i-4: with codes and slots out of step at the second word there is no
// such slot, and nothing is joined (the index never goes below 1).
TEST(Stage7LeadingPrepositionsTest, ParticiplePhraseNeedsTheSlotsItJoins) {
    // The current word is in slot 3, so i-4 is -1. The codes are four characters long although
    // only one word comes before, so a test of the code length alone would let the join through.
    // The rule has to look at the index as well.
    Expect({
        {.name = "second word",
         .context = {.source = {"juokseva", "mies"},
                     .english = {"running", "man"},
                     .codes = "0105",
                     .tags = {{1, "va"}}},
         .want = "man",
         .codes = "0105",
         .ends_word = false},
    });
}

// Once a preposition is pending for the current word, the word before it can no longer be its
// plain neighbour, and its code becomes 88. In most rows the current word itself is unchanged and
// stays open. The genitive row is different: it joins into slot 1 as "in the house garden" and is
// complete.
TEST(Stage7LeadingPrepositionsTest, PendingPrepositionsConsumeEarlierWords) {
    // With two pending words, the Finnish endings decide whether the nouns belong together.
    // "talossa" and "pihassa" share their ending, so "01" is kept. "talolla" and "pihassa" do not,
    // so the first is consumed. Both of those end in "a", so comparing the last letter alone would
    // not tell them apart. "5" is too short for the comparison and has to count as different,
    // without reading before the start of the word.
    Expect({
        {.name = "after a -sti adverb",
         .context = {.source = {"nopeasti", "talossa"},
                     .english = {"quickly", "house"},
                     .codes = "05",
                     .pending = "in"},
         .want = "house",
         .codes = "88",
         .ends_word = false},
        {.name = "a genitive: \"in the genitive noun\"",
         .context = {.source = {"talon", "puutarhassa"},
                     .english = {"house", "garden"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .pending = "in"},
         .want = "in the house garden",
         .codes = "88",
         .ends_word = true,
         .target_index = 1},
        {.name = "\"toimi\" before a pending preposition: \"acted\"",
         .context =
             {.source = {"toimi", "talossa"}, .english = {"Action", "house"}, .codes = "01", .pending = "in"},
         .want = "house",
         .codes = "03",
         .ends_word = false,
         .words = {{1, "acted"}}},
        {.name = "an untagged noun",
         .context =
             {.source = {"talo", "pihassa"}, .english = {"house", "yard"}, .codes = "01", .pending = "in"},
         .want = "yard",
         .codes = "88",
         .ends_word = false},
        {.name = "two pending words, different endings",
         .context = {.source = {"talolla", "pihassa"},
                     .english = {"house", "yard"},
                     .codes = "01",
                     .tags = {{1, "pr"}},
                     .pending = "in",
                     .previous_pending = "on"},
         .want = "yard",
         .codes = "88",
         .ends_word = false},
        {.name = "two pending words, the same ending",
         .context = {.source = {"talossa", "pihassa"},
                     .english = {"house", "yard"},
                     .codes = "01",
                     .tags = {{1, "pr"}},
                     .pending = "in",
                     .previous_pending = "on"},
         .want = "yard",
         .codes = "01",
         .ends_word = false},
        {.name = "a one-letter word has no letter to compare: consumed",
         .context = {.source = {"talossa", "5"},
                     .english = {"house", "5"},
                     .codes = "01",
                     .tags = {{1, "pr"}},
                     .pending = "in",
                     .previous_pending = "on"},
         .want = "5",
         .codes = "88",
         .ends_word = false},
        {.name = "after \"... old\"",
         .context = {.source = {"vanha", "talossa"},
                     .english = {"years old", "house"},
                     .codes = "05",
                     .pending = "in"},
         .want = "house",
         .codes = "88",
         .ends_word = false},
        {.name = "a genitive after a word with a pending word",
         .context = {.source = {"talossa", "miehen"},
                     .english = {"house", "man"},
                     .codes = "01",
                     .genitive = {2},
                     .previous_pending = "in"},
         .want = "man",
         .codes = "88",
         .ends_word = false},
    });
}

// Here the current word is consumed, not the one before it: "08" stays and "88" is added after it,
// giving "0888".
TEST(Stage7LeadingPrepositionsTest, ToBeAfterAPendingWord) {
    // The two rows differ in the word left pending by the previous word. "because" is not a case
    // preposition, so "to be happy" is closed off. "in" is one, and the word stays open for the
    // rules after this.
    Expect({
        {.name = "no case preposition before: consumed",
         .context = {.source = {"koska", "olla"},
                     .english = {"because", "to be happy"},
                     .codes = "08",
                     .previous_pending = "because"},
         .want = "to be happy",
         .codes = "0888",
         .ends_word = true},
        {.name = "a case preposition before: goes on",
         .context = {.source = {"talossa", "olla"},
                     .english = {"house", "to be happy"},
                     .codes = "08",
                     .previous_pending = "in"},
         .want = "to be happy",
         .codes = "08",
         .ends_word = false},
    });
}

// Three joins that depend on what stands next to the current word. The index is explicit in the
// second row because the rule looks ahead: the current word is "pöydän", and the postposition
// "alla" after it is what triggers the join of the two genitives.
TEST(Stage7LeadingPrepositionsTest, JoinsBeforeAndAfterNumeralsAndAdverbs) {
    // In the numeral row the preposition has to come before the number, so it goes into slot 1 as
    // "in five" and not in front of the noun. The noun becomes "houses" in its own slot. The
    // numeral keeps its "05", and the noun is the one consumed, giving "0588".
    Expect({
        {.name = "a case preposition pending after an -ly adverb: one slot",
         .context = {.source = {"nopeasti", "hyv\xE4ss\xE4"},
                     .english = {"quickly", "good"},
                     .codes = "05",
                     .word_class = 5,
                     .pending = "in"},
         .want = "quickly good",
         .codes = "",
         .ends_word = false,
         .target_index = 1},
        {.name = "a genitive before a postposition after a genitive: one slot",
         .context = {.source = {"talon", "p\xF6yd\xE4n", "alla"},
                     .index = 2,
                     .english = {"house", "table"},
                     .codes = "01",
                     .genitive = {1, 2}},
         .want = "house table",
         .codes = "01",
         .ends_word = true,
         .target_index = 1},
        {.name = "a pending case preposition before a numeral",
         .context = {.source = {"viidess\xE4", "talossa"},
                     .english = {"five", "house"},
                     .codes = "05",
                     .tags = {{1, "Nu"}},
                     .pending = "in"},
         .want = "houses",
         .codes = "0588",
         .ends_word = true,
         .words = {{1, "in five"}}},
    });
}

// The genitive comes first in Finnish and last in English, linked by " of the ". What is placed
// between depends on whether the current word belongs to the phrase before it. "puussa" shares its
// pending "in" and its ending with "pihassa", so it is taken in: slot 3, slot 5, " of the ", slot
// 1 gives "in the yard tree of the house".
TEST(Stage7LeadingPrepositionsTest, OfTheGenitivePhrases) {
    // In the second row "puu" has nothing pending, so only the first two words are combined in
    // slot 1. "tree" stays current and open. Slot 3 still holds "in the yard", and only its code
    // 88 shows that it has been used. Rules that look back must go by the code, not by whether a
    // slot has text.
    Expect({
        {.name = "the same pending preposition and ending: \"phrase noun of the genitive\"",
         .context = {.source = {"talon", "pihassa", "puussa"},
                     .english = {"house", "in the yard", "tree"},
                     .codes = "0101",
                     .tags = {{1, "g1"}, {2, "pr"}},
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "in the yard tree of the house",
         .codes = "8801",
         .ends_word = true,
         .target_index = 1},
        {.name = "another pending word: \"phrase of the genitive\", both consumed, the word goes on",
         .context = {.source = {"talon", "pihassa", "puu"},
                     .english = {"house", "in the yard", "tree"},
                     .codes = "0101",
                     .tags = {{1, "g1"}, {2, "pr"}},
                     .previous_pending = "in"},
         .want = "tree",
         .codes = "8888",
         .ends_word = false,
         .words = {{1, "in the yard of the house"}, {3, "in the yard"}},
         .tags = {{1, "  "}, {3, "  "}}},
    });
}

// The phrase takes slot i-4: at the second word there is no such slot, and nothing is joined.
TEST(Stage7LeadingPrepositionsTest, GenitivePhraseNeedsTheSlotsItJoins) {
    // Word, pending prepositions and endings all match the first row of the test above, and the
    // codes again claim two earlier words. Only the missing first word differs, so the slot check
    // alone must keep "0101" and "tree" as they are.
    Expect({
        {.name = "second word",
         .context = {.source = {"pihassa", "puussa"},
                     .english = {"in the yard", "tree"},
                     .codes = "0101",
                     .tags = {{1, "pr"}},
                     .pending = "in",
                     .previous_pending = "in"},
         .want = "tree",
         .codes = "0101",
         .ends_word = false},
    });
}

} // namespace
} // namespace ombrix::testing
