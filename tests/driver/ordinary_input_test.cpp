// Ordinary input that once came out wrong, on the generated data, both directions: digits of a
// number kept, a byte-order mark, typographic quotes and nested
// opening brackets kept, a pair's control characters kept out, a very long word passed through as typed.
#include "core/text.h"
#include "driver/driver.h"
#include "driver_fixture.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

/// An engine started as the command line starts it, over a copy of the generated data.
struct BuiltDataRun : TestEngine {
    BuiltDataRun() {
        for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds", "Ombrix.mph"})
            std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, data.path() / name);
        Form_Activate(e);
    }
    /// The text (UTF-8) translated from `from` ("fi" or "en") as the main window shows it (UTF-8).
    std::string Translate(const std::string& from, const std::string& text) {
        e.ModeString = from == "fi" ? "Ombrix_SE" : "Ombrix_ES";
        PressTranslate(*this, Utf8To1252(text));
        return Cp1252ToUtf8(forms.Form1.Text1[1].Text);
    }
};

struct Row {
    const char* name;
    const char* from;
    const char* source;
    const char* expected;
};

class OrdinaryInput : public ::testing::TestWithParam<Row> {};

TEST_P(OrdinaryInput, ComesOutWhole) {
    const Row& row = GetParam();
    BuiltDataRun run;
    EXPECT_EQ(run.Translate(row.from, row.source), row.expected);
}

const Row kRows[] = {
    {"LetterBetweenDigitsKeepsTheNumber", "en", "It is 1e5.", "Se on 1e5."},
    {"ByteOrderMarkIsNoCharacter", "fi", "\xEF\xBB\xBFKoira juoksee.", "The dog runs."},
    {"TypographicQuotesAreKept", "fi", "H\xC3\xA4n sanoi \xE2\x80\x9Ckoira\xE2\x80\x9D eilen.",
     "He said \"the dog\" yesterday."},
    {"TypographicQuotesOpeningTheSentenceAreKept", "en",
     "\xE2\x80\x9CThe dog\xE2\x80\x9D and the cat.", "\"Koira\" ja kissa."},
    {"NestedOpeningBracketsAreKept", "fi", "Koira ((iso) musta) ja kissa.", "Dog ((big) black) and cat."},
    {"NestedOpeningBracketsAreKeptInEnglish", "en", "The dog ((big) black) and the cat.",
     "Koira ((iso) musta) ja kissa."},
};

INSTANTIATE_TEST_SUITE_P(Driver, OrdinaryInput, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A pair's target with control characters: they never reach the translation.
TEST(OrdinaryInputPairs, ControlCharactersOfAPairTargetAreLeftOut) {
    BuiltDataRun run;
    run.user.write("Finnish.oma", "\r\ntalo{1}man\x01si\x1Bon\r\nkoira{1}hou\tnd\r\n");
    EXPECT_EQ(run.Translate("fi", "Talo ja koira."), "Mansion and hou nd.");
}

// A word longer than any the rules look at is passed through as typed, in both directions.
TEST(OrdinaryInputLongWords, LongWordPassesThroughAsTyped) {
    std::string word;
    while (word.size() < 5000)
        word += "talojen";
    for (const char* from : {"fi", "en"}) {
        SCOPED_TRACE(from);
        BuiltDataRun run;
        const std::string out = run.Translate(from, "Koira " + word + " juoksee.");
        EXPECT_NE(out.find(" " + word + " "), std::string::npos) << out.substr(0, 80);
    }
}

} // namespace
} // namespace ombrix::testing
