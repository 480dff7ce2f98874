// The fourth block's first half: agreement, set phrases and quantities.
#include "block_rows.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Tries the block Agreement_Set_Phrases_And_Quantities, which fits a word to its subject, settles
// its class and capitals, and completes set phrases with the words around it. Most cases are rows
// run through Expect. The last two tests place a word in a RuleEngine themselves and call the
// block with their own Locals, because they look at the pending word and the returned Flow. A word
// that goes on keeps the codes as they are for its own slot, while a closed one adds a pair or is
// joined with the word before.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockRows(stage_1::Agreement_Set_Phrases_And_Quantities, rows);
}

// Agreement runs through the whole group: a change to the first "has" alone would leave "have been
// and has gone".
TEST(Stage1AgreementTest, PluralSubjectAndHyphenatedCoordination) {
    // The "ja" and "tai" row is handled in two steps. "ja" at source position 3 gives "house and"
    // and moves the position there; the look for "tai" starts from the new position, finds it at 5
    // and gives "house and or". Looking from the old position would miss it.
    Expect({
        {"a plural subject: every \"has\" of the group becomes \"have\"",
         {.source = {"koirat", "ovat"},
          .english = {"dogs", "has been and has gone"},
          .codes = "01",
          .word_class = 8,
          .subject_plural = 1},
         "have been and have gone",
         "01",
         false},
        {"\"was\" becomes \"were\"",
         {.source = {"koirat", "olivat"},
          .english = {"dogs", "was washed"},
          .codes = "01",
          .word_class = 8,
          .subject_plural = 1},
         "were washed",
         "01",
         false},
        {"a singular subject keeps \"has\"",
         {.source = {"koira", "on"}, .english = {"dog", "has gone"}, .codes = "01", .word_class = 8},
         "has gone",
         "01",
         false},
        {"\"X- ja\": \"and\", the \"ja\" consumed; then \"tai\" from the new position",
         {.source = {"talo", "ja", "tai", "auto"},
          .index = 1,
          .english = {"house"},
          .source_slots = {{2, "- "}}},
         "house and or",
         "",
         false,
         0,
         {},
         {},
         5},
        {"\"X- tai\": \"or\"",
         {.source = {"talo", "tai", "auto"}, .index = 1, .english = {"house"}, .source_slots = {{2, "- "}}},
         "house or",
         "",
         false,
         0,
         {},
         {},
         3},
        {"a genitive first part is not coordinated here",
         {.source = {"talon", "ja", "auto"},
          .index = 1,
          .english = {"house"},
          .genitive = {1},
          .source_slots = {{2, "- "}}},
         "house",
         "",
         false},
    });
}

// Capitals depend on the class the word came with. "Liisa" and "United States" start as class 2
// and end as class 1, the same class as "Koira"; if the case were settled by the final class
// alone, names would be lower-cased like "Dog".
TEST(Stage1AgreementTest, ClassesAndCase) {
    // A set phrase can end in two ways. "supposedly" and "is including" are closed, with 88 added
    // to "01"; "from the vicinity of" stays open, and only its class becomes 81.
    Expect({
        {"a name counts as a noun; as the first word it keeps its capitals",
         {.source = {"Liisa", "tuli"}, .index = 1, .english = {"Liisa"}, .word_class = 2},
         "Liisa",
         "",
         false,
         0,
         {},
         {},
         0,
         1},
        {"a name of two words keeps the capital of its second word",
         {.source = {"Yhdysvallat", "on"}, .index = 1, .english = {"United States"}, .word_class = 2},
         "United States",
         "",
         false,
         0,
         {},
         {},
         0,
         1},
        {"a noun as the first word is lower-cased",
         {.source = {"Koira", "juoksee"}, .index = 1, .english = {"Dog"}, .word_class = 1},
         "dog",
         "",
         false,
         0,
         {},
         {},
         0,
         1},
        {"a verb is lower-cased anywhere",
         {.source = {"koira", "Juoksee"}, .english = {"dog", "Runs"}, .codes = "01", .word_class = 3},
         "runs",
         "01",
         false},
        {"\"supposed\" as an adverbial: consumed",
         {.source = {"koira", "muka"}, .english = {"dog", "supposedly"}, .codes = "01", .word_class = 8},
         "supposedly",
         "0188",
         true},
        {"\"is belonging\" before a number: \"is including\"",
         {.source = {"joukkoon", "kuuluu", "5"},
          .index = 2,
          .english = {"group", "is belonging"},
          .codes = "01"},
         "is including",
         "0188",
         true},
        {"a set phrase of class 81",
         {.source = {"koira", "l\xE4helt\xE4"}, .english = {"dog", "from the vicinity of"}, .codes = "01"},
         "from the vicinity of",
         "01",
         false,
         0,
         {},
         {},
         0,
         81},
        {"\"se\" left as typed: \"it\", a pronoun",
         {.source = {"se", "on"}, .index = 1, .english = {"se"}, .word_class = 9},
         "it",
         "",
         false,
         0,
         {},
         {},
         0,
         29},
        {"\"came\" is the verb \"come\" in the past",
         {.source = {"koira", "tuli"}, .english = {"dog", "came"}, .codes = "01", .word_class = 3},
         "come",
         "01",
         false,
         0,
         {},
         {},
         0,
         3},
        {"a class without a name becomes a noun, a genitive",
         {.source = {"koira", "jokin"}, .english = {"dog", "some"}, .codes = "01", .word_class = 4},
         "some",
         "01",
         false,
         0,
         {},
         {},
         0,
         1},
    });
}

