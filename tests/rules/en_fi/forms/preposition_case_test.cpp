// The English preposition before the current word turned into a Finnish case ending on it.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<ListEntry> kLists = {
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
    {"kyl\xE4", "#kyl\xE4n#kylien#kyl\xE4t#kyli\xE4#kyl\xE4#kyli#kyl\xE4\xE4#kyl\xE4\xE4n#kyl\xF6ihin#"},
};

/// The state a case starts from besides its words and codes.
struct Before {
    int word_class = 1;
    std::string tags; // from slot 1
    int plural = 0;
    int subject_plural = 0;
    int previous_class = 0;
};

/// What the call leaves.
struct After {
    int fired;
    std::vector<std::string> target;
    std::string codes;
    int word_class;
    std::string tag_of_word = "  ";
    int target_step = 0; // how far TargetIndex moved
    int source_step = 0; // how far SourceIndex moved
};

struct Case {
    const char* what;
    std::vector<std::string> target; // the current word last
    std::vector<std::string> source; // the current word at the target's place
    std::string codes;
    Before before;
    After after;
};

void Expect_Cases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kLists);
        Put_Words(t.e, c.target, c.source, static_cast<int>(c.target.size()));
        const int target_index = t.e.TargetIndex, source_index = t.e.SourceIndex;
        t.e.ClassCodes = c.codes;
        t.e.WordClass = c.before.word_class;
        MidSet(t.e.WordTags, 1, Len(c.before.tags), c.before.tags);
        t.e.PluralFlag = c.before.plural;
        t.e.SubjectPlural = c.before.subject_plural;
        t.e.PreviousWordClass = c.before.previous_class;
        int fired = -1;
        Apply_Preposition_Case(t.e, fired);
        EXPECT_EQ(fired, c.after.fired);
        Expect_Target_Words(t.e, c.after.target);
        EXPECT_EQ(t.e.ClassCodes, c.after.codes);
        EXPECT_EQ(t.e.WordClass, c.after.word_class);
        EXPECT_EQ(Mid(t.e.WordTags, target_index, 2), c.after.tag_of_word);
        EXPECT_EQ(t.e.TargetIndex - target_index, c.after.target_step);
        EXPECT_EQ(t.e.SourceIndex - source_index, c.after.source_step);
    }
}

// clang-format off
TEST(PrepositionCase, BeforePunctuation) {
    Expect_Cases({
        // at a clock time: "kello", the preposition's code 88, and the word goes on
        {"clock time after at", {"at", "5:30"}, {"at", "5:30"}, "90", {9}, {0, {"kello", "5:30"}, "88", 8}},
        {"more words follow", {"at", "5:30"}, {"at", "5:30", "today"}, "90", {9}, {0, {"at", "5:30"}, "90", 9}},
        // a clock time that already reads "kello ...": no case, "at" goes (kello yhdeks\xE4nill\xE4)
        {"kello time after at", {"at", "kello yhdeks\xE4n"}, {"at", "nine o'clock"}, "90", {8}, {0, {"", "kello yhdeks\xE4n"}, "88", 8}},
        {"kello time, more words follow", {"at", "kello kuusi"}, {"at", "six o'clock", "every"}, "90", {8}, {0, {"", "kello kuusi"}, "88", 8}},
        {"kello time after another preposition", {"in", "kello kuusi"}, {"in", "six o'clock"}, "90", {8}, {1, {"in", "kello kuusissa"}, "88", 8}},
        // an adverb of one word: no case, the preposition goes (at once: kerran, not "kerranilla")
        {"adverb after at", {"at", "kerran"}, {"at", "once"}, "90", {8}, {1, {"", "kerran"}, "88", 8}},
        {"adverb after in", {"in", "ylh\xE4\xE4ll\xE4"}, {"in", "above"}, "90", {8}, {1, {"", "ylh\xE4\xE4ll\xE4"}, "88", 8}},
        // any other word takes the case; the preposition keeps its text, its code becomes 88
        {"noun", {"in", "talo"}, {"in", "house"}, "90", {}, {1, {"in", "talossa"}, "88", 8}},
        {"plural", {"in", "talo"}, {"in", "houses"}, "90", {1, "", 1}, {1, {"in", "taloissa"}, "88", 8}},
        // "on" would stay in the sentence as the Finnish "is": its slot is emptied
        {"on", {"on", "talo"}, {"on", "house"}, "90", {}, {1, {"", "talolla"}, "88", 8}},
        // after an illative in the preposition's slot the word lengthens its vowel
        {"after an illative", {"sis\xE4\xE4n", "talo"}, {"into", "house"}, "90", {}, {1, {"sis\xE4\xE4n", "taloon"}, "88", 8}},
        // a number too short for its cut stays
        {"number", {"at", "5"}, {"at", "5"}, "90", {9}, {1, {"at", "5"}, "88", 8}},
    });
}

