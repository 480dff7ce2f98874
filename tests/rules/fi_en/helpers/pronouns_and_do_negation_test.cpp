// Object pronouns moved behind the verb, possessives before "is" turned into subjects, and the
// do-negation with the sentence's negation word consumed.
#include "fien_rules_fixture.h"
#include "rules/fi_en/helpers/fien_helpers.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

// Checks three rewrites around the verb: an object pronoun placed before it, a possessive before
// "is" or "are", and a negation that needs a form of "do". The first two work on the current word
// and the one before it, so they need a second word and do nothing at the first. The negation
// looks further back: it finds the code "78", empties that word's slot and writes the "not" in
// front of the verb. Tense 0 is the present, 1 the past, 2 the perfect and 3 the passive.
TEST(ObjectPronounTest, BeforeTheVerb) {
    struct Row {
        const char* name;
        const char* pronoun;
        int tense;
        const char* want_before; // slot 1 afterwards
        int slot_after;
        const char* codes;
    };
    // Only the present merges: "them" in slot 1 and "see" in slot 3 become "see them" in slot 1,
    // and the code "29" goes with the slot that was given up. The past keeps both slots and
    // changes just the pronoun, so "Me" becomes "i am".
    const Row rows[] = {
        {"present: the verb first, one code goes", "them", 0, "see them", 1, ""},
        {"past: the pronoun becomes the subject with \"are\"", "them", 1, "they are", 3, "29"},
        {"past, \"me\": \"i am\"", "Me", 1, "i am", 3, "29"},
        {"perfect: nothing", "them", 2, "them", 3, "29"},
        {"no object pronoun: nothing", "dog", 0, "dog", 3, "29"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"heit\xE4", "n\xE4kee"},
                 .english = {r.pronoun, "see"},
                 .codes = "29",
                 .word_class = 1,
                 .tense = r.tense});
        Fix_Object_Pronoun_Before_Verb(t.e);
        EXPECT_EQ(t.e.TargetWords.get(1), r.want_before);
        EXPECT_EQ(t.e.TargetIndex, r.slot_after);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        // The merged slot now holds a verb, so the class has to become 3; without a merge the
        // class 1 from Place stays.
        EXPECT_EQ(t.e.WordClass, r.slot_after == 1 ? 3 : 1);
    }
}

// Both functions look at the word two slots down, which for slot 1 would be -1, so they have to
// leave text, index and codes alone.
TEST(ObjectPronounTest, TheFirstWordHasNoPronounBefore) {
    RuleEngine t;
    t.Place({.source = {"n\xE4kee"}, .english = {"see"}, .tense = 1});
    Fix_Object_Pronoun_Before_Verb(t.e);
    Make_Possessive_Subject(t.e);
    EXPECT_EQ(t.e.TargetIndex, 1);
    EXPECT_EQ(t.e.TargetWords.get(1), "see");
    EXPECT_EQ(t.e.ClassCodes, "");
}

// The possessive becomes the subject and the verb is then fitted to it, whether the verb is
// pending or at the start of the slot.
TEST(PossessiveSubjectTest, BeforeIsOrAre) {
    struct Row {
        const char* name;
        const char* before;
        const char* word;
        const char* pending;
        const char* want_before;
        const char* want_word;
        const char* want_pending;
    };
    // "My" with "is" pending gives "i" and "am", and "her" with "are" pending gives "she" and
    // "is". In the slot the verb has to stand at the head: "is tired" becomes "am tired", while
    // "are here" already fits "they".
    const Row rows[] = {
        {"a pending \"is\" after \"My\": \"i\", the pending word \"am\"", "My", "tired", "is", "i", "tired",
         "am"},
        {"no pending word, the slot begins with \"is \": \"am\" in its place", "my", "is tired", "", "i",
         "am tired", ""},
        {"\"their\" + \"are \"", "their", "are here", "", "they", "are here", ""},
        {"\"her\" + a pending \"are\": \"is\"", "her", "here", "are", "she", "here", "is"},
        {"no possessive before: nothing", "dog", "is tired", "", "dog", "is tired", ""},
        {"no \"is\" or \"are\": nothing", "my", "tired", "", "my", "tired", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place(
            {.source = {"minun", "on"}, .english = {r.before, r.word}, .codes = "98", .pending = r.pending});
        Make_Possessive_Subject(t.e);
        // The two words keep their own slots, 1 and 3; nothing is merged here.
        EXPECT_EQ(t.e.TargetWords.get(1), r.want_before);
        EXPECT_EQ(t.e.TargetWords.get(3), r.want_word);
        EXPECT_EQ(t.e.PendingWord, r.want_pending);
    }
}

// "he", "not", "run" with the codes "2978" becomes "does not run" in slot 5 with "298803": the
// "78" of the negation turns into "88", and the verb's own "03" is added. The plural flag chooses
// "do not", and the past gives "did not".
TEST(DoNegationTest, TheNegationBeforeTheVerb) {
    struct Row {
        const char* name;
        const char* pending;
        int plural;
        int tense;
        const char* want;
        int fired;
        const char* codes;
    };
    const Row rows[] = {
        {"nothing pending, singular, present: \"does not\"", "", 0, 0, "does not run", 1, "298803"},
        {"plural: \"do not\"", "", 1, 0, "do not run", 1, "298803"},
        {"past: \"did not\"", "", 0, 1, "did not run", 1, "298803"},
        {"a pending \"she\": before the negation, and it stays pending", "she", 0, 0, "she does not run", 1,
         "298803"},
        {"a pending \"they\" in the past", "they", 0, 1, "they did not run", 1, "298803"},
        {"a passive with nothing that matches: nothing, Fired as it was", "", 0, 3, "run", 7, "2978"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"h\xE4n", "ei", "juokse"},
                 .english = {"he", "not", "run"},
                 .codes = "2978",
                 .word_class = 3,
                 .pending = r.pending,
                 .plural = r.plural,
                 .tense = r.tense});
        // Rows that should fire start from 0 and the others from 7, so a 1 must come from the call
        // and a 7 shows that the flag was not written.
        int fired = 7;
        if (r.fired == 1) fired = 0;
        Insert_Do_Negation(t.e, fired);
        EXPECT_EQ(t.e.TargetWords.get(5), r.want);
        EXPECT_EQ(fired, r.fired);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        // The old "not" has to be emptied when the rule fires, or the sentence would carry two
        // negations.
        EXPECT_EQ(t.e.TargetWords.get(3), r.fired == 1 ? "" : "not");
        // The pending word stays although "she" is already written into the slot, so code that
        // runs after this call still finds it there.
        EXPECT_EQ(t.e.PendingWord, r.pending);
    }
}

