// The English preposition before the current word turned into a Finnish case ending on it.
#include "forms_fixture.h"
#include "rules/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<ListEntry> kLists = {
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
};

struct Case {
    const char* what;
    std::vector<std::string> target; // the current word last
    std::vector<std::string> source; // the current word at the target's place
    std::string codes;
    int word_class;
    std::string tags; // from slot 1
    int fired;
    std::vector<std::string> target_after;
    std::string codes_after;
    int word_class_after;
    int target_step = 0; // how far TargetIndex moved
    int source_step = 0; // how far SourceIndex moved
    std::string tag_of_word = "  ";
};

void Apply_Case(const Case& c, int plural = 0, int subject_plural = 0, int previous_class = 0) {
    SCOPED_TRACE(c.what);
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    const int current = static_cast<int>(c.target.size());
    Put_Words(t.e, c.target, c.source, current);
    const int target_index = t.e.TargetIndex, source_index = t.e.SourceIndex;
    t.e.ClassCodes = c.codes;
    t.e.WordClass = c.word_class;
    MidSet(t.e.WordTags, 1, Len(c.tags), c.tags);
    t.e.PluralFlag = plural;
    t.e.SubjectPlural = subject_plural;
    t.e.PreviousWordClass = previous_class;
    int fired = -1;
    Apply_Preposition_Case(t.e, fired);
    EXPECT_EQ(fired, c.fired);
    for (size_t k = 0; k < c.target_after.size(); ++k)
        EXPECT_EQ(t.e.TargetWords[2 * static_cast<int>(k) + 1], c.target_after[k]) << "word " << k + 1;
    EXPECT_EQ(t.e.ClassCodes, c.codes_after);
    EXPECT_EQ(t.e.WordClass, c.word_class_after);
    EXPECT_EQ(t.e.TargetIndex - target_index, c.target_step);
    EXPECT_EQ(t.e.SourceIndex - source_index, c.source_step);
    EXPECT_EQ(Mid(t.e.WordTags, target_index, 2), c.tag_of_word);
}

TEST(PrepositionCase, BeforePunctuation) {
    // at a clock time: "kello", the preposition's code 88, the word goes on
    Apply_Case(
        {"clock time after at", {"at", "5:30"}, {"at", "5:30"}, "90", 9, "", 0, {"kello", "5:30"}, "88", 8});
    Apply_Case({"clock time, more words",
                {"at", "5:30"},
                {"at", "5:30", "today"},
                "90",
                9,
                "",
                0,
                {"at", "5:30"},
                "90",
                9});
    // any other word takes the case; the preposition keeps its text, its code becomes 88
    Apply_Case({"noun", {"in", "talo"}, {"in", "house"}, "90", 1, "", 1, {"in", "talossa"}, "88", 8});
    Apply_Case({"plural", {"in", "talo"}, {"in", "houses"}, "90", 1, "", 1, {"in", "taloissa"}, "88", 8}, 1);
    // after an illative in the preposition's slot the word lengthens its vowel
    Apply_Case({"after an illative",
                {"sis\xE4\xE4n", "talo"},
                {"into", "house"},
                "90",
                1,
                "",
                1,
                {"sis\xE4\xE4n", "taloon"},
                "88",
                8});
    // a number too short for its cut stays
    Apply_Case({"number", {"at", "5"}, {"at", "5"}, "90", 9, "", 1, {"at", "5"}, "88", 8});
}

TEST(PrepositionCase, ClosingAndAdverbs) {
    Case closed{"inflected phrase before a verb",
                {"in", "talossa", "on"},
                {"in", "house", "is", "big"},
                "9001",
                3,
                "  pr",
                0,
                {"in", "talossa", "on"},
                "8888",
                3};
    Apply_Case(closed);
    closed.what = "the same after a class-9 word";
    closed.tags = "";
    Apply_Case(closed, 0, 0, 9);
    closed.what = "without either the word takes the case";
    closed.fired = 1;
    closed.target_after = {"in", "talossa", "onissa"};
    closed.codes_after = "9001";
    Apply_Case(closed);
    Apply_Case({"adverb in -sti",
                {"in", "nopeasti"},
                {"in", "quickly", "now"},
                "90",
                5,
                "",
                1,
                {"in", "nopeasti"},
                "9005",
                5});
    Apply_Case({"adjective ending in a consonant",
                {"in", "avoin"},
                {"in", "open", "house"},
                "90",
                5,
                "",
                1,
                {"in", "avoin"},
                "9001",
                5,
                0,
                0,
                "Av"});
}

