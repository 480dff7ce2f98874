// The short-key map answers as a string-keyed map filled the same way: the first value of a key
// stays, keys of one to three characters of any byte (blanks, ";", letters beyond ASCII, a zero
// byte) are told apart by their length too, and the table keeps its answers as it grows.
#include "data/short_key_map.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace ombrix::testing {
namespace {

// Fills both maps with the same keys and asks both about every key given.
void ExpectSameAnswers(const std::vector<std::pair<std::string, int>>& fill, const std::vector<std::string>& asked) {
    ShortKeyMap fast;
    std::unordered_map<std::string, int> plain;
    for (const auto& [key, value] : fill) {
        fast.emplace(key, value);
        if (key.size() <= 3) plain.emplace(key, value);
    }
    EXPECT_EQ(fast.size(), plain.size());
    for (const std::string& key : asked) {
        const auto it = plain.find(key);
        EXPECT_EQ(fast.get(key), it == plain.end() ? 0 : it->second) << "key \"" << key << "\" (" << key.size() << ")";
    }
}

TEST(ShortKeyMapTests, AnswersAsAStringMap) {
    const std::string zero("a\0b", 3);
    const std::vector<std::pair<std::string, int>> fill = {
        {"a", 1},      {"ab", 2},     {"abc", 3},    {"a", 9},   // a second value of "a" is not kept
        {"ab;", 4},    {"a;", 5},     {" ", 6},      {"  ", 7},  {"\xE4\xF6y", 8},
        {"\xFF", 10},  {zero, 11},    {"abcd", 12},  // four characters: never kept
        {"b", 13},     {"ba", 14},
    };
    const std::vector<std::string> asked = {
        "a", "ab", "abc", "ab;", "a;", " ", "  ", "   ", "\xE4\xF6y", "\xE4\xF6", "\xFF", zero,
        std::string("a\0", 2), std::string("\0", 1), "abcd", "", "b", "ba", "bab", "c", "x;", "A",
    };
    ExpectSameAnswers(fill, asked);
}

TEST(ShortKeyMapTests, KeepsItsAnswersAsItGrows) {
    // Every key of one to three characters over a small alphabet, more than the first tables hold.
    const std::string letters = "ab \xE4;z";
    std::vector<std::pair<std::string, int>> fill;
    std::vector<std::string> asked = {""};
    int value = 1;
    for (const char x : letters) {
        fill.push_back({std::string(1, x), value++});
        asked.push_back(std::string(1, x));
        for (const char y : letters) {
            fill.push_back({std::string{x, y}, value++});
            asked.push_back(std::string{x, y});
            for (const char z : letters) {
                if (z == 'z') continue; // left out: asked for, never kept
                fill.push_back({std::string{x, y, z}, value++});
                asked.push_back(std::string{x, y, 'z'});
                asked.push_back(std::string{x, y, z});
            }
        }
    }
    ExpectSameAnswers(fill, asked);
}

TEST(ShortKeyMapTests, AnEmptyOrClearedMapHoldsNothing) {
    ShortKeyMap m;
    EXPECT_EQ(m.get("a"), 0);
    m.emplace("a", 1);
    m.emplace("b", 0); // no value: not kept
    EXPECT_EQ(m.get("a"), 1);
    EXPECT_EQ(m.get("b"), 0);
    m.clear();
    EXPECT_EQ(m.get("a"), 0);
    EXPECT_EQ(m.size(), 0u);
    m.emplace("a", 2);
    EXPECT_EQ(m.get("a"), 2);
}

} // namespace
} // namespace ombrix::testing
