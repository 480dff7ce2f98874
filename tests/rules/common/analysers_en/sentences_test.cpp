// Whole English sentences on the built data: words that only the affix analysis and its
// inflection retries translate.
#include "core/text.h"
#include "data/dictionary.h"
#include "driver/driver.h"
#include "support/built_data.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

/// An engine over a copy of the built data files, translating from English.
struct BuiltEnglishEngine : TestEngine {
    BuiltEnglishEngine() {
        Use_Built_Data(*this, "Ombrix_ES");
    }
    std::string Translate(const std::string& text) {
        return LCase(Translate_Whole_Text(e, text));
    }
};

TEST(EnglishAnalyserSentences, InflectedWordsReachTheTranslation) {
    struct Row {
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        // the plural noun at the sentence start takes the partitive plural of the agreement rule
        {"The books are here.", "kirjat"},
        {"They went home.", "meni"},
        {"We overate.", "liikaa"},
        // a plural noun outside a prepositional phrase takes the partitive plural of the
        // adjective agreement, which ends the word before the second segment's nominative plural
        {"The wolves came.", "sudet"},
        {"Meet me at 5pm today.", "kello 17"},
    };
    BuiltEnglishEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string out = t.Translate(r.text);
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
    }
}

} // namespace
} // namespace ombrix::testing
