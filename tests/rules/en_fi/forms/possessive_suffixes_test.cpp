// Possessive suffixes: a possessive directly before its noun, and after a preposition with the
// case ending.
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

const std::vector<ListEntry> kNouns = {
    {"talo", "#talon#talojen#talot#taloja#talo#taloi#taloa#taloon#taloihin#"},
    {"kyl\xE4", "#kyl\xE4n#kylien#kyl\xE4t#kyli\xE4#kyl\xE4#kyli#kyl\xE4\xE4#kyl\xE4\xE4n#kyliin#"},
    {"\xE4iti", "#\xE4idin#\xE4itien#\xE4idit#\xE4itej\xE4#\xE4idi#\xE4idei#\xE4iti\xE4#\xE4itiin#\xE4iteihin#"},
};

/// The word state besides the words and codes.
struct Context {
    int word_class = 1;
    int plural = 0;
    int subject_plural = 0;
};

struct PossessiveCase {
    const char* what;
    std::vector<std::string> target;
    std::vector<std::string> source;
    std::string codes;
    Context x;
    // what the call leaves
    std::vector<std::string> after;
    int index;
    std::string after_codes;
    int fired = 1;
    int current = 0; ///< the current source word, when not the last
};

template <class Builder> void Expect_Possessives(Builder build, std::initializer_list<PossessiveCase> cases) {
    for (const PossessiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        FormsEngine t;
        t.Use_Nominal_Lists(kNouns);
        Put_Words(t.e, c.target, c.source, c.current);
        t.e.ClassCodes = c.codes;
        t.e.WordClass = c.x.word_class;
        t.e.PluralFlag = c.x.plural;
        t.e.SubjectPlural = c.x.subject_plural;
        int fired = 7;
        build(t.e, fired);
        EXPECT_EQ(fired, c.fired);
        Expect_Target_Words(t.e, c.after);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.ClassCodes, c.after_codes);
    }
}

constexpr Context kNoun{};
constexpr Context kVerb{3};
constexpr Context kPlural{1, 1};
constexpr Context kSubjectPlural{1, 0, 1};

// clang-format off
// The flag is neither cleared nor set: 7 comes back as it went in.
TEST(PossessiveSuffix, DirectlyBeforeItsNoun) {
    Expect_Possessives(Attach_Possessive_Suffix, {
        // the noun is the current word with no code yet: only the possessive's code changes
        {"my house", {"my", "talo"}, {"my", "house"}, "98", kNoun, {"minun", "taloni"}, 3, "88", 7},
        {"My house", {"My", "talo"}, {"My", "house"}, "98", kNoun, {"minun", "taloni"}, 3, "88", 7},
        {"our houses", {"our", "talo"}, {"our", "houses"}, "98", kPlural, {"meid\xE4n", "taloimme"}, 3, "88", 7},
        {"your house, plural subject", {"your", "talo"}, {"your", "house"}, "98", kSubjectPlural, {"sinun", "taloisi"}, 3, "88", 7},
        // the singular's suffix goes on the strong grade, not on the weak stem of the case endings
        {"my mother", {"my", "\xE4iti"}, {"my", "mother"}, "98", kNoun, {"minun", "\xE4itini"}, 3, "88", 7},
        {"his mother is", {"his", "\xE4iti", "on"}, {"his", "mother", "is"}, "9801", kVerb, {"h\xE4nen", "\xE4itins\xE4", "on"}, 5, "8888", 7},
        // the third person: ns and the vowel of the noun's partitive plural
        {"his house", {"his", "talo"}, {"his", "house"}, "98", kNoun, {"h\xE4nen", "talonsa"}, 3, "88", 7},
        {"their village", {"their", "kyl\xE4"}, {"their", "village"}, "98", kNoun, {"heid\xE4n", "kyl\xE4ns\xE4"}, 3, "88", 7},
        {"its village", {"its", "kyl\xE4"}, {"its", "village"}, "98", kNoun, {"sen", "kyl\xE4ns\xE4"}, 3, "88", 7},
        // Finnish genitives already in the slot
        {"minun", {"minun", "talo"}, {"my", "house"}, "98", kNoun, {"minun", "taloni"}, 3, "88", 7},
        {"h\xE4nen", {"h\xE4nen", "talo"}, {"his", "house"}, "98", kNoun, {"h\xE4nen", "talonsa"}, 3, "88", 7},
        // the next word is no noun: the suffixed noun two slots back, both codes consumed
        {"my house is", {"my", "talo", "on"}, {"my", "house", "is"}, "9801", kVerb, {"minun", "taloni", "on"}, 5, "8888", 7},
        // a second noun shares the first noun's slot
        {"my car house", {"my", "auto", "talo"}, {"my", "car", "house"}, "9801", kNoun, {"minun", "auto taloni"}, 3, "8888", 7},
        // an adjective before the noun goes with it
        {"my big house", {"my", "iso", "talo"}, {"my", "big", "house"}, "9805", kNoun, {"minun", "iso taloni"}, 3, "8888", 7},
        // a postposition before the possessive goes behind the noun
        {"with my house", {"kanssa", "my", "talo", "on"}, {"with", "my", "house", "is"}, "619801", kVerb, {"", "minun", "taloni kanssa", "on"}, 7, "888888", 7},
    });
}

