// Finite verb forms after their English context: auxiliaries, possession phrases, subject
// pronouns, the -s form, "to", tense.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kVerbs = "/staa#sta#sti#staisi#stanut#staneet#stettiin#"
                           "/ttaa#ta#tti#ttaisi#ttanut#ttaneet#tettiin#"
                           "/y\xF6"
                           "d\xE4#y\xF6#\xF6i#y\xF6isi#y\xF6nyt#y\xF6neet#y\xF6tiin#"
                           "/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
                           "/sy\xF6#a#b#c#d#e#f#";
const std::string kSyoda = "sy\xF6"
                           "d\xE4";

/// What the call leaves.
struct After {
    int fired;
    std::vector<std::string> target;
    std::string codes;
    int tense;
    int word_class = 3;
};

struct Case {
    const char* what;
    std::vector<std::string> target; // the verb last
    std::vector<std::string> source;
    std::string codes;
    int tense;
    After after;
};

/// The word state besides the words, codes and tense.
struct Context {
    int plural = 0;
    int ing = 0;
    std::string pending;
};

void Expect_Verbs(std::initializer_list<Case> cases, const Context& x = {}) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Verb_List(kVerbs);
        Put_Words(t.e, c.target, c.source, static_cast<int>(c.target.size()));
        t.e.ClassCodes = c.codes;
        t.e.Tense = c.tense;
        t.e.WordClass = 3;
        t.e.PluralFlag = x.plural;
        t.e.IngFlag = x.ing;
        t.e.PendingWord = x.pending;
        int fired = -1;
        Translate_Have(t.e, fired);
        EXPECT_EQ(fired, c.after.fired);
        Expect_Target_Words(t.e, c.after.target);
        EXPECT_EQ(t.e.ClassCodes, c.after.codes);
        EXPECT_EQ(t.e.Tense, c.after.tense);
        EXPECT_EQ(t.e.WordClass, c.after.word_class);
    }
}

// clang-format off
TEST(FiniteVerbs, PerfectAfterHaveAndPossession) {
    Expect_Verbs({
        // "I have" left in English: the possession phrase, then the auxiliary
        {"I have eaten", {"I", "have", kSyoda}, {"I", "have", "eaten"}, "2990", 2, {1, {"", "olen", "sy\xF6nyt"}, "299503", 2}},
        {"teill\xE4 on: the singular auxiliary", {"teill\xE4 on", kSyoda}, {"you", "eaten"}, "01", 0, {1, {"olet", "sy\xF6nyt"}, "9503", 2}},
        {"h\xE4nell\xE4 on", {"h\xE4nell\xE4 on", "ostaa"}, {"he", "bought"}, "01", 0, {1, {"h\xE4n on", "ostanut"}, "9503", 2}},
        // after an auxiliary with the code 95 a past tense becomes the perfect
        {"had", {"had", "ostaa"}, {"had", "bought"}, "95", 1, {1, {"oli", "ostanut"}, "9503", 2}},
        {"have", {"have", "ostaa"}, {"have", "bought"}, "95", 1, {1, {"ovat", "ostaneet"}, "9503", 2}},
        {"was: the passive past", {"was", "ostaa"}, {"was", "bought"}, "95", 1, {1, {"", "ostettiin"}, "9503", 2}},
        {"on ollut", {"on ollut", "ostaa"}, {"has", "bought"}, "95", 2, {1, {"on ollut", "ostanut"}, "9503", 2}},
        {"ovat olleet", {"ovat olleet", "ostaa"}, {"have", "bought"}, "95", 2, {1, {"ovat olleet", "ostaneet"}, "9503", 2}},
        {"oli ollut", {"oli ollut", "ostaa"}, {"had", "bought"}, "95", 2, {1, {"oli", "ostettu"}, "9503", 2}},
        // the present passive keeps the rest of the verb once, after the form
        {"ole + passive", {"ole", kSyoda + " paljon"}, {"be", "eaten"}, "95", 2, {1, {"", "sy\xF6t\xE4\xE4n paljon"}, "9503", 2}},
        {"other auxiliary", {"will", "ostaa"}, {"will", "buy"}, "95", 2, {1, {"will", "ostanut"}, "9503", 2}},
    });
}

