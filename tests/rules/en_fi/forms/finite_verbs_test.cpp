// Finite verb forms after their English context: auxiliaries, possession phrases, subject
// pronouns, the -s form, "to", tense.
#include "forms_fixture.h"
#include "rules/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::string kVerbs = "/staa#sta#sti#staisi#stanut#staneet#stettiin#"
                           "/y\xF6"
                           "d\xE4#y\xF6#\xF6i#y\xF6isi#y\xF6nyt#y\xF6neet#y\xF6tiin#"
                           "/uhua#uhu#uhui#uhuisi#uhunut#uhuneet#uhuttiin#"
                           "/sy\xF6#a#b#c#d#e#f#";
const std::string kSyoda = "sy\xF6"
                           "d\xE4";

struct Case {
    const char* what;
    std::vector<std::string> target; // the verb last
    std::vector<std::string> source;
    std::string codes;
    int tense;
    int fired;
    std::vector<std::string> target_after;
    std::string codes_after;
    int tense_after;
    int word_class_after = 3;
};

struct Context {
    int plural = 0;
    int ing = 0;
    std::string pending;
};

void Translate(const Case& c, const Context& x = {}) {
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
    EXPECT_EQ(fired, c.fired);
    for (size_t k = 0; k < c.target_after.size(); ++k)
        EXPECT_EQ(t.e.TargetWords[2 * static_cast<int>(k) + 1], c.target_after[k]) << "word " << k + 1;
    EXPECT_EQ(t.e.ClassCodes, c.codes_after);
    EXPECT_EQ(t.e.Tense, c.tense_after);
    EXPECT_EQ(t.e.WordClass, c.word_class_after);
}

TEST(FiniteVerbs, PerfectAfterHaveAndPossession) {
    Translate({"I have eaten",
               {"I", "have", kSyoda},
               {"I", "have", "eaten"},
               "2990",
               2,
               1,
               {"", "olen", "sy\xF6nyt"},
               "299503",
               2});
    Translate({"teillä on: the singular auxiliary",
               {"teill\xE4 on", kSyoda},
               {"you", "eaten"},
               "01",
               0,
               1,
               {"olet", "sy\xF6nyt"},
               "9503",
               2});
    Translate({"hänellä on",
               {"h\xE4nell\xE4 on", "ostaa"},
               {"he", "bought"},
               "01",
               0,
               1,
               {"h\xE4n on", "ostanut"},
               "9503",
               2});
    Translate({"had", {"had", "ostaa"}, {"had", "bought"}, "95", 1, 1, {"oli", "ostanut"}, "9503", 2});
    Translate({"have", {"have", "ostaa"}, {"have", "bought"}, "95", 1, 1, {"ovat", "ostaneet"}, "9503", 2});
    Translate({"was: the passive past",
               {"was", "ostaa"},
               {"was", "bought"},
               "95",
               1,
               1,
               {"", "ostettiin"},
               "9503",
               2});
    Translate({"on ollut",
               {"on ollut", "ostaa"},
               {"has", "bought"},
               "95",
               2,
               1,
               {"on ollut", "ostanut"},
               "9503",
               2});
    Translate({"ovat olleet",
               {"ovat olleet", "ostaa"},
               {"have", "bought"},
               "95",
               2,
               1,
               {"ovat olleet", "ostaneet"},
               "9503",
               2});
    Translate(
        {"oli ollut", {"oli ollut", "ostaa"}, {"had", "bought"}, "95", 2, 1, {"oli", "ostettu"}, "9503", 2});
    // the present passive keeps the rest of the verb once, after the form
    Translate({"ole + passive",
               {"ole", kSyoda + " paljon"},
               {"be", "eaten"},
               "95",
               2,
               1,
               {"", "sy\xF6t\xE4\xE4n paljon"},
               "9503",
               2});
    Translate(
        {"other auxiliary", {"will", "ostaa"}, {"will", "buy"}, "95", 2, 1, {"will", "ostanut"}, "9503", 2});
}

// The row for "sillä on" was written "silla on" and never met its phrase: both take the perfect.
TEST(FiniteVerbs, SillaOnRowAlsoMeetsTheSpellingWithA) {
    Translate(
        {"silla on", {"silla on", "ostaa"}, {"it", "bought"}, "01", 0, 1, {"se on", "ostanut"}, "9503", 2});
    Translate({"sillä on",
               {"sill\xE4 on", "ostaa"},
               {"it", "bought"},
               "01",
               0,
               1,
               {"se on", "ostanut"},
               "9503",
               2});
}

