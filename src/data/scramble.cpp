// Running-counter transform: printable bytes are rotated within their block by the counter.
#include "data/scramble.h"

namespace ombrix {

int TableScrambler::next() {
    // The counter runs 1..kRange (it starts inside the range): what counter % kRange + 1 gives.
    counter_ = counter_ >= kRange ? counter_ % kRange + 1 : counter_ + 1;
    return counter_;
}

namespace {
// Bytes 32..126 and 160..255 rotate within their own block; every other byte (controls, line
// breaks, 127..159) is left alone, so a scrambled line never gains a line break.
// `by` is within -kRange..kRange, so one step back into the block is enough.
int rotate(int offset, int by, int size) {
    int v = offset + by;
    if (v < 0)
        v += size;
    else if (v >= size)
        v -= size;
    return v;
}
char shift(char c, int by) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u <= 126) return static_cast<char>(32 + rotate(u - 32, by, 95));
    if (u >= 160) return static_cast<char>(160 + rotate(u - 160, by, 96));
    return c;
}
} // namespace

std::string TableScrambler::Scramble(std::string_view line) {
    std::string out(line);
    for (char& c : out) c = shift(c, next());
    return out;
}

std::string TableScrambler::Unscramble(std::string_view line) {
    std::string out(line);
    for (char& c : out) c = shift(c, -next());
    return out;
}

} // namespace ombrix
