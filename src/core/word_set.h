// A blank-separated word list as a set, for testing one word after another against it.
#pragma once

#include "core/text.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// Answers InList(list, w), or InList(LCase(list), w), without searching the list: the words
/// that stand between two blanks of the list are put in a hash table of their places, which is
/// built again only when it is asked about another list. A word that holds a blank (or none at all) can match across the
/// list's words, and is looked for in the list itself. The list as given and the list in lower
/// case have a set each, so one list can be asked both ways.
class WordSet {
  public:
    bool InList(const std::string& list, std::string_view w) { return plain_.Holds(list, w, false); }
    bool InLowerCasedList(const std::string& list, std::string_view w) { return lowered_.Holds(list, w, true); }

  private:
    class Cache {
      public:
        Cache() = default;
        // The set points into the object's own copy of the list: a copy builds its own afresh.
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            built_ = false;
            return *this;
        }
        bool Holds(const std::string& list, std::string_view w, bool lower) {
            if (!built_ || list != source_) Build(list, lower);
            if (w.empty() || w.find(' ') != std::string_view::npos) return ombrix::InList(words_, w);
            return Find(w);
        }

      private:
        // The words are kept as places in `words_` in an open-addressed table: a power of two of
        // slots, at most half of them used, an empty slot of length 0 (no listed word is empty).
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t at = 0;
            std::uint32_t size = 0;
        };
        static std::uint32_t Hash(std::string_view w) {
            std::uint64_t h = 0x9E3779B97F4A7C15ull ^ w.size();
            size_t i = 0;
            for (; i + 8 <= w.size(); i += 8) {
                std::uint64_t x;
                std::memcpy(&x, w.data() + i, 8);
                h = (h ^ x) * 0xFF51AFD7ED558CCDull;
                h ^= h >> 32;
            }
            std::uint64_t x = 0;
            for (size_t k = 0; i < w.size(); ++i, ++k)
                x |= static_cast<std::uint64_t>(static_cast<unsigned char>(w[i])) << (8 * k);
            h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
            return static_cast<std::uint32_t>(h ^ (h >> 29));
        }
        bool Find(std::string_view w) const {
            if (slots_.empty()) return false;
            const std::uint32_t hash = Hash(w);
            const size_t mask = slots_.size() - 1;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& s = slots_[i];
                if (s.size == 0) return false;
                if (s.hash == hash && s.size == w.size() && std::string_view(words_).substr(s.at, s.size) == w)
                    return true;
            }
        }
        void Build(const std::string& list, bool lower) {
            built_ = true;
            source_ = list;
            words_ = lower ? LCase(list) : list;
            slots_.clear();
            const std::string_view all(words_);
            // Only a word with a blank on both sides is listed.
            size_t count = 0;
            for (const char c : all)
                count += c == ' ';
            size_t room = 16;
            while (room < 2 * count)
                room *= 2;
            slots_.assign(room, Slot{});
            const size_t mask = room - 1;
            size_t blank = all.find(' ');
            while (blank != std::string_view::npos) {
                const size_t next = all.find(' ', blank + 1);
                if (next == std::string_view::npos) break;
                if (next > blank + 1) {
                    const std::string_view w = all.substr(blank + 1, next - blank - 1);
                    const std::uint32_t hash = Hash(w);
                    for (size_t i = hash & mask;; i = (i + 1) & mask) {
                        Slot& s = slots_[i];
                        if (s.size == 0) {
                            s = {hash, static_cast<std::uint32_t>(blank + 1), static_cast<std::uint32_t>(w.size())};
                            break;
                        }
                        if (s.hash == hash && s.size == w.size() && all.substr(s.at, s.size) == w) break;
                    }
                }
                blank = next;
            }
        }
        bool built_ = false;
        std::string source_;
        std::string words_;
        std::vector<Slot> slots_;
    };
    Cache plain_;
    Cache lowered_;
};

} // namespace ombrix