TEST(PrepositionCase, ClosingAndAdverbs) {
    Expect_Cases({
        // an inflected phrase before a word that is no noun closes its codes
        {"tagged phrase before a verb", {"in", "talossa", "on"}, {"in", "house", "is", "big"}, "9001", {3, "  pr"},
         {0, {"in", "talossa", "on"}, "8888", 3}},
        {"after a class-9 word", {"in", "talossa", "on"}, {"in", "house", "is", "big"}, "9001", {3, "", 0, 0, 9},
         {0, {"in", "talossa", "on"}, "8888", 3}},
        // with neither the word takes the case, a two-letter word after a colon
        {"with neither the word takes the case", {"in", "talossa", "on"}, {"in", "house", "is", "big"}, "9001", {3},
         {1, {"in", "talossa", "on:ssa"}, "9001", 3}},
        {"adverb in -sti", {"in", "nopeasti"}, {"in", "quickly", "now"}, "90", {5}, {1, {"in", "nopeasti"}, "9005", 5}},
        {"adjective ending in a consonant", {"in", "avoin"}, {"in", "open", "house"}, "90", {5},
         {1, {"in", "avoin"}, "9001", 5, "Av"}},
    });
}

TEST(PrepositionCase, AdjectiveAndNoun) {
    Expect_Cases({
        // the adjective in the genitive, the noun inflected after it in the adjective's slot
        {"adjective and noun", {"in", "iso", "talo"}, {"in", "big", "house", "now"}, "9005", {},
         {1, {"in", "ison talossa", "talo"}, "9001", 1, "  ", -2}},
        {"a numeral makes the noun plural", {"in", "iso", "talo"}, {"in", "big", "house", "now"}, "9005", {1, "  Nu"},
         {1, {"in", "ison taloissa", "talo"}, "9001", 1, "  ", -2}},
        {"an uninflected word stays", {"in", "paljon", "talo"}, {"in", "much", "house", "now"}, "9005", {},
         {1, {"in", "paljon talossa", "talo"}, "9001", 1, "  ", -2}},
    });
}

// The ending was asked with the preposition's slot as the word, so it never followed the word that
// takes it ("kylässa"): every path puts it in the current word's vowel harmony.
TEST(PrepositionCase, TheEndingTakesTheHarmonyOfTheWord) {
    Expect_Cases({
        {"before punctuation", {"in", "kyl\xE4"}, {"in", "village"}, "90", {}, {1, {"in", "kyl\xE4ss\xE4"}, "88", 8}},
        {"after a preposition", {"from", "kyl\xE4"}, {"from", "village", "now", "here"}, "90", {},
         {1, {"from", "kyl\xE4st\xE4"}, "9001", 1, "pr"}},
        {"back vowels stay", {"from", "talo"}, {"from", "house", "now", "here"}, "90", {},
         {1, {"from", "talosta"}, "9001", 1, "pr"}},
        {"adjective and noun", {"in", "iso", "kyl\xE4"}, {"in", "big", "village", "now"}, "9005", {},
         {1, {"in", "ison kyl\xE4ss\xE4", "kyl\xE4"}, "9001", 1, "  ", -2}},
        {"noun after an inflected noun", {"on", "talolla", "kyl\xE4"}, {"on", "house", "village", "now"}, "9001", {},
         {1, {"on", "talolla", "kyl\xE4ll\xE4"}, "9001", 1}},
    });
}

TEST(PrepositionCase, NounAfterAnInflectedNoun) {
    Expect_Cases({
        {"same case", {"in", "talossa", "talo"}, {"in", "house", "house", "now"}, "9001", {},
         {1, {"in", "talossa", "talossa"}, "9001", 1}},
        {"after an illative", {"to", "taloon", "talo"}, {"to", "house", "house", "now"}, "9001", {},
         {1, {"to", "taloon", "taloon"}, "9001", 1}},
    });
}

TEST(PrepositionCase, NounAfterAPreposition) {
    Expect_Cases({
        {"in + noun", {"in", "talo"}, {"in", "house", "is", "big"}, "90", {}, {1, {"in", "talossa"}, "9001", 1, "pr"}},
        // the stem follows the subject's number
        {"plural subject", {"in", "talo"}, {"in", "house", "is", "big"}, "90", {1, "", 0, 1},
         {1, {"in", "taloissa"}, "9001", 1, "pr"}},
        {"plural word, singular subject", {"in", "talo"}, {"in", "houses", "are", "big"}, "90", {1, "", 1, 0},
         {1, {"in", "talossa"}, "9001", 1, "pr"}},
        {"to Suomi", {"to", "Suomi"}, {"to", "Finland", "is", "big"}, "90", {}, {1, {"to", "suomeen"}, "9001", 1, "pr"}},
        // a capitalised word takes -lta for -sta
        {"from a name", {"from", "Turku"}, {"from", "Turku", "is", "far"}, "90", {2},
         {1, {"from", "Turkulta"}, "9001", 2, "pr"}},
        {"from a noun", {"from", "talo"}, {"from", "house", "is", "far"}, "90", {},
         {1, {"from", "talosta"}, "9001", 1, "pr"}},
        // the preposition's slot is emptied near the end of the sentence
        {"near the end", {"in", "talo"}, {"in", "house", "now"}, "90", {}, {1, {"", "talossa"}, "9001", 1, "pr"}},
        {"or, then and", {"in", "talo"}, {"in", "house", "or", "and", "garden", "now"}, "90", {},
         {1, {"in", "talossa tai ja"}, "9001", 1, "pr", 0, 4}},
        {"before of", {"in", "talo"}, {"in", "house", "of", "John"}, "90", {}, {1, {"in", "talossa"}, "9001", 1, "pr"}},
    });
}

