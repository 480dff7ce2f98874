// Closing repairs of a translated sentence: doubled quotes, a trailing "'s", and "turn" as
// "translate" in a sentence about language.
#include "core/engine.h"
#include "driver/repairs/repairs.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

struct Case {
    const char* in;
    const char* out;
};

std::string Polish(const std::string& in, const std::string& mode) {
    testing::TestEngine t;
    t.e.ModeString = mode;
    t.e.TranslatedSentence = in;
    Polish_Translated_Sentence(t.e);
    return t.e.TranslatedSentence;
}

TEST(RepairsClosing, DoubledQuoteAndTrailingGenitive) {
    const Case cases[] = {
        {"He said \"\"", "He said \"."},
        {"He said \"\"\"", "He said \".\""},
        {"The book is the teacher's", "The book is the teacher"},
        {"The teacher's book.", "The teacher's book."},
        {"s", "S"},
    };
    for (const char* mode : {"Ombrix_SE", "Ombrix_ES"})
        for (const Case& c : cases)
            EXPECT_EQ(Polish(c.in, mode), c.out) << mode << ": '" << c.in << "'";
}

// The English row that puts a blank after every closing bracket leaves none before a mark or at
// the end of the sentence.
TEST(RepairsClosing, NoBlankAfterClosingBracketBeforeAMark) {
    const Case cases[] = {
        {"Dog run (fast).", "Dog run (fast)."},
        {"Dog (big), cat.", "Dog (big), cat."},
        {"Is it (big)?", "Is it (big)?"},
        {"Stop (now)!", "Stop (now)!"},
        {"Note (this): x.", "Note (this): x."},
        {"Dog (big) runs.", "Dog (big) runs."},
        {"(big)", "(big)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in, "Ombrix_SE"), c.out) << "in: '" << c.in << "'";
}

// A row whose English ends in a blank leaves none before the closing mark at the sentence's end;
// a blank inside the sentence ("50 %") stays. A Finnish target keeps what its rows give.
TEST(RepairsClosing, NoBlankBeforeTheClosingMark) {
    const Case cases[] = {
        {"Prices rose 50 % per year .", "Prices rose 50 % per year."},
        {"Is it a month ?", "Is it a month?"},
        {"Stop a week !", "Stop a week!"},
        {"Prices rose 50 % per year fast.", "Prices rose 50 % per year fast."},
        {"A . b.", "A . b."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in, "Ombrix_SE"), c.out) << "in: '" << c.in << "'";
    // The English rows themselves give the blank; the sentence comes out without it.
    EXPECT_EQ(Polish("Prices rose 50 % in a year.", "Ombrix_SE"), "Prices rose 50 % per year.");
    EXPECT_EQ(Polish("talo on iso .", "Ombrix_ES"), "Talo on iso .");
}

TEST(RepairsClosing, TurnIsTranslateOnlyInASentenceAboutLanguage) {
    const Case cases[] = {
        {"He turns the page over.", "He translates the page over."},
        {"He turns the wheel over.", "He turns the wheel over."},
        // "page." has no blank after it, so the sentence has no topic word.
        {"He turns the page.", "He turns the page."},
        {"The program turned the text into English.", "The program translated the text into English."},
        {"Turn the page over.", "Turn the page over."},
        {"He returned the text to me.", "He returned the text to me."},
        {"The Text turns over.", "The Text turns over."},
        {"Will you turn this word and Turn that one", "Will you translate this word and Translate that one"},
        {"He Turned a document over", "He Translated a document over"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Polish(c.in, "Ombrix_SE"), c.out) << "in: '" << c.in << "'";
    // The closing repairs run for a Finnish target too.
    EXPECT_EQ(Polish("se turns the page over", "Ombrix_ES"), "Se translates the page over");
}

} // namespace
} // namespace ombrix
