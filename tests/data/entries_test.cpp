// Entry decoding: the entry walk, fetches of a class, re-reads of another sense of a slot.
#include "data/entries.h"

#include "core/text.h"

#include "support/look_up_fixture.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::LookUpEngine;

// An engine whose word file holds the senses of one headword; gives the headword's entry list.
struct EntryEngine : LookUpEngine {
    std::string list;
    explicit EntryEngine(const std::vector<testing::FixtureSense>& senses)
        : LookUpEngine({{"sana", senses}}, {}) {
        const auto lines =
            testing::WriteDictionaryFixture(data.path(), "Finnish.db", "English.wds", {{"sana", senses}});
        SetMode("Ombrix_SE");
        list = Mid(lines[0], InStr(lines[0], ";") + 1);
        e.LookupText = "sana";
    }
};

TEST(EntryWalkTest, WalksToTheFirstEntryOfTheClass) {
    const struct {
        std::string list, selector, rest;
    } cases[] = {
        {"1A2B:1,3C4D:3", ":3", ",3C4D:3"},
        {"1A2B:1,3C4D:3", ":1", "1A2B:1,3C4D:3"},
        {"1A2B:1,3C4D:3", ":5", ""},
        {"no colon", ":1", "no colon"},
        {"", ":1", ""},
        {"1A2B:", ":3", ""},        // a ":" at the very end
        {"   ", ":1", "   "},      // blanks only: nothing to walk
        {"1A:1:3", ":3", ":3"},    // tags back to back
        {"x:1 y:3", ":3", " y:3"},
    };
    for (const auto& c : cases) {
        std::string list = c.list;
        Walk_Entries(list, c.selector);
        EXPECT_EQ(list, c.rest) << c.list << " " << c.selector;
    }
}

TEST(EntryWalkTest, ClassDigitValueIsValOfTheDigit) {
    // The class digit read without the number parse gives what Val gives, whatever the text.
    for (const char* digit : {"", "0", "1", "5", "9", "a", " ", "-", "+", ".", "&", "\xe4", "12", " 3", "3 ",
                              "&H1", "1e2", "-2"}) {
        EXPECT_EQ(Class_Digit_Value(digit), static_cast<int>(Val(digit))) << digit;
    }
    for (const char* code : {"", "0", "5", "01", "09", "10", "95", "99", " 1", "1 ", "-1", "+5", "1.", ".5", "1e",
                             "a1", "1a", "&H", "  ", "123", "\xe4\xe4"}) {
        EXPECT_EQ(Class_Code_Value(code), static_cast<int>(Val(code))) << code;
    }
}

TEST(EntryWalkTest, HoldsTagAsTheSearchOfTheList) {
    // A class tag at the start, the end and the middle of a list, a ":" at the end, a digit
    // without its ":", and tags that are not a ":" and one character.
    for (const char* list : {"", ":", "1A2B:1", "1A2B:1,3C4D:3", "1A2B:", ":5", "15", "1A:1:3", "x;y:5 ,", "::5"}) {
        for (const char* tag : {":1", ":3", ":5", ":", "", "1", ":13", "A2", ";y"}) {
            EXPECT_EQ(Holds_Tag(list, tag), InStr(list, tag) > 0) << list << " " << tag;
        }
    }
}

TEST(EntryWalkTest, EntryTagsReadOnceAnswerAsHoldsTag) {
    // The tags read in one pass: every class digit, a ":" at the end, "::", characters beyond
    // ASCII and below the digits after a ":", and tags that are not a ":" and one character.
    const std::vector<std::string> lists = {"",        ":",        "1A2B:1",     "1A2B:1,3C4D:3", "1A2B:",
                                            ":5",      "15",       "1A:1:3",     "x;y:5 ,",       "::5",
                                            "A:\xe4", "B:\x80,C", "1:0,2:9,3:8", ": 1",          "5:\xff"};
    const char* tags[] = {":1", ":2", ":3", ":5", ":8", ":9", ":0", "::", ":\xe4", ":\x80", ":\xff",
                          ": ", ":",  "",   "1",  ":13", "A2", ";y"};
    for (const std::string& list : lists) {
        const EntryTags read(list);
        for (const char* tag : tags)
            EXPECT_EQ(read.Has(tag), Holds_Tag(list, tag)) << "[" << list << "] " << tag;
    }
    // Read again after the list changed, it answers for the new list.
    std::string list = "1A:1,2B:3";
    EntryTags read(list);
    list = "2B:5";
    read.Read(list);
    for (const char* tag : tags)
        EXPECT_EQ(read.Has(tag), Holds_Tag(list, tag)) << tag;
}

