// The chain's in-place shorthands against the copying helpers they stand for: the lower-cased
// list test, the lower-case comparison of two texts, the number tests and the tag read.
#include "core/fault.h"
#include "rules/en_fi/chain/segment_1/chain_rules.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix::testing {
namespace {

using namespace enfi_chain;

// Words of every shape the rules meet: empty, blanks, capitals, Finnish letters, digits, a word
// longer than the short buffer and texts that the lists hold only as several words.
const std::string kWords[] = {"",
                              " ",
                              "a",
                              "A",
                              "The",
                              "THE",
                              "an the",
                              "Mr",
                              "mrs",
                              "\xC4iti",
                              "\xE4iti",
                              "\xD6LJY",
                              std::string(32, 'A'),
                              std::string(33, 'A'),
                              std::string(40, 'B') + " the",
                              "Abcdefghijklmnopqrstuvwxyz0123456789",
                              "did",
                              "DiD"};

TEST(ChainShorthands, InListLowerCaseIsInListOfTheLowerCasedWord) {
    const std::string lists[] = {" a an the ", " mr mrs ms ", " \xE4iti \xF6ljy ", "  ", "", " " + std::string(32, 'a') + " ",
                                 " " + std::string(33, 'a') + " ", " do did does "};
    for (const std::string& list : lists)
        for (const std::string& w : kWords)
            EXPECT_EQ(InListLower(list, w), InList(list, LCase(w))) << '"' << list << "\" \"" << w << '"';
}

// The filtered list tests answer as the plain search on every list shape: words in a row, a
// double blank, no blank at an end, a lone blank, an empty list, a word too long to be noted.
template <WordList L> void Expect_Filtered_Lists_Answer_As_InList() {
    const std::string words[] = {"",       " ",     "a",      "A",    "an",   "the",   "The",  "a an",
                                 "an the", " a",    "a ",     "b",    "x",    "ab",    "\xE4iti",
                                 "\xC4iti", "\xF6ljy", "\xD6ljy", std::string(70, 'w'), std::string(70, 'W'),
                                 "w",      "t",     "  ",     "c d",  "d"};
    for (const std::string& w : words) {
        EXPECT_EQ(InWords<L>(w), InList(L.view(), w)) << '"' << L.view() << "\" \"" << w << '"';
        EXPECT_EQ(InWordsLower<L>(w), InList(L.view(), LCase(w))) << '"' << L.view() << "\" \"" << w << '"';
    }
}

TEST(ChainShorthands, FilteredListsAnswerAsInList) {
    Expect_Filtered_Lists_Answer_As_InList<" a an the ">();
    Expect_Filtered_Lists_Answer_As_InList<"a an the">();
    Expect_Filtered_Lists_Answer_As_InList<" a  b ">();
    Expect_Filtered_Lists_Answer_As_InList<" c d ">();
    Expect_Filtered_Lists_Answer_As_InList<" ">();
    Expect_Filtered_Lists_Answer_As_InList<"">();
    Expect_Filtered_Lists_Answer_As_InList<" \xE4iti \xF6ljy ">();
    Expect_Filtered_Lists_Answer_As_InList<" wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww ">();
}

// The filtered star lists answer as the plain search: words with blanks inside, a double star,
// no star at an end.
template <WordList L> void Expect_Filtered_Star_Lists_Answer_As_InStarList() {
    const std::string words[] = {"",   "*",      "on",     "on ollut", "ovat olleet", "oleva", "on ollut*ovat olleet",
                                 "On ollut", "o", "ollut", " on ollut", "x", "a", "b c"};
    for (const std::string& w : words)
        EXPECT_EQ(InStarWords<L>(w), InStarList(L.view(), w)) << '"' << L.view() << "\" \"" << w << '"';
}

TEST(ChainShorthands, FilteredStarListsAnswerAsInStarList) {
    Expect_Filtered_Star_Lists_Answer_As_InStarList<"*on ollut*ovat olleet*oleva*">();
    Expect_Filtered_Star_Lists_Answer_As_InStarList<"on ollut*ovat olleet">();
    Expect_Filtered_Star_Lists_Answer_As_InStarList<"*a**b c*">();
    Expect_Filtered_Star_Lists_Answer_As_InStarList<"*">();
    Expect_Filtered_Star_Lists_Answer_As_InStarList<"">();
}

TEST(ChainShorthands, SameLowerCaseComparesBothLowerCased) {
    for (const std::string& a : kWords)
        for (const std::string& b : kWords)
            EXPECT_EQ(Same_Lower_Case(a, b), LCase(a) == LCase(b)) << '"' << a << "\" \"" << b << '"';
}

TEST(ChainShorthands, TagIsMidOfTheTagsWithItsFault) {
    TestEngine t;
    t.e.WordTags = "ppNu  pr";
    for (int k = -1; k <= 10; ++k) {
        clear_fault();
        const std::string copied = Mid(t.e.WordTags, k, 2);
        const bool copy_faulted = fault_raised();
        clear_fault();
        const std::string read(Tag(t.e, k));
        EXPECT_EQ(read, copied) << k;
        EXPECT_EQ(fault_raised(), copy_faulted) << k;
        clear_fault();
    }
}

} // namespace
} // namespace ombrix::testing
