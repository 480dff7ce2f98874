// The possession clause and the prepositional phrases it closes.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Drives Build_Possession_Clause, which turns a Finnish owner phrase and its verb into "X has" and
// otherwise closes or joins a prepositional phrase. The tables compare the target slot, the codes
// and the fired flag, and also `SourceIndex`, because a possession clause uses up the Finnish verb
// as well. Possessor_With_Have, Time_Adessive_Preposition and IsPossessionVerb are called
// directly, without an engine. The last test sets a number word index by hand to check the plural.
struct PossessionRow {
    const char* name;
    RuleContext context;
    std::string want;          // the slot at `TargetIndex` afterwards
    std::string codes;         // `ClassCodes` afterwards
    int fired;                 // `Fired` afterwards (it enters as 7)
    int slot_after = 0;        // `TargetIndex` afterwards; 0: unchanged
    // When the verb is used up, the source index moves on to the verb's slot: from word 1 to slot
    // 3, from word 2 to slot 5. A phrase without such a verb leaves it unchanged.
    int source_index = 0;      // `SourceIndex` afterwards; 0: unchanged
    // "?" stands for unchecked because an empty pending word is a real result: the "with" of "with
    // the house" must be gone once "has" is built.
    std::string pending = "?"; // `PendingWord` afterwards; "?": unchecked
    std::string tag = "?";     // tag of the slot afterwards; "?": unchecked
    int word_class = -1;       // `WordClass` afterwards; -1: unchecked
};

void ExpectPossessions(const std::vector<PossessionRow>& rows) {
    for (const PossessionRow& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(r.context);
        // Every row gets the possessor "her", but it shows only where two phrases are joined: "in
        // big" and "in his house" give "in her big house". A lone "in his house" keeps "his" in
        // the pending word.
        t.e.Possessive = "her";
        // Both indexes are saved before the call, since target and source can move independently:
        // a possession clause advances the source index and leaves the target index where it was.
        const int i = t.e.TargetIndex;
        const int j = t.e.SourceIndex;
        // With 7 on entry the flag has three distinct outcomes: 1 for a phrase that was built, 0
        // for one that was cleared, and 7 if nothing had touched it.
        int fired = 7;
        Build_Possession_Clause(t.e, fired);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.TargetIndex, r.slot_after > 0 ? r.slot_after : i);
        EXPECT_EQ(t.e.TargetWords.get(t.e.TargetIndex), r.want);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        EXPECT_EQ(t.e.SourceIndex, r.source_index > 0 ? r.source_index : j);
        if (r.pending != "?") { EXPECT_EQ(t.e.PendingWord, r.pending); }
        if (r.tag != "?") { EXPECT_EQ(Mid(t.e.WordTags, t.e.TargetIndex, 2), r.tag); }
        if (r.word_class >= 0) { EXPECT_EQ(t.e.WordClass, r.word_class); }
    }
}

// "with the house" loses its head and article, and "ei ole" adds "has not". The codes depend on
// position and preposition: at the first word they become "88"; later a "with" phrase keeps "01",
// while "on the table" gets "88" added, giving "0188". With "juoksee" as the next word no clause
// is built, so "with" stays pending, the class is 2 and the flag is cleared to 0.
TEST(PossessionClauseTest, PossessionAtTheFirstWordAndLater) {
    ExpectPossessions({
        {"\"with\" + \"ei ole\" at the first word: \"has not\", the codes replaced by 88",
         {.source = {"talolla", "ei ole", "kattoa"},
          .index = 1,
          .english = {"with the house"},
          .word_class = 9},
         "house has not",
         "88",
         1,
         0,
         3,
         "",
         "  "},
        {"\"oli\": \"had\"",
         {.source = {"talolla", "oli", "katto"}, .index = 1, .english = {"with a house"}, .word_class = 9},
         "house had",
         "88",
         1,
         0,
         3},
        {"no verb of possession: the head and the article are gone, the class is 2",
         {.source = {"talolla", "juoksee"}, .index = 1, .english = {"with the house"}, .word_class = 9},
         "house",
         "",
         0,
         0,
         0,
         "with",
         "?",
         2},
        {"later in the sentence: the slot's code would be written, the codes kept",
         {.source = {"koira", "talolla", "on", "katto"},
          .index = 2,
          .english = {"dog", "with the house"},
          .codes = "01",
          .word_class = 9},
         "house has",
         "01",
         1,
         0,
         5,
         ""},
        {"an adessive + \"on\" with another preposition: \"X has\", code 88",
         {.source = {"koira", "p\xF6yd\xE4ll\xE4", "on", "kirja"},
          .index = 2,
          .english = {"dog", "on the table"},
          .codes = "01",
          .word_class = 9},
         "table has",
         "0188",
         1,
         0,
         5},
    });
}

