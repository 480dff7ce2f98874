// The present and past of the dictionary's most frequent verbs in every person, through the verb
// base-form search on the generated data: each form reaches its verb's entry.
#include "common_words.h"
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "grammar_sections.h"
#include "rules/common/base_forms/base_forms.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

using grammar::Word;

/// The program on the generated data, set for a Finnish source as the main window sets it.
class BuiltFinnish {
  public:
    BuiltFinnish() {
        Form_Activate(e);
        e.ModeString = "Ombrix_SE";
        forms.Form1.Text1[0].Text = "talo";
        Label1_Click(e, 4);
    }
    /// The entry that the verb search reaches from `form` with the stem class and the cut of its
    /// person ending, "" when it finds none.
    std::string Verb_Entry(const std::string& form, int stem_class, int cut) {
        e.SourceWords[1] = form;
        e.SourceWords[2] = " ";
        e.SourceIndex = 1;
        e.SourceLast = 1;
        e.CurrentSourceWord = form;
        e.LookupKey = LCase(form);
        e.TargetIndex = 0;
        e.WordFound = 0;
        e.CurrentEntryKey.clear();
        std::string ending;
        Look_Up_Finnish_Verb_Stem(e, stem_class, cut, ending);
        return e.WordFound > 0 ? e.CurrentEntryKey : "";
    }

  private:
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
};

TEST(CommonVerbsBaseForm, PresentAndPastInEveryPersonReachTheVerb) {
    grammar::Analyser a;
    ASSERT_TRUE(a.ok()) << a.error();
    std::string error;
    const auto headwords = grammar::Read_Headwords("/usr/share/dictd/freedict-fin-eng.index", error);
    const auto counts =
        grammar::Count_Dictionary_Words(grammar::kEnglishFinnishIndex, grammar::kEnglishFinnishDict, error);
    ASSERT_TRUE(error.empty()) << error;
    const auto verbs = grammar::Most_Frequent(a, headwords, counts, grammar::WordKind::Verb, grammar::kRuleVerbs);
    ASSERT_EQ(verbs.size(), grammar::kRuleVerbs);
    BuiltFinnish p;
    int tried = 0;
    std::vector<std::string> misses;
    for (const Word& v : verbs) {
        const grammar::VerbForms forms = grammar::Derive_Verb_Forms(a, v);
        if (!grammar::Complete(forms)) continue; // libvoikko gives no finite forms (the verb is defective)
        const grammar::OtherGrades other = grammar::Derive_Other_Grades(a, v, forms);
        const Word& present = forms[0];
        const Word strong = other.present.empty() ? present : other.present;
        const Word& past = forms[1];
        const Word weak_past = other.past.empty() ? past : other.past;
        const bool front = v.back() == U'\u00E4';
        const Word plural = front ? U"v\u00E4t" : U"vat";
        // the third person singular lengthens a short final vowel (tulee, haluaa; saa, voi as they
        // are), which the search cuts
        bool lengthened = false;
        for (const grammar::Reading& r : a.Analyse(strong + strong.back()))
            lengthened = lengthened || (r.baseform == grammar::To_Utf8(v) && r.person == "3" &&
                                        r.number == "singular" && r.tense == "present_simple");
        const struct {
            Word form;
            int stem_class, cut;
        } rows[] = {
            {present + U"n", 1, 1},    {present + U"t", 1, 1},        {present + U"mme", 1, 3},
            {present + U"tte", 1, 3},  {strong + plural, 1, 3},       {lengthened ? strong + strong.back() : strong, 1, lengthened ? 1 : 0},
            {weak_past + U"n", 2, 1},  {weak_past + U"t", 2, 1},      {weak_past + U"mme", 2, 3},
            {weak_past + U"tte", 2, 3}, {past, 2, 0},                 {past + plural, 2, 3},
        };
        const std::string base = grammar::To_1252(v);
        for (const auto& r : rows) {
            ++tried;
            const std::string form = grammar::To_1252(r.form);
            const std::string found = p.Verb_Entry(form, r.stem_class, r.cut);
            // the dictionary lists the reduced form itself (oli, sai), or the form is one of
            // another verb too, which the search meets first (purin of purra and purkaa)
            const std::string reduced = form.substr(0, form.size() - static_cast<size_t>(r.cut));
            bool other_verb = false;
            for (const grammar::Reading& reading : a.Analyse(r.form))
                other_verb = other_verb || (!found.empty() && reading.word_class == "teonsana" &&
                                            reading.baseform == grammar::To_Utf8(grammar::From_1252(found)));
            if (found != base && found != reduced && !other_verb)
                misses.push_back(grammar::To_Utf8(r.form) + " -> " + grammar::To_Utf8(grammar::From_1252(found)) +
                                 " (want " + grammar::To_Utf8(v) + ")");
        }
    }
    std::string list;
    for (const std::string& m : misses)
        list += "\n  " + m;
    // What is left: a stem that is another verb's infinitive (erota- of erottaa is erota), which
    // the search takes as it stands; a shorter ending rule that reaches another dictionary verb
    // before the verb's own (pelasi: pelastaa before pelata); a verb the dictionary has only as a
    // noun (panna).
    std::printf("%zu of %d forms miss their verb:%s\n", misses.size(), tried, list.c_str());
    EXPECT_LE(misses.size() * 100, static_cast<size_t>(tried) * 3)
        << misses.size() << " of " << tried << " forms miss their verb:" << list;
}

} // namespace
} // namespace ombrix::testing