// "do" becomes "does" for a singular subject only: an infinitive after a modal and a plural in
// -vat/-v\xE4t keep "do".
TEST(Stage1AgreementTest, DoTakesTheThirdPersonOnlyForASingularPresent) {
    // The English is "do" in all rows, so the choice rests on what surrounds it. In the question
    // row the slot before is "can you", so a comparison of the whole slot with "can" would miss
    // the modal. In the last row subject_plural is not set; the plural comes from
    // PluralVerbEndingFlag alone.
    Expect({
        {"a singular present: \"does\"",
         {.source = {"h\xE4n", "tekee"}, .english = {"he", "do"}, .codes = "29", .word_class = 3},
         "does",
         "29",
         false},
        {"the infinitive after \"can\"",
         {.source = {"h\xE4n", "voi", "tehd\xE4"},
          .english = {"he", "can", "do"},
          .codes = "2903",
          .word_class = 3},
         "do",
         "2903",
         false},
        {"the infinitive after \"should\"",
         {.source = {"h\xE4n", "pit\xE4isi", "tehd\xE4"},
          .english = {"he", "should", "do"},
          .codes = "2903",
          .word_class = 3},
         "do",
         "2903",
         false},
        {"the infinitive after a question's modal and its subject",
         {.source = {"mit\xE4", "sin\xE4 voit", "tehd\xE4"},
          .english = {"what", "can you", "do"},
          .codes = "8803",
          .word_class = 3},
         "do",
         "8803",
         false},
        {"a plural in -v\xE4t",
         {.source = {"he", "tekev\xE4t"}, .english = {"they", "do"}, .codes = "29", .word_class = 3},
         "do",
         "29",
         false,
         0,
         {},
         {},
         0,
         -1,
         -1,
         -1,
         "",
         false,
         [](Engine& e) { e.PluralVerbEndingFlag = 1; }},
    });
}

