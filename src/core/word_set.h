// A blank-separated word list as a set, for testing one word after another against it.
#pragma once

#include "core/text.h"

#include <algorithm>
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
///
/// `run` is `FinnishFormState::FixedListsRun` of the engine that owns both the set and the list:
/// within one nonzero run the engine's lists stay as they are (they are written only before its
/// sentence loop), so a set that was checked against that same list object in that run answers
/// without comparing the list again. Run 0 (outside a sentence loop, and every set that is not an
/// engine's own) compares the list at every question.
class WordSet {
  public:
    bool InList(const std::string& list, std::string_view w, unsigned run = 0) {
        return plain_.Holds(list, w, false, run);
    }
    bool InLowerCasedList(const std::string& list, std::string_view w, unsigned run = 0) {
        return lowered_.Holds(list, w, true, run);
    }
    // A run's check is kept by the list object's address: a temporary list, whose address a
    // later one may take, is asked only without a run.
    bool InList(const std::string&& list, std::string_view w, unsigned run) = delete;
    bool InLowerCasedList(const std::string&& list, std::string_view w, unsigned run) = delete;

  private:
    class Cache {
      public:
        Cache() = default;
        // The set points into the object's own copy of the list: a copy builds its own afresh.
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) {
            built_ = false;
            checked_run_ = 0;
            checked_list_ = nullptr;
            searched_count_ = 0;
            return *this;
        }
        bool Holds(const std::string& list, std::string_view w, bool lower, unsigned run) {
            if (!built_ || run == 0 || run != checked_run_ || &list != checked_list_) {
                if (!built_ || list != source_) Build(list, lower);
                checked_run_ = run;
                checked_list_ = &list;
            }
            if (w.empty()) return Searched(w);
            bool blank = false;
            const std::uint32_t hash = Hash(w, &blank);
            if (blank) return Searched(w);
            return Find(w, hash);
        }

      private:
        // A text the table cannot answer (empty, or holding a blank) is searched for in the list.
        // The same few come again and again (an empty slot, a separator, a name of two words):
        // the answers of the last ones are kept until the list is built again.
        bool Searched(std::string_view w) {
            for (size_t k = 0; k < searched_count_; ++k)
                if (searched_[k].text == w) return searched_[k].in;
            const bool in = ombrix::InList(words_, w);
            Search& kept = searched_[searched_next_];
            kept.text.assign(w);
            kept.in = in;
            searched_next_ = (searched_next_ + 1) % kSearchesKept;
            searched_count_ = std::min(searched_count_ + 1, kSearchesKept);
            return in;
        }
        // The words are kept as places in `words_` in an open-addressed table: a power of two of
        // slots, at most half of them used, an empty slot of length 0 (no listed word is empty).
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t at = 0;
            std::uint32_t size = 0;
        };
        // The word's characters eight at a time, the last few (fewer than eight) as one group
        // read in at most two loads; `blank` is set when any character is a blank.
        static std::uint32_t Hash(std::string_view w, bool* blank = nullptr) {
            constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
            constexpr std::uint64_t kBlanks = 0x2020202020202020ull;
            // A byte of x is a blank when that byte of x ^ kBlanks is zero.
            const auto has_blank = [&](std::uint64_t x) {
                const std::uint64_t y = x ^ kBlanks;
                return ((y - kOnes) & ~y & kHighs) != 0;
            };
            const auto load = [&](size_t at, size_t n) {
                std::uint64_t x = 0;
                std::memcpy(&x, w.data() + at, n);
                return x;
            };
            std::uint64_t h = 0x9E3779B97F4A7C15ull ^ w.size();
            bool any = false;
            size_t i = 0;
            for (; i + 8 <= w.size(); i += 8) {
                const std::uint64_t x = load(i, 8);
                any |= has_blank(x);
                h = (h ^ x) * 0xFF51AFD7ED558CCDull;
                h ^= h >> 32;
            }
            // The last characters k = 0 .. r - 1 at byte k of x, zeros above them: those zeros
            // read as no blank.
            const size_t r = w.size() - i;
            std::uint64_t x = 0;
            if (r >= 4) {
                x = load(i, 4) | load(i + r - 4, 4) << (8 * (r - 4));
            } else if (r > 0) {
                const auto at = [&](size_t k) {
                    return static_cast<std::uint64_t>(static_cast<unsigned char>(w[i + k])) << (8 * k);
                };
                x = at(0) | at(r / 2) | at(r - 1);
            }
            any |= has_blank(x);
            if (blank) *blank = any;
            h = (h ^ x) * 0xC4CEB9FE1A85EC53ull;
            return static_cast<std::uint32_t>(h ^ (h >> 29));
        }
        bool Find(std::string_view w, std::uint32_t hash) const {
            if (slots_.empty()) return false;
            const size_t mask = mask_;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const Slot& s = slots_[i];
                if (s.size == 0) return false;
                if (s.hash == hash && s.size == w.size() && std::string_view(words_.data() + s.at, s.size) == w)
                    return true;
            }
        }
        void Build(const std::string& list, bool lower) {
            built_ = true;
            searched_count_ = 0;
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
            mask_ = mask;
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
        size_t mask_ = 0; // slots_.size() - 1
        // The run and the list object that the set was last checked against (run 0: none).
        unsigned checked_run_ = 0;
        const std::string* checked_list_ = nullptr;
        // The texts last searched for in `words_`, with their answers.
        struct Search {
            std::string text;
            bool in = false;
        };
        static constexpr size_t kSearchesKept = 4;
        Search searched_[kSearchesKept];
        size_t searched_count_ = 0;
        size_t searched_next_ = 0;
    };
    Cache plain_;
    Cache lowered_;
};

} // namespace ombrix
