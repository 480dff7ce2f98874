// The tables transform reads back what it wrote, across lines, and keeps lines whole.
#include "data/scramble.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

TEST(Scramble, RoundTripsAcrossLinesWithTheCounterRunningOn) {
    const std::string lines[] = {"Ombrix tables", "#luvan#lupien#luvat#lupia#luva#luvi#lupaa#lupaan#lupiin#",
                                 "", "/ietää#iedä#tiesi#ietäisi#iennyt#ienneet#iedettiin#", "zzzzz"};
    TableScrambler writer, reader;
    for (const auto& line : lines) {
        const std::string packed = writer.Scramble(line);
        EXPECT_EQ(packed.find('\n'), std::string::npos);
        EXPECT_EQ(packed.find('\r'), std::string::npos);
        EXPECT_EQ(reader.Unscramble(packed), line);
    }
    // The counter is not reset at line ends: the same text scrambles differently later.
    TableScrambler a;
    EXPECT_NE(a.Scramble("abcdef"), a.Scramble("abcdef"));
}

} // namespace
} // namespace ombrix