// The year row takes its words by source position: "vuodesta" is at 1, "1990" at 3 and "lähtien"
// at 5, so the wanted position is 5 and "asti" comes next. With "alkaen" in place of "lähtien"
// only the number is taken, and the position stops at 3.
TEST(Stage1AgreementTest, SetPhrasesAndYears) {
    // The text "he " also occurs inside "the ", so replacing it everywhere in "he saw the hen"
    // would give "she saw tshe hen". In the "their" row it is the word before that changes, while
    // its code 29 stays.
    Expect({
        {"\"after which\": consumed",
         {.source = {"koira", "jonka j\xE4lkeen"},
          .english = {"dog", "after which"},
          .codes = "01",
          .word_class = 9},
         "after which",
         "0188",
         true},
        {"\"do\" with a singular subject: \"does\"",
         {.source = {"koira", "tekee"}, .english = {"dog", "do"}, .codes = "01", .word_class = 3},
         "does",
         "01",
         false},
        {"an adjective before \"- \": a noun",
         {.source = {"iso", "koira"},
          .index = 1,
          .english = {"big"},
          .word_class = 5,
          .source_slots = {{2, "- "}}},
         "big",
         "",
         false,
         0,
         {},
         {},
         0,
         1},
        {"\"over\" for \"yli\": a numeral-like word coded 05",
         {.source = {"koira", "yli"}, .english = {"dog", "over"}, .codes = "01", .word_class = 9},
         "over",
         "0105",
         true},
        {"\"have made\": a perfect, tagged pp",
         {.source = {"he", "tekiv\xE4t"}, .english = {"they", "have made"}, .codes = "29", .word_class = 3},
         "have made",
         "2903",
         true,
         0,
         {},
         {{3, "pp"}}},
        {"\"vuodesta 1990 l\xE4htien\": \"since the year 1990\", both Finnish words consumed",
         {.source = {"vuodesta", "1990", "l\xE4htien", "asti"},
          .index = 1,
          .english = {"from year"},
          .word_class = 9},
         "since the year 1990",
         "",
         false,
         0,
         {},
         {},
         5,
         8},
        {"\"vuodesta 1990\" alone: the year joins",
         {.source = {"vuodesta", "1990", "alkaen"}, .index = 1, .english = {"from year"}, .word_class = 9},
         "from year 1990",
         "",
         false,
         0,
         {},
         {},
         3},
        {"a noun in its base form after \"them\": \"their\"",
         {.source = {"heid\xE4t", "talo"}, .english = {"them", "house"}, .codes = "29"},
         "house",
         "29",
         false,
         0,
         {{1, "their"}}},
        {"only the leading \"he \" becomes \"she \"",
         {.source = {"h\xE4n", "n\xE4ki"},
          .english = {"x", "he saw the hen"},
          .codes = "01",
          .word_class = 8},
         "she saw the hen",
         "01",
         false,
         0,
         {},
         {},
         0,
         -1,
         -1,
         -1,
         "her"},
        {"an adessive phrase before \"on\": \"X has\", the verb consumed",
         {.source = {"miehell\xE4", "on", "koira"}, .index = 1, .english = {"with the man"}, .word_class = 9},
         "the man has",
         "",
         false,
         0,
         {},
         {},
         3},
        {"an ablative pronoun: a closed phrase",
         {.source = {"koira", "minulta"}, .english = {"dog", "from me"}, .codes = "01", .word_class = 9},
         "from me",
         "0101",
         true,
         0,
         {},
         {{3, "pr"}}},
    });
}

// Several of these rules look at the Finnish word before, two source positions back. With .index =
// 1 that would be position -1, outside the words, although .slot = 3 means that an English word
// does stand before. The rows with that pair of values want the text, the codes and the earlier
// slot left as they were.
TEST(Stage1AgreementTest, AdverbsAndModalsBeforeTheWord) {
    // In the last row the pending "from" is not written as such: after "the biggest part" it turns
    // into "of the", and "house" becomes "of the house". In the row before it, "to have " is cut
    // off because the "to" was already pending, and what is left goes on as class 5.
    Expect({
        {"an adjective takes the article off the word before it",
         {.source = {"koira", "iso"}, .english = {"the dog", "big"}, .codes = "01", .word_class = 5},
         "big",
         "01",
         false,
         0,
         {{1, "dog"}}},
        {"\"hyvin\" before an adjective: \"really\", tagged g1",
         {.source = {"hyvin", "iso"}, .english = {"well", "big"}, .codes = "08", .word_class = 5},
         "big",
         "08",
         false,
         0,
         {{1, "really"}},
         {{1, "g1"}}},
        {"at the first source word there is no \"hyvin\" before: nothing is written",
         {.source = {"iso", "talo"},
          .index = 1,
          .slot = 3,
          .english = {"well", "big"},
          .codes = "08",
          .word_class = 5},
         "big",
         "08",
         false,
         0,
         {{1, "well"}},
         {{1, "  "}}},
        {"\"saattaa\" + an infinitive: \"may\"",
         {.source = {"se", "saattaa", "sataa"},
          .english = {"it", "might", "rain"},
          .codes = "2903",
          .word_class = 3},
         "rain",
         "290303",
         true,
         0,
         {{3, "may"}}},
        {"at the first source word there is no \"saattaa\": the word goes on",
         {.source = {"sataa", "nyt"},
          .index = 1,
          .slot = 3,
          .english = {"it", "rain"},
          .codes = "29",
          .word_class = 3},
         "rain",
         "29",
         false,
         0,
         {{1, "it"}}},
        {"\"h\xE4nen\" before a phrase holding \"his\": the phrase stands for both",
         {.source = {"h\xE4nen", "talossaan"},
          .english = {"his", "in his house"},
          .codes = "98",
          .word_class = 9},
         "in his house",
         "9888",
         true},
        {"at the first source word there is no \"h\xE4nen\" before",
         {.source = {"talossaan"},
          .index = 1,
          .slot = 3,
          .english = {"x", "in his house"},
          .codes = "01",
          .word_class = 9},
         "in his house",
         "01",
         false},
        {"\"to have\" after a pending \"to\": an adjective attribute",
         {.source = {"koira", "tulleeksi"},
          .english = {"dog", "to have come"},
          .codes = "01",
          .word_class = 3,
          .previous_pending = "to"},
         "come",
         "01",
         false,
         0,
         {},
         {},
         0,
         5},
        {"\"... part\" + a pending \"from\": \"of the\"",
         {.source = {"suurin", "osa", "talosta"},
          .index = 3,
          .english = {"x", "the biggest part", "house"},
          .codes = "0101",
          .pending = "from",
          .entry_key = "talo"},
         "of the house",
         "010101",
         true},
    });
}

