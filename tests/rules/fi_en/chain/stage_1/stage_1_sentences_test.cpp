// Whole sentences through the main window's translation on the built data, as the command line
// runs them: articles by first mention, negations, and the glosses the first stage compares.
#include "core/engine.h"
#include "core/text.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ombrix::testing {
namespace {

/// The program on the built data: started up once, then one translation per call.
class BuiltProgram {
  public:
    BuiltProgram() { Form_Activate(e); }
    std::string TranslateFinnish(const std::string& text) {
        e.ModeString = "Ombrix_SE";
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return forms.Form1.Text1[1].Text;
    }
    /// The first gloss the look-up gives a Finnish word.
    std::string Gloss(const std::string& word) {
        e.ModeString = "Ombrix_SE";
        TranslateFinnish(word);
        e.LookupKey = word;
        e.TargetIndex = 0;
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        return e.WordFound > 0 ? e.TargetWords.get(e.TargetIndex) : "";
    }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

// After a question word a noun takes "a" at its first mention and "the" after it. (After "on",
// which the next stage records as the sentence's auxiliary, the first stage gives no article.)
TEST(Stage1SentencesTest, BuiltDataGiveArticlesByFirstMention) {
    BuiltProgram p;
    // (The "does" that the third stage holds for the second clause's question word is dropped
    // before "is"; that is not what this shows.)
    const std::string got = p.TranslateFinnish("Milloin talo on valmis ja milloin talo on iso?");
    EXPECT_EQ(got.rfind("When a house is ready and when the house ", 0), 0u) << got;
    // "mik\xE4" before a noun asks which one: no article at either mention.
    const std::string which = p.TranslateFinnish("Mik\xE4 talo on t\xE4m\xE4 ja mik\xE4 talo on iso?");
    EXPECT_EQ(which.rfind("Which house is this and which house ", 0), 0u) << which;
}

TEST(Stage1SentencesTest, BuiltDataReachTheNegationRules) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        // "ei ole" is "is not" for the rules; a noun before it at the clause's end: "there is no".
        {"H\xE4n ei ole kotona.", "is not"},
        // (The sentence's first word keeps the capital of its source word.)
        {"Rahaa ei ole.", "There is no money"},
        // "ei" is "no" for the rules; a "no" left over reads "not".
        {"H\xE4n ei juokse.", "not"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
}

// The rules compare these glosses; the lexicon gives them first.
// The "does" that a question word holds back goes after the noun before a main verb, and not
// before "is" or a modal.
TEST(Stage1SentencesTest, AQuestionsHeldDoesStaysOutOfBeAndModalGroups) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Mik\xE4 talo on t\xE4m\xE4 ja mik\xE4 talo on iso?", "which house is big?"},
        {"Milloin talo on valmis ja milloin talo on iso?", "when the house is big?"},
        {"Tied\xE4tk\xF6, mik\xE4 talo on iso?", "house is big?"},
        {"Tied\xE4tk\xF6, miss\xE4 talo on?", "house is?"},
        // An indirect question holds no "does": the order of a statement.
        {"Tied\xE4tk\xF6, mit\xE4 poika sy\xF6?", "boy is eating?"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
        EXPECT_EQ(got.find("does is"), std::string::npos) << got;
    }
}

// "do" takes the third person only for a singular present.
TEST(Stage1SentencesTest, DoKeepsItsBaseFormAfterAModalAndInThePlural) {
    struct Row {
        const char* finnish;
        const char* english;
    };
    const Row rows[] = {
        {"H\xE4n voi tehd\xE4.", "He can do."},
        {"He tekev\xE4t sen.", "They do it."},
        {"H\xE4n tekee ty\xF6t\xE4.", "He does the work."},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.finnish);
        EXPECT_EQ(p.TranslateFinnish(r.finnish), r.english);
    }
}

TEST(Stage1SentencesTest, BuiltDataGiveTheGlossesTheRulesCompare) {
    struct Row {
        const char* word;
        const char* gloss;
    };
    const Row rows[] = {
        {"kello", "clock"}, {"toimia", "function"}, {"alkaen", "while starting"}, {"ei", "no"},
        {"eiv\xE4t", "no"}, {"en", "no"},           {"ei ole", "is not"},         {"eiv\xE4t ole", "are not"},
        {"satu", "story"},  {"kela", "coil"},       {"edest\xE4", "in front of"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        EXPECT_EQ(p.Gloss(r.word), r.gloss);
    }
}

// A noun that ends the clause after a verb takes its article: "a" as the complement of "be"; an
// abbreviation keeps "the" and its capitals.
TEST(Stage1SentencesTest, BuiltDataGiveTheNounAfterAVerbItsArticle) {
    BuiltProgram p;
    EXPECT_EQ(p.TranslateFinnish("T\xE4m\xE4 on talo."), "This is a house.");
    EXPECT_EQ(p.TranslateFinnish("T\xE4m\xE4 on EU."), "This is the EU.");
}

// Clock times, a title and a name kept as one, and a comma before "ja" that stays.
TEST(Stage1SentencesTest, BuiltDataGiveClockTimesNamesAndClauseCommas) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"H\xE4n tuli kello viisi ja l\xE4hti.", "at five o'clock and"},
        {"H\xE4n tuli klo 7 ja l\xE4hti.", "at 07:00 and"},
        {"H\xE4n oli t\xE4\xE4ll\xE4 klo 12 asti.", "here up to 12:00."},
        {"T\xE4n\xE4\xE4n professori Liisa Heikkil\xE4 on t\xE4\xE4ll\xE4 ja h\xE4nen auto on uusi.",
         "Professor Liisa Heikkil\xE4"},
        // The possessive follows the woman's first name.
        {"T\xE4n\xE4\xE4n professori Liisa Heikkil\xE4 on t\xE4\xE4ll\xE4 ja h\xE4nen auto on uusi.",
         "and her car"},
        // After a comma "ja" opens a clause: the comma is kept.
        {"Koira juoksee, ja kissa istuu.", "runs, and cat"},
    };
    BuiltProgram p;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.TranslateFinnish(r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
    }
    EXPECT_EQ(p.Gloss("klo"), "at");
}

} // namespace
} // namespace ombrix::testing
