// Pre-filters for the ending tests of the rule rows.
//
// A row's list of endings is a literal, so a small bloom of its entries is built at compile time
// next to it. A tail that no entry can equal is then rejected with one bit test instead of a
// search of the list; a set bit proves nothing and the plain test decides. The filter only ever
// answers "cannot match", never "matches", so it cannot change a result.
#pragma once

#include "core/literal_lists.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ombrix::base_forms {

/// 256 bits of (length, last character, character before it).
class EndingBloom {
  public:
    /// The last character and the one before it, packed for `Mix`.
    static constexpr std::uint32_t Chars(char last, char before) {
        return static_cast<unsigned char>(last) | static_cast<std::uint32_t>(static_cast<unsigned char>(before)) << 8;
    }
    /// Mixes a length and packed characters into a bit number (Fibonacci hashing).
    static constexpr unsigned Mix(size_t length, std::uint32_t chars) {
        return ((chars | static_cast<std::uint32_t>(length & 0xFFFF) << 16) * 0x9E3779B1u) >> 24;
    }
    /// Mixes a length and the last two characters into a bit number.
    static constexpr unsigned Bit(size_t length, char last, char before) {
        return Mix(length, Chars(last, before));
    }
    /// The bit of a non-empty word: its length and last two characters (0 before a single one).
    static constexpr unsigned BitOf(std::string_view w) {
        return Bit(w.size(), w.back(), w.size() > 1 ? w[w.size() - 2] : '\0');
    }
    static constexpr bool HasBlank(std::string_view w) {
        for (const char c : w)
            if (c == ' ') return true;
        return false;
    }

    constexpr void Set(unsigned bit) { words_[bit >> 6] |= std::uint64_t{1} << (bit & 63); }
    constexpr bool Has(unsigned bit) const { return (words_[bit >> 6] >> (bit & 63)) & 1u; }

    /// The entries of a blank-padded list: the runs without blanks that have a blank on both
    /// sides. A word without blanks is " " & w & " " in the list exactly when it equals one.
    static constexpr EndingBloom OfEntries(std::string_view list) {
        EndingBloom f;
        size_t i = 0;
        while (i < list.size()) {
            if (list[i] == ' ') {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < list.size() && list[j] != ' ')
                ++j;
            if (i > 0 && j < list.size()) f.Set(BitOf(list.substr(i, j - i)));
            i = j;
        }
        return f;
    }
    /// Every character and every pair of neighbours of a text (length 1 and 2), for the tests
    /// that find a tail anywhere in it.
    static constexpr EndingBloom OfPairs(std::string_view text) {
        EndingBloom f;
        for (size_t i = 0; i < text.size(); ++i) {
            f.Set(BitOf(text.substr(i, 1)));
            if (i > 0) f.Set(BitOf(text.substr(i - 1, 2)));
        }
        return f;
    }

    /// False only when `w` cannot stand padded in the list the bloom was built from
    /// (`OfEntries`): a non-empty word without blanks whose bit is unset. An empty word or one
    /// holding a blank may match across entries, so it passes to the plain test.
    constexpr bool MayBeEntry(std::string_view w) const {
        return w.empty() || Has(BitOf(w)) || HasBlank(w);
    }
    /// False only when `w` cannot occur in the text the bloom was built from (`OfPairs`): its
    /// last character, or its last two, do not stand there. The empty word occurs everywhere.
    constexpr bool MayOccur(std::string_view w) const {
        return w.empty() || Has(BitOf(w.size() > 1 ? std::string_view(w.data() + (w.size() - 2), 2) : w));
    }
    /// False only when `w` followed by a blank cannot occur in the text (`OfPairs`).
    constexpr bool MayOccurBeforeBlank(std::string_view w) const {
        return w.empty() || Has(Bit(2, ' ', w.back()));
    }

  private:
    std::array<std::uint64_t, 4> words_{};
};

/// A set of characters by code (256 bits): the characters a non-empty tail may end in for a test
/// to pass. Exact where the bloom hashes, so one bit test rejects most rows for a key's last
/// character alone; like the bloom it only ever answers "cannot match". The empty word, which
/// has no last character, is in every set (one more bit, always set), so a probe of a word tests
/// one bit whether the word is empty or not.
class LastCharSet {
  public:
    /// The word of the set that holds the empty word's bit.
    static constexpr unsigned kEmpty = 4;