// The joined "about 5" carries the tag Nu, so the slot still counts as a number. In the negation
// row the text of slot 3 is emptied and 78 becomes 88, but the slot itself stays, so the positions
// of the words after it do not shift.
TEST(Stage1AgreementTest, QuantitiesAndThePendingNegation) {
    // What follows "noin" decides. With a number, "about" is already written and the number is the
    // current word that joins it; in the other two rows "about" is itself the current word, closed
    // with 05 at the end of the sentence and left open before "koira".
    Expect({
        {"\"about\" + a number: one slot tagged Nu, no code for the word",
         {.source = {"noin", "5"}, .english = {"about", "5"}, .codes = "05", .word_class = 5},
         "about 5",
         "05",
         true,
         1,
         {},
         {{1, "Nu"}}},
        {"\"about\" at the sentence's end: coded 05",
         {.source = {"koira", "noin"}, .english = {"dog", "about"}, .codes = "01", .word_class = 8},
         "about",
         "0105",
         true},
        {"\"about\" before a word: goes on",
         {.source = {"noin", "koira"}, .index = 1, .english = {"about"}, .word_class = 8},
         "about",
         "",
         false},
        {"a pending \"would\" with the sentence's negation: the negation word is consumed",
         {.source = {"h\xE4n", "ei", "tulisi"},
          .english = {"he", "not", "come"},
          .codes = "2978",
          .word_class = 3,
          .pending = "would"},
         "come",
         "2988",
         false,
         0,
         {{3, ""}},
         {},
         0,
         -1,
         3},
    });
}