// The possessor's pronoun is the subject, and the person takes its "have".
TEST(PossessionClauseTest, APronounPossessorIsTheSubject) {
    ExpectPossessions({
        {"\"minulla on\": \"I have\"",
         {.source = {"minulla", "on", "koira"}, .index = 1, .english = {"with me"}, .word_class = 9},
         "I have",
         "88",
         1,
         0,
         3},
        {"\"meill\xE4 ei ole\": \"we have not\"",
         {.source = {"meill\xE4", "ei ole", "autoa"}, .index = 1, .english = {"with us"}, .word_class = 9},
         "we have not",
         "88",
         1,
         0,
         3},
        {"\"h\xE4nell\xE4 oli\": \"he had\"",
         {.source = {"h\xE4nell\xE4", "oli", "auto"}, .index = 1, .english = {"with him"}, .word_class = 9},
         "he had",
         "88",
         1,
         0,
         3},
        {"\"minulla ei ollut\": \"I did not have\"",
         {.source = {"minulla", "ei ollut", "autoa"}, .index = 1, .english = {"with me"}, .word_class = 9},
         "I did not have",
         "88",
         1,
         0,
         3},
        {"later in the sentence: \"they have\"",
         {.source = {"ja", "heill\xE4", "on", "koira"},
          .index = 2,
          .english = {"and", "with them"},
          .codes = "88",
          .word_class = 9},
         "they have",
         "88",
         1,
         0,
         5},
    });
}

// The verb comes in as a third-person form and is fitted to the subject: "us" with "does not have"
// gives "we do not have", while "him" and "her" keep "does". Nouns pass through unchanged, and
// "Me" is treated like "me".
TEST(PossessionClauseTest, PossessorWithHave) {
    struct Row {
        const char* possessor;
        const char* verb;
        const char* want;
    };
    // In a question the two-word verb is split around the subject: "you" with "does have" gives
    // "do you have". Nouns keep the auxiliary they are given, so "boy" stays with "does" and
    // "boys" with "do".
    for (const Row& r : std::vector<Row>{
             {"me", "has", "I have"},
             {"Me", "has not", "I have not"},
             {"us", "does not have", "we do not have"},
             {"them", "had", "they had"},
             {"him", "has", "he has"},
             {"her", "does not have", "she does not have"},
             {"you", "has", "you have"},
             {"house", "has", "house has"},
             {"boys", "had", "boys had"},
             {"me", "did not have", "I did not have"},
             // a question: the subject after its auxiliary
             {"you", "does have", "do you have"},
             {"him", "does have", "does he have"},
             {"us", "did have", "did we have"},
             {"boy", "does have", "does boy have"},
             {"boys", "do have", "do boys have"},
         }) {
        SCOPED_TRACE(r.possessor);
        EXPECT_EQ(Possessor_With_Have(r.possessor, r.verb), r.want);
    }
}

// An empty result means that the word tells no time. Both word and case have to fit: "talvella"
// gives "in", but the basic form "talvi" and the other case form "talvessa" give nothing, and
// neither does "pojalla", which has the right ending but names a person. The article is part of
// the result where it is needed, as in "in the" for "aamulla".
TEST(PossessionClauseTest, ASeasonOrATimeOfTheDayInTheAdessiveTellsWhen) {
    struct Row {
        const char* finnish;
        const char* preposition;
    };
    // The \xE4 and \xF6 escapes put one byte per letter into the string. A hex escape takes in all
    // the hex digits that follow, so a new word with a letter from a to f right after one must be
    // split into two literals.
    for (const Row& r : std::vector<Row>{
             {"talvella", "in"},
             {"kes\xE4ll\xE4", "in"},
             {"aamulla", "in the"},
             {"y\xF6ll\xE4", "at"},
             {"pojalla", ""},
             {"talvi", ""},
             {"talvessa", ""},
             {"", ""},
         }) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(Time_Adessive_Preposition(r.finnish), r.preposition);
    }
}

