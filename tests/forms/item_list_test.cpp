// The packed item list against a plain vector of texts and numbers; the list of the last items
// pushed.
#include "forms/controls.h"
#include "forms/item_list.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

namespace ombrix {
namespace {

using Plain = std::vector<std::pair<std::string, int>>;

void ExpectSame(const ItemList& list, const Plain& plain) {
    ASSERT_EQ(list.size(), plain.size());
    EXPECT_EQ(list.empty(), plain.empty());
    // Read by index, from the places kept every 32 items.
    for (size_t k = 0; k < plain.size(); ++k) {
        ASSERT_EQ(list[k], plain[k].first) << "item " << k;
        ASSERT_EQ(list.data(k), plain[k].second) << "item " << k;
    }
    // Walked in order.
    size_t k = 0;
    for (auto item = list.begin(); item != list.end(); ++item, ++k) {
        ASSERT_EQ(*item, plain[k].first) << "item " << k;
        ASSERT_EQ(item.data(), plain[k].second) << "item " << k;
    }
    EXPECT_EQ(k, plain.size());
}

// Texts of every shape the lists get, and numbers that take one to five bytes, negative ones too.
Plain Mixed(size_t n) {
    const std::string texts[] = {"", "a", "talo/01// 1/ 0/ 0/ 0/ 3 3", std::string(127, 'x'), std::string(128, 'y'),
                                 std::string("\xe4\xf6\0z", 4), std::string(300, ' ')};
    const int numbers[] = {0, 1, -1, 63, 64, -65, 127, 128, 300, INT_MAX, INT_MIN};
    Plain plain;
    for (size_t k = 0; k < n; ++k)
        plain.emplace_back(texts[k % std::size(texts)] + std::to_string(k % 3 ? k : 0),
                           numbers[k % std::size(numbers)]);
    return plain;
}

TEST(ItemList, ReadsBackEveryItemByIndexAndInOrder) {
    // Enough items to fill several blocks, so items start blocks of their own at the ends.
    for (size_t n : {0, 1, 31, 32, 33, 64, 65, 2000}) {
        SCOPED_TRACE(n);
        ItemList list;
        const Plain plain = Mixed(n);
        for (const auto& [text, data] : plain)
            list.push_back(text, data);
        ExpectSame(list, plain);
    }
}

TEST(ItemList, ItemLargerThanABlockAndItemsAroundIt) {
    ItemList list;
    Plain plain = {{"before", 1}, {std::string(200 * 1024, 'q'), 2}, {"after", 3}, {std::string(70 * 1024, 'r'), 4}};
    for (int k = 0; k < 40; ++k)
        plain.emplace_back("short " + std::to_string(k), -k);
    for (const auto& [text, data] : plain)
        list.push_back(text, data);
    ExpectSame(list, plain);
}

TEST(ItemList, ClearedAndCopiedListsTakeNewItems) {
    ItemList list;
    for (const auto& [text, data] : Mixed(50))
        list.push_back(text, data);
    list.clear();
    ExpectSame(list, {});
    Plain plain = Mixed(40);
    for (const auto& [text, data] : plain)
        list.push_back(text, data);
    // A copy's blocks are full to their size: the next item starts a new block.
    ItemList copy = list;
    EXPECT_TRUE(copy == list);
    copy.push_back("more", 7);
    plain.emplace_back("more", 7);
    ExpectSame(copy, plain);
    EXPECT_FALSE(copy == list);
}

TEST(ItemList, ComparesWithTextsAndCopiesOut) {
    ItemList list;
    list.push_back("yksi");
    list.push_back("kaksi", 1);
    EXPECT_TRUE(list == (std::vector<std::string>{"yksi", "kaksi"}));
    EXPECT_FALSE(list == (std::vector<std::string>{"yksi"}));
    EXPECT_FALSE(list == (std::vector<std::string>{"yksi", "kolme"}));
    EXPECT_EQ(list.to_vector(), (std::vector<std::string>{"yksi", "kaksi"}));
    // The numbers count when two lists are compared.
    ItemList other;
    other.push_back("yksi");
    other.push_back("kaksi", 2);
    EXPECT_FALSE(list == other);
}

TEST(ComboBox, ItemDataAndSelectOutsideTheListFault) {
    ComboBox box;
    box.AddItem("eka", 5);
    box.AddItem("toka");
    EXPECT_EQ(box.ItemData(0), 5);
    EXPECT_EQ(box.ItemData(1), 0);
    for (int bad : {-1, 2}) {
        clear_fault();
        EXPECT_EQ(box.ItemData(bad), 0);
        EXPECT_TRUE(fault_raised());
    }
    clear_fault();
    box.Select(1);
    EXPECT_EQ(box.Text, "toka");
    box.Select(5);
    EXPECT_TRUE(fault_raised());
    EXPECT_EQ(box.Text, "toka");
    clear_fault();
}

TEST(RecentItems, KeepTheLastItemsInOrderAndNoMoreThanTwiceTheirNumber) {
    // Below, at and past the number kept, and past it several times over: the items kept are
    // the last ones pushed, in order, at least as many as asked for and at most twice that.
    constexpr size_t kKeep = 5;
    for (const size_t pushed : {size_t{0}, size_t{1}, size_t{4}, size_t{5}, size_t{6}, size_t{9}, size_t{10},
                                size_t{11}, size_t{37}}) {
        RecentItems recent(kKeep);
        for (size_t k = 0; k < pushed; ++k)
            recent.push_back("line " + std::to_string(k));
        const size_t kept = recent.size();
        EXPECT_EQ(recent.empty(), pushed == 0);
        EXPECT_GE(kept, std::min(pushed, kKeep)) << pushed;
        EXPECT_LE(kept, 2 * kKeep) << pushed;
        EXPECT_LE(kept, pushed);
        for (size_t k = 0; k < kept; ++k)
            EXPECT_EQ(recent[k], "line " + std::to_string(pushed - kept + k)) << pushed << " " << k;
        recent.clear();
        EXPECT_TRUE(recent.empty());
        recent.push_back("again");
        EXPECT_EQ(recent.size(), 1u);
        EXPECT_EQ(recent[0], "again");
    }
}

} // namespace
} // namespace ombrix
