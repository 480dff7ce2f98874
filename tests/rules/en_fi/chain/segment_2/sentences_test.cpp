// Whole English sentences through the driver on the built data: what the chain's second segment
// makes of them, and the glosses its rules compare.
#include "core/text.h"
#include "data/dictionary.h"
#include "data/entries.h"
#include "data/look_up.h"
#include "driver/driver.h"
#include "support/built_data.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix::testing {
namespace {

/// An engine over a copy of the built data files, translating from English.
struct BuiltDataEngine : TestEngine {
    BuiltDataEngine() {
        Use_Built_Data(*this, "Ombrix_ES");
    }
    std::string Translate(const std::string& text) {
        e.SourceText = text;
        Translate_Text(e);
        return e.TranslatedSentences.get(0);
    }
    /// The class tag and the translation of the first entry of an English word's dictionary line.
    std::pair<std::string, std::string> First_Entry(const std::string& word) {
        Open_Target_Word_File(e);
        e.SourceWords.reset(0, 2000);
        e.SourceWords.set(1, word);
        e.SourceLast = 1;
        e.SourceIndex = 1;
        e.TargetIndex = 0;
        e.LookupKey = word;
        int cut = 0;
        std::string ending;
        Look_Up_Word(e, cut, ending);
        const std::string list = Mid(e.DictionaryLine, InStr(e.DictionaryLine, ";") + 1);
        std::string line;
        if (!Read_First_Entry_Line(e, list, line)) return {};
        return {First_Entry_Tag(list), line};
    }
};

// The glosses the second segment's rules compare stand first in the dictionary.
TEST(SegmentSentences, GlossesTheRulesCompare) {
    BuiltDataEngine t;
    EXPECT_EQ(t.First_Entry("which"), (std::pair<std::string, std::string>{":9", "mik\xE4"}));
    EXPECT_EQ(t.First_Entry("will"), (std::pair<std::string, std::string>{":3", "tulla"}));
    EXPECT_EQ(t.First_Entry("majority"), (std::pair<std::string, std::string>{":1", "enemmist\xF6"}));
    EXPECT_EQ(t.First_Entry("far"), (std::pair<std::string, std::string>{":8", "kaukana"}));
}

TEST(SegmentSentences, RulesShapeTheTranslation) {
    struct Row {
        const char* text;
        const char* contains;
        const char* absent;
    };
    const Row rows[] = {
        {"The king's crown is gold.", "Kuninkaan kruunu", "kuningas"},
        {"The house has windows.", "Talolla on", " has"},
        // a word of class 9 gets its adverbial code in the first segment, so "kuka" never
        // reaches the relative-pronoun rows here
        {"The man who came was old.", " kuka ", "joka"},
        // the plural noun after "which" is finished by the adjective agreement, so "mikä"
        // stays and the noun, the subject, takes the nominative plural
        {"Which books are red?", "Mik\xE4 kirjat ", "Mitk\xE4"},
        {"We live in the house.", "talossa.", " in "},
        // "and" after the noun of a prepositional phrase is taken into it, the word after it is
        // looked up once and takes the case too
        {"We live in the house and garden.", "talossa ja puutarhassa.", "puutarha puutarha"},
    };
    BuiltDataEngine t;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const std::string translation = t.Translate(r.text);
        EXPECT_NE(InStr(translation, r.contains), 0) << translation;
        EXPECT_EQ(InStr(translation, r.absent), 0) << translation;
    }
}

} // namespace
} // namespace ombrix::testing
