// The indexes over the tables of fixed first parts and last-part heads give what a scan of the
// table in its order gives: the first entry that is exactly the text, or none.
#include "rules/common/unknown_words/stages.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace ombrix::testing {
namespace {

using unknown_words::CompoundHead;

const CompoundHead* ScanFor(std::span<const CompoundHead> table, std::string_view text) {
    for (const CompoundHead& h : table)
        if (h.finnish == text) return &h;
    return nullptr;
}

/// Every entry, each one character shorter and longer, and texts of lengths that no entry has.
std::vector<std::string> TextsAround(std::span<const CompoundHead> table) {
    std::vector<std::string> texts = {"", "a", "y", "\xF6", "uudelleenrakennus", "kaupunginvaltuusto",
                                      "pohjoisafrikkalaisen", "maat", "ma", "t\xE4ys-", "tammi"};
    for (const CompoundHead& h : table) {
        const std::string head(h.finnish);
        texts.push_back(head);
        texts.push_back(head.substr(0, head.size() - 1));
        texts.push_back(head + "n");
        texts.push_back(head + "kauppa");
        texts.push_back("e" + head);
    }
    return texts;
}

TEST(UnknownWordHeadTables, IndexAnswersAsTheTableScan) {
    struct Table {
        const char* name;
        std::span<const CompoundHead> heads;
        const CompoundHead* (*find)(std::string_view);
    };
    const Table tables[] = {
        {"CompoundPrefixes", unknown_words::kCompoundPrefixes, unknown_words::Find_Compound_Prefix},
        {"SpecialHeads", unknown_words::kSpecialHeads, unknown_words::Find_Special_Head},
    };
    for (const Table& t : tables) {
        for (const std::string& text : TextsAround(t.heads))
            EXPECT_EQ(t.find(text), ScanFor(t.heads, text)) << t.name << ": \"" << text << "\"";
    }
}

TEST(UnknownWordHeadTables, ShortestAndLongestHeadsAreFound) {
    // The index passes over texts of lengths that no head has: the heads at both ends of the
    // range of lengths must still be found.
    struct Case {
        const char* text;
        const char* english;
    };
    const Case cases[] = {
        {"y\xF6", "night"},         {"ep\xE4", "non-"},           {"uudelleen", "re-"},
        {"kaupungin", "town"},      {"j\xE4teveden", "sewage"},   {"piiri", "district"},
    };
    for (const Case& c : cases) {
        const CompoundHead* head = unknown_words::Find_Compound_Prefix(c.text);
        ASSERT_NE(head, nullptr) << c.text;
        EXPECT_EQ(head->english, c.english) << c.text;
    }
    const CompoundHead* cancer = unknown_words::Find_Special_Head("sy\xF6p\xE4");
    ASSERT_NE(cancer, nullptr);
    EXPECT_EQ(cancer->english, "cancer");
    EXPECT_EQ(unknown_words::Find_Special_Head("sy\xF6p\xE4\xE4"), nullptr);
}

} // namespace
} // namespace ombrix::testing
