// Windows-1252 conversion: Latin-1 plus the 27 characters the code page puts at 0x80..0x9F.
#include "encoding.h"

#include <array>
#include <cstdint>

namespace ombrix::tools {

namespace {
// Code points of bytes 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Printable ASCII, tab and 0xA0..0xFF keep their own value; the rest is searched in kHigh, where
// the index gives the byte: U+2019 stands at index 18, so it becomes 0x92. Line breaks and DEL are
// refused.
std::optional<char> to_byte(char32_t cp) {
    if (cp == '\t' || (cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    // The test for 0 keeps U+0000 from matching one of the undefined slots.
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
    return std::nullopt;
}
} // namespace

// All or nothing: the first bad sequence or unmapped character discards what was converted so far.
std::optional<std::string> Utf8To1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        size_t extra = 0;
        if (b < 0x80)
            cp = b;
        else if ((b & 0xE0) == 0xC0)
            cp = b & 0x1F, extra = 1;
        else if ((b & 0xF0) == 0xE0)
            cp = b & 0x0F, extra = 2;
        else if ((b & 0xF8) == 0xF0)
            cp = b & 0x07, extra = 3;
        else
            return std::nullopt;
        // Each continuation byte adds six bits. For "ä", C3 A4, the lead byte leaves 3, and 3 * 64
        // + 0x24 is 0xE4.
        for (size_t k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the text is refused before the missing byte is
            // read.
            if (i + k >= s.size()) return std::nullopt;
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (extra > 0 && cp < 0x80) return std::nullopt; // overlong form
        i += extra + 1;
        const auto byte = to_byte(cp);
        if (!byte) return std::nullopt;
        out.push_back(*byte);
    }
    return out;
}

// Unlike the other direction this cannot fail. Three-byte forms are the longest needed, as no
// entry of kHigh exceeds U+FFFF.
std::string Cp1252ToUtf8(std::string_view s) {
    std::string out;
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        char32_t cp = b;
        // The five undefined bytes come out as a question mark, so they do not convert back to
        // themselves.
        if (b >= 0x80 && b <= 0x9F) cp = kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?';
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

} // namespace ombrix::tools
