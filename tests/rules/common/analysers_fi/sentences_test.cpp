// Whole Finnish sentences on the built data: hyphenated words and words that only the second
// chance translates.
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "support/built_data.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

/// An engine over a copy of the built data files, translating from Finnish.
struct BuiltFinnishEngine : TestEngine {
    BuiltFinnishEngine() {
        Use_Built_Data(*this, "Ombrix_SE");
    }
    // Runs the complete text path on `e`, so a word that the first look-up misses still gets its
    // second chance, unlike in a test that calls `Look_Up_Word` directly.
    std::string Translate(const std::string& text) {
        return Translate_Whole_Text(e, text);
    }
};

TEST(FinnishAnalyserSentences, HyphenatedWordsReachTheTranslation) {
    struct Row {
        const char* text;
        const char* contains;
    };
    // The escapes give each Finnish letter as one Latin-1 byte. A hex escape takes in every hex
    // digit that follows it, so a letter from a to f straight after one would need a separate
    // literal.
    const Row rows[] = {
        {"H\xE4n on 5-vuotias.", "5-year-old"},
        {"H\xE4n on sy\xF6p\xE4-l\xE4\xE4k\xE4ri.", "cancer doctor"},
    };
    BuiltFinnishEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string out = t.Translate(r.text);
        // Finding the gloss anywhere is enough, so the rest of the sentence may change its
        // wording.
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
    }
}

TEST(FinnishAnalyserSentences, GlossesTheHyphenRulesReadComeFirst) {
    struct Row {
        const char* word;
        const char* english;
    };
    const Row rows[] = {{"kisat", "games"}, {"tv-ohjelma", "TV programme"}, {"kela", "coil"}};
    BuiltFinnishEngine t;
    Open_Target_Word_File(t.e);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.word);
        t.e.SourceWords[1] = r.word;
        t.e.SourceIndex = 1;
        t.e.LookupKey = r.word;
        // With no target slot in use yet, the gloss is expected in slot 1.
        t.e.TargetIndex = 0;
        int cut = 0;
        std::string ending;
        Look_Up_Word(t.e, cut, ending);
        EXPECT_GT(t.e.WordFound, 0);
        EXPECT_EQ(t.e.TargetWords.get(1), r.english);
    }
}

} // namespace
} // namespace ombrix::testing
