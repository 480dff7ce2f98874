// The fifth block of nested block A: negative perfects, consumed genitives, "of" after quantity
// words, genitive joins and -lainen/-läinen words.
#include "block_a_rows.h"

#include "rules/fi_en/chain/block_a/listed_names.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks what Negative_Perfects_Genitive_Joins_And_Lainen_Words does with the slots before the
// current word: it rewrites them, marks them as consumed or merges them with the current one. The
// rows go through this wrapper to ExpectBlockARows, which compares the state after the block with
// the row. A consumed slot shows as code 88 in `codes`, while a merge shortens `codes` and gives a
// joined text in `want`. Many rows come in pairs that differ in one detail, such as a capital or a
// pending word, to fix the condition under which the rule applies.
void Expect(const std::vector<BlockRow>& rows) {
    ExpectBlockARows(block_a::Negative_Perfects_Genitive_Joins_And_Lainen_Words, rows);
}

/// A perfect participle after the negation verb `negation`.
BlockRow NegativePerfect(const char* negation, const char* auxiliary) {
    // The codes before the participle are 29 for "they" and 78 for the negation. Afterwards the
    // pair reads 29 and 88, so the bare "not" counts as consumed, and the negation comes back
    // inside the auxiliary, "has not" or "have not", expected at index 3. The participle itself
    // stays "written".
    return {.name = negation,
            .context = {.source = {"he", negation, "kirjoittaneet"},
                        .english = {"they", "not", "written"},
                        .codes = "2978",
                        .word_class = 3,
                        .tense = 2},
            .want = "written",
            .codes = "2988",
            .words = {{3, auxiliary}}};
}

TEST(BlockANegativePerfectsTest, NegationVerbBeforeAPerfectParticiple) {
    // The choice hangs on the Finnish negation verb, not on the subject: the context has "they" in
    // every row, yet "ei" gives "has not". The word is compared exactly, so among these forms only
    // lower-case "ei" selects "has".
    Expect({
        NegativePerfect("ei", "has not"),
        NegativePerfect("eiv\xE4t", "have not"),
        NegativePerfect("en", "have not"),
        NegativePerfect("emme", "have not"),
        NegativePerfect("Ei", "have not"),
    });
}

// The tokenizer makes "ei ... ole" one token: it is the third person singular too.
TEST(BlockANegativePerfectsTest, MergedEiOleIsThirdPersonSingular) {
    Expect({NegativePerfect("ei ole", "has not")});
}

