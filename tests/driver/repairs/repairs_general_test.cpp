// General repairs of a translated sentence: blanks, final punctuation, capital, quotes, line breaks,
// and the leading preposition of English-to-Finnish output.
#include "core/engine.h"
#include "driver/repairs/repairs.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

// The preposition list as the word lists hold it for an English source.
constexpr const char* kEnglishCasePrepositions =
    " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";

struct Case {
    const char* mode;
    const char* last_token; // the last token of the source sentence
    const char* in;
    const char* out;
    const char* source = ""; // the source sentence
};

std::string Polish(const Case& c) {
    testing::TestEngine t;
    Engine& e = t.e;
    e.ModeString = c.mode;
    e.EnglishCasePrepositions = kEnglishCasePrepositions;
    e.SourceWords[1] = "x";
    e.SourceWords[2] = c.last_token;
    e.SourceLast = 2;
    e.SourceSentences = StringSlots(0, 0);
    e.CurrentSentence = 0;
    e.SourceSentences.set(0, c.source);
    e.TranslatedSentence = c.in;
    Polish_Translated_Sentence(e);
    return e.TranslatedSentence;
}

TEST(RepairsGeneral, EndsBlanksAndFinalPunctuation) {
    const Case cases[] = {
        {"Ombrix_ES", "", "", ""},
        {"Ombrix_ES", ".", "", "."},
        {"Ombrix_ES", ":", "", ":"},
        // The comma becomes a full stop before the lone full stop is turned into a dash.
        {"Ombrix_ES", "", ",", "-"},
        {"Ombrix_ES", "", ".", "-"},
        {"Ombrix_ES", "", "   talo on iso,", "Talo on iso."},
        // The blank before a final comma is dropped only after the comma became a full stop.
        {"Ombrix_ES", "", "talo on iso ,", "Talo on iso ."},
        {"Ombrix_SE", "", "a dog and", "A dog"},
        {"Ombrix_SE", ".", "a dog and", "A dog."},
        {"Ombrix_SE", "", "he came and. she came and.", "He came. she came."},
        // Only a sentence that ends in " and." loses its inner " and." too.
        {"Ombrix_SE", "", "he came and. she came", "He came and. she came"},
        // A source that itself ends with the conjunction keeps its translation.
        {"Ombrix_SE", ".", "dog and.", "Dog and.", "Koira ja"},
        {"Ombrix_SE", ".", "dog and", "Dog and.", "Koira ja."},
        {"Ombrix_ES", ".", "koira ja.", "Koira ja.", "The dog and"},
        {"Ombrix_SE", ".", "dog and.", "Dog.", "Koira juoksee"},
        {"Ombrix_ES", ".", "talo on iso.", "Talo on iso."},
        {"Ombrix_ES", ":", "talo on iso", "Talo on iso:"},
        {"Ombrix_ES", "?", "talo on iso", "Talo on iso"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("in: '") + c.in + "' last: '" + c.last_token + "'");
        EXPECT_EQ(Polish(c), c.out);
    }
}

TEST(RepairsGeneral, BlanksCaretsAndLineBreaks) {
    const Case cases[] = {
        // Five blanks: two after the first pair of halvings, one after the last.
        {"Ombrix_ES", "", "talo     on", "Talo on"},
        {"Ombrix_ES", "", "talo^on^iso", "Talo on iso"},
        {"Ombrix_ES", "", "talo ,iso", "Talo,iso"},
        {"Ombrix_ES", "", "talo\r\non iso", "Taloon iso"},
        // The capital is set before line breaks go, so a leading line feed keeps it off.
        {"Ombrix_ES", "", "\ntalo", "talo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Polish(c), c.out);
    }
}

TEST(RepairsGeneral, CapitalQuotesAndDigitHyphen) {
    const Case cases[] = {
        {"Ombrix_ES", "", "\xE4iti on t\xE4\xE4ll\xE4", "\xC4iti on t\xE4\xE4ll\xE4"},
        // A first quote followed by a blank is stray: every quote goes.
        {"Ombrix_ES", "", "h\xE4n sanoi\" kyll\xE4 \"ei\"", "H\xE4n sanoi kyll\xE4 ei"},
        // A quote that opens a word keeps all quotes, even a later one before a blank.
        {"Ombrix_ES", "", "\"kyll\xE4\" h\xE4n sanoi", "\"kyll\xE4\" h\xE4n sanoi"},
        // Only the first upper-case digit hyphen is mended.
        {"Ombrix_ES", "",
         "vuodet 1990\xDB"
         "1995 ja 2000\xDB"
         "2005",
         "Vuodet 1990-1995 ja 2000\xDB"
         "2005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Polish(c), c.out);
    }
}

TEST(RepairsGeneral, DroppedIncomeIsCalculated) {
    const Case cases[] = {
        {"Ombrix_SE", "", "the tax dropped from the income", "The tax calculated from the income"},
        {"Ombrix_SE", "", "the tax dropped from the sales", "The tax dropped from the sales"},
        {"Ombrix_SE", "", "the income dropped", "The income dropped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Polish(c), c.out);
    }
}

TEST(RepairsGeneral, LeadingEnglishPrepositionGoesOnlyIntoFinnish) {
    const Case cases[] = {
        // The capital went with the removed word.
        {"Ombrix_ES", "", "in talossa", "talossa"},
        {"Ombrix_ES", "", "from kaupungista tuli", "kaupungista tuli"},
        {"Ombrix_ES", "", "Intensiivinen hoito", "Intensiivinen hoito"},
        {"Ombrix_ES", "", "in", "In"},
        // The first word is asked of the list as a word of its own, in lower case: a part of a
        // listed word, a listed word with more letters and one in capitals.
        {"Ombrix_ES", "", "fro kaupungista", "Fro kaupungista"},
        {"Ombrix_ES", "", "int taloon", "Int taloon"},
        {"Ombrix_ES", "", "IN talossa", "talossa"},
        {"Ombrix_ES", "", "with  talo", "talo"},
        {"Ombrix_ES", "", "h\xE4n meni into taloon", "H\xE4n meni taloon"},
        // "on" opening a source that does not open with it is the Finnish "is" (There is a cat.)
        {"Ombrix_ES", "", "on kissa.", "On kissa."},
        // The dictionary window's upper-case mode string is the same direction.
        {"OMBRIX_ES", "", "in talossa", "talossa"},
        {"Ombrix_SE", "", "he went into the house", "He went into the house"},
        {"Ombrix_SE", "", "in the house", "In the house"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + ": " + c.in);
        EXPECT_EQ(Polish(c), c.out);
    }
}

TEST(RepairsGeneral, LastIndexOutsideTheTokensAddsNoPunctuation) {
    testing::TestEngine t;
    t.e.ModeString = "Ombrix_ES";
    t.e.SourceLast = 5000;
    t.e.TranslatedSentence = "talo on iso";
    Polish_Translated_Sentence(t.e);
    EXPECT_EQ(t.e.TranslatedSentence, "Talo on iso");
}

} // namespace
} // namespace ombrix
