// And/or coordination: two nouns joined with "ja" or "tai" in the first noun's slot, the first
// conjunct in the form its number and context ask for; a second word that is no noun is given up.
#include "data/word_lists.h"
#include "forms_fixture.h"
#include "rules/fi_en/word_forms/word_forms_fixture.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

std::vector<FixtureHeadword> EnglishWords() {
    return {
        {"cat", {{"kissa", 1}}}, {"cats", {{"kissa", 1}}}, {"cat nap", {{"torkkua", 3}}},
        {"dog", {{"koira", 1}}}, {"run", {{"juosta", 3}}},
    };
}

/// An English-to-Finnish engine with a tiny English dictionary and the nouns' paradigms.
struct CoordinationEngine : LookUpEngine {
    CoordinationEngine() : LookUpEngine({}, EnglishWords(), "Ombrix_ES") {
        e.TablesLoaded = 1;
        Init_Word_Lists(e);
        e.ParadigmEndingsShort = "/oira/issa/";
        e.InflectionParadigms[1] = "#oiran#oirien#oirat#oiria#oira#oiri#oiraa#oiraan#oiriin#";
        e.InflectionParadigms[2] = "#issan#issojen#issat#issoja#issa#issoi#issaa#issaan#issoihin#";
        e.ParadigmEndingsLong = "/";
    }
};

struct CoordinationCase {
    const char* what;
    std::vector<std::string> source; // first conjunct, conjunction, ...
    std::string codes;
    int plural;
    // what the call leaves
    std::string first_slot;
    int source_index;
    int index;
    int word_class;
    int plural_after;
};

struct Context {
    std::string separator = " "; ///< after the first conjunct
    std::string pending;
    int genitive_mark = 0;
};

void Expect_Coordination(std::initializer_list<CoordinationCase> cases, const Context& x = {}) {
    for (const CoordinationCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoordinationEngine t;
        Put_Words(t.e, {"koira"}, c.source, 1);
        t.e.SourceWords[2] = x.separator;
        t.e.WordTags = "22        ";
        t.e.ClassCodes = c.codes;
        t.e.WordClass = 1;
        t.e.PluralFlag = c.plural;
        t.e.PendingWord = x.pending;
        t.e.GenitiveMarks[1] = x.genitive_mark;
        Translate_And_Or_Phrase(t.e);
        EXPECT_EQ(t.e.TargetWords[1], c.first_slot);
        EXPECT_EQ(t.e.SourceIndex, c.source_index);
        EXPECT_EQ(t.e.TargetIndex, c.index);
        EXPECT_EQ(t.e.WordClass, c.word_class);
        EXPECT_EQ(t.e.PluralFlag, c.plural_after);
    }
}

// clang-format off
TEST(AndOrPhrase, SingularFirstConjunctJoinsTheSecondAsItStands) {
    Expect_Coordination({
        {"and", {"dog", "and", "cat", "sleep"}, "", 0, "koira ja kissa", 5, 1, 1, 0},
        {"or, a capital", {"dog", "or", "Cat", "sleep"}, "", 0, "koira tai Kissa", 5, 1, 1, 0},
        // a verb after "and": its hit is given up, class and number as they were
        {"a verb", {"dog", "and", "run", "fast"}, "", 0, "koira", 1, 1, 1, 0},
    });
}

TEST(AndOrPhrase, PluralFirstConjunctTakesItsFormFromTheContext) {
    Expect_Coordination({
        {"both plural", {"dogs", "and", "cats", "sleep"}, "", 1, "koirat ja kissat", 5, 1, 1, 1},
        {"after a preposition", {"dogs", "and", "cats", "sleep"}, "0390", 1, "koiria ja kissa", 5, 1, 1, 1},
        {"after a postposition", {"dogs", "and", "cats", "sleep"}, "0361", 1, "koirien ja kissa", 5, 1, 1, 1},
        // a verb after "and": given up, class and number restored
        {"a verb", {"dogs", "and", "run", "fast"}, "", 1, "koira", 1, 1, 1, 1},
        // a two-word verb entry after "and": given up at once
        {"a two-word verb", {"dogs", "and", "cat", "nap"}, "", 1, "koira", 1, 1, 1, 1},
        {"no second word", {"dogs", "and", "xyzzy", "fast"}, "", 1, "koira", 1, 1, 1, 1},
    });
}

TEST(AndOrPhrase, SingularAfterAPostpositionTakesTheGenitive) {
    Context pending;
    pending.pending = "x"; // no quick join
    Expect_Coordination({
        {"after a postposition", {"dog", "and", "cat", "sleep"}, "0361", 0, "koiran ja kissa", 5, 1, 1, 0},
        // after "of", a preposition or a postposition earlier on: the first conjunct as it stands
        {"after a preposition", {"dog", "and", "cat", "sleep"}, "0390", 0, "koira ja kissa", 5, 1, 1, 0},
        // codes searched at code boundaries: "0906" holds no "90"
        {"no 90 code", {"dog", "and", "cat", "sleep"}, "0906", 0, "koira ja kissa", 5, 1, 1, 0},
    }, pending);
}

TEST(AndOrPhrase, NothingIsJoinedAfterACommaOrAGenitive) {
    Context comma;
    comma.separator = ", ";
    Expect_Coordination({{"comma", {"dog", "and", "cat", "sleep"}, "", 0, "koira", 1, 1, 1, 0}}, comma);
    Context genitive;
    genitive.genitive_mark = 1;
    Expect_Coordination({{"genitive", {"dogs", "and", "cats", "sleep"}, "", 1, "koira", 1, 1, 1, 1}}, genitive);
}
// clang-format on

TEST(AndOrPhrase, BothPluralCodesSearchedAtCodeBoundaries) {
    // "0906" holds "90" only across two codes: the sentence is plain, both in the plural
    Expect_Coordination(
        {{"0906", {"dogs", "and", "cats", "sleep"}, "0906", 1, "koirat ja kissat", 5, 1, 1, 1}});
}

TEST(AndOrPhrase, JoinAfterAPostpositionClearsTheTags) {
    CoordinationEngine t;
    Put_Words(t.e, {"koira"}, {"dog", "and", "cat", "sleep"}, 1);
    t.e.WordTags = "22pl22    ";
    t.e.ClassCodes = "0361";
    t.e.WordClass = 1;
    t.e.PendingWord = "x";
    Translate_And_Or_Phrase(t.e);
    EXPECT_EQ(t.e.WordTags, "          ");
}

} // namespace
} // namespace ombrix::testing
