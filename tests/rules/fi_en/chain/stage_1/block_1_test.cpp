// The first block of the first stage: articles and word fixes, joins and coordination.
#include "driver/repairs/repairs.h"
#include "block_rows.h"
#include "stage_1_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The position before the noun decides the article, so most rows keep the noun and change what
// stands around it. After the verb "sees", "house" gets "a" when the source reads "talo". It gets
// none when the source reads "Talo", when "in" is pending, or when the current word is a number
// word. The rules may also rewrite the word before: "what" turns into "which", and "a big" loses
// its "a" before a plural. With "in" pending, "what" must still stand, because the later rules
// need the pair untouched.
TEST(Stage1Block1Test, Articles) {
    // A row gives its name, the sentence state, the expected text and the expected class codes,
    // two digits a word. Next come the word number the text lands in (0 or left out: the current
    // word), earlier words afterwards, tags afterwards and the source slot of a consumed word. In
    // "every morning" the state has codes "0388" and word 3 is current. The text lands in word 2
    // and that word's 88 becomes 01, so "0301" is expected and not a third code.
    ExpectStageRows({
        {"after a question word",
         {.source = {"milloin", "talo", "on"}, .index = 2, .english = {"when", "house"}, .codes = "09"},
         "a house",
         "0901"},
        {"\"joka\" before a noun in its dictionary form: \"every\", no article",
         {.source = {"juon", "joka", "aamu"}, .index = 3, .english = {"drink", "which", "morning"}, .codes = "0388"},
         "every morning",
         "0301",
         2},
        {"after \"mik\xE4\": \"which\" and no article",
         {.source = {"mik\xE4", "talo", "on"}, .index = 2, .english = {"what", "house"}, .codes = "09"},
         "house",
         "0901",
         0,
         {{1, "which"}}},
        {"after \"mitk\xE4\": \"which\" and the plural without an article",
         {.source = {"mitk\xE4", "talot", "ovat"},
          .index = 2,
          .english = {"what", "house"},
          .codes = "09",
          .plural = 1,
          .entry_key = "talo"},
         "houses",
         "0901",
         0,
         {{1, "which"}}},
        {"after \"mik\xE4\", a noun with a pending preposition is left to the later rules",
         {.source = {"mik\xE4", "talossa", "on"},
          .index = 2,
          .english = {"what", "house"},
          .codes = "09",
          .pending = "in",
          .entry_key = "talo"},
         "house",
         "0901",
         0,
         {{1, "what"}}},
        {"after a verb, the first mention",
         {.source = {"n\xE4kee", "talo", "nyt"}, .index = 2, .english = {"sees", "house"}, .codes = "03"},
         "a house",
         "0301"},
        {"after a verb, a number word gets none and stays the numeral of its noun",
         {.source = {"osti", "kaksi", "kirjaa"}, .index = 2, .english = {"bought", "two"}, .codes = "03", .word_class = 5},
         "two",
         "0305"},
        {"after a verb, a capitalised source word gets none",
         {.source = {"n\xE4kee", "Talo", "nyt"}, .index = 2, .english = {"sees", "house"}, .codes = "03"},
         "house",
         "0301"},
        {"after a verb, nothing when a preposition is pending",
         {.source = {"n\xE4kee", "talossa", "nyt"},
          .index = 2,
          .english = {"sees", "house"},
          .codes = "03",
          .pending = "in",
          .entry_key = "talossa"},
         "house",
         "0301"},
        {"a plural after an adjective takes the article off it",
         {.source = {"isot", "talot", "ovat"},
          .index = 2,
          .english = {"a big", "house"},
          .codes = "05",
          .plural = 1,
          .entry_key = "talo"},
         "house",
         "0501",
         0,
         {{1, "big"}}},
    });
}

