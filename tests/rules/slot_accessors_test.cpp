// The one family of slot, tag and code accessors: what each read gives, and whether it faults,
// inside the slots, at each end of them and past each end.
#include "rules/slot_access.h"
#include "rules/vocabulary.h"

#include "core/fault.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

using testing::TestEngine;

/// `read()` and whether it raised the fault flag.
template <class F> std::pair<std::string, bool> ReadAndFault(F&& read) {
    clear_fault();
    std::string value(read());
    const bool faulted = fault_raised();
    clear_fault();
    return {value, faulted};
}

// A sentence of five tokens in arrays of slots 0 to 2000, with a word left over from a longer
// sentence in slot 7 (past the sentence's last token).
void FillSentence(TestEngine& t) {
    for (int k = 0; k <= 7; ++k) {
        t.e.SourceWords.set(k, "s" + std::to_string(k));
        t.e.TargetWords.set(k, "t" + std::to_string(k));
    }
    t.e.SourceWords.set(2000, "s2000");
    t.e.TargetWords.set(2000, "t2000");
    t.e.SourceLast = 5;
}

TEST(SlotAccessorsTest, SourceReads) {
    TestEngine t;
    FillSentence(t);
    const struct {
        int k;
        std::string src;
        bool src_faults;
        std::string or_empty;
    } cases[] = {
        {-1, "", true, ""},         // before the array: the plain read faults, the other does not
        {0, "s0", false, "s0"},     // the array's first slot
        {1, "s1", false, "s1"},     // the sentence's first word
        {5, "s5", false, "s5"},     // its last token
        {6, "", false, "s6"},       // past it: empty for the plain read, without a fault
        {7, "", false, "s7"},       // a stale word past the sentence: only the plain read hides it
        {2000, "", false, "s2000"}, // the array's last slot, past the sentence
        {2001, "", false, ""},      // past the array: past the sentence too, so no fault
    };
    for (const auto& c : cases) {
        const auto [src, faulted] = ReadAndFault([&] { return slots::Src(t.e, c.k); });
        EXPECT_EQ(src, c.src) << c.k;
        EXPECT_EQ(faulted, c.src_faults) << c.k;
        const auto [or_empty, or_empty_faulted] = ReadAndFault([&] { return slots::SrcOrEmpty(t.e, c.k); });
        EXPECT_EQ(or_empty, c.or_empty) << c.k;
        EXPECT_FALSE(or_empty_faulted) << c.k;
    }
    // Without a sentence (no last token set) the plain read gives what the array holds.
    t.e.SourceLast = 0;
    EXPECT_EQ(ReadAndFault([&] { return slots::Src(t.e, 7); }), std::make_pair(std::string("s7"), false));
    EXPECT_EQ(ReadAndFault([&] { return slots::Src(t.e, 2001); }), std::make_pair(std::string(), true));
}

TEST(SlotAccessorsTest, TargetReads) {
    TestEngine t;
    FillSentence(t);
    const struct {
        int k;
        std::string tgt;
        bool tgt_faults;
    } cases[] = {
        {-1, "", true}, {0, "t0", false},       {1, "t1", false}, {7, "t7", false},
        {8, "", false}, {2000, "t2000", false}, {2001, "", true},
    };
    for (const auto& c : cases) {
        const auto [tgt, faulted] = ReadAndFault([&] { return slots::Tgt(t.e, c.k); });
        EXPECT_EQ(tgt, c.tgt) << c.k;
        EXPECT_EQ(faulted, c.tgt_faults) << c.k;
        const auto [or_empty, or_empty_faulted] = ReadAndFault([&] { return slots::TgtOrEmpty(t.e, c.k); });
        EXPECT_EQ(or_empty, c.tgt) << c.k;
        EXPECT_FALSE(or_empty_faulted) << c.k;
    }
}

TEST(SlotAccessorsTest, WritesOutsideTheSlotsAreNotMade) {
    TestEngine t;
    FillSentence(t);
    clear_fault();
    slots::SetSrc(t.e, -1, "x");
    slots::SetTgt(t.e, 2001, "x");
    slots::SetTgt(t.e, 3, "written");
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(slots::TgtOrEmpty(t.e, 3), "written");
    EXPECT_EQ(slots::SrcOrEmpty(t.e, -1), "");
    EXPECT_EQ(slots::TgtOrEmpty(t.e, 2001), "");
}

// Tags and codes: two characters a slot from position 1; a position below 1 faults, one past the
// end reads short or empty without a fault, and a write there is not made.
TEST(SlotAccessorsTest, TagAndCodeReads) {
    TestEngine t;
    t.e.ClassCodes = "010388";
    t.e.WordTags = "g1  pr";
    const struct {
        int k;
        std::string code;
        std::string tag;
        bool faults;
    } cases[] = {
        {0, "", "", true},    {1, "01", "g1", false}, {3, "03", "  ", false}, {5, "88", "pr", false},
        {6, "8", "r", false}, {7, "", "", false},     {9, "", "", false},
    };
    for (const auto& c : cases) {
        const auto [code, code_faulted] = ReadAndFault([&] { return slots::Code(t.e, c.k); });
        EXPECT_EQ(code, c.code) << c.k;
        EXPECT_EQ(code_faulted, c.faults) << c.k;
        const auto [tag, tag_faulted] = ReadAndFault([&] { return slots::Tag(t.e, c.k); });
        EXPECT_EQ(tag, c.tag) << c.k;
        EXPECT_EQ(tag_faulted, c.faults) << c.k;
    }
    clear_fault();
    slots::SetCode(t.e, 0, code::Verb);
    slots::SetCode(t.e, 7, code::Verb);
    slots::SetTag(t.e, 0, tag::Numeral);
    EXPECT_FALSE(fault_raised());
    EXPECT_EQ(t.e.ClassCodes, "010388");
    EXPECT_EQ(t.e.WordTags, "g1  pr");
    slots::SetCode(t.e, 3, code::Adjective);
    slots::SetTag(t.e, 3, tag::Numeral);
    EXPECT_EQ(t.e.ClassCodes, "010588");
    EXPECT_EQ(t.e.WordTags, "g1Nupr");
}

// The code tests read whole codes only: a code across two codes' boundary is no code.
TEST(SlotAccessorsTest, CodeTestsReadWholeCodes) {
    TestEngine t;
    t.e.ClassCodes = "019001";
    const struct {
        std::string_view code;
        bool last, ends, has;
        int first;
    } cases[] = {
        {code::Noun, true, true, true, 1},
        {code::Preposition, false, false, true, 3},
        {Seq<code::Preposition, code::Noun>, false, true, true, 3},
        {"19", false, false, false, 0}, // across the boundary of "01" and "90"
        {code::Verb, false, false, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slots::LastCodeIs(t.e, c.code), c.last) << c.code;
        EXPECT_EQ(slots::CodesEndIn(t.e, c.code), c.ends) << c.code;
        EXPECT_EQ(slots::HasCode(t.e, c.code), c.has) << c.code;
        EXPECT_EQ(slots::FirstCode(t.e, c.code), c.first) << c.code;
    }
    slots::EmitCode(t.e, code::Verb);
    EXPECT_EQ(t.e.ClassCodes, "01900103");
    EXPECT_TRUE(slots::LastCodeIs(t.e, code::Verb));
}

} // namespace
} // namespace ombrix
