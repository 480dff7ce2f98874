// Reads of eight and four bytes at any alignment, for the searches that look at several
// characters at a time.
#pragma once

#include <cstdint>
#include <cstring>

namespace ombrix {

inline std::uint64_t Load8(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline std::uint32_t Load4(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

} // namespace ombrix