// An opinion "... mieltä" with "vastaan" closing the sentence: "against" joins the opinion and
// "vastaan" is consumed, whether the word group's look-up left the current word at "mieltä" or
// the group stands in one token. "vastaan" elsewhere, or after another word, is left alone.
TEST(Stage1Block1Test, AnOpinionAgainstSomeone) {
    // Builds the check for one source slot. Words and the gaps between them share one numbering,
    // so word n sits in slot 2n - 1: "vastaan" as word 5 is slot 9, as word 4 slot 7, as word 3
    // slot 5. A row with another sentence length needs its slot worked out again. An empty string
    // means the word was consumed.
    const auto vastaan = [](int k, const char* want) {
        // The returned check runs after this helper has ended, so it must hold k and want by
        // value; references to the parameters would dangle.
        return [k, want](const Engine& e) { EXPECT_EQ(e.SourceWords.get(k), want); };
    };
    // Runs one block by itself, not the whole stage. The expected codes are the ones the row
    // started with, "03", because with ends_word false no code has been added yet for the current
    // word. The first two rows reach the same text from different splits: "eri" and "mieltä" as
    // two tokens with word 3 current, or "eri mieltä" as one token with word 2 current. The last
    // two rows guard the conditions one at a time: "vastaan" followed by "nyt", and "vastaan" last
    // but after "enemy".
    ExpectBlockRows(stage_1::Articles_And_Word_Fixes,
                    {
                        {.name = "the group's look-up left the current word at \"mielt\xE4\"",
                         .context = {.source = {"olen", "eri", "mielt\xE4", "sinua", "vastaan"},
                                     .index = 3,
                                     .slot = 3,
                                     .english = {"am", "of a different opinion"},
                                     .codes = "03",
                                     .word_class = 9},
                         .want = "of a different opinion against",
                         .codes = "03",
                         .ends_word = false,
                         .check = vastaan(9, "")},
                        {.name = "the group in one token",
                         .context = {.source = {"olen", "eri mielt\xE4", "sinua", "vastaan"},
                                     .index = 2,
                                     .english = {"am", "of a different opinion"},
                                     .codes = "03",
                                     .word_class = 9},
                         .want = "of a different opinion against",
                         .codes = "03",
                         .ends_word = false,
                         .check = vastaan(7, "")},
                        {.name = "\"vastaan\" not closing the sentence stays",
                         .context = {.source = {"olen", "eri", "mielt\xE4", "vastaan", "nyt"},
                                     .index = 3,
                                     .slot = 3,
                                     .english = {"am", "of a different opinion"},
                                     .codes = "03",
                                     .word_class = 9},
                         .want = "of a different opinion",
                         .codes = "03",
                         .ends_word = false,
                         .check = vastaan(7, "vastaan")},
                        {.name = "another word before \"vastaan\" stays",
                         .context = {.source = {"taisteli", "vihollista", "vastaan"},
                                     .index = 2,
                                     .english = {"battled", "enemy"},
                                     .codes = "03",
                                     .word_class = 9},
                         .want = "enemy",
                         .codes = "03",
                         .ends_word = false,
                         .check = vastaan(5, "vastaan")},
                    });
}