// The whole string has to match: "ei" alone is refused although "ei ole" is accepted, and so is
// "on ollut" although it begins with "on".
TEST(PossessionClauseTest, ThePossessionVerbs) {
    for (const char* verb : {"on", "oli", "ei ole", "ei ollut"}) {
        SCOPED_TRACE(verb);
        EXPECT_TRUE(IsPossessionVerb(verb));
    }
    for (const char* verb : {"ovat", "olla", "ei", "", "on ollut"}) {
        SCOPED_TRACE(verb);
        EXPECT_FALSE(IsPossessionVerb(verb));
    }
}

// Joined phrases end in slot 1 with the last code set to "01": "0905" becomes "0901" for "every
// second", whose leading blank is part of the expected text. When the prepositions agree, the
// second one goes, so "in house" and "in the room" give "in house room". A numeral takes the
// preposition in front of it, "in 5 house", and its tag changes from "Nu" to "pr". A phrase left
// alone in slot 1 is only detached, with class 2, or class 5 for a number word.
TEST(PossessionClauseTest, PhrasesClosedAndJoined) {
    ExpectPossessions({
        {"\"which\" + \"second\": \"every second\", then closed as a phrase",
         {.source = {"joka", "toinen", "p\xE4iv\xE4"},
          .index = 2,
          .english = {"which", "second"},
          .codes = "0905",
          .word_class = 9},
         " every second",
         "0901",
         1,
         1},
        {"\"which\" + \"eighth\": \"every eighth\"",
         {.source = {"joka", "kahdeksas", "p\xE4iv\xE4"},
          .index = 2,
          .english = {"which", "eighth"},
          .codes = "0905",
          .word_class = 9},
         " every eighth",
         "0901",
         1,
         1},
        {"an agreeing adjective in the same case joins, the possessive follows the possessor",
         {.source = {"isossa", "talossaan"},
          .english = {"in big", "in his house"},
          .codes = "05",
          .tags = {{1, "pr"}},
          .word_class = 9,
          .previous_pending = "in"},
         "in her big house",
         "01",
         1,
         1,
         0,
         "in her"},
        {"a number before the phrase: the preposition before the number",
         {.source = {"viidess\xE4", "talossa"},
          .english = {"5", "in house"},
          .codes = "05",
          .tags = {{1, "Nu"}},
          .word_class = 9},
         "in 5 house",
         "01",
         1,
         1,
         0,
         "in",
         "pr"},
        {"a phrase with the same preposition as the one before: one phrase",
         {.source = {"talossa", "huoneessa"},
          .english = {"in house", "in the room"},
          .codes = "01",
          .word_class = 9,
          .previous_pending = "in"},
         "in house room",
         "01",
         1,
         1},
        {"a possessive after the preposition goes to the pending word",
         {.source = {"talossaan"}, .index = 1, .english = {"in his house"}, .word_class = 9},
         "house",
         "",
         0,
         0,
         0,
         "in his",
         "?",
         2},
        {"a number word: class 5",
         {.source = {"viidess\xE4"}, .index = 1, .english = {"in five"}, .word_class = 9},
         "five",
         "",
         0,
         0,
         0,
         "in",
         "?",
         5},
        {"no case preposition and no adessive: nothing more, Fired cleared",
         {.source = {"iso", "talo"},
          .index = 2,
          .english = {"x", "big house"},
          .codes = "05",
          .word_class = 9},
         "big house",
         "05",
         0},
    });
}

TEST(PossessionClauseTest, ANumberWordBeforeMakesThePhrasePlural) {
    RuleEngine t;
    t.Place({.source = {"isossa", "talossa"},
             .english = {"in big", "in house"},
             .codes = "05",
             .tags = {{1, "pr"}},
             .word_class = 9,
             .previous_pending = "in"});
    // Set after Place, as the context here does not carry it. It points at slot 1, the slot the
    // phrase is joined into.
    t.e.NumberWordIndex = 1;
    int fired = 0;
    Build_Possession_Clause(t.e, fired);
    EXPECT_EQ(fired, 1);
    // The same kind of join as "in her big house", but the number word index turns the head noun
    // into "houses".
    EXPECT_EQ(t.e.TargetWords.get(1), "in big houses");
    // The index is cleared once it has been used, so the next phrase is not made plural by the
    // same number.
    EXPECT_EQ(t.e.NumberWordIndex, 0);
    EXPECT_EQ(t.e.WordClass, 1);
}

} // namespace
} // namespace ombrix::testing