TEST(PrepositionCase, AdjectiveAndNoun) {
    Case c{"genitive adjective, inflected noun",
           {"in", "iso", "talo"},
           {"in", "big", "house", "now"},
           "9005",
           1,
           "",
           1,
           {"in", "ison talossa", "talo"},
           "9001",
           1,
           -2};
    Apply_Case(c);
    c.what = "a numeral makes the noun plural";
    c.tags = "  Nu";
    c.target_after = {"in", "ison taloissa", "talo"};
    Apply_Case(c);
    c.what = "an uninflected word stays";
    c.tags = "";
    c.target = {"in", "paljon", "talo"};
    c.target_after = {"in", "paljon talossa", "talo"};
    Apply_Case(c);
}

TEST(PrepositionCase, NounAfterAnInflectedNoun) {
    Apply_Case({"same case",
                {"in", "talossa", "talo"},
                {"in", "house", "house", "now"},
                "9001",
                1,
                "",
                1,
                {"in", "talossa", "talossa"},
                "9001",
                1});
    Apply_Case({"after an illative",
                {"to", "taloon", "talo"},
                {"to", "house", "house", "now"},
                "9001",
                1,
                "",
                1,
                {"to", "taloon", "taloon"},
                "9001",
                1});
}

TEST(PrepositionCase, NounAfterAPreposition) {
    Apply_Case({"in + noun",
                {"in", "talo"},
                {"in", "house", "is", "big"},
                "90",
                1,
                "",
                1,
                {"in", "talossa"},
                "9001",
                1,
                0,
                0,
                "pr"});
    // the stem follows the subject's number
    Case plural{"in + noun, plural subject",
                {"in", "talo"},
                {"in", "house", "is", "big"},
                "90",
                1,
                "",
                1,
                {"in", "taloissa"},
                "9001",
                1,
                0,
                0,
                "pr"};
    Apply_Case(plural, 0, 1);
    plural.what = "in + noun, plural word, singular subject";
    plural.target_after = {"in", "talossa"};
    Apply_Case(plural, 1, 0);
    Apply_Case({"to Suomi",
                {"to", "Suomi"},
                {"to", "Finland", "is", "big"},
                "90",
                1,
                "",
                1,
                {"to", "suomeen"},
                "9001",
                1,
                0,
                0,
                "pr"});
    // a capitalised word takes -lta for -sta; its capital is kept
    Apply_Case({"from a name",
                {"from", "Turku"},
                {"from", "Turku", "is", "far"},
                "90",
                2,
                "",
                1,
                {"from", "Turkulta"},
                "9001",
                2,
                0,
                0,
                "pr"});
    Apply_Case({"from a noun",
                {"from", "talo"},
                {"from", "house", "is", "far"},
                "90",
                1,
                "",
                1,
                {"from", "talosta"},
                "9001",
                1,
                0,
                0,
                "pr"});
    Apply_Case({"the preposition goes at the end",
                {"in", "talo"},
                {"in", "house", "now"},
                "90",
                1,
                "",
                1,
                {"", "talossa"},
                "9001",
                1,
                0,
                0,
                "pr"});
    Apply_Case({"or, then and",
                {"in", "talo"},
                {"in", "house", "or", "and", "garden", "now"},
                "90",
                1,
                "",
                1,
                {"in", "talossa tai ja"},
                "9001",
                1,
                0,
                4,
                "pr"});
    Case of{"before of",
            {"in", "talo"},
            {"in", "house", "of", "John"},
            "90",
            1,
            "",
            1,
            {"in", "talossa"},
            "9001",
            1,
            0,
            0,
            "pr"};
    Apply_Case(of);
    FormsEngine t;
    t.Use_Nominal_Lists(kLists);
    Put_Words(t.e, of.target, of.source, 2);
    t.e.ClassCodes = "90";
    t.e.WordClass = 1;
    int fired = 0;
    Apply_Preposition_Case(t.e, fired);
    EXPECT_EQ(Mid(t.e.WordTags, 1, 2), "pr") << "the preposition of a phrase before of";
}

TEST(PrepositionCase, NoRuleApplies) {
    Apply_Case({"a verb after a preposition",
                {"in", "olla"},
                {"in", "be", "now"},
                "90",
                3,
                "",
                0,
                {"in", "olla"},
                "90",
                3});
    Apply_Case({"no preposition",
                {"iso", "talo"},
                {"big", "house", "now"},
                "05",
                1,
                "",
                0,
                {"iso", "talo"},
                "05",
                1});
}

} // namespace
} // namespace ombrix::testing
