// Participles, has/have agreement, the held verb, genitive joins and the pending word at the
// head of the ninth stage.
#include "stage_9_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// The rows run against this one block, so the wanted slot, codes and index are those the block
// leaves, not the stage's final result. With ends_word false, the word is still open to later
// rules.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlock9Rows(stage_9::Participles_Genitive_Joins_And_Pending_Words, rows);
}

// Word n sits in source slot 2n-1 and the token after it in slot 2n, so the "?" after two words is
// in slot 4. When "do" becomes "is", the held "be happy" must lose its "be " as well, or the verb
// would come out twice.
TEST(Stage9Block1Test, QuestionDoBeforeAHeldPhrase) {
    Expect({
        {.name = "a held \"be ...\" turns \"do\" into \"is\"",
         .context = {.source = {"onko", "h\xE4n"},
                     .index = 1,
                     .english = {"do"},
                     .word_class = 3,
                     .source_slots = {{4, "?"}}},
         .want = "is",
         .codes = "88",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldPhrase = "be happy"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "happy"); }},
        {.name = "another held phrase: \"do\" stays, the word still ends",
         .context = {.source = {"juokseeko", "h\xE4n"},
                     .index = 1,
                     .english = {"do"},
                     .word_class = 3,
                     .source_slots = {{4, "?"}}},
         .want = "do",
         .codes = "88",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldPhrase = "run"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "run"); }},
        {.name = "a held verb becomes the held phrase before the question test",
         .context = {.source = {"onko", "h\xE4n"},
                     .index = 1,
                     .english = {"do"},
                     .word_class = 3,
                     .source_slots = {{4, "?"}}},
         .want = "is",
         .codes = "88",
         .ends_word = true,
         .setup = [](Engine& e) { e.HeldVerb = "be happy"; },
         .check =
             [](const Engine& e) {
                 // Emptying HeldVerb is part of the move. A verb left there would be moved again
                 // at a later word and overwrite the held phrase.
                 EXPECT_EQ(e.HeldVerb, "");
                 // Two steps show here: "be happy" is first moved over whole, then the question
                 // rule cuts its first three characters. With the steps the other way round the
                 // question rule would find no held phrase, and "do" would stay.
                 EXPECT_EQ(e.HeldPhrase, "happy");
             }},
        {.name = "not a question: the held verb is moved, the word goes on",
         .context = {.source = {"kissa"}, .english = {"cat"}},
         .want = "cat",
         .codes = "",
         .ends_word = false,
         .setup = [](Engine& e) { e.HeldVerb = "run"; },
         .check = [](const Engine& e) { EXPECT_EQ(e.HeldPhrase, "run"); }},
    });
}

// "5" is in source slot 1 and "prosenttiin" in slot 3, so the index ends on 3, the last token used
// up; left on 1, the percent word would be translated a second time. The case ending of
// "prosenttiin" survives only as the pending "to". The test looks at the last character of the
// English slot, which is why "five" does not match although its class is 5 too.
TEST(Stage9Block1Test, NumberBeforeProsenttiin) {
    Expect({
        {.name = "\"per cent\", \"to\" pending, the percent word consumed",
         .context = {.source = {"5", "prosenttiin"}, .index = 1, .english = {"5"}, .word_class = 5},
         .want = "5 per cent",
         .codes = "",
         .ends_word = false,
         .source_index = 3,
         .word_class = 2,
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "to"); }},
        {.name = "a word that does not end in a digit stays",
         .context = {.source = {"viisi", "prosenttiin"}, .index = 1, .english = {"five"}, .word_class = 5},
         .want = "five",
         .codes = "",
         .ends_word = false},
    });
}

TEST(Stage9Block1Test, GenitiveJoins) {
    const RuleContext father_house{.source = {"iso", "is\xE4n", "talo"},
                                   .english = {"big", "father", "house"},
                                   .codes = "0101",
                                   .tags = {{2, "g1"}}};
    // Only the plural flag differs from the first row. The mark is chosen by that flag and not by
    // the spelling in the slot: "father" does not end in "s" and still takes the bare apostrophe.
    RuleContext plural_father = father_house;
    plural_father.subject_plural = 1;
    // The two joins leave the target index in different places. "father's house" is written to the
    // current slot 3 and both codes stay. "old roof of the house" folds slots 1 to 3 into slot 1,
    // so the index drops from 3 to 1 and both codes, "01" and "05", go with the words they stood
    // for. The blanked tag keeps its two characters but no longer marks a genitive that could be
    // joined again.
    Expect({
        {.name = "a genitive after an untagged word: \"'s\", the tag's first character blanked",
         .context = father_house,
         .want = "father's house",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3,
         .tags = {{3, " 1"}}},
        {.name = "after a plural subject: \"'\"",
         .context = plural_father,
         .want = "father' house",
         .codes = "0101",
         .ends_word = true,
         .target_index = 3},
        {.name = "genitive, adjective, noun: \"adjective noun of the genitive\", the word goes on",
         .context = {.source = {"talon", "vanha", "katto"},
                     .english = {"house", "old", "roof"},
                     .codes = "0105",
                     .tags = {{1, "g1"}}},
         .want = "old roof of the house",
         .codes = "",
         .ends_word = false,
         .target_index = 1,
         .tags = {{1, "  "}}},
    });
}

