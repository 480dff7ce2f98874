// The rule terms that read in place against the copying expressions they stand for: tags and
// codes as views, the test of the last codes, and the trim of a slot that writes only a change.
#include "core/fault.h"
#include "core/text.h"
#include "rules/fi_en/helpers/row_filter.h"
#include "rules/fi_en/helpers/rule_terms.h"
#include "rules/fi_en/word_forms/word_forms_rules.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace ombrix::testing {
namespace {

/// What a read gives and whether it faulted.
struct Read {
    std::string text;
    bool faulted = false;
    bool operator==(const Read&) const = default;
};
template <class F> Read Reading(F&& read) {
    clear_fault();
    Read r;
    r.text = std::string(read());
    r.faulted = fault_raised();
    clear_fault();
    return r;
}

// Positions before the first, at it, inside, at the last character and past the end; texts of
// odd and even length, and an empty one.
TEST(RuleTermsFastPaths, TagsAndCodesReadAsMid) {
    TestEngine t;
    const char* texts[] = {"", "g1", "g1Nu", "  pr", "01030", "0103050788"};
    for (const char* text : texts) {
        t.e.WordTags = text;
        t.e.ClassCodes = text;
        for (int k = -2; k <= 12; ++k) {
            EXPECT_EQ(Reading([&] { return slots::Tag(t.e, k); }), Reading([&] { return Mid(text, k, 2); }))
                << '"' << text << "\" " << k;
            EXPECT_EQ(Reading([&] { return slots::Code(t.e, k); }), Reading([&] { return Mid(text, k, 2); }))
                << '"' << text << "\" " << k;
            EXPECT_EQ(Reading([&] { return fien_rules::TagPair(t.e, k); }),
                      Reading([&] { return Mid(text, k, 4); }))
                << '"' << text << "\" " << k;
            for (int slots = 0; slots <= 3; ++slots)
                EXPECT_EQ(Reading([&] { return fien_rules::TagsFrom(t.e, k, slots); }),
                          Reading([&] { return Mid(text, k, 2 * slots); }))
                    << '"' << text << "\" " << k << ' ' << slots;
            for (const char* tags : {"", "g1", "Nu", "g1Nu", "  "}) {
                clear_fault();
                const bool plain = Mid(text, k, Len(tags)) == tags;
                const bool plain_fault = fault_raised();
                clear_fault();
                EXPECT_EQ(fien_rules::Tags(t.e, k, tags), plain) << '"' << text << "\" " << k << " \"" << tags << '"';
                EXPECT_EQ(fault_raised(), plain_fault) << '"' << text << "\" " << k << " \"" << tags << '"';
                clear_fault();
            }
        }
    }
}

// Codes shorter than, as long as and longer than the tail asked for, tails that straddle a code.
TEST(RuleTermsFastPaths, CodesEndInIsTheTestOfTheLastCharacters) {
    TestEngine t;
    const char* codes[] = {"", "0", "01", "1", "0301", "301", "880103", "0195", "01950"};
    const char* tails[] = {"", "01", "1", "0301", "03", "95", "0195", "880103", "10301"};
    for (const char* c : codes) {
        t.e.ClassCodes = c;
        for (const char* tail : tails)
            EXPECT_EQ(slots::CodesEndIn(t.e, tail), Right(c, Len(tail)) == tail)
                << '"' << c << "\" \"" << tail << '"';
    }
}

// Blanks at one end, at both, only inside, only blanks; a slot outside the array.
TEST(RuleTermsFastPaths, TrimSlotGivesTheTrimmedSlot) {
    const char* texts[] = {"", " ", "   ", "talo", " talo", "talo ", "  iso talo  ", "iso  talo", "\ttalo",
                           "talo\t", "\xA0talo"};
    for (const char* text : texts) {
        EXPECT_EQ(fien_rules::HasOuterBlank(text), Trim(text) != text) << '"' << text << '"';
        for (const int k : {0, 1, 5, 2000}) {
            TestEngine plain;
            TestEngine fast;
            plain.e.TargetWords.set(k, text);
            fast.e.TargetWords.set(k, text);
            attempt([&] { fien_rules::SetTgt(plain.e, k, Trim(fien_rules::Tgt(plain.e, k))); });
            fien_rules::TrimSlot(fast.e, k);
            EXPECT_EQ(fast.e.TargetWords.get(k), plain.e.TargetWords.get(k)) << '"' << text << "\" " << k;
        }
    }
    TestEngine outside;
    fien_rules::TrimSlot(outside.e, 2001);
    fien_rules::TrimSlot(outside.e, -1);
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(outside.e.TargetWords.last_written(), -1);
}

// Letters with and without a capital of their own in 1252, digits, marks, an absent character.
TEST(RuleTermsFastPaths, CapitalTestsReadAsUpperCasedCopies) {
    const char* texts[] = {"", "a", "A", "Talo", "tALO", "EU", "Eu", "1990", "-", "\xE4iti", "\xC4ITI", "\xDF",
                           "\xFF", "\x9F", "\x9A", "\x8A", "a b", "A B"};
    for (const char* text : texts) {
        EXPECT_EQ(fien_rules::UnchangedByUpperCase(text), text == UCase(text)) << '"' << text << '"';
        EXPECT_EQ(word_forms::StartsUpper(text), Left(text, 1) == UCase(Left(text, 1))) << '"' << text << '"';
        for (int n = -1; n <= 5; ++n) {
            clear_fault();
            const bool plain = Mid(text, n, 1) == UCase(Mid(text, n, 1));
            const bool plain_fault = fault_raised();
            clear_fault();
            EXPECT_EQ(fien_rules::CharUpper(text, n), plain) << '"' << text << "\" " << n;
            EXPECT_EQ(fault_raised(), plain_fault) << '"' << text << "\" " << n;
            clear_fault();
        }
    }
}

// Reads that hold, fail or fault (alone or with a false value) against a test that holds or not:
// the answer of `holds(reads & test)`, and the test asked only when the reads hold unfaulted.
TEST(RuleTermsFastPaths, HoldsWithAnswersAsTheWholeCondition) {
    TestEngine t;
    t.e.WordTags = "g1Nu";
    struct Reads {
        const char* what;
        int slot;       // the tag read; 0 and below fault
        const char* is; // the tag it is compared with
    };
    const Reads reads[] = {{"holds", 1, "g1"}, {"fails", 3, "g1"}, {"faults", 0, "g1"}, {"faults, fails", -1, "Nu"}};
    for (const Reads& r : reads) {
        for (const bool test : {true, false}) {
            int asked = 0;
            const bool plain = holds([&] { return (slots::Tag(t.e, r.slot) == r.is) & test; });
            const bool fast = fien_rules::HoldsWith([&] { return slots::Tag(t.e, r.slot) == r.is; },
                                                    [&] {
                                                        ++asked;
                                                        return test;
                                                    });
            EXPECT_EQ(fast, plain) << r.what << ' ' << test;
            EXPECT_EQ(asked, std::string_view(r.what) == "holds" ? 1 : 0) << r.what << ' ' << test;
            EXPECT_FALSE(fault_raised()) << r.what;
        }
    }
}

// Lists with the head first, last, inside a longer word, after a double blank, without blanks at
// their ends; heads cut inside a word, with their blank, longer than the word, empty, negative.
TEST(RuleTermsFastPaths, HeadInIsTheSearchOfTheBlankAndTheHead) {
    const char* lists[] = {" in on at ", "in on at", " within on ", "  ", "", " on  at ", " of the "};
    const char* words[] = {"in the house", "on", "at home", "with me", "in", "the end", "", "o", "of the day"};
    for (const char* list : lists) {
        for (const char* w : words) {
            clear_fault();
            const bool plain_whole = InStr(list, " " + Left(w, InStr(w, " "))) > 0;
            const bool plain_whole_fault = fault_raised();
            clear_fault();
            EXPECT_EQ(fien_rules::HeadIn(list, w), plain_whole) << '"' << list << "\" \"" << w << '"';
            EXPECT_EQ(fault_raised(), plain_whole_fault);
            for (int n = -1; n <= 12; ++n) {
                clear_fault();
                const bool plain = InStr(list, " " + Left(w, n)) > 0;
                const bool plain_fault = fault_raised();
                clear_fault();
                EXPECT_EQ(fien_rules::HeadIn(list, w, n), plain) << '"' << list << "\" \"" << w << "\" " << n;
                EXPECT_EQ(fault_raised(), plain_fault) << '"' << list << "\" \"" << w << "\" " << n;
                clear_fault();
            }
        }
    }
}

// Lower case already, capitals of 1252 and ASCII, an empty slot, a slot outside the array.
TEST(RuleTermsFastPaths, LowerSlotGivesTheLowerCasedSlot) {
    const char* texts[] = {"", "talo", "Talo", "TALO", "\xC4iti", "\xE4iti", "1990", "New York", "a B"};
    for (const char* text : texts) {
        for (const int k : {0, 3, 2000, 2001}) {
            TestEngine plain;
            TestEngine fast;
            plain.e.TargetWords.set(k, text);
            fast.e.TargetWords.set(k, text);
            fien_rules::SetTgt(plain.e, k, LCase(plain.e.TargetWords.get(k)));
            fien_rules::LowerSlot(fast.e, k);
            EXPECT_EQ(fast.e.TargetWords.get(k), plain.e.TargetWords.get(k)) << '"' << text << "\" " << k;
        }
    }
}


struct KeyedRow {
    std::string_view key;
    int value = 0;
};
/// Keys of one word and of several, an empty one, letters outside ASCII.
constexpr KeyedRow kKeyedRows[] = {{"t\xE4ss\xE4", 1}, {"in front of", 2}, {"", 3}, {"x", 4}, {"tuolla", 5}};

// The filter of a table's keys against a search of the keys: it may let a text through that is no
// key, never turn a key away.
TEST(RuleTermsFastPaths, RowFilterKeepsEveryKey) {
    const std::string texts[] = {"", "x", "X", "xx", "t\xE4ss\xE4", "T\xE4ss\xE4", "t\xE4ss", "tuolla", "tuollaa",
                                 "in front of", "in front", "front of", "in front of ", "tuolla ", "house",
                                 std::string(64, 'x'), std::string(70, 't')};
    constexpr const auto& filter = fien_rules::kRowFilter<kKeyedRows, &KeyedRow::key>;
    for (const std::string& text : texts) {
        bool is_key = false;
        for (const KeyedRow& row : kKeyedRows)
            is_key = is_key || text == row.key;
        if (is_key) EXPECT_TRUE(filter.MayHold(text)) << '"' << text << '"';
    }
    // A length of another key's, a first letter of another key's, and another case.
    EXPECT_FALSE(filter.MayHold("house"));
    EXPECT_FALSE(filter.MayHold("tuo"));
    EXPECT_FALSE(filter.MayHold("in front"));
    EXPECT_FALSE(filter.MayHold("T\xE4ss\xE4"));
}

/// A table of texts, filtered without a member.
constexpr std::string_view kKeyTexts[] = {"from under", "in front of", "se", "t\xE4ss\xE4"};

TEST(RuleTermsFastPaths, RowFilterOfTextsKeepsEveryText) {
    constexpr const auto& filter = fien_rules::kRowFilter<kKeyTexts>;
    const std::string texts[] = {"", "se", "Se", "s", "see", "from under", "from unde", "in front of",
                                 "in front of ", "t\xE4ss\xE4", "t\xE4ss\xE4 ", "house", std::string(64, 'f')};
    for (const std::string& text : texts) {
        bool is_key = false;
        for (const std::string_view key : kKeyTexts)
            is_key = is_key || text == key;
        if (is_key) EXPECT_TRUE(filter.MayHold(text)) << '"' << text << '"';
    }
    EXPECT_FALSE(filter.MayHold("Se"));
    EXPECT_FALSE(filter.MayHold("see"));
    EXPECT_FALSE(filter.MayHold("from unde"));
}


// The code test against the search at code boundaries: a code at the first and the last
// boundary, straddling two codes, in a text of odd length, repeated, and codes of one and of
// three characters.
TEST(RuleTermsFastPaths, HasCodeMatchesTheBoundarySearch) {
    TestEngine t;
    const char* codes[] = {"", "7", "78", "87", "0178", "7801", "0788", "07880", "017", "01787", "888", "8888",
                           "0808", "78787", "9578", "0195", "77"};
    const char* wanted[] = {"78", "88", "95", "01", "80", "87", "7", "8", "017", ""};
    for (const char* text : codes) {
        t.e.ClassCodes = text;
        for (const char* code : wanted)
            EXPECT_EQ(slots::HasCode(t.e, code), slots::FindClassCode(text, code) > 0)
                << '"' << text << "\" \"" << code << '"';
    }
}

} // namespace
} // namespace ombrix::testing