// The row for "sillÃ¤ on" was written "silla on" and never met its phrase: both take the perfect.
TEST(FiniteVerbs, SillaOnRowAlsoMeetsTheSpellingWithA) {
    Expect_Verbs({
        {"silla on", {"silla on", "ostaa"}, {"it", "bought"}, "01", 0, {1, {"se on", "ostanut"}, "9503", 2}},
        {"sill\xE4 on", {"sill\xE4 on", "ostaa"}, {"it", "bought"}, "01", 0, {1, {"se on", "ostanut"}, "9503", 2}},
    });
}

TEST(FiniteVerbs, PersonEndingsAfterASubjectPronoun) {
    Expect_Verbs({
        {"we", {"we", "ostaa"}, {"we", "buy"}, "29", 0, {1, {"", "ostamme"}, "2903", 0}},
        {"They", {"They", "ostaa"}, {"They", "buy"}, "29", 0, {1, {"he", "ostavat"}, "2903", 0}},
        // the third persons on the strong stem (the first persons' stem gave "h\xE4n osta")
        {"He", {"He", "ostaa"}, {"He", "buys"}, "29", 0, {1, {"h\xE4n", "ostaa"}, "2903", 0}},
        {"I, past", {"I", "ostaa"}, {"I", "bought"}, "29", 1, {1, {"", "ostin"}, "2903", 1}},
        {"other subject", {"Kalle", "ostaa"}, {"Kalle", "buys"}, "29", 0, {1, {"kalle", "ostaa"}, "2903", 0}},
        // the other grade where the person asks it (the past's stem gave "ostivat" for both)
        {"They, past", {"They", "ostaa"}, {"They", "bought"}, "29", 1, {1, {"he", "ostivat"}, "2903", 1}},
        {"we, past: the weak grade", {"we", "ottaa"}, {"we", "took"}, "29", 1, {1, {"", "otimme"}, "2903", 1}},
        {"they, present: the strong grade", {"they", "ottaa"}, {"they", "take"}, "29", 0, {1, {"he", "ottavat"}, "2903", 0}},
        // a be-form between the pronoun and the verb that the rules emptied is stepped over
        {"they were eating", {"They", "", kSyoda}, {"They", "were", "eating"}, "2988", 1, {1, {"he", "", "s\xF6iv\xE4t"}, "298803", 1}},
        {"I was eating", {"I", "", kSyoda}, {"I", "was", "eating"}, "2988", 1, {1, {"", "", "s\xF6in"}, "298803", 1}},
    });
}

TEST(FiniteVerbs, PresentPastAndTo) {
    Expect_Verbs({
        {"present", {"talo", "ostaa"}, {"house", "buy"}, "01", 0, {1, {"talo", "osta"}, "0103", 0}},
        {"past", {"talo", "ostaa"}, {"house", "bought"}, "01", 1, {1, {"talo", "osti"}, "0103", 1}},
        // to + verb: the third infinitive; "to" goes and its code becomes 88
        {"to + verb", {"to", "ostaa"}, {"to", "buy"}, "90", 0, {1, {"", "ostamaan"}, "8803", 0}},
        {"to + front-vowel verb", {"to", kSyoda}, {"to", "eat"}, "90", 0, {1, {"", "sy\xF6m\xE4\xE4n"}, "8803", 0}},
        // a participle after a number word: the chain goes on with an adjective
        {"two bought", {"kaksi", "ostaa"}, {"two", "bought"}, "05", 0, {0, {"kaksi", "ostettu"}, "05", 3, 5}},
        // a perfect without its auxiliary: nothing is built, the verb stays whole
        {"no rule", {"talo", "pit\xE4\xE4 huolta"}, {"house", "care"}, "01", 2, {0, {"talo", "pit\xE4\xE4 huolta"}, "01", 2}},
        // a form the verb is too short for leaves it as it came, rest included
        {"too short", {"talo", "sy\xF6 paljon"}, {"house", "eat"}, "01", 0, {1, {"talo", "sy\xF6 paljon"}, "0103", 0}},
    });
}