TEST(PrepositionCase, NoRuleApplies) {
    Expect_Cases({
        {"a verb after a preposition", {"in", "olla"}, {"in", "be", "now"}, "90", {3}, {0, {"in", "olla"}, "90", 3}},
        {"no preposition", {"iso", "talo"}, {"big", "house", "now"}, "05", {}, {0, {"iso", "talo"}, "05", 1}},
    });
}
// clang-format on

// On the generated tables: the cases of the prepositions take the weak stem, the essive ("as")
// the strong one, singular and plural.
TEST(PrepositionCase, TheGradeOfTheStemFollowsTheCase) {
    struct GradeRow {
        const char* noun;
        const char* preposition;
        int plural;
        const char* form;
    };
    const GradeRow rows[] = {
        // the essive in the strong grade
        {"tasavalta", "as", 0, "tasavaltana"},
        {"merkki", "as", 0, "merkkin\xE4"},
        {"paikka", "as", 0, "paikkana"},
        {"vesi", "as", 0, "veten\xE4"},
        {"vapaa", "as", 0, "vapaana"},
        {"ihminen", "as", 0, "ihmisen\xE4"},
        {"merkki", "as", 1, "merkkein\xE4"},
        {"tasavalta", "as", 1, "tasavaltoina"},
        {"aine", "as", 1, "aineina"},
        {"aika", "as", 0, "aikana"},
        {"aika", "as", 1, "aikoina"},
        // the other cases in the weak grade, the plural without "-isi-"
        {"merkki", "in", 0, "merkiss\xE4"},
        {"merkki", "in", 1, "merkeiss\xE4"},
        {"paikka", "from", 1, "paikoista"},
        {"joukko", "with", 1, "joukoilla"},
        {"aine", "in", 1, "aineissa"},
        {"vapaa", "in", 1, "vapaissa"},
        {"este", "on", 1, "esteill\xE4"},
        {"ihminen", "in", 1, "ihmisiss\xE4"},
        {"talo", "in", 1, "taloissa"},
        // the stems the override rules and special words write
        {"kausi", "in", 1, "kausissa"},
        {"kausi", "in", 0, "kaudessa"},
        {"yhteys", "in", 0, "yhteydess\xE4"},
        {"leikkaus", "in", 0, "leikkauksessa"},
        {"rakkaus", "with", 0, "rakkaudella"},
        {"pakkaus", "in", 0, "pakkauksessa"},
        {"lauma", "in", 1, "laumoissa"},
        {"lauma", "from", 0, "laumasta"},
        {"tapahtuma", "in", 1, "tapahtumissa"},
        {"kerta", "in", 1, "kerroissa"},
        // the weak grade of aika and poika
        {"aika", "in", 0, "ajassa"},
        {"aika", "in", 1, "ajoissa"},
        {"poika", "with", 0, "pojalla"},
        {"poika", "from", 1, "pojista"},
        // a stem in a long vowel and si keeps its s in the essive (not "poliina"); -seen after a
        // long vowel still goes
        {"poliisi", "as", 0, "poliisina"},
        {"kriisi", "as", 0, "kriisin\xE4"},
        {"huone", "as", 0, "huoneena"},
        // -ik\xE4 in the weak grade, with the apostrophe where two i meet after a vowel
        {"ik\xE4", "in", 0, "i\xE4ss\xE4"},
        {"ik\xE4", "from", 1, "iist\xE4"},
        {"reik\xE4", "in", 0, "rei\xE4ss\xE4"},
        {"reik\xE4", "in", 1, "rei'iss\xE4"},
        {"reik\xE4", "as", 0, "reik\xE4n\xE4"},
        {"aika", "with", 0, "ajalla"},
    };
    GeneratedFormsEngine t;
    for (const GradeRow& r : rows) {
        Put_Words(t.e, {r.preposition, r.noun}, {r.preposition, "house"});
        t.e.ClassCodes = "90";
        t.e.WordClass = 1;
        t.e.PluralFlag = r.plural;
        int fired = 0;
        Apply_Preposition_Case(t.e, fired);
        EXPECT_EQ(fired, 1) << r.noun << " " << r.preposition;
        EXPECT_EQ(t.e.TargetWords.get(3), r.form) << r.noun << " " << r.preposition << " " << r.plural;
    }
}

TEST(PrepositionCase, APhraseBeforeOfTagsItsPreposition) {
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    Put_Words(t.e, {"in", "talo"}, {"in", "house", "of", "John"}, 2);
    t.e.ClassCodes = "90";
    t.e.WordClass = 1;
    int fired = 0;
    Apply_Preposition_Case(t.e, fired);
    EXPECT_EQ(Mid(t.e.WordTags, 1, 2), "pr");
}

} // namespace
} // namespace ombrix::testing
