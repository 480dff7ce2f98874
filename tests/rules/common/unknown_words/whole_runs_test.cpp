// Whole translations through the driver: compounds split in sentences of both directions, each
// word taken up afresh in every sentence and translation, and the lexicon the splits rely on.
#include "data/dictionary.h"
#include "driver/driver.h"
#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

const std::vector<FixtureHeadword> kFinnish = {
    {"kala", {{"fish", 1}}}, {"kauppa", {{"shop", 1}}}, {"on", {{"is", 3}}}, {"t\xE4m\xE4", {{"this", 9}}}};
const std::vector<FixtureHeadword> kEnglish = {
    {"house", {{"talo", 1}}}, {"is", {{"on", 3}}}, {"old", {{"vanha", 5}}}, {"tree", {{"puu", 1}}}};

std::string Translated(Engine& e, const std::string& mode, const std::string& text) {
    e.ModeString = mode;
    e.SourceText = text;
    Translate_Text(e);
    std::string out;
    for (int k = 0; k <= e.LastSentenceIndex; ++k)
        out += e.TranslatedSentences.get(k);
    return LCase(out);
}

TEST(UnknownWordRuns, CompoundsInSentences) {
    struct Row {
        const char* mode;
        const char* text;
        const char* contains;
    };
    for (const Row& r : {Row{"Ombrix_SE", "T\xE4m\xE4 on kalakauppa.", "fish shop"},
                         Row{"Ombrix_ES", "The treehouse is old.", "puu talo"}}) {
        SCOPED_TRACE(r.text);
        LookUpEngine t(kFinnish, kEnglish, r.mode);
        const std::string out = Translated(t.e, r.mode, r.text);
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
        // No word is listed as unknown; the English-to-Finnish rules' state lines are kept apart.
        EXPECT_EQ(t.forms.Form1.Combo1.ListCount(), 0);
    }
}

// The same word at the same position of a later sentence, or of a later translation, is split
// again rather than left to the copy of an unknown word.
TEST(UnknownWordRuns, RegressionSplitPositionCarriedIntoTheNextSentence) {
    struct Row {
        const char* mode;
        const char* text;
        const char* part;
    };
    for (const Row& r : {Row{"Ombrix_ES", "The treehouse is old. The treehouse is old.", "puu talo"},
                         Row{"Ombrix_SE", "kalakauppa. kalakauppa.", "fish shop"}}) {
        SCOPED_TRACE(r.text);
        LookUpEngine t(kFinnish, kEnglish, r.mode);
        const std::string first = Translated(t.e, r.mode, r.text);
        const size_t at = first.find(r.part);
        ASSERT_NE(at, std::string::npos) << first;
        EXPECT_NE(first.find(r.part, at + 1), std::string::npos) << "second sentence: " << first;
        const std::string again = Translated(t.e, r.mode, r.text);
        EXPECT_EQ(again, first) << "a second translation";
    }
}

// Built data: the glosses that the splits compare and join.
TEST(UnknownWordRuns, BuiltDataSplitTheCompounds) {
    TestEngine t;
    for (const char* name : {"English.db", "finnish.wds", "Finnish.db", "English.wds"})
        std::filesystem::copy_file(std::filesystem::path(OMBRIX_DATA_DIR) / name, t.data.path() / name);
    Load_Bilingual_Dictionaries(t.e);
    struct Row {
        const char* mode;
        const char* text;
        const char* contains;
    };
    const Row rows[] = {
        {"Ombrix_SE", "T\xE4m\xE4 on kalakauppa.", "fish shop"},
        {"Ombrix_ES", "The treehouse is old.", "puu talo"},
        {"Ombrix_SE", "katonkorjaus", "roof repair"},
        {"Ombrix_SE", "katto", "roof"},
        {"Ombrix_SE", "korjaus", "repair"},
        {"Ombrix_SE", "nuoret", "young people"},
        {"Ombrix_SE", "voi", "can"},
        // A street name: the inflection analysis's street rule takes it before the compound
        // split, which would have found "aleksanteri" (Alexander) in it.
        {"Ombrix_SE", "Asun Aleksanterinkadulla.", "aleksanterin road"},
        // The places of -lainen derivatives.
        {"Ombrix_SE", "Ne ovat porilaisten.", "pori resident"},
        {"Ombrix_SE", "Ne ovat turkulaiset.", "turku person"},
        {"Ombrix_SE", "Ne ovat kuopiolaisia.", "kuopio resident"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string out = Translated(t.e, r.mode, r.text);
        EXPECT_NE(out.find(r.contains), std::string::npos) << out;
    }
}

} // namespace
} // namespace ombrix::testing
