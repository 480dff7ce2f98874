// Article choice for a given word: the memory of words that had "a" or "an", the answers that
// come before it, and the article in mixed capitals taken off.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Rows fill these fields by position, so their order is part of the table: a row that sets the
// last field has to write "=" for the one before it, as the proper noun row does.
struct WordArticleRow {
    const char* name;
    RuleContext context;
    std::string word;
    std::string want;
    std::string word_after = "="; // "=": unchanged
    int lookup_class = 0;
};

// Each row gets an engine of its own. The choice remembers words that had an indefinite article,
// so on a shared engine the second row with "house" would want "a" and get nothing.
void ExpectWordArticles(const std::vector<WordArticleRow>& rows) {
    for (const WordArticleRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        RuleContext c = r.context;
        // Left empty, the key would become the source word in small letters when the row is
        // placed. "talo" would then match its own base form and answer "the" before the rule under
        // test, so "xxx" stands in as a key that matches nothing.
        if (c.entry_key.empty()) c.entry_key = "xxx";
        t.Place(c);
        t.e.LookupClass = r.lookup_class;
        std::string word = r.word;
        // No row wants "?", so a call that leaves the article untouched fails even where the
        // wanted answer is the empty string.
        std::string article = "?";
        Choose_Article_For_Word(t.e, word, article);
        EXPECT_EQ(article, r.want);
        EXPECT_EQ(word, r.word_after == "=" ? r.word : r.word_after);
    }
}

const RuleContext kHouse{.source = {"talo"}, .english = {"house"}};

// The comparison is exact: "" means no article, while a capitalised word or source word wants a
// single blank. The word passed in decides, not the English in the slot: "old" gets "an" although
// the slot holds "house".
TEST(ArticleForWordTest, TheRulesInOrder) {
    ExpectWordArticles({
        {"a consonant: \"a\"", kHouse, "house", "a"},
        {"\"hour\": \"an\"", kHouse, "hour", "an"},
        {"\"honest\": \"an\"", kHouse, "honest", "an"},
        {"\"university\": \"a\"", kHouse, "university", "a"},
        {"\"umbrella\": \"an\"", kHouse, "umbrella", "an"},
        {"a plural subject: \"the\", before the number words too",
         {.source = {"talo"}, .english = {"two"}, .subject_plural = 1},
         "two",
         "the"},
        {"a number word: none", kHouse, "two", ""},
        {"\"some\": none", kHouse, "some", ""},
        {"\"one\": none", kHouse, "one", ""},
        {"after a passive verb: none",
         {.source = {"talo"}, .english = {"house"}, .previous_class = 3, .previous_tense = 3},
         "house",
         ""},
        {"a capitalised source word: one blank", {.source = {"Talo"}, .english = {"house"}}, "house", " "},
        {"a capitalised word: one blank", kHouse, "House", " "},
        {"an adverb in -ly: none", kHouse, "quickly", ""},
        {"a phrase that has its article: none", kHouse, "the house", ""},
        {"after an adjective code, a vowel: \"an\"",
         {.source = {"talo"}, .english = {"house"}, .codes = "05"},
         "old",
         "an"},
        {"the Finnish base form: \"the\"",
         {.source = {"talo"}, .english = {"house"}, .entry_key = "talo"},
         "house",
         "the"},
        {"a -ta form of the base form: \"the\"",
         {.source = {"maata"}, .english = {"land"}, .entry_key = "maa"},
         "land",
         "the"},
        {"a Finnish word in -t\xE4: \"the\"", {.source = {"vett\xE4"}, .english = {"water"}}, "water", "the"},
        {"a coordination: \"the\"", kHouse, "house and car", "the"},
        {"a number at the head of a phrase: none", kHouse, "two houses", ""},
        {"a case preposition at the head of a phrase: none", kHouse, "in house", ""},
        {"an article in mixed capitals is taken off", kHouse, "tHe house", "a", "house"},
        {"a plural word: none", {.source = {"talot"}, .english = {"houses"}, .plural = 1}, "houses", ""},
        {"a proper noun by the look-up: none", kHouse, "house", "", "=", 2},
    });
}

TEST(ArticleForWordTest, AWordThatHadAnIndefiniteArticleGetsNoneTheNextTime) {
    RuleEngine t;
    // The key is given here because only the table helper fills in "xxx"; with "talo" as key the
    // first answer would be "the".
    t.Place({.source = {"talo"}, .english = {"house"}, .entry_key = "xxx"});
    std::string article;
    std::string house = "house";
    Choose_Article_For_Word(t.e, house, article);
    EXPECT_EQ(article, "a");
    // Asterisks enclose the remembered word, and the bare "*" set further down is the same list
    // with no words in it.
    EXPECT_EQ(t.e.IndefiniteArticleWords, "*house*");
    Choose_Article_For_Word(t.e, house, article);
    EXPECT_EQ(article, "");
    // An earlier rule still answers first.
    t.e.SourceWords[1] = "vett\xE4";
    Choose_Article_For_Word(t.e, house, article);
    EXPECT_EQ(article, "the");
    // A new translation starts the list afresh: the word gets "a" again.
    t.e.IndefiniteArticleWords = "*";
    // The source word has to go back too: with the word in -tä still in slot 1, "the" would answer
    // before the emptied list is consulted.
    t.e.SourceWords[1] = "talo";
    Choose_Article_For_Word(t.e, house, article);
    EXPECT_EQ(article, "a");
    EXPECT_EQ(t.e.IndefiniteArticleWords, "*house*");
}

// Source word and key are both "talo", which alone gives "the". The wanted "a" shows that the key
// is emptied before the base form is compared, and the last check that the change stays in the
// engine after the call.
TEST(ArticleForWordTest, ButOrIfBeforeEmptiesTheEntryKeyForTheCallerToo) {
    RuleEngine t;
    t.Place({.source = {"mutta", "talo"}, .english = {"but", "house"}, .codes = "09", .entry_key = "talo"});
    std::string word = "house";
    std::string article;
    Choose_Article_For_Word(t.e, word, article);
    EXPECT_EQ(article, "a");
    EXPECT_EQ(t.e.CurrentEntryKey, "");
}

TEST(ArticleForWordTest, AnEarlierPartitiveAfterAVerb) {
    RuleEngine t;
    // The codes hold two digits for each earlier word: "03" for the verb "sees", "01" for the noun
    // "land".
    t.Place({.source = {"n\xE4kee", "maata", "talo"}, .english = {"sees", "land", "house"}, .codes = "0301"});
    t.e.PreviousEntryKey = "maa";
    // Placing the sentence has just set this key to "talo", so it is overwritten afterwards. With
    // the base form rule out of the way, "the" has to come from "maata", which is the previous key
    // "maa" plus -ta.
    t.e.CurrentEntryKey = "xxx";
    std::string word = "house";
    std::string article;
    Choose_Article_For_Word(t.e, word, article);
    EXPECT_EQ(article, "the");
}

} // namespace
} // namespace ombrix::testing
