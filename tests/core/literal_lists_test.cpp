// The tests against literals and written word lists, against the plain expressions they stand for.
// compare, `InWords` as `InList` on the same list, `InWordsLowered` as `InList` of the lower-cased
// word, for words that match, miss, straddle two list words or hold blanks.
#include "core/literal_lists.h"
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::testing {
namespace {

// Lists as the rules write them, and the shapes a plain search reads differently from a set of
// words: no blank at an end, doubled blanks, one word, Windows-1252 letters.
constexpr WordList kThree = " a an the ";
constexpr WordList kNoLeadingBlank = "a an the ";
constexpr WordList kNoTrailingBlank = " a an the";
constexpr WordList kDoubledBlanks = " a  an the ";
constexpr WordList kOneWord = " did ";
constexpr WordList kFinnish = " ntaa nt\xE4\xE4 ";

const std::vector<std::string> kWords = {
    "a",   "an",  "the", "th",  "he", "e",    "A",          "An",         "THE", "",      " ", "a an",
    "an ", " an", "did", "Did", "di", "ntaa", "nt\xE4\xE4", "NT\xC4\xC4", "nta", "a  an", "x",
};

template <WordList L> void Expect_As_InList(const char* name) {
    for (const std::string& w : kWords) {
        EXPECT_EQ(InWords<L>(w), InList(L.view(), w)) << name << " [" << w << "]";
        EXPECT_EQ(InWordsLower<L>(w), InList(L.view(), LCase(w))) << name << " lowered [" << w << "]";
    }
}

TEST(LiteralCompare, InWordsAnswersAsInList) {
    Expect_As_InList<kThree>("three");
    Expect_As_InList<kNoLeadingBlank>("no leading blank");
    Expect_As_InList<kNoTrailingBlank>("no trailing blank");
    Expect_As_InList<kDoubledBlanks>("doubled blanks");
    Expect_As_InList<kOneWord>("one word");
    Expect_As_InList<kFinnish>("finnish");
}

TEST(LiteralCompare, ListTextIsKept) {
    EXPECT_EQ(std::string_view(kThree), " a an the ");
    EXPECT_EQ(kFinnish.view(), " ntaa nt\xE4\xE4 ");
}

TEST(LiteralCompare, EqualsAsTheStandardCompare) {
    struct Case {
        std::string text;
        const char* literal;
    };
    const Case cases[] = {
        {"can", "can"},  {"can", "cane"},  {"cane", "can"},    {"", ""},
        {"", "a"},       {"a", ""},        {"Can", "can"},     {"cap", "can"},
        {"bcan", "can"}, {"\xE4", "\xE4"}, {"a\xE4", "a\xC4"}, {std::string("a\0b", 3), "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text == c.literal, c.text.compare(c.literal) == 0)
            << "[" << c.text << "] [" << c.literal << "]";
        EXPECT_EQ(c.text != c.literal, c.text.compare(c.literal) != 0)
            << "[" << c.text << "] [" << c.literal << "]";
    }
}

} // namespace
} // namespace ombrix::testing
