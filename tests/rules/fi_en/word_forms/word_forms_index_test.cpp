// The index of the irregular verbs' base forms against the search of the list it stands for.
#include "core/text.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

// A base twice (the first wins), a base that is another's past form, an entry without its "#",
// a "*" inside an entry, an empty base, the list's ends without marks, bases with the marks in
// them, and the list changed under the index.
TEST(WordFormsIndex, IrregularBasesAnswerAsTheSearchOfTheList) {
    TestEngine t;
    const char* lists[] = {
        "*run#ran,run%*write#wrote,written%*bring#brought,brought%",
        "*go#went,gone%*go#goed,goed%*went#wented,wented%",
        "*see#saw,seen%*do*did,done%*be#was,been%",
        "*#none,none%*sit#sat,sat%",
        "run#ran,run%*sit#sat,sat%*put",
        "**lie#lay,lain%*a b#c,d%",
        "",
        "*",
    };
    const char* bases[] = {"run", "write", "bring", "go",  "went", "see", "do", "did",    "be",   "",
                           "sit", "put",   "lie",   "*lie", "a b", "a",  "ran", "run#ran", "x*y", "brought"};
    for (const char* list : lists) {
        t.e.IrregularVerbs = list;
        for (const char* base : bases)
            EXPECT_EQ(word_forms::Irregular_Base_In_List(t.e, base), InStr(list, std::string("*") + base + "#"))
                << '"' << list << "\" \"" << base << '"';
    }
}

} // namespace
} // namespace ombrix::testing
