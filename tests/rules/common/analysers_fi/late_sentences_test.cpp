// Whole sentences through the main window's translation on the built data, as the command line
// runs them: abbreviations with colon endings, word pairs, fixed phrases, the necessive and
// passives. (The ablative clock time, "kello kahdelta", needs a number word that the built
// inflection segments do not translate yet; its rule is tested on a fixture.)
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/built_program.h"
#include "support/test_engine.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

struct SentenceRow {
    const char* mode;
    const char* text;
    const char* contains;
    const char* lacks;
};

void ExpectSentences(const std::vector<SentenceRow>& rows) {
    BuiltProgram p;
    for (const SentenceRow& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string got = p.Translate(r.mode, r.text);
        EXPECT_NE(got.find(r.contains), std::string::npos) << got;
        EXPECT_EQ(got.find(r.lacks), std::string::npos) << got;
    }
}

TEST(LateAnalysersSentencesTest, BuiltData) {
    ExpectSentences({
        {"Ombrix_SE", "Asun EU:ssa.", "eu", ":ssa"},
        {"Ombrix_SE", "H\xE4n asui USA:ssa vuoden 1990 j\xE4lkeen.",
         "united states of america since the year 1990", "usa"},
        {"Ombrix_SE", "1990-luvun musiikki oli hyv\xE4\xE4.", "1990's music", "luvun"},
        {"Ombrix_SE", "SDP:laisten mielest\xE4 se on hyv\xE4.", "sdp people", "laisten"},
        {"Ombrix_SE", "He l\xE4htiv\xE4t taas kaduille.", "took to the streets again", "kaduille"},
        {"Ombrix_SE", "Talo on korjattava.", "must repair", "korjattava"},
        {"Ombrix_SE", "L\xE4hdet\xE4\xE4n kotiin.", "let's leave", "l\xE4hdet\xE4\xE4n"},
    });
}

// The abbreviation step in English text: a listed abbreviation expanded, a pronoun that is also
// a listed key left to the English-to-Finnish rules.
TEST(LateAnalysersSentencesTest, EnglishSourceBuiltData) {
    ExpectSentences({
        // The abbreviation gives "lääkäri"; the chain's plural agreement then writes the noun in
        // the partitive plural ("lääkärejä").
        {"Ombrix_ES", "GPs are busy.", "l\xE4\xE4k\xE4r", "gps"},
        // "who" is ended by the chain's code rule for class 9 before the second segment's "joka"
        // rule can see it: it stays "kuka", and no English "who" is left.
        {"Ombrix_ES", "The man who came was old.", " kuka ", "who"},
    });
}

} // namespace
} // namespace ombrix::testing