TEST(FiniteVerbs, PersonEndingsAfterASubjectPronoun) {
    Translate({"we", {"we", "ostaa"}, {"we", "buy"}, "29", 0, 1, {"", "ostamme"}, "2903", 0});
    Translate({"They", {"They", "ostaa"}, {"They", "buy"}, "29", 0, 1, {"he", "ostavat"}, "2903", 0});
    Translate({"He", {"He", "ostaa"}, {"He", "buys"}, "29", 0, 1, {"h\xE4n", "osta"}, "2903", 0});
    Translate({"I, past", {"I", "ostaa"}, {"I", "bought"}, "29", 1, 1, {"", "ostin"}, "2903", 1});
    Translate(
        {"other subject", {"Kalle", "ostaa"}, {"Kalle", "buys"}, "29", 0, 1, {"kalle", "osta"}, "2903", 0});
}

TEST(FiniteVerbs, PresentPastAndTo) {
    Translate({"present", {"talo", "ostaa"}, {"house", "buy"}, "01", 0, 1, {"talo", "osta"}, "0103", 0});
    Translate({"past", {"talo", "ostaa"}, {"house", "bought"}, "01", 1, 1, {"talo", "osti"}, "0103", 1});
    Translate({"to + verb", {"to", "ostaa"}, {"to", "buy"}, "90", 0, 1, {"", "ostamaan"}, "8803", 0});
    Translate({"to + front-vowel verb",
               {"to", kSyoda},
               {"to", "eat"},
               "90",
               0,
               1,
               {"", "sy\xF6m\xE4\xE4n"},
               "8803",
               0});
    // a participle after a number word: the chain goes on with an adjective
    Translate(
        {"two bought", {"kaksi", "ostaa"}, {"two", "bought"}, "05", 0, 0, {"kaksi", "ostettu"}, "05", 3, 5});
    // a perfect without its auxiliary: nothing is built, the verb stays whole
    Translate({"no rule",
               {"talo", "pit\xE4\xE4 huolta"},
               {"house", "care"},
               "01",
               2,
               0,
               {"talo", "pit\xE4\xE4 huolta"},
               "01",
               2});
    // a form the verb is too short for leaves it as it came, rest included
    Translate({"too short",
               {"talo", "sy\xF6 paljon"},
               {"house", "eat"},
               "01",
               0,
               1,
               {"talo", "sy\xF6 paljon"},
               "0103",
               0});
}

TEST(FiniteVerbs, ThirdPersonOfAnEnglishSForm) {
    Context s_form;
    s_form.plural = 1;
    Translate({"puhua", {"talo", "puhua"}, {"house", "speaks"}, "01", 0, 1, {"talo", "puhuu"}, "01", 0},
              s_form);
    Translate({"ostaa", {"talo", "ostaa"}, {"house", "buys"}, "01", 0, 1, {"talo", "ostaa"}, "01", 0},
              s_form);
    Translate({"syödä", {"talo", kSyoda}, {"house", "eats"}, "01", 0, 1, {"talo", kSyoda}, "01", 0}, s_form);
    Translate({"pitää huolta",
               {"talo", "pit\xE4\xE4 huolta"},
               {"house", "cares"},
               "01",
               0,
               1,
               {"talo", "pit\xE4\xE4  huolta"},
               "01",
               0},
              s_form);
}

TEST(FiniteVerbs, NothingForAnIngFormOrAHeldWord) {
    Context ing;
    ing.ing = 1;
    Translate({"-ing", {"talo", "ostaa"}, {"house", "buying"}, "01", 0, 0, {"talo", "ostaa"}, "01", 0}, ing);
    Context held;
    held.pending = "ei";
    Translate({"held word", {"talo", "ostaa"}, {"house", "buy"}, "01", 0, 0, {"talo", "ostaa"}, "01", 0},
              held);
}

// A read before the sentence's first word faults, and a faulting condition runs what it guards:
// the first verb of a sentence became a participle (the number-word test) or a third infinitive
// (the "to" test), and a pronoun before the second word was taken for "I have".
TEST(FiniteVerbs, FirstWordsOfASentenceAreNotTakenForWhatStandsBeforeThem) {
    Translate({"verb first", {"ostaa"}, {"buy"}, "", 0, 1, {"osta"}, "03", 0});
    Translate({"pronoun first", {"we", "ostaa"}, {"we", "buy"}, "29", 0, 1, {"", "ostamme"}, "2903", 0});
}

} // namespace
} // namespace ombrix::testing