    static constexpr LastCharSet All() {
        LastCharSet s;
        for (std::uint64_t& w : s.words_)
            w = ~std::uint64_t{0};
        return s;
    }
    /// Where a word's bit stands: the word of the set and the bit within it.
    struct Place {
        unsigned word = kEmpty;
        unsigned shift = 0;
    };
    static constexpr Place PlaceOf(std::string_view w) {
        if (w.empty()) return {};
        const unsigned u = static_cast<unsigned char>(w.back());
        return {u >> 6, u & 63};
    }
    constexpr bool Has(Place p) const { return (words_[p.word] >> p.shift) & 1u; }
    /// The bits of one word of the set: place `word * 64 + k` is bit k (the empty word's place is
    /// bit 0 of word `kEmpty`).
    constexpr std::uint64_t Bits(unsigned word) const { return words_[word]; }
    static constexpr unsigned kSetWords = 5;
    /// False only when `w` is non-empty and its last character is not in the set.
    constexpr bool MayEnd(std::string_view w) const { return Has(PlaceOf(w)); }
    /// Adds the characters of another set.
    constexpr void AddAll(const LastCharSet& other) {
        for (size_t i = 0; i < words_.size(); ++i)
            words_[i] |= other.words_[i];
    }
    /// Every character of the text (a tail found anywhere in it ends in one of them).
    static constexpr LastCharSet Of(std::string_view text) {
        LastCharSet s;
        for (const char c : text)
            s.Add(c);
        return s;
    }
    /// The characters that stand before a blank: a word padded in a list, or a tail followed by a
    /// blank, ends in one of them.
    static constexpr LastCharSet BeforeBlank(std::string_view text) {
        LastCharSet s;
        for (size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i + 1] == ' ') s.Add(text[i]);
        return s;
    }

    /// The characters that stand two before a blank: a word padded in a list, or a tail followed
    /// by a blank, of two characters or more has one of them before its last.
    static constexpr LastCharSet TwoBeforeBlank(std::string_view text) {
        LastCharSet s;
        for (size_t i = 0; i + 2 < text.size(); ++i)
            if (text[i + 2] == ' ') s.Add(text[i]);
        return s;
    }
    /// False only when `w` has two characters or more and the one before its last is not in the
    /// set.
    constexpr bool MayEndBefore(std::string_view w) const { return w.size() < 2 || Has(w[w.size() - 2]); }

    constexpr void Add(char c) {
        const unsigned u = static_cast<unsigned char>(c);
        words_[u >> 6] |= std::uint64_t{1} << (u & 63);
    }
    constexpr bool Has(char c) const {
        const unsigned u = static_cast<unsigned char>(c);
        return (words_[u >> 6] >> (u & 63)) & 1u;
    }

  private:
    std::array<std::uint64_t, kSetWords> words_{0, 0, 0, 0, 1};
};

/// A blank-padded list of endings with the bloom of its entries, built at compile time: from a
/// literal or a constant only.
class EndingList {
  public:
    consteval EndingList(const char* list) : EndingList(std::string_view(list)) {}
    consteval EndingList(std::string_view list)
        : text_(list), bloom_(EndingBloom::OfEntries(list)), last_(LastCharSet::BeforeBlank(list)),
          before_last_(LastCharSet::TwoBeforeBlank(list)) {}
    constexpr std::string_view Text() const { return text_; }
    constexpr const EndingBloom& Bloom() const { return bloom_; }
    /// The last characters of the entries (any character before a blank).
    constexpr const LastCharSet& Last() const { return last_; }
    /// The characters before the entries' last (any character two before a blank).
    constexpr const LastCharSet& BeforeLast() const { return before_last_; }

  private:
    std::string_view text_;
    EndingBloom bloom_;
    LastCharSet last_;
    LastCharSet before_last_;
};

/// A text searched for tails anywhere, with the bloom of its characters and neighbour pairs,
/// built at compile time: from a literal or a constant only.
class EndingText {
  public:
    consteval EndingText(const char* text) : EndingText(std::string_view(text)) {}
    consteval EndingText(std::string_view text)
        : text_(text), bloom_(EndingBloom::OfPairs(text)), chars_(LastCharSet::Of(text)),
          before_blank_(LastCharSet::BeforeBlank(text)), two_before_blank_(LastCharSet::TwoBeforeBlank(text)) {}
    constexpr std::string_view Text() const { return text_; }
    constexpr const EndingBloom& Bloom() const { return bloom_; }
    /// The text's characters, and those before a blank.
    constexpr const LastCharSet& Chars() const { return chars_; }
    constexpr const LastCharSet& BeforeBlank() const { return before_blank_; }
    /// The characters two before a blank: before the last of a tail followed by a blank.
    constexpr const LastCharSet& TwoBeforeBlank() const { return two_before_blank_; }

  private:
    std::string_view text_;
    EndingBloom bloom_;
    LastCharSet chars_;
    LastCharSet before_blank_;
    LastCharSet two_before_blank_;
};

// A list written at a rule carries a suffix and becomes a template argument (the `WordList` of
// core/literal_lists.h): each list has one copy with its filters in the program's constants,
// which a test reads where it stands. A list passed as a plain literal would be built again on
// the stack at every test (about a hundred bytes).
template <WordList L> inline constexpr EndingList kEndingListOf{L.view()};
template <WordList L> inline constexpr EndingText kEndingTextOf{L.view()};

namespace literals {
/// `" ssa ss\xE4 "_endings`: the list of endings with its filters, kept once.
template <WordList L> consteval const EndingList& operator""_endings() { return kEndingListOf<L>; }
/// `" aa \xE4\xE4 "_chars`: a text searched for tails, with its filters, kept once.
template <WordList L> consteval const EndingText& operator""_chars() { return kEndingTextOf<L>; }
} // namespace literals

} // namespace ombrix::base_forms

namespace ombrix {
using namespace base_forms::literals;
} // namespace ombrix