// The plural flag is left out in these rows: the word before the negation decides. "I", "you" and
// "we" take "do not", "he" and "boy" take "does not", and in the past "I" takes "did not" like any
// other.
TEST(DoNegationTest, PluralVerbPronounsTakeDoNotWhateverTheNumber) {
    struct Row {
        const char* name;
        std::vector<std::string> english;
        const char* codes;
        int tense;
        const char* want;
    };
    const Row rows[] = {
        {"\"I\" before the negation word", {"I", "not", "know"}, "2978", 0, "do not know"},
        {"\"you\" before the negation word", {"you", "not", "know"}, "2978", 0, "do not know"},
        {"\"I\" in the past: \"did not\"", {"I", "not", "know"}, "2978", 1, "did not know"},
        {"\"we\" before the negation word", {"we", "not", "know"}, "2978", 0, "do not know"},
        {"\"he\" keeps \"does not\"", {"he", "not", "know"}, "2978", 0, "does not know"},
        {"a noun keeps \"does not\"", {"boy", "not", "know"}, "0178", 0, "does not know"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuleEngine t;
        t.Place({.source = {"min\xE4", "en", "tied\xE4"},
                 .english = r.english,
                 .codes = r.codes,
                 .word_class = 3,
                 .tense = r.tense});
        int fired = 0;
        Insert_Do_Negation(t.e, fired);
        EXPECT_EQ(t.e.TargetWords.get(5), r.want);
        EXPECT_EQ(fired, 1);
    }
}

// With "has" pending no form of "do" is needed; the "not" goes behind the auxiliary.
TEST(DoNegationTest, APendingAuxiliaryTakesOneNot) {
    RuleEngine t;
    // The third word already has the code "88", so only the "78" before it changes: "297888"
    // becomes "29888803".
    t.Place({.source = {"h\xE4n", "ei", "ole", "juossut"},
             .english = {"he", "not", "x", "run"},
             .codes = "297888",
             .word_class = 3,
             .pending = "has",
             .tense = 2});
    int fired = 0;
    Insert_Do_Negation(t.e, fired);
    EXPECT_EQ(fired, 1);
    const std::string w = t.e.TargetWords.get(7);
    // The first and the last " not " being at the same place rules out a second one, but would
    // also hold if there were none; the check for "has not " at the start closes that gap.
    EXPECT_EQ(w.find(" not "), w.rfind(" not ")) << w;
    EXPECT_EQ(Left(w, 8), "has not ") << w;
    EXPECT_EQ(t.e.ClassCodes, "29888803");
}

// The negation word is the first "78" at a code boundary; without one no slot is emptied.
TEST(DoNegationTest, TheNegationWordIsFoundAtCodeBoundaries) {
    RuleEngine t;
    // "0780" contains "78" only across two codes, "07" and "80", so a plain text search would find
    // a negation where there is none.
    t.Place({.source = {"x", "y", "juokse"},
             .english = {"seven", "eighty", "run"},
             .codes = "0780",
             .word_class = 3});
    // No word lives in slot 0. It is filled by hand so that a failed search ending in index 0
    // would show up as an emptied slot.
    t.e.TargetWords[0] = "zero";
    int fired = 0;
    Insert_Do_Negation(t.e, fired);
    EXPECT_EQ(fired, 1);
    // The verb's "03" is still added and the flag is set, but no earlier code is turned into "88".
    EXPECT_EQ(t.e.ClassCodes, "078003");
    EXPECT_EQ(t.e.TargetWords.get(0), "zero");
    EXPECT_EQ(t.e.TargetWords.get(1), "seven");
    EXPECT_EQ(t.e.TargetWords.get(3), "eighty");
}

} // namespace
} // namespace ombrix::testing
