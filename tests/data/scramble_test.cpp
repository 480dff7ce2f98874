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

// The plain transform: the counter steps as counter % 23 + 1 from 7, and each printable byte moves
// by it within its block, with the remainder taken on the shifted value.
std::string Plain_Transform(const std::string& text, int& counter, int sign) {
    std::string out = text;
    for (char& c : out) {
        counter = counter % 23 + 1;
        const int by = sign * counter;
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u <= 126)
            c = static_cast<char>(32 + (u - 32 + by + 95) % 95);
        else if (u >= 160)
            c = static_cast<char>(160 + (u - 160 + by + 96) % 96);
    }
    return out;
}

TEST(Scramble, EveryByteAtEveryCounterMatchesThePlainTransform) {
    // Each byte value 0..255, repeated past a whole counter cycle, so every byte meets every step.
    std::string all;
    for (int round = 0; round < 25; ++round)
        for (int b = 0; b < 256; ++b)
            all += static_cast<char>(b);
    TableScrambler writer, reader;
    int wc = 7, rc = 7;
    const std::string packed = writer.Scramble(all);
    EXPECT_EQ(packed, Plain_Transform(all, wc, 1));
    EXPECT_EQ(reader.Unscramble(packed), Plain_Transform(packed, rc, -1));
    EXPECT_EQ(reader.Unscramble("\x7f\x9f \xa0~\xff"), Plain_Transform("\x7f\x9f \xa0~\xff", rc, -1));
}

// Lines of every length from 0 to 50, one after another: each line starts and ends at every
// value of the counter, the lines that end right at its wrap and the empty ones included.
TEST(Scramble, LinesOfEveryLengthMatchThePlainTransformAcrossCalls) {
    TableScrambler writer, reader;
    int wc = 7, rc = 7;
    for (int round = 0; round < 3; ++round) {
        for (size_t length = 0; length <= 50; ++length) {
            std::string line;
            for (size_t k = 0; k < length; ++k)
                line += static_cast<char>(32 + (k * 37 + length + static_cast<size_t>(round)) % 224);
            const std::string packed = writer.Scramble(line);
            ASSERT_EQ(packed, Plain_Transform(line, wc, 1)) << length;
            ASSERT_EQ(reader.Unscramble(packed), Plain_Transform(packed, rc, -1)) << length;
        }
    }
}

} // namespace
} // namespace ombrix
