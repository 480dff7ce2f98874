// The second segment as a whole: a word that no rule finished records its own class code, and
// the driver then records none; a word that a rule finished records nothing more.
#include "driver/driver.h"
#include "segment_fixture.h"

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

using enfi_chain::segment_2::Closing_Class_Code;

TEST(SegmentEntry, ClosingCodeIsTheClassInTwoDigits) {
    EXPECT_EQ(Closing_Class_Code(3), "03");
    EXPECT_EQ(Closing_Class_Code(0), "00");
    EXPECT_EQ(Closing_Class_Code(29), "29");
    EXPECT_EQ(Closing_Class_Code(64), "64");
}

// Each row: the word's state in, the codes after the segment and after the driver's bookkeeping.
TEST(SegmentEntry, OneCodePerWord) {
    struct Row {
        const char* what;
        Case in;
        std::string codes;
    };
    const Row rows[] = {
        {"a verb no rule finished: 03 from the segment's end",
         {"", "x runs", {"x", "juosta"}, "08", {.word_class = 3}},
         "0803"},
        {"a pronoun no rule finished: 29", {"", "x they", {"x", "he"}, "08", {.word_class = 29}}, "0829"},
        {"a word a rule finished with its own code",
         {"", "house has", {"x", "on"}, "08", {.word_class = 95}},
         "0895"},
        {"a rule that moved the index: no code from the driver",
         {"", "three house", {"kolme", "talo"}, "05", {.tags = "Nu"}},
         "01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        ChainEngine t;
        t.Set_Up(r.in);
        const int index_before = t.e.TargetIndex, length_before = Len(t.e.ClassCodes);
        Apply_EnFi_Rules_2(t.e);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
        Record_EnFi_Class_Code(t.e, index_before, length_before);
        EXPECT_EQ(t.e.ClassCodes, r.codes);
    }
}

} // namespace
} // namespace ombrix::testing
