// Running-counter transform: printable bytes are rotated within their block by the counter.
#include "data/scramble.h"

#include <algorithm>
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

namespace {

// Shifts each byte of `line` by the counter's next value from `tables`, the counter running on
// from `counter` (1..23) and left at the last value taken. The bytes up to the counter's wrap take
// the values after it one by one, so they are shifted by consecutive tables without a test each.
void Shift_Line(std::string& line, int& counter, const std::array<std::array<char, 256>, 24>& tables) {
    size_t i = 0;
    while (i < line.size()) {
        if (counter >= 23) counter = 0; // the next value is 1
        const size_t run = std::min(line.size() - i, static_cast<size_t>(23 - counter));
        const std::array<char, 256>* table = tables.data() + counter + 1;
        for (size_t k = 0; k < run; ++k)
            line[i + k] = table[k][static_cast<unsigned char>(line[i + k])];
        i += run;
        counter += static_cast<int>(run);
    }
}

} // namespace

std::string TableScrambler::Scramble(std::string_view line) {
    static_assert(kRange == 23 && kStart >= 1 && kStart <= kRange, "the tables are made for this range");
    std::string out(line);
    Shift_Line(out, counter_, kShift.forward);
    return out;
}

std::string TableScrambler::Unscramble(std::string_view line) {
    std::string out(line);
    Shift_Line(out, counter_, kShift.backward);
    return out;
}

} // namespace ombrix