TEST(FetchEntryTranslationTest, DirectWayTakesTheEntryOfTheClass) {
    EntryEngine t({{"one", 1}, {"two", 3}, {"three", 9}, {"four;more text", 5}});
    std::string selector = ":5";
    std::string list = t.list;
    EXPECT_TRUE(Fetch_Entry_Translation(t.e, selector, list));
    EXPECT_EQ(t.e.TargetWords[1], "four");
    EXPECT_EQ(t.e.WordClass, 5);
    EXPECT_EQ(t.e.LookupClass, 5);
    EXPECT_EQ(t.e.CurrentEntry, "sana{5}four");
    EXPECT_EQ(t.e.TargetIndex, 1);
}

TEST(FetchEntryTranslationTest, AbsentOrEmptySelectorTakesTheFirstEntry) {
    for (const std::string sel : {"", ":8"}) {
        EntryEngine t({{"one", 1}, {"two", 3}});
        std::string selector = sel;
        std::string list = t.list;
        EXPECT_TRUE(Fetch_Entry_Translation(t.e, selector, list));
        EXPECT_EQ(t.e.TargetWords[1], "one") << sel;
        EXPECT_EQ(t.e.WordClass, 1) << sel;
    }
}

// The direct fetch's walk to the entry of the class, written plainly: the class tested and
// found with InStr, the list cut and walked with copies, the blank test with Trim.
std::string Plainly_Walked(std::string list, std::string& selector) {
    if (selector.empty() || InStr(list, selector) == 0) selector = First_Entry_Tag(list);
    const int at = InStr(list, selector);
    if (at > 0) list = Left(list, at + 1);
    while (at > 0 && !Trim(list).empty() && First_Entry_Tag(list) != selector) {
        const int p = InStr(list, ":");
        if (p == 0) break;
        list = Mid(list, p + 2);
    }
    return list;
}

TEST(FetchEntryTranslationTest, DirectWayWalksAsThePlainWalk) {
    // Selectors of each class, of none the list offers, empty and not a tag; lists with blanks
    // before them, tags back to back, a class twice and a ":" at the end.
    EntryEngine t({{"one;x", 1}, {"two", 3}, {"three", 5}, {"four", 1}, {"five;y z", 9}});
    const std::vector<std::string> lists = {t.list, " " + t.list, t.list + ",", t.list + ":",
                                            Replace(t.list, ",", ":"), Replace(t.list, ":3", ":1")};
    for (const std::string& list0 : lists) {
        for (const char* sel0 : {"", ":1", ":3", ":5", ":9", ":7", ":", "1", ":13", ","}) {
            std::string plain_selector = sel0;
            const std::string walked = Plainly_Walked(list0, plain_selector);
            std::string expected;
            const bool readable = Read_First_Entry_Line(t.e, walked, expected);
            if (InStr(expected, ";") > 0) expected = Left(expected, InStr(expected, ";") - 1);
            t.e.TargetIndex = 0;
            t.e.TargetWords[1].clear();
            std::string selector = sel0;
            std::string list = list0;
            EXPECT_EQ(Fetch_Entry_Translation(t.e, selector, list), readable) << list0 << " " << sel0;
            EXPECT_EQ(list, walked) << list0 << " " << sel0;
            EXPECT_EQ(selector, plain_selector) << list0 << " " << sel0;
            EXPECT_EQ(t.e.TargetWords[1], readable ? expected : "") << list0 << " " << sel0;
        }
    }
}