// The cases a row cannot say: the state the rule leaves beyond the slots.
TEST(Stage1AgreementTest, PendingWordsAndThePreviousEntry) {
    {
        // The row of the test above checks that the negation word is emptied; this case checks
        // where its meaning went.
        SCOPED_TRACE("\"would\" becomes \"would not\"");
        RuleEngine t;
        t.Place({.source = {"h\xE4n", "ei", "tulisi"},
                 .english = {"he", "not", "come"},
                 .codes = "2978",
                 .word_class = 3,
                 .pending = "would"});
        stage_1::Locals v;
        // Slot 3 is where "not" stands, the word coded 78.
        v.NegationPos = 3;
        stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v);
        EXPECT_EQ(t.e.PendingWord, "would not");
        // The position is kept although the word in that slot has been used up; the negation now
        // travels in the pending word.
        EXPECT_EQ(v.NegationPos, 3);
    }
    {
        SCOPED_TRACE("\"of ...\" after a pending \"from\": the pending word is \"of\"");
        RuleEngine t;
        // Slot 1 already begins with "of " and both pending words are "from", so the second noun
        // has to hang on the first with "of".
        t.Place({.source = {"osasta", "taloa"},
                 .english = {"of the parts", "house"},
                 .codes = "01",
                 .pending = "from",
                 .entry_key = "talo",
                 .previous_pending = "from"});
        stage_1::Locals v;
        // Only the waiting preposition is exchanged; the block is not left for it, and the noun
        // goes on.
        EXPECT_EQ(stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v), stage_1::Flow::GoOn);
        EXPECT_EQ(t.e.PendingWord, "of");
    }
    {
        SCOPED_TRACE("an adjective after a number and a comma: the number is consumed");
        RuleEngine t;
        t.Place({.source = {"5", "iso"}, .english = {"5", "big"}, .codes = "05", .word_class = 5});
        // Slot 2 is the gap between "5" in slot 1 and "big" in slot 3. The comma there separates
        // the number from the adjective, so the two do not form one quantity.
        t.e.TargetWords[2] = ", ";
        stage_1::Locals v;
        EXPECT_EQ(stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v), stage_1::Flow::GoOn);
        // The pair of the number goes from 05 to 88, and the adjective adds none because it is
        // still open.
        EXPECT_EQ(t.e.ClassCodes, "88");
    }
    // Both rounds place the same words and differ only in the separator before "tapaa", so a
    // difference in the result can come from nothing else.
    for (const char* separator : {", ", " "}) {
        SCOPED_TRACE(std::string("\"tapaa\" after \"") + separator +
                     "\": the verb \"meet\" only after a mark");
        RuleEngine t;
        t.Place(
            {.source = {"koira", "tapaa"}, .english = {"dog", "way"}, .codes = "01", .entry_key = "tapa"});
        t.e.TargetWords[2] = separator;
        stage_1::Locals v;
        stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v);
        // The separator is turned into a std::string to compare its text; two plain char pointers
        // would compare addresses.
        const bool verb = std::string(separator) != " ";
        // W counts words, not slots: W(2) is the second English word, which lies in slot 3, while
        // TargetWords[2] is the separator before it.
        EXPECT_EQ(t.W(2), verb ? "meet" : "way");
        // The class has to change together with the text: "meet" left at class 1 would be handled
        // as a noun by the rules that follow.
        EXPECT_EQ(t.e.WordClass, verb ? 3 : 1);
    }
    // Each row gives the sentence's negation position, the entry key of the verb before, and
    // whether "can" is wanted.
    struct Row {
        const char* name;
        int negation;
        const char* previous_entry;
        bool can;
    };
    // The Finnish word is "saa" in all three rows, so the third one, with the key "voi", shows
    // that the rule goes by the entry key and not by the spelling in the source.
    const Row rows[] = {
        {"a verb after \"saa\": \"can\"", 0, "saa", true},
        {"not with the sentence's negation", 1, "saa", false},
        {"not after another verb", 0, "voi", false},
    };
    // Each round has its own RuleEngine and Locals, since the block changes slots and codes and a
    // "can" left from the first row would spoil the next.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"h\xE4n", "saa", "tulla"},
                 .english = {"he", "gets", "come"},
                 .codes = "2903",
                 .word_class = 3});
        t.e.PreviousEntryKey = r.previous_entry;
        stage_1::Locals v;
        // In the second row the position is 1, the slot of "he": what bars "can" is that a
        // position is set, not which word stands there.
        v.NegationPos = r.negation;
        // Leaving the block, the new modal and the added 03 belong together: "2903" becomes
        // "290303" only when "gets" has become "can". If the rule does not apply, the word before
        // and the codes must both be untouched.
        const bool ends = stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v) == stage_1::Flow::Leave;
        EXPECT_EQ(ends, r.can);
        EXPECT_EQ(t.W(2), r.can ? "can" : "gets");
        EXPECT_EQ(t.e.ClassCodes, r.can ? "290303" : "2903");
    }
}

// "saa" before an infinitive after a question's "may" and its subject: "can" for the modal, the
// subject and "not" kept ("Miksi min\xE4 en saa tulla?": "can i not").
TEST(Stage1AgreementTest, SaaBeforeAnInfinitiveKeepsAQuestionsSubject) {
    // Here the modal, the subject and the negation share one slot, "may i not". Only "may" may be
    // exchanged: writing "can" over the whole slot, as fits the single word "gets", would lose
    // both "i" and "not".
    RuleEngine t;
    t.Place({.source = {"miksi", "min\xE4 en saa", "tulla"},
             .english = {"why", "may i not", "come"},
             .codes = "8803",
             .word_class = 3});
    // The source text before the infinitive is "minä en saa" as a whole, so the key names the verb
    // that the rule looks for.
    t.e.PreviousEntryKey = "saa";
    // No negation position is given, because "not" lies inside the modal's slot and has none of
    // its own. With a position set, the rule that keeps "can" away from a negated sentence would
    // apply, as in the rows above.
    stage_1::Locals v;
    EXPECT_EQ(stage_1::Agreement_Set_Phrases_And_Quantities(t.e, v), stage_1::Flow::Leave);
    EXPECT_EQ(t.W(2), "can i not");
}

} // namespace
} // namespace ombrix::testing
