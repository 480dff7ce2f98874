// Running-counter transform: printable bytes are rotated within their block by the counter.
#include "data/scramble.h"

namespace ombrix {

int TableScrambler::next() {
    counter_ = counter_ % kRange + 1;
    return counter_;
}

namespace {
// Bytes 32..126 and 160..255 rotate within their own block; every other byte (controls, line
// breaks, 127..159) is left alone, so a scrambled line never gains a line break.
char shift(char c, int by) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u <= 126) return static_cast<char>(32 + (u - 32 + by + 95) % 95);
    if (u >= 160) return static_cast<char>(160 + (u - 160 + by + 96) % 96);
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
