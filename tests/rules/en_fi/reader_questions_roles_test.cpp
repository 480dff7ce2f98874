// English sentences through the main window's translation on the built data, as a Finnish reader
// meets them: an -ing adjective after "be", a question opened by a question word, "as" after an
// object pronoun, and "know" before a person.
#include "core/text.h"
#include "support/built_program.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

/// A sentence in, its whole Finnish translation out, and a part the Finnish must not hold (empty:
/// none); lower case.
struct Row {
    const char* english;
    const char* finnish;
    const char* absent;
};

void ExpectRows(BuiltProgram& p, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(r.english);
        const std::string finnish = LCase(p.Translate("Ombrix_ES", r.english));
        EXPECT_EQ(finnish, r.finnish);
        if (*r.absent != '\0') { EXPECT_EQ(finnish.find(r.absent), std::string::npos) << finnish; }
    }
}

// An -ing form after "be" that the dictionary has as an adjective was the progressive
// ("Kiinnostan.", "T\xE4m\xE4 poraa."): it is the predicative adjective; an -ing form that is a verb,
// or an adjective that is the verb's participle in Finnish, stays the progressive.
TEST(ReaderQuestionsRoles, AnIngAdjectiveAfterBeIsThePredicative) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I am interesting.", "olen mielenkiintoinen.", "kiinnostan"},
                      {"This is boring.", "t\xE4m\xE4 on tyls\xE4.", "poraa"},
                      {"The film was boring.", "filmi oli tyls\xE4.", ""},
                      {"You are boring.", "olet tyls\xE4.", "ovat"},
                      {"The films were boring.", "filmit olivat tylsi\xE4.", ""},
                      {"The book is missing.", "kirja on hukassa.", ""},
                      // must not act
                      {"I am reading.", "luen.", ""},
                      {"He is coming.", "h\xE4n tulee.", ""},
                      {"He is running.", "h\xE4n juoksee.", ""},
                      {"We are waiting.", "odotamme.", ""},
                      {"Prices are rising.", "hinnat nousevat.", ""},
                  });
}

// A do- or did-question opened by a question word took the yes/no clitic and kept its pronoun
// after the verb ("Mihin aikaan tulitko sin\xE4?"): the verb is the statement's, the first and
// second persons say their subject by the ending alone, a third person's pronoun stands before
// the verb; a yes/no question keeps -ko.
TEST(ReaderQuestionsRoles, AQuestionWithAQuestionWordTakesNoKo) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"What time did you come?", "mihin aikaan tulit?", "tulitko"},
                      {"When did you come?", "milloin tulit?", ""},
                      {"What time do you come?", "mihin aikaan tulet?", ""},
                      {"When did we come?", "milloin tulimme?", ""},
                      {"When does he come?", "milloin h\xE4n tulee?", ""},
                      {"Where does she live?", "miss\xE4 h\xE4n asuu?", ""},
                      {"When did they come?", "milloin he tulivat?", ""},
                      {"When did you read the book?", "milloin luit kirjan?", ""},
                      {"Where did he buy the car?", "miss\xE4 h\xE4n osti auton?", ""},
                      {"Why do you like milk?", "miksi pid\xE4t maidosta?", ""},
                      // must not act
                      {"Did you come?", "tulitko sin\xE4?", ""},
                      {"Did you read the book?", "luitko sin\xE4 kirjan?", ""},
                      {"Does he come?", "tuleeko h\xE4n?", ""},
                      {"What time does the meeting start?", "mihin aikaan kokous alkaa?", ""},
                  });
}

// "as a ..." after an object pronoun was "kun" and the pronoun the nominative ("K\xE4yt\xE4n se kun
// ty\xF6kalu."): the essive of the role, as after an object noun, and "it" in the case the verb
// governs; a verb that governs none keeps the accusative.
TEST(ReaderQuestionsRoles, AsAfterAnObjectPronounIsTheEssive) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I use it as a tool.", "k\xE4yt\xE4n sit\xE4 ty\xF6kaluna.", "kun"},
                      {"I use it.", "k\xE4yt\xE4n sit\xE4.", ""},
                      {"I like it.", "pid\xE4n siit\xE4.", ""},
                      {"I do not see it.",
                       "en n\xE4"
                       "e sit\xE4.",
                       ""},
                      // must not act
                      {"Save the file as a filter.", "tallenna tiedosto suodattimena.", ""},
                      {"I see it.",
                       "n\xE4"
                       "en sen.",
                       ""},
                  });
}

// "know" before a person was the "tiet\xE4\xE4" of facts, and "as a ..." after it "kun" ("Tied\xE4n
// h\xE4net kun yst\xE4v\xE4."): knowing a person is "tuntea", and a pronoun in the accusative that a
// verb takes is its object, whose role is the essive. A thing or a clause after "know" keeps
// "tiet\xE4\xE4".
TEST(ReaderQuestionsRoles, KnowingAPersonIsTuntea) {
    BuiltProgram p;
    ExpectRows(p, {
                      {"I know him as a friend.", "tunnen h\xE4net yst\xE4v\xE4n\xE4.", "kun"},
                      {"We know him as a friend.", "tunnemme h\xE4net yst\xE4v\xE4n\xE4.", "tied"},
                      {"I knew him.", "tunsin h\xE4net.", ""},
                      {"He knows me as a teacher.", "h\xE4n tuntee minut opettajana.", ""},
                      {"We saw him as a child.", "n\xE4imme h\xE4net lapsena.", "kun"},
                      // must not act
                      {"I know it.", "tied\xE4n sen.", ""},
                      {"I know.", "tied\xE4n.", ""},
                      {"I know that he is here.", "tied\xE4n ett\xE4 h\xE4n on t\xE4\xE4ll\xE4.", ""},
                      {"I see him.", "n\xE4" "en h\xE4net.", ""},
                      {"I use him as a tool.", "k\xE4yt\xE4n h\xE4nt\xE4 ty\xF6kaluna.", ""},
                  });
}

} // namespace
} // namespace ombrix::testing
