// Noun-and-noun agreement: the possessor after "of" in the genitive, merged in front of its head
// noun once the phrase is complete; gerunds after "of".
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<ListEntry> kNouns = {
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
    {"anha", "#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#"},
};

struct AgreementCase {
    const char* what;
    std::vector<std::string> target; // the current word last
    std::vector<std::string> source; // the current word last, then what follows it
    int current;                     ///< the current source word
    std::string codes;
    int word_class;
    // what the call leaves
    int fired;
    std::vector<std::string> after;
    int index;
    std::string after_codes;
};

struct Context {
    std::string tags;      ///< tags from slot 1 on
    std::string separator; ///< the separator after the current word, when not a blank
    int tense = 0;
    int previous_class = 0;
};

void Expect_Agreement(std::initializer_list<AgreementCase> cases, const Context& x = {}) {
    for (const AgreementCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        Put_Words(t.e, c.target, c.source, c.current);
        if (!x.separator.empty()) t.e.SourceWords[t.e.SourceIndex + 1] = x.separator;
        MidSet(t.e.WordTags, 1, x.tags);
        t.e.ClassCodes = c.codes;
        t.e.WordClass = c.word_class;
        t.e.PreviousWordClass = x.previous_class;
        t.e.Tense = x.tense;
        int fired = -1;
        Agree_Noun_And_Noun(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.after_codes);
    }
}

// clang-format off
TEST(NounAndNoun, PossessorBeforePunctuationMergesAtOnce) {
    Context full_stop;
    full_stop.separator = ".";
    Expect_Agreement({
        // katto of talo. -> talon katto, the two codes one 08; at the start the head is lowered
        {"the roof of the house.", {"Katto", "of", "talo"}, {"roof", "of", "house"}, 3, "0191", 1, 1, {"talon katto"}, 1, "08"},
        {"after a verb", {"n\xE4" "en", "katto", "of", "talo"}, {"see", "roof", "of", "house"}, 4, "030191", 1, 1, {"n\xE4" "en", "talon katto"}, 3, "0308"},
    }, full_stop);
}

TEST(NounAndNoun, PossessorBeforeAnotherWordWaitsForIt) {
    Expect_Agreement({
        {"roof of house ...", {"katto", "of", "talo"}, {"roof", "of", "house", "leaks"}, 3, "0191", 1, 1, {"katto", "of", "talon"}, 5, "019101"},
        // a gerund from an -ing word: only -minen becomes -misen
        {"way of doing", {"tapa", "of", "tekeminen"}, {"way", "of", "doing", "it"}, 3, "0191", 1, 1, {"tapa", "of", "tekemisen"}, 5, "019101"},
        // a -minen word from another English word is a noun like any other (default tails here)
        {"not from -ing", {"tapa", "of", "tekeminen"}, {"way", "of", "deed", "it"}, 3, "0191", 1, 1, {"tapa", "of", "tekemisen"}, 5, "019101"},
        // an adjective after of: a vowel-final one in the genitive
        {"of old ...", {"talo", "of", "vanha"}, {"house", "of", "old", "men"}, 3, "0191", 5, 1, {"talo", "of", "vanhan"}, 5, "019105"},
        {"of ugly ...", {"talo", "of", "ruman"}, {"house", "of", "ugly", "men"}, 3, "0191", 5, 1, {"talo", "of", "ruman"}, 5, "019101"},
    });
}

// Noun, of, noun, then a noun: before has, punctuation or the end the phrase becomes one.
TEST(NounAndNoun, NounOfNounThenANoun) {
    Expect_Agreement({
        {"roof of car house has", {"katto", "of", "auto", "talo"}, {"roof", "of", "car", "house", "has"}, 4, "019101", 1, 1, {"auto talon katto"}, 1, "08"},
        {"... at the end", {"katto", "of", "auto", "talo"}, {"roof", "of", "car", "house"}, 4, "019101", 1, 1, {"auto talon katto"}, 1, "08"},
        // another word follows: the two nouns share a slot, the merge waits
        {"... is", {"katto", "of", "auto", "talo"}, {"roof", "of", "car", "house", "is", "red"}, 4, "019101", 1, 1, {"katto", "of", "auto talon"}, 5, "019101"},
    });
}

