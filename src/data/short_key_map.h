// A map from keys of up to three characters to positive numbers, answered without hashing a
// string: each key is packed with its length into one 32-bit word and kept in an open-addressed
// table.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ombrix {

class ShortKeyMap {
  public:
    static constexpr size_t kLongestKey = 3;

    void clear() {
        slots_.clear();
        count_ = 0;
    }
    /// Keeps `value` (above 0) for `key` unless the key has one already, as `emplace` does; a key
    /// longer than three characters is not kept.
    void emplace(std::string_view key, int value) {
        if (key.size() > kLongestKey || value <= 0) return;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        Slot& s = Find(Pack(key));
        if (s.value != 0) return;
        s = {Pack(key), value};
        ++count_;
    }
    /// The value kept for `key`; 0 when there is none.
    int get(std::string_view key) const {
        if (key.size() > kLongestKey || slots_.empty()) return 0;
        const std::uint32_t packed = Pack(key);
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(packed) & mask;; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.value == 0) return 0;
            if (s.key == packed) return s.value;
        }
    }
    size_t size() const { return count_; }

  private:
    struct Slot {
        std::uint32_t key = 0;
        int value = 0; ///< 0: an empty slot
    };
    /// The characters in the low three bytes, the length in the high one: two keys pack alike
    /// only when they are equal.
    static std::uint32_t Pack(std::string_view key) {
        std::uint32_t p = static_cast<std::uint32_t>(key.size()) << 24;
        for (size_t n = 0; n < key.size(); ++n)
            p |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[n])) << (8 * n);
        return p;
    }
    static size_t Hash(std::uint32_t packed) {
        return static_cast<size_t>((static_cast<std::uint64_t>(packed) * 0x9E3779B97F4A7C15ull) >> 40);
    }
    /// The slot of `packed`, or the empty slot where it would go.
    Slot& Find(std::uint32_t packed) {
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(packed) & mask;; i = (i + 1) & mask)
            if (slots_[i].value == 0 || slots_[i].key == packed) return slots_[i];
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.value != 0) Find(s.key) = s;
    }

    std::vector<Slot> slots_; ///< a power of two of them, at most half full
    size_t count_ = 0;
};

} // namespace ombrix
