// Slot reads give the element itself, an empty value and the fault outside the bounds; a shown
// string reads through until the element is written, which takes a copy first; elements made
// when first asked for stay where they are; word sets answer as the list search does.
#include "core/memory.h"
#include "core/slots.h"
#include "core/text.h"
#include "core/word_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ombrix {
namespace {

TEST(SlotsReads, GiveTheElementAndFaultOnlyOutsideTheBounds) {
    StringSlots s(1, 3);
    s.set(2, "talo");
    const StringSlots& c = s;
    clear_fault();
    EXPECT_EQ(&c.get(2), &c[2]);
    EXPECT_EQ(c[2], "talo");
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(c[4], "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
    EXPECT_EQ(c.get(0), "");
    EXPECT_FALSE(fault_raised()) << "get never faults";
    // A write out of range lands nowhere and leaves the empty value empty.
    s[9] = "x";
    EXPECT_TRUE(fault_raised());
    clear_fault();
    EXPECT_EQ(c[0], "");
    EXPECT_EQ(c.get(9), "");
    clear_fault();
}

TEST(SlotsClear, EmptiesEveryElementWrittenInAnyWay) {
    // Clearing empties only up to the highest element handed out for writing: every way of
    // writing (set, a reference kept from [] and written later, a copy of the array) counts.
    StringSlots s(-2, 20);
    s.set(-2, "a");
    std::string& kept = s[7];
    s[3] = "b";
    kept = "c";
    s.set(99, "out of range");
    clear_fault();
    StringSlots copy = s;
    EXPECT_EQ(s.last_written(), 7);
    for (int k = s.last_written() + 1; k <= s.hi(); ++k)
        EXPECT_EQ(s.get(k), "") << k;
    s.clear();
    EXPECT_EQ(s.last_written(), s.lo() - 1);
    for (int k = s.lo(); k <= s.hi(); ++k)
        EXPECT_EQ(s.get(k), "") << k;
    copy[12] = "d";
    copy.clear();
    for (int k = copy.lo(); k <= copy.hi(); ++k)
        EXPECT_EQ(copy.get(k), "") << k;
    // After a clear the next writes count afresh, and a reset forgets them.
    s[20] = "e";
    s.clear();
    EXPECT_EQ(s.get(20), "");
    s[5] = "f";
    s.reset(0, 5);
    EXPECT_EQ(s.get(5), "");
    s.set(5, "g");
    s.clear();
    EXPECT_EQ(s.get(5), "");
    clear_fault();
}

TEST(SlotsReset, WithTheSameBoundsEmptiesWhatWasWritten) {
    // A run resets the token arrays with the bounds they have: every element written before, in
    // any way, reads empty afterwards, the same as after a reset to other bounds.
    struct Case {
        const char* name;
        int lo, hi;
    };
    const Case cases[] = {{"same bounds", -2, 20}, {"wider", -2, 30}, {"narrower", 0, 10}, {"empty", 3, 2}};
    for (const Case& c : cases) {
        StringSlots s(-2, 20);
        s.set(-2, "a");
        std::string& kept = s[7];
        s[3] = "b";
        kept = "c";
        s.set(20, "d");
        s.reset(c.lo, c.hi);
        EXPECT_EQ(s.lo(), c.lo) << c.name;
        EXPECT_EQ(s.hi(), c.hi < c.lo ? c.lo - 1 : c.hi) << c.name;
        EXPECT_EQ(s.last_written(), s.lo() - 1) << c.name;
        for (int k = s.lo(); k <= s.hi(); ++k)
            EXPECT_EQ(s.get(k), "") << c.name << " " << k;
        // Writes after the reset are counted afresh: a second reset empties them too.
        s.set(s.hi(), "e");
        s.reset(c.lo, c.hi);
        EXPECT_EQ(s.get(s.hi()), "") << c.name;
    }
    ShownStringSlots shown(0, 3);
    const std::string bucket = "talo";
    shown.show(1, bucket);
    shown.set(2, "koira");
    shown.reset(0, 3);
    EXPECT_EQ(shown.shown(1), nullptr);
    EXPECT_EQ(shown.get(1), "");
    EXPECT_EQ(shown.get(2), "");
    clear_fault();
}

TEST(SlotsElements, StayWhereTheyAreWhileOthersAreMade) {
    // Elements are made when first asked for. A reference read from any element, before or after
    // it was written, is that element: it shows later writes and stays good while elements after
    // it are made, in the array and in a copy of it.
    StringSlots s(0, 30000);
    const StringSlots& c = s;
    const std::string& unwritten = c.get(7);
    const std::string& read_faulting = c[9];
    std::string& written = s[3];
    written = "talo";
    s[7] = "koira";
    s.set(9, "kissa");
    for (int k = 10; k <= 30000; k += 997)
        s[k] = "x";
    s.set(30000, "viimeinen");
    EXPECT_EQ(unwritten, "koira");
    EXPECT_EQ(&unwritten, &c.get(7));
    EXPECT_EQ(read_faulting, "kissa");
    EXPECT_EQ(&written, &c.get(3));
    EXPECT_EQ(c.get(3), "talo");
    EXPECT_EQ(c.get(29999), "");
    EXPECT_EQ(c.get(30000), "viimeinen");
    EXPECT_EQ(s.last_written(), 30000);
    StringSlots copy = s;
    const std::string& in_copy = copy.get(3);
    copy[20000] = "y";
    copy.set(29000, "z");
    EXPECT_EQ(&in_copy, &copy.get(3));
    EXPECT_EQ(in_copy, "talo");
    EXPECT_EQ(copy.get(20000), "y");
    EXPECT_EQ(s.get(20000), "");
    EXPECT_EQ(s.get(29000), "");
    copy = s;
    EXPECT_EQ(copy.get(29000), "");
    EXPECT_EQ(copy.get(30000), "viimeinen");
    // The bounds hold as before: outside them a read faults, get does not, a write lands nowhere.
    clear_fault();
    EXPECT_EQ(c.get(30001), "");
    EXPECT_EQ(c.get(-1), "");
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(c[30001], "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
    s[-2147483647 - 1] = "out";
    EXPECT_TRUE(fault_raised());
    clear_fault();
    EXPECT_EQ(c[2147483647], "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
    Slots<int> numbers(-5, 5);
    const int& first = numbers.get(-5);
    numbers[5] = 4;
    numbers[-5] = 3;
    EXPECT_EQ(first, 3);
    EXPECT_EQ(numbers.get(0), 0);
    clear_fault();
}

TEST(ZeroedArrayTest, StartsZeroAndCopiesWhole) {
    for (const size_t n : {size_t{0}, size_t{2}, size_t{1000}, size_t{1} << 20}) {
        ZeroedArray<uint32_t> a;
        a.assign_zero(n);
        ASSERT_EQ(a.size(), n);
        bool zero = true;
        for (size_t k = 0; k < n; ++k)
            zero = zero && a[k] == 0;
        EXPECT_TRUE(zero) << n;
        if (n == 0) continue;
        a[n - 1] = 7;
        a[0] = 5;
        ZeroedArray<uint32_t> copy = a;
        a[0] = 6;
        EXPECT_EQ(copy[0], 5u) << n;
        EXPECT_EQ(copy[n - 1], 7u) << n;
        ZeroedArray<uint32_t> moved = std::move(copy);
        EXPECT_EQ(moved.size(), n);
        EXPECT_EQ(moved[n - 1], 7u);
        // Assigned afresh, it is all zero again.
        moved.assign_zero(n);
        EXPECT_EQ(moved[0], 0u);
        EXPECT_EQ(moved[n - 1], 0u);
    }
}

TEST(ShownStringSlots, ReadThroughUntilWritten) {
    const std::string bucket = "\n\r\ntalo;1A:1\r";
    ShownStringSlots s(0, 1);
    s.show(1, bucket);
    EXPECT_EQ(&s.get(1), &bucket);
    EXPECT_EQ(s.shown(1), &bucket);
    const ShownStringSlots& c = s;
    EXPECT_EQ(&c[1], &bucket);
    // A write through [] changes the element's own copy, never the string shown.
    s[1] += "x";
    EXPECT_EQ(s.get(1), bucket + "x");
    EXPECT_EQ(bucket, "\n\r\ntalo;1A:1\r");
    EXPECT_EQ(s.shown(1), nullptr);
    s.show(1, bucket);
    s.set(1, "xxx");
    EXPECT_EQ(s.get(1), "xxx");
    s.show(1, bucket);
    s.own_all();
    EXPECT_EQ(s.shown(1), nullptr);
    EXPECT_EQ(s.get(1), bucket);
    clear_fault();
    EXPECT_EQ(c[2], "");
    EXPECT_TRUE(fault_raised());
    clear_fault();
}

TEST(InListTest, FindsTheWordBetweenTwoDelimitersOnly) {
    const std::string lists[] = {" a ab ba ", "a ab ", " ab", "  ", "", " aa a ", "*a*b*", " a a "};
    const std::string words[] = {"a", "ab", "b", "", "a ab", "aa", "ba ", " "};
    for (const std::string& list : lists)
        for (const std::string& w : words) {
            EXPECT_EQ(InList(list, w), list.find(" " + w + " ") != std::string::npos)
                << "[" << list << "] " << w;
            EXPECT_EQ(InStarList(list, w), list.find("*" + w + "*") != std::string::npos) << list << " " << w;
        }
}

TEST(WordSetTest, AnswersAsTheListSearch) {
    const std::string lists[] = {" Matti Kim ", "Matti Kim ", " Matti  Kim", "", " ", " anna-liisa ville "};
    const std::string words[] = {"matti",     "Matti", "kim",        "Kim",   "",   "Matti Kim",
                                 "matti kim", " ",     "anna-liisa", "ville", "vil"};
    for (const std::string& list : lists) {
        WordSet plain, lowered;
        for (const std::string& w : words) {
            EXPECT_EQ(plain.InList(list, w), InList(list, w)) << "[" << list << "] " << w;
            EXPECT_EQ(lowered.InLowerCasedList(list, w), InList(LCase(list), w)) << "[" << list << "] " << w;
        }
    }
    // A set asked about another list answers for that list.
    WordSet set;
    EXPECT_TRUE(set.InList(" a b ", "a"));
    EXPECT_FALSE(set.InList(" c d ", "a"));
    EXPECT_TRUE(set.InList(" c d ", "c"));
}

TEST(WordSetTest, AnswersAsTheListSearchOnALongList) {
    // Many words (a table far beyond its first size), words twice, words of eight and sixteen
    // characters and one more or less (where the hash takes eight at a time), words that differ
    // only in their last character, letters beyond ASCII, runs of blanks.
    std::string list = " ";
    std::vector<std::string> words;
    for (int k = 0; k < 400; ++k) {
        const std::string w = "w" + std::to_string(k * 7919 % 1000);
        list += w + (k % 5 == 0 ? "   " : " ");
        words.push_back(w);
        words.push_back(w + "x");
    }
    for (const std::string w : {"abcdefg", "abcdefgh", "abcdefghi", "abcdefghijklmnop", "abcdefghijklmnopq", "\xE4\xF6",
                                "\xC4\xD6", "abcdefgh"}) {
        list += w + " ";
        words.push_back(w);
    }
    for (const std::string w : {"abcdefgi", "abcdefghijklmnoq", "abcdefghj", "\xE4", "\xE4\xF6\xE4", "w", "w1000", "",
                                "abcdefg abcdefgh", " w0"})
        words.push_back(w);
    WordSet set, lowered;
    for (const std::string& w : words) {
        EXPECT_EQ(set.InList(list, w), InList(list, w)) << w;
        EXPECT_EQ(lowered.InLowerCasedList(list, w), InList(LCase(list), w)) << w;
    }
    // A copy builds its own table of the list it is asked about.
    WordSet copy = set;
    EXPECT_TRUE(copy.InList(list, "abcdefgh"));
    EXPECT_FALSE(copy.InList(" a ", "abcdefgh"));
    EXPECT_TRUE(set.InList(list, "abcdefgh"));
}

// A word with a blank in it is looked for in the list itself (it may stand across the list's
// words); the set finds the blank while it hashes the word, eight characters at a time and the
// last few together. A blank (or none) at every place of words of every length up to twenty,
// and other characters whose bytes lie near a blank's (a NUL, "!", a tab, a no-break space).
TEST(WordSetTest, FindsTheBlankOfAWordAtEveryPlace) {
    std::string list = " ";
    std::vector<std::string> words;
    for (size_t length = 1; length <= 20; ++length) {
        std::string plain;
        for (size_t k = 0; k < length; ++k)
            plain += static_cast<char>('a' + k);
        list += plain + " ";
        words.push_back(plain);
        for (size_t at = 0; at < length; ++at) {
            for (const char c : {' ', '\0', '!', '\t', '\xA0'}) {
                std::string w = plain;
                w[at] = c;
                words.push_back(w);
            }
        }
    }
    // Words of the list that stand across two of its words, the blank between them at every
    // place of words of up to twenty characters.
    for (size_t length = 3; length <= 20; ++length) {
        for (size_t at = 1; at + 1 < length; ++at) {
            std::string w(length, static_cast<char>('A' + length));
            w[at] = ' ';
            w[0] = static_cast<char>('a' + at);
            list += w + " ";
            words.push_back(w);
        }
    }
    for (const std::string& w : words) {
        WordSet set, lowered;
        EXPECT_EQ(set.InList(list, w), InList(list, w)) << '"' << w << '"';
        EXPECT_EQ(lowered.InLowerCasedList(list, w), InList(LCase(list), w)) << '"' << w << '"';
    }
}

// The texts the table cannot answer (empty, or holding a blank) are searched for in the list,
// and the last answers kept: asked again and again, more of them than are kept, in both cases,
// and after the list has changed (run 0 and a new run), they answer as the list search.
TEST(WordSetTest, TextsSearchedForAgainAnswerAsTheListAsItIsThen) {
    std::string list = " anna maria  ville ";
    const std::string texts[] = {"", " ", "anna maria", "Anna Maria", "maria ville", "maria  ville", "ville ",
                                 "", "anna maria", " ", "ville", "a m"};
    WordSet set, lowered;
    unsigned run = 0;
    for (const std::string next : {" anna maria  ville ", " maria ville ", "  ", "Anna Maria", " kim ", ""}) {
        for (int round = 0; round < 3; ++round) {
            for (const std::string& w : texts) {
                EXPECT_EQ(set.InList(list, w, run), InList(list, w)) << "[" << list << "] \"" << w << '"';
                EXPECT_EQ(lowered.InLowerCasedList(list, w, run), InList(LCase(list), w))
                    << "[" << list << "] \"" << w << '"';
            }
        }
        list = next;
        run = run == 0 ? 5 : run + 1;
    }
    // A copy answers for the list it is asked about, not from what the original kept.
    WordSet original;
    EXPECT_TRUE(original.InList(" a b ", "a b"));
    WordSet copy = original;
    EXPECT_FALSE(copy.InList(" a c ", "a b"));
    copy = original;
    EXPECT_TRUE(copy.InList(" x a b ", "a b"));
    EXPECT_FALSE(copy.InList(" x ", "a b"));
}

// Within one run a set checked against a list object answers without comparing it again; the
// list of another run, another list object and run 0 are compared, so a list changed between
// runs (or outside them) is answered for as it is then.
TEST(WordSetTest, AListIsComparedAgainInEveryOtherRunAndOutsideRuns) {
    std::string list = " talo koira ";
    std::string other = " kissa ";
    WordSet set;
    // Run 0: a change is seen at the next question.
    EXPECT_TRUE(set.InList(list, "talo"));
    list = " kissa hiiri ";
    EXPECT_FALSE(set.InList(list, "talo"));
    EXPECT_TRUE(set.InList(list, "hiiri"));
    // Run 7: checked at its first question, the same list object holds for the rest of it.
    EXPECT_TRUE(set.InList(list, "kissa", 7));
    EXPECT_FALSE(set.InList(list, "talo", 7));
    // Another list object in the same run is compared (and built) on its own.
    EXPECT_FALSE(set.InList(other, "hiiri", 7));
    EXPECT_TRUE(set.InList(other, "kissa", 7));
    EXPECT_TRUE(set.InList(list, "hiiri", 7));
    // Written between runs: the next run compares it again.
    list = " talo ";
    EXPECT_TRUE(set.InList(list, "talo", 8));
    EXPECT_FALSE(set.InList(list, "hiiri", 8));
    // Outside a run after a run: compared again.
    list = " hiiri ";
    EXPECT_TRUE(set.InList(list, "hiiri"));
    EXPECT_FALSE(set.InList(list, "talo"));
    // The lower-cased set keeps its own check.
    std::string names = " Anna Ville ";
    EXPECT_TRUE(set.InLowerCasedList(names, "anna", 8));
    EXPECT_FALSE(set.InList(names, "anna", 8));
    EXPECT_TRUE(set.InList(names, "Anna", 8));
    // A copy checks the list afresh.
    WordSet copy = set;
    EXPECT_TRUE(copy.InList(names, "Ville", 8));
    EXPECT_FALSE(copy.InList(names, "ville", 8));
}

} // namespace
} // namespace ombrix
