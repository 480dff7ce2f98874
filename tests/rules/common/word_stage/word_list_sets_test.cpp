// The data lists the rules test at every word, as the engine's sets, answer as the plain list test does: on the words of the list, on words
// that are none of them, on an empty word and on runs of words, and again after the list changes.
#include "core/text.h"
#include "rules/common/word_stage/translate_word_rules.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

TEST(WordListSets, AnswerAsThePlainListTest) {
    TestEngine t;
    Engine& e = t.e;
    const char* lists[] = {
        " two three half  yksi kaksi ",   // a double blank: the empty word stands in it
        " kanssa alla takia ",            //
        "takia alla ",                    // a first word with no blank before it is no list word
        " alla takia",                    // nor a last word with none after it
        "",                               //
    };
    const char* words[] = {"two", "three", "half", "yksi", "", " ", "alla", "takia", "kanssa", "Alla",
                           "alla takia", "kanssa alla", "two three", "thr", "hal", "akia", "x"};
    for (const char* list : lists) {
        e.NumberWords = list;
        e.FinnishPostpositions = list;
        for (const char* w : words) {
            SCOPED_TRACE(std::string("[") + list + "] [" + w + "]");
            EXPECT_EQ(word_stage::IsNumberWord(e, w), InList(list, w));
            EXPECT_EQ(word_stage::IsPostposition(e, w), InList(list, w));
        }
    }
    // A list changed in place, to the same length, is answered as it now stands.
    e.NumberWords = " one two ";
    EXPECT_TRUE(word_stage::IsNumberWord(e, "one"));
    e.NumberWords[1] = 'x';
    EXPECT_FALSE(word_stage::IsNumberWord(e, "one"));
    EXPECT_TRUE(word_stage::IsNumberWord(e, "xne"));
}

} // namespace
} // namespace ombrix::testing