// A slot is given up by changing its code to 88; the current gloss and the number of codes stay
// the same. So "01" becomes "88" for the genitive, and "78" becomes "88" for the negation verb.
TEST(BlockANegativePerfectsTest, ConsumedSlots) {
    // "talon" and "Talon" before the same name differ only in the capital, and only the lower-case
    // genitive is consumed. With "in" pending, the capitalised "Talon" is consumed as well, so the
    // pending word overrides that exception. The row with "5" shows that a number does not pass
    // for a capitalised noun.
    Expect({
        {.name = "a lower-case genitive before a capitalised noun",
         .context = {.source = {"talon", "Virtanen"},
                     .english = {"house", "Virtanen"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "Virtanen",
         .codes = "88"},
        {.name = "a capitalised genitive stays",
         .context = {.source = {"Talon", "Virtanen"},
                     .english = {"House", "Virtanen"},
                     .codes = "01",
                     .genitive = {1}},
         .want = "Virtanen",
         .codes = "01"},
        {.name = "a number in the slot stays",
         .context = {.source = {"talon", "5"}, .english = {"house", "5"}, .codes = "01", .genitive = {1}},
         .want = "5",
         .codes = "01"},
        {.name = "a negation verb before punctuation",
         .context = {.source = {"ei", "kukaan"}, .english = {"not", "nobody"}, .codes = "78"},
         .want = "nobody",
         .codes = "88"},
        {.name = "a genitive before a capitalised noun with a pending word",
         .context = {.source = {"Talon", "Pankissa"},
                     .english = {"House", "Bank"},
                     .codes = "01",
                     .genitive = {1},
                     .pending = "in"},
         .want = "Bank",
         .codes = "88"},
    });
}

// Several of these rules move a preposition between the slot and `PendingWord`. "from house" is
// split into the slot "house" and a pending "from", so that the preposition is held apart from its
// noun. A gloss of one word, such as "yes", has nothing to split off and keeps class 9.
TEST(BlockANegativePerfectsTest, PrepositionsAndQuantities) {
    // English wants "part of the house" where the Finnish case gives "from", so the pending word
    // changes after a quantity. "Part" is accepted with its capital, but "in parts" has to match
    // exactly: "In parts" leaves "from" pending. In the "had" row, "was" in slot 1 changes because
    // the current word is a participle, class 3 with `Tense` 2. The last row has the same word and
    // class as the "yes" row above, and the pending "in" alone makes it a noun, class 1.
    Expect({
        {.name = "genitive + \"edelle\": \"ahead of\"",
         .context =
             {.source = {"talon", "edelle"}, .english = {"house", "ahead"}, .codes = "01", .genitive = {1}},
         .want = "ahead of",
         .codes = "01",
         .word_class = 81},
        {.name = "a gloss headed by a case preposition: the preposition waits",
         .context = {.source = {"talo", "talosta"},
                     .english = {"house", "from house"},
                     .codes = "01",
                     .word_class = 9},
         .want = "house",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "from"); }},
        {.name = "a one-word gloss of class 9 is left",
         .context =
             {.source = {"talo", "kyll\xE4"}, .english = {"house", "yes"}, .codes = "01", .word_class = 9},
         .want = "yes",
         .codes = "01",
         .word_class = 9},
        {.name = "\"was\" before an active participle: \"had\"",
         .context = {.source = {"se", "ollut"},
                     .english = {"was", "eaten"},
                     .codes = "95",
                     .word_class = 3,
                     .tense = 2},
         .want = "eaten",
         .codes = "95",
         .words = {{1, "had"}}},
        {.name = "\"parissa\" before punctuation: \"with regard to\"",
         .context = {.source = {"talo", "parissa"}, .english = {"house", "with"}, .codes = "01"},
         .want = "with regard to",
         .codes = "01",
         .word_class = 81},
        {.name = "\"from\" after a capitalised quantity word: \"of\"",
         .context =
             {.source = {"osa", "talosta"}, .english = {"Part", "house"}, .codes = "01", .pending = "from"},
         .want = "house",
         .codes = "01",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "of"); }},
        {.name = "\"from\" after \"in parts\": \"of\"",
         .context = {.source = {"osin", "talosta"},
                     .english = {"in parts", "house"},
                     .codes = "08",
                     .pending = "from"},
         .want = "house",
         .codes = "08",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "of"); }},
        {.name = "\"In parts\" is compared exactly",
         .context = {.source = {"osin", "talosta"},
                     .english = {"In parts", "house"},
                     .codes = "08",
                     .pending = "from"},
         .want = "house",
         .codes = "08",
         .check = [](const Engine& e) { EXPECT_EQ(e.PendingWord, "from"); }},
        {.name = "a class-9 word with a pending word is a noun",
         .context = {.source = {"talo", "kyll\xE4"},
                     .english = {"house", "yes"},
                     .codes = "01",
                     .word_class = 9,
                     .pending = "in"},
         .want = "yes",
         .codes = "01",
         .word_class = 1},
    });
}

TEST(BlockANegativePerfectsTest, NamesAndWordFixes) {
    // "eli" can mean "or" or be the past of "live", and the word before it decides: after "Matti"
    // it is a verb, after "koira" it stays "or". The slot receives the base form "live" with class
    // 3, and the past is recorded apart from it as `Tense` 1. For "Kaakkuri" the capital in the
    // source word selects the name over the bird.
    Expect({
        {.name = "\"eli\" after a capitalised word: \"lived\"",
         .context = {.source = {"talo", "Matti", "eli"},
                     .english = {"house", "Matti", "or"},
                     .codes = "0101"},
         .want = "live",
         .codes = "0101",
         .word_class = 3,
         .check = [](const Engine& e) { EXPECT_EQ(e.Tense, 1); }},
        {.name = "\"eli\" after a lower-case word stays",
         .context = {.source = {"talo", "koira", "eli"}, .english = {"house", "dog", "or"}, .codes = "0101"},
         .want = "or",
         .codes = "0101"},
        {.name = "\"red-throated diver\" typed with a capital: the name",
         .context = {.source = {"talo", "Kaakkuri"},
                     .english = {"house", "red-throated diver"},
                     .codes = "01"},
         .want = std::string(block_a::kRedThroatedDiverName),
         .codes = "01"},
    });
}

