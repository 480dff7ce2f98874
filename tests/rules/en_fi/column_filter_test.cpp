// The filter of a rule table's column against the plain walk over its rows: a word that a row
// names (as it stands, or in lower case) is always let through.
#include "rules/en_fi/column_filter.h"
#include "rules/en_fi/source_pass/pass_lists.h"

#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::testing {
namespace {

struct Row {
    std::string_view word;
    int other;
};

// The shapes a list of the words reads differently from the rows: a word with a blank, a word
// in capitals, a Windows-1252 letter first and last, a one-letter word, a word as long as the
// filter's reach and one past it.
constexpr Row kRows[] = {
    {"had", 1},
    {"er\xE4\xE4", 2},
    {"general practitioner", 3},
    {"MoD", 4},
    {"\xE4iti", 5},
    {"i", 6},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 7},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 8},
};

// The filter's reach: a word of 64 characters is always let through.
const std::string k63(63, 'a');
const std::string k64(64, 'a');

const std::vector<std::string> kWords = {
    "had", "Had", "HAD", "ha", "hat", "er\xE4\xE4", "ER\xC4\xC4", "general", "practitioner",
    "general practitioner", "General practitioner", "MoD", "mod", "MOD", "\xE4iti", "\xC4iti", "iti",
    "i", "I", "", " ", "had ", " had", "x", k63, k64, "A" + k63, "b" + k63,
};

/// The plain walk: some row's word is `w`.
template <const auto& kTable, auto Column> bool Named(std::string_view w) {
    for (const auto& row : kTable)
        if (std::string_view(row.*Column) == w) return true;
    return false;
}

TEST(ColumnFilter, LetsThroughEveryWordARowNames) {
    constexpr const ListFilter& filter = kColumnFilter<kRows, &Row::word>;
    for (const std::string& w : kWords) {
        if (Named<kRows, &Row::word>(w)) {
            EXPECT_TRUE(filter.MayHold(w)) << "[" << w << "]";
        }
        if (Named<kRows, &Row::word>(LCase(w))) {
            EXPECT_TRUE(filter.MayHoldLower(w)) << "lowered [" << w << "]";
        }
    }
}

TEST(ColumnFilter, TurnsAwayWordsOfNoRowsShape) {
    // A length and a first character that no row's word has.
    constexpr const ListFilter& filter = kColumnFilter<kRows, &Row::word>;
    for (const std::string_view w : {"ha", "hat x", "x", "zed", "Had", "ER\xC4\xC4"})
        EXPECT_FALSE(filter.MayHold(w)) << "[" << w << "]";
    EXPECT_FALSE(filter.MayHoldLower("HA"));
    EXPECT_TRUE(filter.MayHoldLower("HAD"));
    EXPECT_TRUE(filter.MayHoldLower("\xC4iti"));
}

TEST(ColumnFilter, SourceRewritesLetThroughTheirWords) {
    using source_pass::kSourceRewrites;
    using source_pass::SourceRewrite;
    constexpr const ListFilter& filter = kColumnFilter<kSourceRewrites, &SourceRewrite::word>;
    for (const SourceRewrite& r : kSourceRewrites)
        EXPECT_TRUE(filter.MayHold(r.word)) << r.word;
    for (const std::string& w : kWords)
        if (Named<kSourceRewrites, &SourceRewrite::word>(w)) {
            EXPECT_TRUE(filter.MayHold(w)) << "[" << w << "]";
        }
}

TEST(ColumnFilter, TimeNounsLetThroughTheirWordsInAnyCase) {
    using source_pass::kTimeNouns;
    using source_pass::TimeNoun;
    constexpr const ListFilter& filter = kColumnFilter<kTimeNouns, &TimeNoun::english>;
    for (const TimeNoun& n : kTimeNouns) {
        const std::string word(n.english);
        for (const std::string& typed : {word, UCase(word), UCase(word.substr(0, 1)) + word.substr(1)})
            EXPECT_TRUE(filter.MayHoldLower(typed)) << typed;
    }
    for (const std::string& w : kWords)
        if (Named<kTimeNouns, &TimeNoun::english>(LCase(w))) {
            EXPECT_TRUE(filter.MayHoldLower(w)) << "[" << w << "]";
        }
}

} // namespace
} // namespace ombrix::testing