// Noun, of, noun, then a verb: the possessor's genitive from the table before the head noun, the
// other two slots emptied, the three codes consumed; the word goes on.
TEST(NounAndNoun, NounOfNounBeforeAVerb) {
    Context past;
    past.tense = 1;
    Expect_Agreement({
        {"roof of house leaked", {"katto", "of", "talo", "vuotaa"}, {"roof", "of", "house", "leaked"}, 4, "019101", 3, 0, {"talon katto", "", "", "vuotaa"}, 7, "888888"},
    }, past);
    Context plural;
    plural.tags = "    pl";
    Expect_Agreement({
        {"a plural possessor", {"katto", "of", "talo", "on"}, {"roof", "of", "houses", "is"}, 4, "019101", 3, 0, {"talojen katto", "", "", "on"}, 7, "888888"},
    }, plural);
}
// clang-format on

TEST(NounAndNoun, TheSimplePastBecomesPassiveAfterThePhrase) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    Put_Words(t.e, {"katto", "of", "talo", "vuotaa"}, {"roof", "of", "house", "leaked"});
    MidSet(t.e.WordTags, 1, "pl    ");
    t.e.ClassCodes = "019101";
    t.e.WordClass = 3;
    t.e.Tense = 1;
    int fired = -1;
    Agree_Noun_And_Noun(t.e, fired);
    EXPECT_EQ(t.e.Tense, 3);
    EXPECT_EQ(Left(t.e.WordTags, 6), "      ");
}

// Adjectives: after noun-of-noun an adjective following an adjective makes the possessor one; a
// noun after noun-of-adjective makes it a noun again, and the phrase is built.
TEST(NounAndNoun, AdjectivesInThePhrase) {
    Context after_adjective;
    after_adjective.previous_class = 5;
    Expect_Agreement({{"noun of noun, adjective",
                       {"katto", "of", "talo", "iso"},
                       {"roof", "of", "house", "big"},
                       4,
                       "019101",
                       5,
                       0,
                       {"katto", "of", "talo", "iso"},
                       7,
                       "019105"}},
                     after_adjective);
    Expect_Agreement({{"noun of adjective, noun",
                       {"katto", "of", "auto", "talo"},
                       {"roof", "of", "car", "house"},
                       4,
                       "019105",
                       1,
                       1,
                       {"auto talon katto"},
                       1,
                       "08"}});
}

// Of, a gerund genitive, then a noun: the gerund in the elative, its vowel read at the seventh
// letter from the end; the two codes become 0861 and the noun takes the genitive.
TEST(NounAndNoun, GerundGenitiveBeforeANoun) {
    const struct {
        const char* gerund;
        const char* after;
    } rows[] = {
        {"saamisen", "saamisesta"},
        {"ottamisen", "ottamisest\xE4"},
        {"tekemisen", "tekemisest\xE4"},
        // seven letters or fewer: left alone
        {"uimisen", "uimisen"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.gerund);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        Put_Words(t.e, {"of", r.gerund, "talo"}, {"of", "getting", "house"});
        t.e.ClassCodes = "9101";
        t.e.WordClass = 1;
        int fired = -1;
        Agree_Noun_And_Noun(t.e, fired);
        EXPECT_EQ(fired, 0);
        const bool changed = std::string(r.gerund) != r.after;
        Expect_Target_Words(t.e, {"of", r.after, changed ? "talon" : "talo"});
        EXPECT_EQ(t.e.ClassCodes, changed ? "0861" : "9101");
    }
}

TEST(NounAndNoun, NothingWithoutOf) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    Put_Words(t.e, {"iso", "talo"}, {"big", "house"});
    t.e.ClassCodes = "05";
    t.e.WordClass = 1;
    int fired = -1;
    Agree_Noun_And_Noun(t.e, fired);
    EXPECT_EQ(fired, 0);
    Expect_Target_Words(t.e, {"iso", "talo"});
    EXPECT_EQ(t.e.ClassCodes, "05");
}

} // namespace
} // namespace ombrix::testing
