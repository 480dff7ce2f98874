// Whole runs through the driver with a small dictionary: clock times, years, percentages,
// abbreviations, multi-word headwords and the English -ing and modal forms come out as one
// translated sentence.
#include "core/text.h"
#include "data/dictionary.h"
#include "driver/driver.h"
#include "support/look_up_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword>& FinnishWords() {
    static const std::vector<FixtureHeadword> words = {
        {"hyv\xE4\xE4", {{"good", 5}}},
        {"hyv\xE4\xE4 huomenta", {{"good morning", 9}}},
        // In the dictionary too, yet before a time it gets no slot of its own.
        {"kello", {{"clock", 1}}},
        // A headword whose first word is no headword of its own.
        {"iso talo", {{"mansion", 1}}},
        {"talo", {{"house", 1}}},
    };
    return words;
}

const std::vector<FixtureHeadword>& EnglishWords() {
    static const std::vector<FixtureHeadword> words = {
        {"drive", {{"ajaa", 3}}},
        {"house", {{"talo", 1}}},
        {"ice cream", {{"j\xE4\xE4tel\xF6", 1}}},
    };
    return words;
}

struct Run {
    std::string sentence; // the joined sentence, its capital and closing full stop taken off
    std::string first_slot;
};

Run Translate(const std::string& mode, const std::string& text) {
    LookUpEngine t(FinnishWords(), EnglishWords(), mode);
    t.e.SourceText = text;
    Translate_Text(t.e);
    std::string sentence = t.e.TranslatedSentences.get(0);
    if (EndsWith(sentence, ".")) sentence.pop_back();
    sentence = Trim(sentence);
    if (!sentence.empty()) sentence[0] = LCase(sentence.substr(0, 1))[0];
    return {sentence, t.e.TargetWords.get(1)};
}

TEST(WordStageDelivery, WholeSentences) {
    struct Row {
        const char* name;
        const char* mode;
        const char* text;
        const char* translation;
    };
    const Row rows[] = {
        {"ClockTime", "Ombrix_SE", "kello 9", "at 09:00"},
        {"ClockTimeWithIllative", "Ombrix_SE", "kello 9:een", "to 09:00"},
        {"ClockTimeWithAikaan", "Ombrix_SE", "kello 10 aikaan", "at 10:00"},
        {"Year", "Ombrix_SE", "vuonna 1999", "during the year 1999"},
        {"MultiWordHeadwordFromItsFirstWord", "Ombrix_SE", "hyv\xE4\xE4 huomenta", "good morning"},
        {"HeadwordWhoseFirstWordIsUnknown", "Ombrix_SE", "iso talo", "mansion"},
        {"EnglishHeadwordWhoseFirstWordIsUnknown", "Ombrix_ES", "ice cream", "j\xE4\xE4tel\xF6"},
        // A word that no look-up finds stands once in the translation.
        {"UnknownLongFinnishWordOnce", "Ombrix_SE", "talo xyzzyxyzzy", "house xyzzyxyzzy"},
        {"UnknownShortFinnishWordOnce", "Ombrix_SE", "talo xyzzy", "house xyzzy"},
        {"UnknownEnglishWordOnce", "Ombrix_ES", "house xyzzyxyzzy", "talo xyzzyxyzzy"},
        // The source pass finds the verb behind "driving" after "by" and marks the -ing form; the
        // chain then builds the verb's -ing form, which without the inflection tables of the built
        // data is the ending alone (the built data give "ajamalla", ChainSentences).
        {"ByDriving", "Ombrix_ES", "by driving", "massa"},
        {"ForInstance", "Ombrix_SE", "mm. talo", "for instance house"},
        // the number is written by the abbreviation step before the percent rule
        {"Percentage", "Ombrix_SE", "50 %", "50 %"},
        {"Could", "Ombrix_ES", "could", "voisi"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Translate(r.mode, r.text).sentence, r.translation);
    }
}

// These expressions take one target slot, not one per source word.
TEST(WordStageDelivery, OneSlotForTheWholeExpression) {
    struct Row {
        const char* text;
        const char* slot;
    };
    for (const Row& r : {Row{"vuonna 1999", "during the year 1999"}, Row{"kello 9", "at 09:00"},
                         Row{"kello 10 aikaan", "at 10:00"}, Row{"hyv\xE4\xE4 huomenta", "good morning"},
                         Row{"iso talo", "mansion"}}) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(Translate("Ombrix_SE", r.text).first_slot, r.slot);
    }
}

// Our lexicon leaves the modals that the word rules translate out of the dictionary, and gives
// "drive" its everyday sense, so the built data reach the same translations.
TEST(WordStageDelivery, BuiltDataLeaveTheModalsToTheWordRules) {
    struct Row {
        const char* text;
        const char* translation;
    };
    const Row rows[] = {
        {"could", "voisi"}, {"should", "pit\xE4isi"}, {"would", "olisi"}, {"by driving", "ajamalla"}};
    TestEngine t;
    for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds"})
        std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, t.data.path() / name);
    Load_Bilingual_Dictionaries(t.e);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        t.e.ModeString = "Ombrix_ES";
        t.e.SourceText = r.text;
        Translate_Text(t.e);
        std::string sentence = t.e.TranslatedSentences.get(0);
        if (EndsWith(sentence, ".")) sentence.pop_back();
        EXPECT_EQ(LCase(Trim(sentence)), r.translation);
    }
}

} // namespace
} // namespace ombrix::testing
