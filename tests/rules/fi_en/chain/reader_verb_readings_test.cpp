// A word form that is both a finite form of a common verb and a noun's form, through the whole
// Finnish-to-English chain on the generated data: the verb a Finnish reader means, unless the
// sentence marks the noun (an attribute or determiner before it, a finite verb before it, or the
// subject of a finite verb after it).
#include "rules/common/word_stage/common_verb_forms.h"
#include "rules/fi_en/chain/reader_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

// The forms of the common verbs: the persons of the present and the past and the negative stem,
// with the strong grade of the third persons and the weak past of the first and second.
TEST(CommonVerbFormsTest, FormsOfTheCommonVerbsCarryTheirPersonAndTense) {
    BuiltProgram p;
    p.TranslateFinnish("Hei.");
    Engine& e = p.Watched();
    struct FormRow {
        const char* form;
        const char* infinitive;
        int person;
        int tense;
    };
    const std::vector<FormRow> rows = {
        {"tuli", "tulla", 3, 1},       {"tulen", "tulla", 1, 0},      {"tulimme", "tulla", 4, 1},
        {"tule", "tulla", 0, 0},       {"asutte", "asua", 5, 0},      {"asuu", "asua", 3, 0},
        {"halua", "haluta", 0, 0},     {"haluaa", "haluta", 3, 0},    {"haluavat", "haluta", 6, 0},
        {"otin", "ottaa", 1, 1},       {"otan", "ottaa", 1, 0},       {"ottavat", "ottaa", 6, 0},
        {"laita", "laittaa", 0, 0},    {"vastaa", "vastata", 3, 0},   {"korvaa", "korvata", 3, 0},
    };
    for (const FormRow& r : rows) {
        SCOPED_TRACE(r.form);
        const word_stage::CommonVerbForm* f = word_stage::Common_Verb_Form(e, r.form);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->infinitive, r.infinitive);
        EXPECT_EQ(f->person, r.person);
        EXPECT_EQ(f->tense, r.tense);
    }
    // Nouns, the infinitive-only forms and the verb "olla" (its forms have rules of their own) are
    // no such forms.
    for (const char* other : {"talo", "kirja", "p\xF6yt\xE4", "tulla", "olen", "on", "oli"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(word_stage::Common_Verb_Form(e, other), nullptr);
    }
}

TEST(ReaderVerbReadingsTest, AFiniteFormOfACommonVerbIsTheVerb) {
    ExpectRows({
        {"H\xE4n tuli eilen.", {"came"}, {"fire"}},
        {"Tulen huomenna takaisin.", {"come"}, {"fire"}},
        {"Miss\xE4 te asutte?", {"live"}, {"outfit"}},
        {"Emme halua menn\xE4.", {"want"}, {"desire"}},
        {"H\xE4n ei halua sy\xF6d\xE4.", {"want"}, {"desire"}},
        {"Tulimme ajoissa.", {"we came", "in time"}, {"fire"}},
        {"Laita kirja p\xF6yd\xE4lle.", {"book"}, {"edge"}},
        {"Se korvaa vanhan.", {"replac"}, {"ear"}},
        {"H\xE4n vastaa kysymykseen.", {"answer"}, {"just"}},
        {"J\xE4\xE4 t\xE4nne.", {"stay"}, {"ice"}},
    });
}

// The noun stays where the sentence marks it.
TEST(ReaderVerbReadingsTest, TheNounStaysWhereTheSentenceMarksIt) {
    ExpectRows({
        // the subject of a finite verb after it
        {"Tuli sammui.", {"fire"}, {"came"}},
        {"J\xE4\xE4 sulaa.", {"ice"}, {"stay"}},
        // an attribute before it
        {"Iso tuli paloi.", {"fire"}, {"came"}},
        // a genitive before it
        {"Takan tuli paloi.", {"fire"}, {"came"}},
        // a finite verb before it: the word is its object
        {"H\xE4n n\xE4ki tulen.", {"fire"}, {"come"}},
        // a case form the verb cannot have
        {"Tulessa on l\xE4mp\xF6\xE4.", {"fire"}, {"came"}},
        // forms the analysis already read as the verb
        {"Tulin kotiin my\xF6h\xE4\xE4n.", {"i came home late"}, {}},
        {"Menimme kotiin.", {"we went home"}, {}},
    });
}

} // namespace
} // namespace ombrix::testing