// The "of the" join four slots back never moves the current slot before the first.
TEST(Stage9Block1Test, OfTheJoinNeverPassesTheFirstSlot) {
    // The codes look like a noun and an adjective, just as in the join that succeeds, but only one
    // word stands before "roof". Going back two target slots from slot 2 would give slot 0, and
    // four source slots back from slot 3 would give -1, so the position has to be tested as well
    // as the codes.
    Expect({
        {.name = "the second word: no genitive two words back",
         .context = {.source = {"vanha", "katto"}, .english = {"old", "roof"}, .codes = "0105"},
         .want = "roof",
         .codes = "0105",
         .ends_word = false},
    });
}

// "have " and "has " are replaced as whole words only.
TEST(Stage9Block1Test, HaveBecomesHasAsAWholeWord) {
    // The letters "have " also end "behave ", so a plain replacement would turn the first phrase
    // into "has to behas well". In the second row PluralisedWordIndex points at slot 1, the noun
    // just before the verb, and the agreement goes the other way.
    Expect({
        {.name = "\"have to behave well\" after a singular noun",
         .context = {.source = {"poika", "k\xE4ytt\xE4ytyy"},
                     .english = {"boy", "have to behave well"},
                     .codes = "01",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "has to behave well",
         .codes = "01",
         .ends_word = false},
        {.name = "\"has\" after the noun made plural: \"have\"",
         .context = {.source = {"poika", "k\xE4ytt\xE4ytyy"},
                     .english = {"boys", "has to behave well"},
                     .codes = "01",
                     .word_class = 3,
                     .previous_class = 1},
         .want = "have to behave well",
         .codes = "01",
         .ends_word = false,
         .setup = [](Engine& e) { e.PluralisedWordIndex = 1; }},
    });
}

// The sentence's auxiliary before a noun at a mark is found at code boundaries only.
TEST(Stage9Block1Test, AuxiliaryBeforeAMarkIsFoundAtCodeBoundaries) {
    // Codes are two digits each, so a match counts only at an even offset. "2995" is 29 and 95,
    // and the 95 at offset 2 becomes 88. "2950" is 29 and 50; a plain search would hit offset 1
    // and leave "2880", spoiling both codes. The replacement has the same length, so the codes
    // after it keep their places.
    Expect({
        {.name = "a real auxiliary code is consumed",
         .context = {.source = {"h\xE4n", "on", "talo"}, .english = {"he", "is", "house"}, .codes = "2995"},
         .want = "house",
         .codes = "2988",
         .ends_word = false},
        {.name = "a \"95\" straddling two codes is no auxiliary",
         .context = {.source = {"h\xE4n", "on", "talo"}, .english = {"he", "x", "house"}, .codes = "2950"},
         .want = "house",
         .codes = "2950",
         .ends_word = false},
    });
}

// These rules go by the Finnish word, not by its gloss: "monen" gives "many" even though the slot
// held "several". "Kannattaa" matches with its capital and depends on its position, since only the
// first word of the sentence becomes "worth". For "Pitkän" the slot gets the Finnish form without
// its final "n", and the class changes from 5 to 2 so that the word goes on as a noun.
TEST(Stage9Block1Test, SingleFinnishWords) {
    Expect({
        {.name = "\"monen\": \"many\", an adjective with a genitive mark",
         .context = {.source = {"monen"}, .english = {"several"}},
         .want = "many",
         .codes = "",
         .ends_word = false,
         .word_class = 5,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
        {.name = "\"kannattaa\" first: \"worth\"",
         .context =
             {.source = {"Kannattaa", "yritt\xE4\xE4"}, .index = 1, .english = {"support"}, .word_class = 3},
         .want = "worth",
         .codes = "88",
         .ends_word = true},
        {.name = "\"kannattaa\" later in the sentence stays",
         .context =
             {.source = {"se", "kannattaa"}, .english = {"it", "support"}, .codes = "29", .word_class = 3},
         .want = "support",
         .codes = "29",
         .ends_word = false},
        {.name = "the surname that is also an adjective, in its genitive: the name",
         .context = {.source = {"Pitk\xE4n"}, .english = {"long"}, .word_class = 5},
         .want = "Pitk\xE4",
         .codes = "",
         .ends_word = false,
         .word_class = 2},
    });
}

} // namespace
} // namespace ombrix::testing