// Merging moves the current slot back to the first one, hence `target_index` 1 and empty `codes`:
// once slot 1 is current, no slot stands before it. Marks and tags that belonged to the separate
// words have to be cleared or moved along with the text, or they would describe a slot that now
// holds something else.
TEST(BlockANegativePerfectsTest, JoinsIntoOneSlot) {
    // In the last row "Waltari's", "written by" and "book" become "Waltari's written book". The
    // trailing "by" is dropped because the author already stands in front. The genitive mark set
    // at 3 is expected at 1 afterwards, and the tags at 1 and 3 are blanked. The row for a
    // previous pending possessive merges nothing: it blanks the tag of slot 1 and empties
    // `PreviousPendingWord`, while both slots and the code stay.
    Expect({
        {.name = "an adjective in -aisen + a noun with a pending possessive",
         .context = {.source = {"suomalaisen", "talonsa"},
                     .english = {"Finnish", "house"},
                     .codes = "01",
                     .genitive = {1},
                     .pending = "his"},
         .want = "Finnish house",
         .codes = "",
         .target_index = 1,
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 0); }},
        {.name = "a previous pending possessive: the slot before loses its tag",
         .context = {.source = {"talonsa", "katto"},
                     .english = {"house", "roof"},
                     .codes = "01",
                     .tags = {{1, "g1"}},
                     .previous_pending = "his"},
         .want = "roof",
         .codes = "01",
         .tags = {{1, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.PreviousPendingWord, ""); }},
        {.name = "an adjective in -aista + a noun with a pending word: one slot, the block left",
         .context = {.source = {"suomalaista", "taloa"},
                     .english = {"Finnish", "house"},
                     .codes = "05",
                     .pending = "of"},
         .want = "Finnish house",
         .codes = "",
         .ends_word = true,
         .target_index = 1},
        {.name = "genitive + participle + noun: one slot without \"by\"",
         .context = {.source = {"Waltarin", "kirjoittama", "kirja"},
                     .english = {"Waltari's", "written by", "book"},
                     .codes = "0103",
                     .tags = {{1, "g1"}, {2, "pp"}},
                     .genitive = {3}},
         .want = "Waltari's written book",
         .codes = "",
         .ends_word = true,
         .target_index = 1,
         .tags = {{1, "  "}, {3, "  "}},
         .check = [](const Engine& e) { EXPECT_EQ(e.GenitiveMarks.get(1), 1); }},
    });
}

TEST(BlockANegativePerfectsTest, LainenWordsJoinTheirNoun) {
    /// "vanha" + the -lainen word glossed `gloss` (headword `key`) + "koulu".
    const auto row = [](const char* name, const char* gloss, const char* key, const char* want,
                        const char* codes, int target_index, bool leaves) {
        // `setup` runs after this lambda has returned, so `key` is captured by value; a reference
        // to the parameter would dangle by then. The key is stored as `PreviousEntryKey`, the
        // headword of the word before the current one.
        return BlockRow{.name = name,
                        .context = {.source = {"vanha", "x", "koulu"},
                                    .english = {"old", gloss, "school"},
                                    .codes = "0501"},
                        .want = want,
                        .codes = codes,
                        .ends_word = leaves,
                        .target_index = target_index,
                        .setup = [key](Engine& e) { e.PreviousEntryKey = key; }};
    };
    // Two things must agree: the gloss ends in the word "resident" or "person", and the previous
    // headword is a -lainen or -läinen word. Then that last word gives way to the noun, so
    // "Helsinki resident" and "school" become "Helsinki school", and "0501" shrinks to "05". "city
    // resident" fails on its headword "asukas", and "Helsinki residents" on its plural. The
    // leading "vanha" is needed too: without it the noun is the second word, and the last row
    // shows that it is then not joined.
    Expect({
        row("\"Helsinki resident\" + \"school\": \"Helsinki school\"", "Helsinki resident",
            "helsinkil\xE4inen", "Helsinki school", "05", 3, true),
        row("\"... person\" of a -lainen word", "foreign person", "ulkomaalainen", "foreign school", "05", 3,
            true),
        row("\"residents\" is no \"resident\"", "Helsinki residents", "helsinkil\xE4inen", "school", "0501",
            0, false),
        row("another headword keeps the gloss", "city resident", "asukas", "school", "0501", 0, false),
        {.name = "the second word of the sentence is not joined",
         .context = {.source = {"helsinkil\xE4inen", "koulu"},
                     .english = {"Helsinki resident", "school"},
                     .codes = "01"},
         .want = "school",
         .codes = "01",
         .words = {{1, "Helsinki resident"}},
         .setup = [](Engine& e) { e.PreviousEntryKey = "helsinkil\xE4inen"; }},
    });
}

} // namespace
} // namespace ombrix::testing
