// Running-counter transform: printable bytes are rotated within their block by the counter.
#include "data/scramble.h"

#include <array>

namespace ombrix {

int TableScrambler::next() {
    // The counter runs 1..kRange (it starts inside the range): what counter % kRange + 1 gives.
    counter_ = counter_ >= kRange ? counter_ % kRange + 1 : counter_ + 1;
    return counter_;
}

namespace {
// Bytes 32..126 and 160..255 rotate within their own block; every other byte (controls, line
// breaks, 127..159) is left alone, so a scrambled line never gains a line break.
constexpr char shift(char c, int by) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u <= 126) return static_cast<char>(32 + (u - 32 + by + 95) % 95);
    if (u >= 160) return static_cast<char>(160 + (u - 160 + by + 96) % 96);
    return c;
}

// Every byte shifted by every counter value 1..23 (the counter's range), forwards (scrambling)
// and backwards.
struct ShiftTables {
    std::array<std::array<char, 256>, 24> forward{}, backward{};
};
constexpr ShiftTables kShift = [] {
    ShiftTables t;
    for (int by = 1; by <= 23; ++by)
        for (int b = 0; b < 256; ++b) {
            t.forward[static_cast<size_t>(by)][static_cast<size_t>(b)] = shift(static_cast<char>(b), by);
            t.backward[static_cast<size_t>(by)][static_cast<size_t>(b)] = shift(static_cast<char>(b), -by);
        }
    return t;
}();
} // namespace

std::string TableScrambler::Scramble(std::string_view line) {
    std::string out(line);
    for (char& c : out)
        c = kShift.forward[static_cast<size_t>(next())][static_cast<unsigned char>(c)];
    return out;
}

std::string TableScrambler::Unscramble(std::string_view line) {
    std::string out(line);
    for (char& c : out)
        c = kShift.backward[static_cast<size_t>(next())][static_cast<unsigned char>(c)];
    return out;
}

} // namespace ombrix