TEST(FiniteVerbs, ThirdPersonOfAnEnglishSForm) {
    Context s_form;
    s_form.plural = 1;
    Expect_Verbs({
        // the third person singular of the verb's table: the strong stem's last short vowel
        // lengthens, a long vowel or diphthong stays (a consonant before the infinitive's last
        // letter left "syödä" whole)
        {"puhua", {"talo", "puhua"}, {"house", "speaks"}, "01", 0, {1, {"talo", "puhuu"}, "01", 0}},
        {"ostaa", {"talo", "ostaa"}, {"house", "buys"}, "01", 0, {1, {"talo", "ostaa"}, "01", 0}},
        {"sy\xF6" "d\xE4", {"talo", kSyoda}, {"house", "eats"}, "01", 0, {1, {"talo", "sy\xF6"}, "01", 0}},
        // a verb the table cannot inflect lengthens the infinitive's last vowel as before
        {"no table entry", {"talo", "kulua"}, {"house", "wears"}, "01", 0, {1, {"talo", "kuluu"}, "01", 0}},
        {"pit\xE4\xE4 huolta", {"talo", "pit\xE4\xE4 huolta"}, {"house", "cares"}, "01", 0, {1, {"talo", "pit\xE4\xE4  huolta"}, "01", 0}},
        // the subject pronoun left in English before it becomes Finnish: she speaks -> hän puhuu
        {"She", {"She", "puhua"}, {"She", "speaks"}, "29", 0, {1, {"h\xE4n", "puhuu"}, "29", 0}},
        {"it", {"it", "puhua"}, {"it", "speaks"}, "29", 0, {1, {"se", "puhuu"}, "29", 0}},
        // a pronoun already Finnish, or a word with another code, stays
        {"h\xE4n", {"h\xE4n", "puhua"}, {"He", "speaks"}, "29", 0, {1, {"h\xE4n", "puhuu"}, "29", 0}},
        {"she after another code", {"she", "puhua"}, {"she", "speaks"}, "01", 0, {1, {"she", "puhuu"}, "01", 0}},
    }, s_form);
}

// After the negation verb in the past (did not come) the verb is the active past participle, in
// the negation's number; in the present it is the connegative (the present stem).
TEST(FiniteVerbs, ParticipleAndConnegativeAfterTheNegationVerb) {
    Expect_Verbs({
        {"h\xE4n ei, past", {"h\xE4n ei", "ostaa"}, {"not", "buy"}, "78", 2, {1, {"h\xE4n ei", "ostanut"}, "7803", 2}},
        {"ei, past", {"ei", "ostaa"}, {"not", "buy"}, "78", 2, {1, {"ei", "ostanut"}, "7803", 2}},
        {"he eiv\xE4t, past", {"he eiv\xE4t", "ostaa"}, {"not", "buy"}, "78", 2, {1, {"he eiv\xE4t", "ostaneet"}, "7803", 2}},
        {"emme, past", {"emme", kSyoda}, {"not", "eat"}, "78", 2, {1, {"emme", "sy\xF6neet"}, "7803", 2}},
        {"en, present", {"en", "ostaa"}, {"not", "buy"}, "78", 0, {1, {"en", "osta"}, "7803", 0}},
    });
}

TEST(FiniteVerbs, NothingForAnIngFormOrAHeldWord) {
    Context ing;
    ing.ing = 1;
    Expect_Verbs({{"-ing", {"talo", "ostaa"}, {"house", "buying"}, "01", 0, {0, {"talo", "ostaa"}, "01", 0}}}, ing);
    Context held;
    held.pending = "ei";
    Expect_Verbs({{"held word", {"talo", "ostaa"}, {"house", "buy"}, "01", 0, {0, {"talo", "ostaa"}, "01", 0}}}, held);
}

// A read before the sentence's first word faults, and a faulting condition runs what it guards:
// the first verb of a sentence became a participle (the number-word test) or a third infinitive
// (the "to" test), and a pronoun before the second word was taken for "I have".
TEST(FiniteVerbs, FirstWordsOfASentenceAreNotTakenForWhatStandsBeforeThem) {
    Expect_Verbs({
        {"verb first", {"ostaa"}, {"buy"}, "", 0, {1, {"osta"}, "03", 0}},
        {"pronoun first", {"we", "ostaa"}, {"we", "buy"}, "29", 0, {1, {"", "ostamme"}, "2903", 0}},
    });
}
// clang-format on

} // namespace
} // namespace ombrix::testing
