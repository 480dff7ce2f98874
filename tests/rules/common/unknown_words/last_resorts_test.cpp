// The last resorts for a word that no stage translated, and the unknown-word list they add to.
#include "driver/driver.h"
#include "rules/common/unknown_words/stages.h"
#include "ui/forms.h"
#include "unknown_words_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(UnknownWordLastResorts, WordsThatNoStageTranslated) {
    struct Row {
        const char* name;
        const char* mode;
        Lines words; // the word is the last
        std::string slot;
        std::string pending;
        int genitive;
        Lines listed;
    };
    // After a lower-case word: a capitalised word after a capitalised one is a name before this.
    const Row rows[] = {
        // The stem stays Finnish in the translation: the word is listed.
        {"CaseEndingBecomesAPreposition", "Ombrix_SE", {"ja", "Kuopiossa"}, "kuopio", "in", 0, {"kuopiossa"}},
        {"ConnectingIBeforeTheEndingGoesToo", "Ombrix_ES", {"Se", "xyzzyissa"}, "xyzzy", "in", 0, {}},
        // A lower-case Finnish word is no name: cut, it would be a fragment ("kansio").
        {"LowerCaseFinnishWordIsCopiedAsTyped", "Ombrix_SE", {"Se", "kansiossa"}, "kansiossa", "", 0, {"kansiossa"}},
        {"CaseEndingInTheOtherDirectionToo", "Ombrix_ES", {"Se", "xyzzylla"}, "xyzzy", "on", 0, {}},
        // The sentence's first word: a capitalised word in -n later in it is a genitive name.
        {"OtherWordIsCopiedAsTypedAndListed", "Ombrix_SE", {"Virtasen"}, "Virtasen", "", 0, {"virtasen"}},
        {"LowerCaseEnglishWordInNIsCopied", "Ombrix_ES", {"Se", "xyzzyxyzn"}, "xyzzyxyzn", "", 0, {"xyzzyxyzn"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UnknownWordEngine t({}, {}, r.mode);
        Outcome o = t.Run(r.words, static_cast<int>(r.words.size()));
        // A copied word is listed at the sentence's end, where the translation holds it.
        EXPECT_TRUE(o.listed.empty());
        t.e.TranslatedSentence = o.slot;
        List_Untranslated_Words(t.e);
        o.listed = t.forms.Form1.Combo1.Items.to_vector();
        EXPECT_EQ(o.found, 1);
        EXPECT_EQ(o.slots, 1);
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.word_class, 2);
        EXPECT_EQ(o.pending, r.pending);
        EXPECT_EQ(o.genitive, r.genitive);
        EXPECT_EQ(o.listed, r.listed);
    }
}

// A capitalised English word is copied as a name before the splits; the genitive rule serves a
// word that reaches the end as a capitalised one.
TEST(UnknownWordLastResorts, CapitalisedEnglishWordInNIsAGenitiveName) {
    struct Row {
        const char* word;
        const char* slot;
    };
    for (const Row& r : {Row{"Franklin", "Frankl"}, Row{"Jefferson", "Jefferso"}}) {
        SCOPED_TRACE(r.word);
        UnknownWordEngine t({}, {}, "Ombrix_ES");
        t.Place({"Se", r.word}, 2);
        unknown_words::Write_Unsplit_Word(t.e);
        const Outcome o = t.Result();
        EXPECT_EQ(o.slot, r.slot);
        EXPECT_EQ(o.genitive, 1);
        EXPECT_EQ(o.word_class, 2);
        EXPECT_TRUE(o.listed.empty());
    }
}

TEST(UnknownWordLastResorts, WordIsListedOncePerTranslation) {
    UnknownWordEngine t({}, {});
    t.Place({"Virtasen", "ja", "Virtasen"}, 1);
    unknown_words::Write_Unsplit_Word(t.e);
    t.Place({"Virtasen", "ja", "Virtasen"}, 3);
    unknown_words::Write_Unsplit_Word(t.e);
    // The driver's own listing of a word nothing translated goes through the same record.
    t.e.WordFound = 0;
    t.e.SourceWords.set(5, "virtasen");
    t.e.SourceIndex = 5;
    List_Unknown_Word(t.e);
    // The sentence's end lists the word once, in lower case.
    EXPECT_TRUE(t.forms.Form1.Combo1.Items.empty());
    t.e.TranslatedSentence = "Virtasen and Virtasen virtasen";
    List_Untranslated_Words(t.e);
    EXPECT_EQ(t.forms.Form1.Combo1.Items, Lines{"virtasen"});
}

// The dictionary window's look-up of a word that nothing translates finds nothing and lists
// nothing: only a translation copies the word as typed.
TEST(UnknownWordLastResorts, RegressionDictionaryLookUpReportedAnUnknownWordAsFound) {
    UnknownWordEngine t({}, {});
    t.e.SingleWordMode = 1;
    const Outcome o = t.Run({"xyzzyxyzzy"});
    EXPECT_EQ(o.found, 0);
    EXPECT_EQ(o.slots, 0);
    EXPECT_TRUE(o.listed.empty());
}

} // namespace
} // namespace ombrix::testing