// A position that is not hexadecimal, lies outside the word file or inside a line gives no
// hit: nothing is written, not the line after the one read last.
TEST(FetchEntryTranslationTest, UnreadablePositionsGiveNoHit) {
    for (const std::string list0 : {"ZZ:1", "FFFFFF:1", "12:1", ":1"}) {
        EntryEngine t({{"one", 1}, {"two", 3}});
        std::string selector = ":3";
        std::string warm = t.list;
        ASSERT_TRUE(Fetch_Entry_Translation(t.e, selector, warm)); // a line read before
        t.e.WordFound = 7;
        selector = ":1";
        std::string list = list0;
        EXPECT_FALSE(Fetch_Entry_Translation(t.e, selector, list)) << list0;
        EXPECT_EQ(t.e.TargetIndex, 1) << list0;
        EXPECT_EQ(t.e.WordFound, 0) << list0;
    }
}

TEST(FetchEntryTranslationTest, ContextWayWithdrawsTheVerbOfACapitalisedName) {
    EntryEngine t({{"kasvaa", 3}});
    t.forms.Form13.Visible = true;
    t.Sentence({"Mikko", "Kasvaa"}, 2);
    t.e.TargetWords[1] = "Mikko";
    t.e.TargetWords[2] = " ";
    t.e.TargetIndex = 2;
    t.e.WordFound = 5;
    std::string selector = ":3";
    std::string list = t.list;
    EXPECT_FALSE(Fetch_Entry_Translation(t.e, selector, list));
    EXPECT_EQ(t.e.WordFound, 0);
    EXPECT_EQ(t.e.TargetIndex, 2);
}

// The dictionary window's single word is always the first: its hit must stand.
TEST(FetchEntryTranslationTest, ContextWayKeepsTheHitOfTheFirstWord) {
    for (const std::string word : {"Kasvaa", "kasvaa"}) {
        EntryEngine t({{"kasvaa", 3}});
        t.forms.Form13.Visible = true;
        t.Sentence({word}, 1);
        std::string selector = ":3";
        std::string list = t.list;
        t.e.WordFound = 5;
        EXPECT_TRUE(Fetch_Entry_Translation(t.e, selector, list)) << word;
        EXPECT_EQ(t.e.TargetIndex, 1) << word;
        EXPECT_EQ(t.e.TargetWords[1], "kasvaa") << word;
        EXPECT_EQ(t.e.WordFound, 5) << word;
    }
}

TEST(GetTranslationByClassTest, ReadsAnotherSenseOfASlot) {
    const struct {
        const char* name;
        std::string selector;
        std::string translation;
        std::string selector_after;
    } cases[] = {
        {"adjective", ":5", "big;large", "05"},
        {"noun finds a proper noun", ":1", "Bigtown", "01"},
        {"proper noun finds nothing", ":2", "", ":2"},
        {"verb absent", ":3", "", ":3"},
    };
    for (const auto& c : cases) {
        EntryEngine t({{"Bigtown", 2}, {"big;large", 5}});
        t.e.SlotEntryLists[3] = "iso;" + t.list;
        t.e.EntrySlotIndex = 3;
        std::string translation = "old";
        std::string selector = c.selector;
        Get_Translation_By_Class(t.e, translation, selector);
        EXPECT_EQ(translation, c.translation) << c.name;
        EXPECT_EQ(selector, c.selector_after) << c.name;
    }
}

TEST(GetTranslationByClassTest, SlotOutsideTheArrayNeverUsesAnotherWordsList) {
    EntryEngine t({{"big", 5}});
    t.e.EntryList = t.list; // the list of the word looked up last
    t.e.EntrySlotIndex = -1;
    std::string translation = "old";
    std::string selector = ":5";
    Get_Translation_By_Class(t.e, translation, selector);
    EXPECT_EQ(translation, "");
    EXPECT_EQ(selector, ":5");
}

TEST(GetTranslationByClassTest, SlotEntryListsCoverEveryTargetSlot) {
    testing::TestEngine t;
    EXPECT_EQ(t.e.SlotEntryLists.hi(), t.e.TargetWords.hi());
}

} // namespace
} // namespace ombrix