// These rules look at single words and short fixed pairs, and several replace the class the word
// came in with. The "3" arrives with class 9 and ends with code 05, and "do not run" arrives with
// class 3 and ends with 88. "brought" keeps 03 and gains the tag "pt" instead, so a change here
// has to be checked in both the codes and the tags.
TEST(Stage1Block1Test, WordFixesAndNumbers) {
    // Where a pair becomes one phrase, the text goes to word 1 and no second code is added. "road"
    // plus "varrelta" gives "from the road": code 01 becomes 88, and the tag "g1" is cleared to
    // two blanks, since tags are two characters wide. "kolme taloa" works likewise, with 05 giving
    // way to the noun's 01. Its row sets no tag at the start, so the numeral tag has to come from
    // the rules themselves before the join can happen. "three times a year" keeps its 05 and uses
    // up the pending "in".
    ExpectStageRows({
        {"genitive + varrelta: \"from the\" and the word is dropped",
         {.source = {"tien", "varrelta"},
          .english = {"road", "arm"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .entry_key = "varsi"},
         "from the road",
         "88",
         1,
         {},
         {{1, "  "}}},
        {"a numeral + \"in\" + a period",
         {.source = {"kolmesti", "vuodessa"},
          .english = {"three times", "year"},
          .codes = "05",
          .tags = {{1, "Nu"}},
          .pending = "in"},
         "three times a year",
         "05",
         1},
        {"a number before punctuation",
         {.source = {"talo", "3"}, .english = {"house", "3"}, .codes = "01", .word_class = 9},
         "3",
         "0105"},
        {"\"yksi\" after a noun",
         {.source = {"talo", "yksi", "on"},
          .index = 2,
          .english = {"house", "one"},
          .codes = "01",
          .word_class = 5},
         "one",
         "0105"},
        {"\"brought\" is a past verb",
         {.source = {"toi", "x"}, .index = 1, .english = {"brought"}, .word_class = 3},
         "brought",
         "03",
         0,
         {},
         {{1, "pt"}}},
        {"a negated verb phrase is complete",
         {.source = {"eik\xE4", "x"}, .index = 1, .english = {"do not run"}, .word_class = 3},
         "do not run",
         "88"},
        // The numeral tag lets the noun-group rules join the numeral and its noun.
        {"a sentence opening with a number word gets the numeral tag: one plural group",
         {.source = {"kolme", "taloa", "on"},
          .index = 2,
          .english = {"three", "house"},
          .codes = "05",
          .entry_key = "talo"},
         "three houses",
         "01",
         1,
         {},
         {{1, "  "}}},
        {"multi-word prepositions",
         {.source = {"x", "mukaisesti", "y"},
          .index = 2,
          .english = {"x", "in accordance with"},
          .codes = "09"},
         "in accordance with",
         "0981"},
    });
}

// A join leaves one word entry where there were two, so the expected codes are as short as before
// the current word came. The exceptions are "will not run", which adds its own 03, and the rows
// about word 1, which add the first code. "yes" and "he" both open the sentence with class 9, yet
// one ends as 88 and the other as 09; the pronoun has to stay open for the rules that look for a
// subject.
TEST(Stage1Block1Test, Joins) {
    // The two "ja" rows are consecutive steps of one sentence. In the first, "- " in slot 2 makes
    // word 1 take "and", and slot 3, "ja" itself, is consumed. The second begins with what that
    // leaves: "house and" and "garden" are only two English words for three source words, and the
    // result goes back to word 1 under its single code. In "will not run" the words of the
    // negation move to the verb, so word 2 is left as one blank while its code 78 stays.
    ExpectStageRows({
        {"genitive noun + noun: \"X's Y\" in the genitive's slot",
         {.source = {"is\xE4n", "talo", "on"},
          .index = 2,
          .english = {"father", "house"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .entry_key = "xxx"},
         "father's house",
         "01",
         1,
         {},
         {{1, "  "}}},
        {"a measure noun's genitive + a partitive: \"a cup of tea\" in the genitive's slot",
         {.source = {"kupin", "teet\xE4", "on"},
          .index = 2,
          .english = {"cup", "tea"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .entry_key = "tee"},
         "a cup of tea",
         "01",
         1,
         {},
         {{1, "  "}}},
        {"a single particle opening the sentence",
         {.source = {"kyll\xE4", "on"}, .index = 1, .english = {"yes"}, .word_class = 9},
         "yes",
         "88"},
        {"a personal pronoun opening the sentence is its subject, not a consumed slot",
         {.source = {"h\xE4n", "on"}, .index = 1, .english = {"he"}, .word_class = 9},
         "he",
         "09"},
        {"\"X- ja\": the first part with \"and\", \"ja\" consumed",
         {.source = {"talo", "ja", "puutarha"},
          .index = 1,
          .english = {"house"},
          .source_slots = {{2, "- "}}},
         "house and",
         "01",
         0,
         {},
         {},
         3},
        {"\"X- ja Y\": the second part joins the first",
         {.source = {"talo", "ja", "puutarha"},
          .index = 3,
          .slot = 3,
          .english = {"house and", "garden"},
          .codes = "01",
          .source_slots = {{2, "- "}}},
         "house and garden",
         "01",
         1},
        {"\"is not\" becomes \"will not\" before a present verb",
         {.source = {"h\xE4n", "ei", "juokse", "x"},
          .index = 3,
          .english = {"he", "is not ", "run"},
          .codes = "0978",
          .word_class = 3,
          .entry_key = "juosta"},
         "will not run",
         "097803",
         0,
         {{2, " "}}},
        {"a noun + \"ei ole\" at the clause's end: \"there is nx\"",
         {.source = {"rahaa", "ei ole"},
          .english = {"money", "is not"},
          .codes = "01",
          .word_class = 9,
          .entry_key = "raha"},
         "there is nx money",
         "01",
         1},
    });
}

// The conjunction is handled before its turn: while word 2 is current the rule already reads word
// 3. It must therefore be consumed in the source as well, or it would be translated a second time
// when the sentence moves on.
TEST(Stage1Block1Test, CoordinationAhead) {
    // In "kissa talo ja koira" the third word "ja" is slot 5, and slot 4 is the gap before it. The
    // second row differs from the first only by ", " in slot 4, and that is enough to leave
    // "house" without "and". The last row turns the order round: "money" was already in word 1,
    // and "amount of" is put in front of it there, so the codes stay "01".
    ExpectStageRows({
        {"a noun before \"ja\" takes its \"and\"; \"ja\" is consumed",
         {.source = {"kissa", "talo", "ja", "koira"},
          .index = 2,
          .english = {"cat", "house"},
          .codes = "01",
          .entry_key = "xxx"},
         "house and",
         "0101",
         0,
         {},
         {},
         5},
        {"a comma before \"ja\" keeps it: nothing is consumed",
         {.source = {"kissa", "talo", "ja", "koira"},
          .index = 2,
          .english = {"cat", "house"},
          .codes = "01",
          .entry_key = "xxx",
          .source_slots = {{4, ", "}}},
         "house",
         "0101"},
        {"genitive + \"m\xE4\xE4r\xE4\": \"amount of\" before the noun",
         {.source = {"rahan", "m\xE4\xE4r\xE4", "on"},
          .index = 2,
          .english = {"money", "amount"},
          .codes = "01",
          .tags = {{1, "g1"}},
          .word_class = 9},
         "amount of  money",
         "01",
         1},
    });
}

// "... be" before a perfect becomes "... have" as a word: the "be" inside "beast" stays.
TEST(Stage1Block1Test, PerfectAfterBeReplacesTheWordBeOnly) {
    // "the beast must be" holds the letters "be" twice, at offset 4 inside "beast" and at offset
    // 15 as the last word. A plain search for the letters stops at offset 4 and would give "the
    // haveast must be". The rewritten text belongs to word 2, while the current verb stays "run"
    // and adds 03.
    ExpectStageRows({
        {"\"be\" as a word",
         {.source = {"x", "y", "juossut", "z"},
          .index = 3,
          .english = {"x", "the beast must be", "run"},
          .codes = "0901",
          .word_class = 3,
          .tense = 2,
          .entry_key = "juosta"},
         "run",
         "090103",
         0,
         {{2, "the beast must have"}}},
    });
}

// A search for the negation code matches at code boundaries only: "07" "81" holds no "78".
TEST(Stage1Block1Test, InfinitiveAfterAGenitiveLooksForTheNegationCodeAtCodeBoundaries) {
    // Codes are two digits wide, so a match counts only at an even offset. "078101" has the digits
    // "78" at offset 1, across 07 and 81, and the verb still becomes "to run". "017801" has them
    // at offset 2 as a real code, and the verb stays "run". A plain find would treat both rows as
    // negated.
    ExpectStageRows({
        {"no negation in the sentence",
         {.source = {"x", "y", "is\xE4n", "juosta"},
          .english = {"x", "y", "father", "run"},
          .codes = "078101",
          .tags = {{3, "g1"}},
          .word_class = 3},
         "to run",
         "07810103"},
        {"a negation in the sentence (the clause goes on)",
         {.source = {"x", "y", "is\xE4n", "juosta", "nyt"},
          .index = 4,
          .english = {"x", "no", "father", "run"},
          .codes = "017801",
          .tags = {{3, "g1"}},
          .word_class = 3},
         "run",
         "01780103"},
    });
}

// An adessive "with" phrase before a possession verb waits for it without its "with": the next
// stage makes the possessor of "have" ("Minulla oli koira." gave "Dog is was with me.").
TEST(Stage1Block1Test, AnAdessiveBeforeAPossessionVerbWaitsForIt) {
    // One verb after "minulla" and whether the phrase has to wait for it.
    struct Row {
        const char* verb;
        bool waits;
    };
    // The negated forms are single tokens with a blank inside, so the rule has to know them as
    // whole strings. "juoksee" is the counter-case: without it, a rule that dropped "with" before
    // any verb would pass.
    for (const Row& r : {Row{"on", true}, Row{"oli", true}, Row{"ei ole", true}, Row{"ei ollut", true},
                         Row{"juoksee", false}}) {
        // The block row has the same name for each verb, so this trace is what tells which verb
        // failed.
        SCOPED_TRACE(r.verb);
        // Word 1 is current and the verb is word 2, so the block decides by looking ahead. The
        // codes stay empty and ends_word is false in both outcomes: the phrase is only reworded
        // here, not closed.
        ExpectBlockRows(stage_1::Articles_And_Word_Fixes,
                        {
                            {.name = "minulla + verb",
                             .context = {.source = {"minulla", r.verb, "koira"},
                                         .index = 1,
                                         .english = {"with me"},
                                         .word_class = 9},
                             .want = r.waits ? "me" : "with me",
                             .codes = "",
                             .ends_word = false,
                             .check = [&](const Engine& e) {
                                 // The removed "with" leaves "on" as the pending word. That is not
                                 // the Finnish verb "on", since the rows with "oli" and "ei ollut"
                                 // expect it too. When nothing waits, the pending word must be
                                 // empty, or a later word could pick up a preposition that the
                                 // text still shows.
                                 EXPECT_EQ(e.PendingWord, r.waits ? "on" : "");
                             }},
                        });
    }
}

// The marker the rules write before a noun reads "no" once the sentence is repaired.
TEST(Stage1Block1Test, ThereIsNxReadsThereIsNoAfterTheRepairs) {
    RuleEngine t;
    // This has the same "there is nx money" wording as the noun + "ei ole" rows expect, now as a
    // finished sentence. If the marker changes in the rules, the repair and this text have to
    // change with it.
    t.e.TranslatedSentence = "There is nx money.";
    Polish_Translated_Sentence(t.e);
    // Looks for the phrase only, so other repairs to the sentence do not matter here; the whole
    // sentence is printed on failure.
    EXPECT_NE(t.e.TranslatedSentence.find("There is no money"), std::string::npos) << t.e.TranslatedSentence;
}

// A noun + "ei ole" at the clause's end takes "there are no" when the noun was made plural
// ("Omenoita ei ole."), "there is no" otherwise.
TEST(Stage1Block1Test, ThereIsNoTakesTheNumberOfItsNoun) {
    // The number comes from PluralisedWordIndex, which must point at the noun itself. The first
    // row sets it to 1 and the noun is word 1, so "are" is chosen. The last row also sets it to 1,
    // but that is "talot", while the noun is word 3; a rule that only asked whether the index is
    // set would write "there are nx money". Here target_index counts slots, so word 3 is 2 * 3 - 1
    // = 5, whereas the stage rows count words.
    ExpectBlockRows(stage_1::Joins_And_Coordination,
                    {
                        {.name = "a plural noun: \"there are nx\"",
                         .context = {.source = {"omenoita", "ei ole"},
                                     .english = {"apples", "is not"},
                                     .codes = "01",
                                     .word_class = 9,
                                     .entry_key = "omena"},
                         .want = "there are nx apples",
                         .codes = "01",
                         .ends_word = true,
                         .target_index = 1,
                         .setup = [](Engine& e) { e.PluralisedWordIndex = 1; }},
                        {.name = "a noun not made plural: \"there is nx\"",
                         .context = {.source = {"rahaa", "ei ole"},
                                     .english = {"money", "is not"},
                                     .codes = "01",
                                     .word_class = 9,
                                     .entry_key = "raha"},
                         .want = "there is nx money",
                         .codes = "01",
                         .ends_word = true,
                         .target_index = 1},
                        {.name = "a plural made of an earlier word counts not",
                         .context = {.source = {"talot", "ja", "raha", "ei ole"},
                                     .index = 4,
                                     .english = {"houses", "and", "money", "is not"},
                                     .codes = "010901",
                                     .word_class = 9,
                                     .entry_key = "raha"},
                         .want = "there is nx money",
                         .codes = "010901",
                         .ends_word = true,
                         .target_index = 5,
                         .setup = [](Engine& e) { e.PluralisedWordIndex = 1; }},
                    });
}

} // namespace
} // namespace ombrix::testing