TEST(PossessiveInPhrase, WithTheCaseEndingOfThePreposition) {
    Expect_Possessives(Attach_Possessive_In_Phrase, {
        // the preposition goes; the six codes from two words before the noun become 888888
        {"live in his house", {"asun", "in", "his", "talo"}, {"live", "in", "his", "house"}, "039098", kNoun, {"asun", "", "h\xE4nen", "talossaan"}, 7, "888888"},
        // at the start of the sentence that write is not made
        {"in his house", {"in", "his", "talo"}, {"in", "his", "house"}, "9098", kNoun, {"", "h\xE4nen", "talossaan"}, 5, "9098"},
        // the case ending, and the third person after its vowel, in a front-vowel word's harmony
        {"in my village", {"in", "my", "kyl\xE4"}, {"in", "my", "village"}, "9098", kNoun, {"", "minun", "kyl\xE4ss\xE4ni"}, 5, "9098"},
        {"from their village", {"from", "their", "kyl\xE4"}, {"from", "their", "village"}, "9098", kNoun, {"", "heid\xE4n", "kyl\xE4st\xE4\xE4n"}, 5, "9098"},
        {"to our houses", {"to", "our", "talo"}, {"to", "our", "houses"}, "9098", kPlural, {"", "meid\xE4n", "taloillemme"}, 5, "9098"},
        // the Finnish third person counts here; the plural subject does not
        {"h\xE4nen", {"in", "h\xE4nen", "talo"}, {"in", "his", "house"}, "9098", kSubjectPlural, {"", "h\xE4nen", "talossaan"}, 5, "9098"},
        // no case folding: My stays and takes no suffix
        {"My", {"in", "My", "talo"}, {"in", "My", "house"}, "9098", kNoun, {"", "My", "talossa"}, 5, "9098"},
        // two nouns are one compound; an adjective goes with its noun
        {"in my car house", {"in", "my", "auto", "talo"}, {"in", "my", "car", "house"}, "909801", kNoun, {"", "minun", "autotalossani"}, 5, "909801"},
        {"in my big house", {"asun", "in", "my", "iso", "talo"}, {"live", "in", "my", "big", "house"}, "03909805", kNoun, {"asun", "", "minun", "isotalossani"}, 7, "88888801"},
        // and, or: the noun takes the conjunction, the phrase goes on
        {"in my house and", {"in", "my", "talo"}, {"in", "my", "house", "and", "car"}, "9098", kNoun, {"in", "minun", "talossani ja"}, 5, "909801", 1, 3},
        {"in my house or", {"in", "my", "talo"}, {"in", "my", "house", "or", "car"}, "9098", kNoun, {"in", "minun", "talossani tai"}, 5, "909801", 1, 3},
    });
}
// clang-format on

// The conjunction is consumed from the source.
TEST(PossessiveInPhrase, AndIsConsumed) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    Put_Words(t.e, {"in", "my", "talo"}, {"in", "my", "house", "and", "car"}, 3);
    t.e.ClassCodes = "9098";
    t.e.WordClass = 1;
    int fired = 0;
    Attach_Possessive_In_Phrase(t.e, fired);
    EXPECT_EQ(t.e.SourceIndex, 7);
}

// The phrase is found at code boundaries: "1909819098" holds "9098" across codes at its second
// character, before the preposition's own.
TEST(PossessiveInPhrase, ThePhraseIsFoundAtCodeBoundaries) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    Put_Words(t.e, {"a", "b", "c", "in", "my", "talo"}, {"a", "b", "c", "in", "my", "house"});
    t.e.ClassCodes = "1909819098";
    t.e.WordClass = 1;
    int fired = 0;
    Attach_Possessive_In_Phrase(t.e, fired);
    EXPECT_EQ(fired, 1);
    Expect_Target_Words(t.e, {"a", "b", "c", "", "minun", "talossani"});
    EXPECT_EQ(t.e.ClassCodes, "1909888888");
}

// The possessive directly before its noun likewise: "198198" holds "98" at its second character.
TEST(PossessiveSuffix, ThePossessiveIsFoundAtCodeBoundaries) {
    FormsEngine t;
    t.Use_Nominal_Lists(kNouns);
    Put_Words(t.e, {"a", "b", "my", "talo"}, {"a", "b", "my", "house"});
    t.e.ClassCodes = "198198";
    t.e.WordClass = 1;
    int fired = 0;
    Attach_Possessive_Suffix(t.e, fired);
    Expect_Target_Words(t.e, {"a", "b", "minun", "taloni"});
    EXPECT_EQ(t.e.ClassCodes, "198188");
    EXPECT_EQ(t.e.TargetIndex, 7);
}

} // namespace
} // namespace ombrix::testing
