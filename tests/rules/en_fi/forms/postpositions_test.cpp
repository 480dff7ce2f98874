// Postposition phrases: the words after a Finnish postposition in the genitive, moved in front of
// it when the phrase is complete.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<ListEntry> kNouns = {
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
    {"anha", "#anhan#anhojen#anhat#anhoja#anha#anhoi#anhaa#anhaan#anhoihin#"},
};

struct PostpositionCase {
    const char* what;
    std::vector<std::string> target; // the current word last
    std::vector<std::string> source; // the current word, then what follows it
    int current;
    std::string codes;
    int word_class;
    // what the call leaves
    int fired;
    std::vector<std::string> after;
    int index;
    std::string after_codes;
};

void Expect_Postpositions(std::initializer_list<PostpositionCase> cases, bool empty_separator = false) {
    for (const PostpositionCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        Put_Words(t.e, c.target, c.source, c.current);
        if (empty_separator) t.e.TargetWords[2] = "";
        t.e.ClassCodes = c.codes;
        t.e.WordClass = c.word_class;
        int fired = -1;
        Place_Postposition_Phrase(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.after_codes);
    }
}

// clang-format off
TEST(PostpositionPhrase, NounDirectlyAfterThePostposition) {
    Expect_Postpositions({
        // an article follows: a new phrase begins, the genitive goes in front of the postposition
        {"article next", {"kissa", "alla", "talo"}, {"cat", "under", "house", "the", "dog"}, 3, "0161", 1, 1, {"kissa", "", "talon alla"}, 5, "888801"},
        // the sentence's end: the two slots exchange their texts
        {"sentence end", {"kissa", "alla", "talo"}, {"cat", "under", "house"}, 3, "0161", 1, 1, {"kissa", "talon", "alla"}, 5, "8888"},
        // another word follows: only the genitive, the next word completes the phrase
        {"more to come", {"kissa", "alla", "talo"}, {"cat", "under", "house", "is", "big"}, 3, "0161", 1, 1, {"kissa", "alla", "talon"}, 5, "0161"},
        {"a possessive", {"kissa", "alla", "my"}, {"cat", "under", "my", "house"}, 3, "0161", 98, 0, {"kissa", "alla", "my"}, 5, "0161"},
    });
}

TEST(PostpositionPhrase, AdjectivesAndNounAfterThePostposition) {
    Expect_Postpositions({
        {"first adjective", {"kissa", "alla", "vanha"}, {"cat", "under", "old", "old", "house"}, 3, "0161", 5, 1, {"kissa", "alla", "vanhan"}, 5, "016105"},
        {"second adjective", {"kissa", "alla", "vanhan", "vanha"}, {"cat", "under", "old", "old", "house"}, 4, "016105", 5, 1, {"kissa", "alla", "vanhan vanhan"}, 5, "016105"},
        // the noun: genitive words, then the postposition, in the postposition's slot
        {"the noun", {"kissa", "alla", "vanhan", "talo"}, {"cat", "under", "old", "house", "is"}, 4, "016105", 1, 1, {"kissa", "vanhan talon alla"}, 3, "0108"},
        {"noun after noun", {"kissa", "alla", "talon", "talo"}, {"cat", "under", "house", "house", "is"}, 4, "016101", 1, 1, {"kissa", "talon talon alla"}, 3, "0108"},
    });
}

TEST(PostpositionPhrase, WordAfterPostpositionAndNounCompletesThePhraseQuietly) {
    Expect_Postpositions({
        // the separator slot before the postposition keeps its blank
        {"a verb", {"kissa", "alla", "talon", "on"}, {"cat", "under", "house", "is"}, 4, "016101", 3, 0, {"kissa", "talon alla", "", "on"}, 7, "018888"},
        {"of", {"kissa", "alla", "talon", "of"}, {"cat", "under", "house", "of"}, 4, "016101", 90, 0, {"kissa", "", "talon alla", "of"}, 7, "018801"},
    });
}
// clang-format on

TEST(PostpositionPhrase, WordAfterTheNounPutsCommaAndBlankInTheSeparators) {
    FormsEngine t;
    Put_Words(t.e, {"kissa", "alla", "talon", "on"}, {"cat", "under", "house", "is"}, 4);
    t.e.TargetWords[2] = "";
    t.e.ClassCodes = "016101";
    t.e.WordClass = 3;
    int fired = -1;
    Place_Postposition_Phrase(t.e, fired);
    EXPECT_EQ(t.e.TargetWords[2], " ");
    EXPECT_EQ(t.e.TargetWords[6], ", ");

    // in the first slots there is no separator before the postposition to touch
    FormsEngine u;
    Put_Words(u.e, {"alla", "talon", "on"}, {"under", "house", "is"}, 3);
    u.e.ClassCodes = "6101";
    u.e.WordClass = 3;
    Place_Postposition_Phrase(u.e, fired);
    EXPECT_EQ(u.e.TargetWords.get(0), "");
    EXPECT_EQ(u.e.TargetWords[1], "talon alla");
}

} // namespace
} // namespace ombrix::testing
