// A set of bytes, one bit each: the characters of a set written in the code (the tokenizer's
// marks), and the bytes a text holds, for the test that a text to find can occur in it at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ombrix {

class CharSet {
  public:
    constexpr CharSet() = default;
    constexpr explicit CharSet(std::string_view set) { Add(set); }
    /// The set of every byte.
    static constexpr CharSet All() {
        CharSet s;
        for (std::uint64_t& w : s.bits_)
            w = ~std::uint64_t{0};
        return s;
    }

    constexpr void Add(char c) {
        const auto u = static_cast<unsigned char>(c);
        bits_[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
    constexpr void Add(std::string_view t) {
        for (const char c : t)
            Add(c);
    }

    constexpr bool Holds(char c) const {
        const auto u = static_cast<unsigned char>(c);
        return (bits_[u >> 6] >> (u & 63)) & 1;
    }
    /// Every character of `other` is one of this set's (an empty set is held by any).
    constexpr bool HoldsAll(const CharSet& other) const {
        return ((other.bits_[0] & ~bits_[0]) | (other.bits_[1] & ~bits_[1]) | (other.bits_[2] & ~bits_[2]) |
                (other.bits_[3] & ~bits_[3])) == 0;
    }
    /// Every character of `t` is one of this set's (the empty text is held by any).
    constexpr bool HoldsAll(std::string_view t) const {
        for (const char c : t)
            if (!Holds(c)) return false;
        return true;
    }

  private:
    std::uint64_t bits_[4] = {};
};

/// A text longer than this counts as holding every byte (`BytesOfText`): reading it whole would
/// cost more than the searches the set spares.
inline constexpr std::size_t kLongTextBytes = 4096;

/// The bytes `s` holds, or every byte for a text longer than `kLongTextBytes`. Bytes can only be
/// added to the set, so after a rewrite of the text it may hold a byte the text has lost, never
/// lack one that it has.
constexpr CharSet BytesOfText(std::string_view s) { return s.size() > kLongTextBytes ? CharSet::All() : CharSet(s); }

} // namespace ombrix
