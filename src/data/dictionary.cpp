// Loading the dictionary index files into buckets and fetching the bucket of a word.
#include "data/dictionary.h"

#include "core/do_events.h"
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "core/unaligned.h"
#include "data/data_checks.h"
#include "data/index_line_checks.h"
#include "forms/folders.h"
#include "forms/runtime.h"
#include "rules/vocabulary.h"
#include "ui/forms.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace ombrix {

namespace {

// Eight characters at a time (the texts are Windows-1252 bytes): a word of eight bytes read from
// any place, and the bytes of it that equal a given one.
constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

/// Nonzero when a byte of `x` is `c`; the lowest bit set is the high bit of the first such byte
/// (a byte above a match can be flagged too, one below never is).
uint64_t Bytes_Equal(uint64_t x, char c) {
    const uint64_t v = x ^ (kOnes * static_cast<unsigned char>(c));
    return (v - kOnes) & ~v & kHighs;
}

} // namespace

std::string_view HeadwordIndex::HeadwordAt(const std::string& bucket, uint32_t lf) {
    const size_t start = lf + 1;
    size_t semi = start;
    if constexpr (kLittleEndian) {
        while (semi + 8 <= bucket.size()) {
            if (const uint64_t m = Bytes_Equal(Load8(bucket.data() + semi), ';'))
                return std::string_view(bucket).substr(start, semi + std::countr_zero(m) / 8 - start);
            semi += 8;
        }
    }
    while (semi < bucket.size() && bucket[semi] != ';')
        ++semi;
    return std::string_view(bucket).substr(start, semi - start);
}

namespace {

/// The headword of the line whose LF stands at `lf` of `bucket` compared with `key` as
/// HeadwordAt(bucket, lf).compare(key) compares them (by unsigned characters), in one scan.
int Compare_Headword(const std::string& bucket, uint32_t lf, std::string_view key) {
    size_t at = lf + 1;
    for (size_t i = 0;; ++i, ++at) {
        const bool head_ends = at >= bucket.size() || bucket[at] == ';';
        if (i == key.size()) return head_ends ? 0 : 1;
        if (head_ends) return -1;
        const auto h = static_cast<unsigned char>(bucket[at]);
        const auto k = static_cast<unsigned char>(key[i]);
        if (h != k) return h < k ? -1 : 1;
    }
}

/// `Compare_Headword` for a key without ";": a ";" of the bucket then always differs from the
/// key, so the headword's end needs looking at only where the texts part. The first `skip`
/// characters are known to be equal and are not compared again; `same` is set to the length of
/// the common beginning of headword and key.
int Compare_Headword_Plain(const std::string& bucket, uint32_t lf, std::string_view key, size_t skip, size_t& same) {
    const size_t start = lf + 1;
    const size_t room = bucket.size() - std::min<size_t>(start, bucket.size());
    const size_t n = std::min(room, key.size());
    const char* head = bucket.data() + start;
    for (size_t i = skip; i < n; ++i) {
        const auto h = static_cast<unsigned char>(head[i]);
        const auto k = static_cast<unsigned char>(key[i]);
        if (h != k) {
            same = i;
            return h == ';' || h < k ? -1 : 1;
        }
    }
    same = n;
    if (n < key.size()) return -1; // the bucket ends inside the key
    return n == room || head[n] == ';' ? 0 : 1;
}

/// The first line of bucket `n` whose headword is not before `key`, as an index into `Lines`.
/// A bucket's headwords are in order, so every headword between two that begin with the same
/// characters as the key begins with them too: the search compares only from the shorter of the
/// two common beginnings of the key with the headwords that bound the range. `equal` tells
/// whether the headword found equals the key: the line after the range is always one compared
/// as not before the key (or the bucket's end), so the last such comparison answers for it. For a
/// key without ";" the same comparison gives `found_same`, the length of the common beginning of
/// the key and the headword found (0 at the bucket's end), and `before_same` (where asked) that of
/// the key and the headword before it: the last one compared as before the key (0 when none is).
size_t Lower_Bound(const HeadwordIndex& index, const std::string& bucket, size_t n, std::string_view key,
                   bool& equal, size_t& found_same, size_t* before_same = nullptr) {
    const bool plain = key.find(';') == std::string_view::npos;
    size_t from = index.First[n];
    size_t count = index.First[n + 1] - from;
    size_t low_same = 0;  // common beginning of the key and the headword before the range
    size_t high_same = 0; // of the key and the headword after it
    equal = false;
    while (count > 0) {
        const size_t half = count / 2;
        const uint32_t lf = index.Lines[from + half];
        size_t same = 0;
        const int c = plain ? Compare_Headword_Plain(bucket, lf, key, std::min(low_same, high_same), same)
                            : Compare_Headword(bucket, lf, key);
        if (c < 0) {
            from += half + 1;
            count -= half + 1;
            low_same = same;
        } else {
            count = half;
            high_same = same;
            equal = c == 0;
        }
    }
    found_same = high_same;
    if (before_same) *before_same = low_same;
    return from;
}

/// Whether a headword of bucket `n` begins with `text` (which holds no ";"): the headwords that
/// begin with it come first at its place in the order, and the search has compared the first of
/// them with the text, so the common beginning it found tells.
bool Has_Headword_Starting(const HeadwordIndex& index, const std::string& bucket, size_t n, std::string_view text) {
    bool equal = false;
    size_t same = 0;
    const size_t at = Lower_Bound(index, bucket, n, text, equal, same);
    return at != index.First[n + 1] && same == text.size();
}

/// The characters of a text of one to seven characters as one number: character k in byte k,
/// the bytes above the text zero. Read as two overlapping halves, or as three single bytes (the
/// middle one twice for two characters, the one three times for one): the bytes read twice hold
/// the same character, so or-ing them changes nothing.
[[gnu::always_inline]] inline uint64_t Short_Text_Bytes(const char* p, size_t n) {
    if (n >= 4) return Load4(p) | static_cast<uint64_t>(Load4(p + n - 4)) << (8 * (n - 4));
    return static_cast<uint64_t>(static_cast<unsigned char>(p[0])) |
           static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << (8 * (n / 2)) |
           static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << (8 * (n - 1));
}

constexpr uint64_t kMix = 0x9E3779B97F4A7C15ull;

[[gnu::always_inline]] inline uint64_t Hash_Step(uint64_t h, uint64_t x) {
    h = (h ^ x) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 32);
}

[[gnu::always_inline]] inline uint32_t Hash_End(uint64_t h) {
    // The slot comes from the low bits and the tag from the high ones: mix both well.
    h *= kMix;
    return static_cast<uint32_t>(h >> 32) ^ static_cast<uint32_t>(h);
}

// Written out in each look-up: these run for every word asked about.
[[gnu::always_inline]] inline uint32_t Headword_Hash(std::string_view headword) {
    // Eight bytes at a time, the last eight (overlapping the ones before) for the rest; a text
    // shorter than eight as one number of its characters. The length joins the hash at the end,
    // so texts that read alike differ by it.
    const char* p = headword.data();
    const size_t n = headword.size();
    uint64_t h = kMix;
    if (n < 8) {
        if (n > 0) h = Hash_Step(h, Short_Text_Bytes(p, n));
        return Hash_End(h ^ n);
    }
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        h = Hash_Step(h, Load8(p + i));
    if (i < n) h = Hash_Step(h, Load8(p + n - 8));
    return Hash_End(h ^ n);
}

/// The headword of the line whose LF stands at `lf` of `bucket` and its `Headword_Hash`, in one
/// reading: eight characters at a time are looked at for the ";" and, before it, hashed (the
/// characters before the ";" in the eight where it stands, when the headword is shorter than
/// eight; the last eight before it otherwise). The bucket's last characters, fewer than eight,
/// are read one at a time.
[[gnu::always_inline]] inline std::string_view Headword_And_Hash(const std::string& bucket, uint32_t lf,
                                                                 uint32_t& hash) {
    const size_t start = static_cast<size_t>(lf) + 1;
    if constexpr (kLittleEndian) {
        uint64_t h = kMix;
        for (size_t at = start; at + 8 <= bucket.size(); at += 8) {
            const uint64_t x = Load8(bucket.data() + at);
            const uint64_t m = Bytes_Equal(x, ';');
            if (m == 0) {
                h = Hash_Step(h, x);
                continue;
            }
            const size_t n = at - start + static_cast<size_t>(std::countr_zero(m)) / 8;
            if (n < 8) {
                if (n > 0) h = Hash_Step(h, x & (~0ull >> (64 - 8 * n)));
            } else if (n % 8 != 0) {
                h = Hash_Step(h, Load8(bucket.data() + start + n - 8));
            }
            hash = Hash_End(h ^ n);
            return std::string_view(bucket.data() + start, n);
        }
    }
    const std::string_view head = HeadwordIndex::HeadwordAt(bucket, lf);
    hash = Headword_Hash(head);
    return head;
}

/// Whether the headword of the line whose LF stands at `lf` of `bucket` is `key`, for a key
/// without ";": HeadwordAt(bucket, lf) == key, told by the key's characters standing after the
/// LF with a ";" (or the bucket's end) right after them, without looking for the ";" first.
[[gnu::always_inline]] inline bool Headword_Is(const std::string& bucket, uint32_t lf, std::string_view key) {
    const size_t at = static_cast<size_t>(lf) + 1;
    if (at > bucket.size() || bucket.size() - at < key.size()) return false;
    const size_t end = at + key.size();
    return (end == bucket.size() || bucket[end] == ';') &&
           std::memcmp(bucket.data() + at, key.data(), key.size()) == 0;
}

} // namespace

uint32_t HeadwordIndex::Hash(std::string_view headword) {
    return Headword_Hash(headword);
}

namespace {

// A slot numbers a line of its bucket in its low half: a bigger bucket has no table.
constexpr uint32_t kMostTableLines = 0xFFFF;
constexpr uint32_t kTagMask = 0xFFFF0000u;

/// The slots of a bucket of `lines` lines: the least power of two above twice the lines, so a
/// probe always reaches an empty slot within a few steps.
size_t Table_Size(size_t lines) {
    if (lines == 0 || lines > kMostTableLines) return 0;
    size_t size = 4;
    while (size <= 2 * lines)
        size *= 2;
    return size;
}

/// `TableFilled` of a bucket whose slots are filled; below it, the searches of the bucket so far.
constexpr uint8_t kTableReady = 0xFF;
/// The searches of a bucket of `lines` lines after which its table is filled: filling reads every
/// line once, an ordered search a few of them. A bucket of fewer than `kLinesPerSearch` lines is
/// filled at its first search; a larger one waits a search for each `kLinesPerSearch` lines, the
/// measure that cost least on texts of both directions.
constexpr uint32_t kLinesPerSearch = 32;
[[gnu::always_inline]] inline uint32_t Searches_Before_Fill(uint32_t lines) {
    return std::min<uint32_t>(kTableReady - 1, lines / kLinesPerSearch + 1);
}

/// Fills bucket `b`'s slots from its ordered lines: each headword once, at its first line.
void Fill_Table(const HeadwordIndex& index, const std::string& bucket, size_t b) {
    uint32_t* slots = index.Table.data() + index.TableFirst[b];
    const size_t mask = index.TableFirst[b + 1] - index.TableFirst[b] - 1;
    const uint32_t first = index.First[b];
    const uint32_t count = index.First[b + 1] - first;
    for (uint32_t place = 0; place < count; ++place) {
        uint32_t h = 0;
        const std::string_view head = Headword_And_Hash(bucket, index.Lines[first + place], h);
        for (size_t i = h & mask;; i = (i + 1) & mask) {
            const uint32_t slot = slots[i];
            if (slot == 0) {
                slots[i] = (h & kTagMask) | (place + 1);
                break;
            }
            // A headword seen before keeps the slot of its first line.
            if ((slot & kTagMask) == (h & kTagMask) &&
                Headword_Is(bucket, index.Lines[first + (slot & ~kTagMask) - 1], head))
                break;
        }
    }
    index.TableFilled[b] = kTableReady;
}

/// Whether bucket `b`'s table (which it has) can be asked: a bucket asked about only a few times
/// is cheaper to search in order than to fill, so its table is filled once the bucket has been
/// asked about often enough for its size, and the searches before that are made in order.
[[gnu::always_inline]] inline bool Table_Ready(const HeadwordIndex& index, const std::string& bucket, size_t b) {
    uint8_t& state = index.TableFilled[b];
    if (state == kTableReady) return true;
    if (++state < Searches_Before_Fill(index.First[b + 1] - index.First[b])) return false;
    Fill_Table(index, bucket, b);
    return true;
}

} // namespace

void HeadwordIndex::Reserve_Tables() {
    TableFirst.assign(First.size(), 0);
    size_t size = 0;
    for (size_t b = 0; b + 1 < First.size(); ++b) {
        TableFirst[b] = static_cast<uint32_t>(size);
        size += Table_Size(First[b + 1] - First[b]);
    }
    if (!TableFirst.empty()) TableFirst.back() = static_cast<uint32_t>(size);
    Table.assign_zero(size);
    TableFilled.assign(First.size(), 0);
}

namespace {

/// `HeadwordIndex::Find` for a key without ";" whose `Headword_Hash` is `h`, written out where
/// the look-up asks it.
[[gnu::always_inline]] inline int Find_Hashed(const HeadwordIndex& index, const std::string& bucket, int n,
                                              std::string_view key, uint32_t h) {
    const auto& First = index.First;
    const auto& TableFirst = index.TableFirst;
    if (n < 1 || static_cast<size_t>(n) + 1 >= First.size()) return 0;
    const size_t b = static_cast<size_t>(n);
    // The table holds every headword of the bucket at its first line in the order, which is the
    // line the ordered search below finds for a key equal to it; a key it lacks is no headword.
    if (TableFirst.size() == First.size()) {
        const uint32_t from = TableFirst[b];
        const uint32_t to = TableFirst[b + 1];
        if (to > from && Table_Ready(index, bucket, b)) {
            const uint32_t* slots = index.Table.data() + from;
            const size_t mask = to - from - 1;
            // A slot numbers its line from 1.
            const uint32_t* lines = index.Lines.data() + First[b] - 1;
            for (size_t i = h & mask;; i = (i + 1) & mask) {
                const uint32_t slot = slots[i];
                if (slot == 0) return 0;
                if ((slot & kTagMask) == (h & kTagMask)) {
                    const uint32_t lf = lines[slot & ~kTagMask];
                    if (Headword_Is(bucket, lf, key)) return static_cast<int>(lf) + 1;
                }
            }
        }
    }
    bool equal = false;
    size_t same = 0;
    const size_t at = Lower_Bound(index, bucket, b, key, equal, same);
    if (at == First[b + 1] || !equal) return 0;
    return static_cast<int>(index.Lines[at]) + 1;
}

/// `HeadwordIndex::Find` for a key without ";".
[[gnu::always_inline]] inline int Find_In(const HeadwordIndex& index, const std::string& bucket, int n,
                                          std::string_view key) {
    return Find_Hashed(index, bucket, n, key, Headword_Hash(key));
}

/// `Plain_Headword_Text(key)`, and when it holds, the key's `Headword_Hash` in `hash`: the two
/// read the key's characters eight at a time (a key of fewer than eight as one number) in one
/// pass. Of the three characters that keep a text from being plain, none comes at or after
/// "<": eight characters without one below it (most words) need no closer look.
[[gnu::always_inline]] inline bool Plain_Key_Hash(std::string_view key, uint32_t& hash) {
    const char* p = key.data();
    const size_t n = key.size();
    if (n == 0) return false;
    // `live`: the high bit of each byte that holds a character of the key.
    const auto plain8 = [](uint64_t x, uint64_t live) {
        if (((x - kOnes * '<') & ~x & live) == 0) return true;
        return ((Bytes_Equal(x, ';') | Bytes_Equal(x, '\r') | Bytes_Equal(x, '\n')) & live) == 0;
    };
    uint64_t h = kMix;
    if (n < 8) {
        const uint64_t x = Short_Text_Bytes(p, n);
        if (!plain8(x, kHighs >> (64 - 8 * n))) return false;
        hash = Hash_End(Hash_Step(h, x) ^ n);
        return true;
    }
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const uint64_t x = Load8(p + i);
        if (!plain8(x, kHighs)) return false;
        h = Hash_Step(h, x);
    }
    if (i < n) {
        const uint64_t x = Load8(p + n - 8);
        if (!plain8(x, kHighs)) return false;
        h = Hash_Step(h, x);
    }
    hash = Hash_End(h ^ n);
    return true;
}

} // namespace

int HeadwordIndex::Find(const std::string& bucket, int n, std::string_view key) const {
    // A headword stops at its first ";": a key holding one is no headword.
    if (key.find(';') != std::string_view::npos) return 0;
    return Find_In(*this, bucket, n, key);
}

namespace {

/// Whether a text can only match at a headword: not empty and without ";", CR or LF.
[[gnu::always_inline]] inline bool Plain_Headword_Text(std::string_view text) {
    if (text.empty()) return false;
    size_t i = 0;
    // Eight characters at a time, the last eight overlapping the ones before.
    // The three all come before "<": eight bytes with none below it (most words) need no more.
    const auto plain8 = [](uint64_t x) {
        if (((x - kOnes * '<') & ~x & kHighs) == 0) return true;
        return (Bytes_Equal(x, ';') | Bytes_Equal(x, '\r') | Bytes_Equal(x, '\n')) == 0;
    };
    if (text.size() >= 8) {
        for (; i + 8 <= text.size(); i += 8)
            if (!plain8(Load8(text.data() + i))) return false;
        return i == text.size() || plain8(Load8(text.data() + text.size() - 8));
    }
    if (text.size() >= 4)
        return plain8(Load4(text.data()) | static_cast<uint64_t>(Load4(text.data() + text.size() - 4)) << 32);
    // The three all come before every letter: most characters need the one comparison.
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) <= ';' && (c == ';' || c == '\r' || c == '\n')) return false;
    }
    return true;
}

/// The headword index of the current bucket when `DictBucket`(1) shows it as loaded; null when
/// the bucket text must be searched.
[[gnu::always_inline]] inline const HeadwordIndex* Index_For(const Engine& e, const std::string* shown) {
    const bool finnish = e.BucketLanguage.size() == 1 && e.BucketLanguage[0] == 'S';
    const StringSlots& buckets = finnish ? e.FinnishBuckets : e.EnglishBuckets;
    if (!shown || e.BucketNumber <= 0 || shown != &buckets.get(e.BucketNumber)) return nullptr;
    const HeadwordIndex& index = finnish ? e.FinnishHeadwords : e.EnglishHeadwords;
    return static_cast<size_t>(e.BucketNumber) + 1 < index.First.size() ? &index : nullptr;
}

std::string Line_Start(std::string_view text, std::string_view after = {}) {
    std::string needle;
    needle.reserve(text.size() + 2);
    needle += '\n';
    needle += text;
    needle += after;
    return needle;
}

} // namespace

int Find_Headword_Line(const Engine& e, std::string_view key) {
    // A bucket shown as loaded is the one its headword index describes.
    if (const std::string* shown = e.DictBucket.shown(1)) {
        uint32_t h = 0;
        if (Plain_Key_Hash(key, h))
            if (const HeadwordIndex* index = Index_For(e, shown))
                return Find_Hashed(*index, *shown, e.BucketNumber, key, h);
    }
    const std::string& bucket = e.DictBucket.get(1);
    // The line end, the key and the ";" cannot stand in a shorter bucket (such as the "xxx" of
    // no bucket at all): no search text built for it.
    if (bucket.size() < key.size() + 2) return 0;
    return InStr(bucket, Line_Start(key, ";"));
}

bool Bucket_Has_Line_Starting(const Engine& e, std::string_view text) {
    const std::string& bucket = e.DictBucket.get(1);
    // A line begins with a text without ";" when its headword does; with a headword and its ";"
    // when the headword is exactly that one.
    if (Plain_Headword_Text(text)) {
        if (const HeadwordIndex* index = Index_For(e, e.DictBucket.shown(1)))
            return Has_Headword_Starting(*index, bucket, static_cast<size_t>(e.BucketNumber), text);
    } else if (text.size() > 1 && text.back() == ';' && Plain_Headword_Text(text.substr(0, text.size() - 1))) {
        if (const HeadwordIndex* index = Index_For(e, e.DictBucket.shown(1)))
            return Find_In(*index, bucket, e.BucketNumber, text.substr(0, text.size() - 1)) > 0;
    }
    return bucket.find(Line_Start(text)) != std::string::npos;
}

int Bucket_Longest_Line_Start(const Engine& e, std::string_view text) {
    if (!Plain_Headword_Text(text)) return -1;
    const HeadwordIndex* index = Index_For(e, e.DictBucket.shown(1));
    if (!index) return -1;
    // In the order of the headwords, the one that shares the longest beginning with the text is
    // the first not before it or the last before it: every headword between one and the text
    // shares at least as much with the text as that one does.
    const std::string& bucket = e.DictBucket.get(1);
    const size_t n = static_cast<size_t>(e.BucketNumber);
    bool equal = false;
    size_t same = 0;
    size_t before_same = 0;
    const size_t at = Lower_Bound(*index, bucket, n, text, equal, same, &before_same);
    return static_cast<int>(std::max(at != index->First[n + 1] ? same : 0, before_same));
}

int BucketKeyPositions::BucketAt(int p) const {
    auto it = std::lower_bound(Starts.begin(), Starts.end(), p);
    if (it == Starts.end() || *it != p) return 0;
    return static_cast<int>(it - Starts.begin()) + 1;
}

namespace {

// A bucket key as `Dictionary_Line_Key` gives it, held without allocating: at most four characters.
struct LineKey {
    char text[4] = {};
    size_t size = 0;
    std::string_view view() const { return {text, size}; }
};

LineKey Line_Key(std::string_view line, bool english, size_t semi) {
    LineKey key;
    if (semi == std::string_view::npos) return key;
    // The first three characters up to the ";", without blanks at either end.
    std::string_view k = line.substr(0, std::min<size_t>(semi + 1, 3));
    while (!k.empty() && k.front() == ' ')
        k.remove_prefix(1);
    while (!k.empty() && k.back() == ' ')
        k.remove_suffix(1);
    k.copy(key.text, k.size());
    key.size = k.size();
    if (key.size == 2) key.text[key.size++] = ' ';
    if (english && key.size == 1) {
        key.text[1] = ';';
        key.text[2] = ' ';
        key.text[3] = ' ';
        key.size = 4;
    }
    return key;
}

bool Same_Key(const LineKey& a, const LineKey& b) {
    if (a.size != b.size) return false;
    for (size_t k = 0; k < a.size; ++k)
        if (a.text[k] != b.text[k]) return false;
    return true;
}

/// a < b for two headwords (as unsigned characters, as string_view compares them), read eight
/// characters at a time while both have eight more before `end` (the end of the text that holds
/// them): headwords are short and mostly share their first letters.
bool Headword_Less(std::string_view a, std::string_view b, const char* end) {
    const size_t n = std::min(a.size(), b.size());
    size_t k = 0;
    if constexpr (kLittleEndian) {
        for (; k < n && a.data() + k + 8 <= end && b.data() + k + 8 <= end; k += 8) {
            if (const uint64_t differ = Load8(a.data() + k) ^ Load8(b.data() + k)) {
                const size_t at = k + std::countr_zero(differ) / 8;
                if (at >= n) return a.size() < b.size();
                return static_cast<unsigned char>(a[at]) < static_cast<unsigned char>(b[at]);
            }
        }
        if (k >= n) return a.size() < b.size();
    }
    for (; k < n; ++k) {
        const auto x = static_cast<unsigned char>(a[k]);
        const auto y = static_cast<unsigned char>(b[k]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

} // namespace

std::string Dictionary_Line_Key(std::string_view line, bool english) {
    return std::string(Line_Key(line, english, line.find(';')).view());
}

void Add_Load_Error(Engine& e, const std::string& line) {
    if (std::find(e.LoadErrors.begin(), e.LoadErrors.end(), line) == e.LoadErrors.end())
        e.LoadErrors.push_back(line);
}

void Add_Load_Warning(Engine& e, const std::string& line) {
    if (std::find(e.LoadWarnings.begin(), e.LoadWarnings.end(), line) == e.LoadWarnings.end())
        e.LoadWarnings.push_back(line);
}

std::string Unreadable_File_Message(const Engine& e, const std::string& what, const std::string& name) {
    return "Cannot read the " + what + " \"" + name + "\" in the data folder \"" +
           e.rt.DataFolder().string() + "\".";
}

bool Open_Target_Word_File(Engine& e) {
    const bool english_target = TargetIs(e, Language::English);
    const std::string name = english_target ? "English.wds" : "finnish.wds";
    // Asked for at every run: by the text of its name in the folder kept by the runtime, without
    // a copy of the folder or the path of its parts.
    if (e.TargetWordFile.Open(FileInFolder(e.rt.DataFolderInPlace(), name))) return true;
    // The open refuses a file it cannot read and one of the wrong shape; say which.
    std::string bytes;
    const std::string fault =
        ReadWholeFile(e.rt.DataFolder() / name, bytes) ? Word_File_Shape_Fault(bytes) : std::string();
    Add_Load_Error(e, fault.empty() ? Unreadable_File_Message(e, "word file", name)
                                    : Damaged_File_Message(e, "word file", name, fault));
    return false;
}

namespace {

// Reads one index file into its key index and buckets. Lines without ";" (and blank lines) have
// no key: they are left out rather than opening a bucket of their own, which would both hide the
// lines after them from their key and give every later key the wrong bucket. Each bucket is stored
// as the fetch shows it (LF & lines & CR), with the headword index of its lines beside it.
bool Load_Index_File(Engine& e, const std::string& name, bool english, std::string& key_index,
                     StringSlots& buckets, BucketKeyPositions& starts, HeadwordIndex& headwords,
                     DataFileBytes* keep) {
    key_index = "*";
    starts.Starts.clear();
    starts.FirstBucket.clear();
    headwords.First.clear();
    headwords.Lines.clear();
    // At start-up, into the pages of the file read before.
    FileBytes file;
    if (keep) file = std::move(keep->spare);
    if (!file.Read(e.rt.DataFolder() / name)) {
        buckets.reset(0, 30000);
        headwords.First.assign(1, 0);
        headwords.Reserve_Tables();
        Add_Load_Error(e, Unreadable_File_Message(e, "dictionary index", name));
        return false;
    }
    // Each bucket is built as soon as its run of lines ends, at its final size; the buckets go
    // into their slots when their number is known.
    // A line of the run as its place in the bytes.
    struct Line {
        uint32_t at, size; // the text without its line end
        uint32_t semi;     // the length of the headword: up to its first ";"
    };
    const std::string_view bytes = file.view();
    const auto headword_of = [&](const Line& l) { return std::string_view(bytes.data() + l.at, l.semi); };
    // At start-up the shape checks read the lines as they are cut here.
    std::optional<IndexLineChecks> checks;
    if (keep) checks.emplace(Start_Index_Checks(e, *keep, name, bytes));
    std::vector<std::string> built; // bucket n at n - 1
    std::vector<uint32_t> first_line(1, 0);
    // The position of each line's LF in its bucket, bucket by bucket.
    std::vector<uint32_t> line_starts;
    line_starts.reserve(bytes.size() / 16);
    // The run of the bucket being read; whether its lines follow one another in the file, each
    // but the last ended by CR LF, so that the bucket holds the file's bytes as they stand; and
    // whether they come in headword order already.
    std::vector<Line> run;
    bool whole = true;
    bool in_order = true;
    // The bucket as the fetch shows it: LF, then CR LF and the line for each line, then CR.
    const auto finish_bucket = [&] {
        if (run.empty()) return;
        const size_t from = line_starts.size();
        const size_t first = run.front().at;
        const size_t inner = run.back().at + run.back().size - first;
        // The lines and the CR LF between them as they stand in the file, copied at once with
        // the three bytes before them and the one after, which are then set.
        const bool in_one_piece = whole && first >= 3 && first + inner < bytes.size();
        std::string b = in_one_piece ? std::string(bytes.data() + first - 3, inner + 4) : std::string();
        if (whole) {
            if (in_one_piece) {
                b[1] = '\r';
                b.back() = '\r';
            } else {
                b.assign(inner + 4, '\r');
                bytes.copy(b.data() + 3, inner, first);
            }
            b[0] = '\n';
            b[2] = '\n';
            for (const Line& l : run)
                line_starts.push_back(2 + l.at - first);
        } else {
            size_t size = 2;
            for (const Line& l : run)
                size += 2 + l.size;
            b.assign(size, '\r'); // its last character is the closing CR
            size_t at = 0;
            b[at++] = '\n';
            for (const Line& l : run) {
                b[at++] = '\r';
                line_starts.push_back(static_cast<uint32_t>(at));
                b[at++] = '\n';
                bytes.copy(b.data() + at, l.size, l.at);
                at += l.size;
            }
        }
        // The bucket's lines ordered by headword, the first line of a headword first.
        if (!in_order) {
            const auto by_headword = [&b](uint32_t x, uint32_t y) {
                return HeadwordIndex::HeadwordAt(b, x) < HeadwordIndex::HeadwordAt(b, y);
            };
            std::stable_sort(line_starts.begin() + static_cast<std::ptrdiff_t>(from), line_starts.end(), by_headword);
        }
        built.push_back(std::move(b));
        run.clear();
    };
    LineKey previous;
    // The characters a key is made of (the first three, or up to the ";"), packed with their
    // count, of the last line with a key: a line that begins alike has that key.
    uint32_t previous_prefix = 0;
    // Where the line after the last one kept starts when that one ended in CR LF.
    size_t joined_at = std::string_view::npos;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        const size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - bytes.data()) : bytes.size();
        std::string_view line(bytes.data() + pos, end - pos);
        pos = end + 1;
        const bool crlf = !line.empty() && line.back() == '\r';
        if (crlf) line.remove_suffix(1);
        const size_t semi = line.find(';');
        if (checks) checks->Line(line, semi);
        if (semi == std::string_view::npos) continue;
        const size_t made_of = std::min<size_t>(semi + 1, 3);
        const auto* u = reinterpret_cast<const unsigned char*>(line.data());
        uint32_t prefix = static_cast<uint32_t>(made_of) << 24 | u[0];
        if (made_of > 1) prefix |= static_cast<uint32_t>(u[1]) << 8;
        if (made_of > 2) prefix |= static_cast<uint32_t>(u[2]) << 16;
        if (prefix != previous_prefix) {
            const LineKey k = Line_Key(line, english, semi);
            if (k.size == 0) continue;
            previous_prefix = prefix;
            if (!Same_Key(k, previous)) {
                finish_bucket();
                whole = true;
                in_order = true;
                const LineKey before = previous;
                previous = k;
                const std::string key(k.view());
                starts.Starts.push_back(Len(key_index));
                key_index += key;
                key_index += '*';
                first_line.push_back(static_cast<uint32_t>(line_starts.size()));
                // The first bucket of each three-character key, and of each first one or two
                // characters of a key: what a search of the key index for "*" & text answers. A
                // beginning the key before had as well has its first bucket already.
                if (Len(key) == 3) starts.FirstBucket.emplace(key, static_cast<int>(starts.Starts.size()));
                for (size_t n = 1; n <= 2 && n <= key.size(); ++n)
                    if (n > before.size || before.text[0] != k.text[0] || (n == 2 && before.text[1] != k.text[1]))
                        starts.FirstBucket.emplace(key.substr(0, n), static_cast<int>(starts.Starts.size()));
                if (checks) checks->New_Key(k.view());
                if (!english) DoEvents(e);
            }
        }
        const Line here{static_cast<uint32_t>(line.data() - bytes.data()), static_cast<uint32_t>(line.size()),
                        static_cast<uint32_t>(semi)};
        if (!run.empty()) {
            if (here.at != joined_at) whole = false;
            if (in_order && Headword_Less(headword_of(here), headword_of(run.back()), bytes.data() + bytes.size()))
                in_order = false;
        }
        joined_at = crlf ? pos : std::string_view::npos;
        run.push_back(here);
    }
    finish_bucket();
    first_line.push_back(static_cast<uint32_t>(line_starts.size()));
    // Every key keeps its lines: the arrays grow past their usual 30000 when a file needs it.
    const int n = static_cast<int>(built.size());
    buckets.reset(0, std::max(30000, n));
    for (int k = 1; k <= n; ++k)
        buckets.set(k, std::move(built[static_cast<size_t>(k) - 1]));
    headwords.First = std::move(first_line);
    headwords.Lines = std::move(line_starts);
    headwords.Reserve_Tables();
    if (keep) Keep_Index_Checks(*keep, name, std::move(file), *checks, english);
    return true;
}

void Load_Both_Index_Files(Engine& e, DataFileBytes* keep) {
    auto& notice = e.ui.Form1.Text2;
    DoEvents(e);
    notice[1].Visible = false;
    notice[3].Visible = false;
    // The fetched bucket may show a bucket of the old data: it keeps a copy of it.
    e.DictBucket.own_all();
    Load_Index_File(e, "Finnish.db", false, e.FinnishKeyIndex, e.FinnishBuckets, e.FinnishKeyStarts,
                    e.FinnishHeadwords, keep);
    notice[1].Visible = true;
    notice[3].Visible = true;
    DoEvents(e);
    Load_Index_File(e, "English.db", true, e.EnglishKeyIndex, e.EnglishBuckets, e.EnglishKeyStarts,
                    e.EnglishHeadwords, keep);
    DoEvents(e);
    for (int k = 0; k <= 3; ++k)
        notice[k].Visible = false;
    // A fetch after a reload must not serve a bucket of the old data.
    e.BucketKey = "xxx";
}

} // namespace

void Load_Bilingual_Dictionaries(Engine& e) {
    Load_Both_Index_Files(e, nullptr);
}

void Load_Bilingual_Dictionaries(Engine& e, DataFileBytes& read) {
    Load_Both_Index_Files(e, &read);
}

namespace {

/// The bucket a search text names in one language's key index, 0 when none.
int Bucket_Number(const Engine& e, const std::string& h, bool finnish) {
    const std::string& index = finnish ? e.FinnishKeyIndex : e.EnglishKeyIndex;
    const BucketKeyPositions& starts = finnish ? e.FinnishKeyStarts : e.EnglishKeyStarts;
    // A three-character search text finds exactly its own key; shorter ones match a key prefix.
    // Both are held in the map; a text with a "*" is looked for in the key index itself.
    if (Len(h) <= 3 && h.find('*') == std::string::npos) {
        return starts.FirstBucket.get(h);
    }
    const int p = InStr(index, "*" + h);
    return p > 0 ? starts.BucketAt(p) : 0;
}

/// A word's first three characters (all of a shorter word), held apart from the word without
/// allocating, read one at a time: there are at most three.
struct FirstLetters {
    char text[3] = {};
    size_t size = 0;
    explicit FirstLetters(std::string_view word) {
        if (word.size() >= 3) {
            text[0] = word[0];
            text[1] = word[1];
            text[2] = word[2];
            size = 3;
            return;
        }
        size = word.size();
        for (size_t k = 0; k < size; ++k)
            text[k] = word[k];
    }
    std::string_view view() const { return {text, size}; }
    bool Equal(const std::string& s) const {
        if (s.size() != size) return false;
        for (size_t k = 0; k < size; ++k)
            if (s[k] != text[k]) return false;
        return true;
    }
    /// No search text at all: no characters, or three blanks (which trim away).
    bool No_Text() const { return size == 0 || (size == 3 && text[0] == ' ' && text[1] == ' ' && text[2] == ' '); }
    bool All_Blanks() const {
        for (size_t k = 0; k < size; ++k)
            if (text[k] != ' ') return false;
        return true;
    }
};

/// The text a word's first three characters are looked for with in the key index: a ";" after
/// two, "; " after one, trimmed. Built in place: it has at most three characters.
struct BucketSearchText {
    char text[3] = {};
    size_t from = 0;
    size_t size = 0;
    explicit BucketSearchText(const FirstLetters& letters) {
        for (size_t k = 0; k < letters.size; ++k)
            text[k] = letters.text[k];
        size = letters.size;
        if (size == 2) {
            text[2] = ';';
            size = 3;
        } else if (size == 1) {
            text[1] = ';';
            text[2] = ' ';
            size = 3;
        }
        while (from < size && text[from] == ' ')
            ++from;
        while (size > from && text[size - 1] == ' ')
            --size;
    }
    std::string_view view() const { return {text + from, size - from}; }
    bool Holds_Star() const {
        for (size_t k = from; k < size; ++k)
            if (text[k] == '*') return true;
        return false;
    }
};

/// The bucket of a word's first three characters: its search text asked of the map of short
/// keys as `Bucket_Number` asks it, without building a string; a text holding "*" is looked
/// for in the key index there.
[[gnu::always_inline]] inline int Bucket_Of(const Engine& e, const FirstLetters& letters, bool finnish) {
    // Three characters with no blank at either end and no "*" (nearly every word) are their own
    // search text.
    if (letters.size == 3 && letters.text[0] != ' ' && letters.text[2] != ' ' && letters.text[0] != '*' &&
        letters.text[1] != '*' && letters.text[2] != '*')
        return (finnish ? e.FinnishKeyStarts : e.EnglishKeyStarts).FirstBucket.get(letters.view());
    const BucketSearchText search(letters);
    if (search.Holds_Star()) return Bucket_Number(e, std::string(search.view()), finnish);
    return (finnish ? e.FinnishKeyStarts : e.EnglishKeyStarts).FirstBucket.get(search.view());
}

} // namespace

bool Is_Dictionary_Headword(const Engine& e, std::string_view word) {
    return Is_Dictionary_Headword(e, word, Finnish_Mode(e.ModeString));
}

bool Is_Dictionary_Headword(const Engine& e, std::string_view word, bool finnish) {
    const FirstLetters first3(word);
    if (first3.All_Blanks()) return false;
    const int n = Bucket_Of(e, first3, finnish);
    if (n <= 0) return false;
    const std::string& bucket = (finnish ? e.FinnishBuckets : e.EnglishBuckets).get(n);
    const HeadwordIndex& index = finnish ? e.FinnishHeadwords : e.EnglishHeadwords;
    if (uint32_t h = 0; Plain_Key_Hash(word, h) && static_cast<size_t>(n) + 1 < index.First.size())
        return Find_Hashed(index, bucket, n, word, h) > 0;
    if (bucket.size() < word.size() + 2) return false;
    return bucket.find(Line_Start(word, ";")) != std::string::npos;
}

std::string_view Dictionary_Entry_List(const Engine& e, std::string_view word) {
    const FirstLetters first3(word);
    if (first3.All_Blanks()) return {};
    const bool finnish = Finnish_Mode(e.ModeString);
    const int n = Bucket_Of(e, first3, finnish);
    if (n <= 0) return {};
    const std::string& bucket = (finnish ? e.FinnishBuckets : e.EnglishBuckets).get(n);
    const HeadwordIndex& index = finnish ? e.FinnishHeadwords : e.EnglishHeadwords;
    size_t lf = std::string::npos;
    if (uint32_t h = 0; Plain_Key_Hash(word, h) && static_cast<size_t>(n) + 1 < index.First.size()) {
        if (const int at = Find_Hashed(index, bucket, n, word, h); at > 0) lf = static_cast<size_t>(at) - 1;
    } else if (bucket.size() >= word.size() + 2) {
        lf = bucket.find(Line_Start(word, ";"));
    }
    if (lf == std::string::npos) return {};
    const size_t from = lf + 1 + word.size() + 1;
    const size_t to = bucket.find_first_of("\r\n", from);
    return std::string_view(bucket).substr(from, (to == std::string::npos ? bucket.size() : to) - from);
}

namespace {

/// `Load_Dictionary_Bucket` after its first yield.
void Load_Bucket_After_Yield(Engine& e, std::string_view Word) {
    // Held apart from `Word`, which the yield below may change.
    const FirstLetters first3(Word);
    if (e.SingleWordMode > 0) e.BucketKey = "xxx";
    const bool finnish = Finnish_Mode(e.ModeString);
    const char language = finnish ? 'S' : 'E';
    // The same letters of the same language: the bucket is already there. No search text at all
    // (an empty word, or three blanks, which trim away): nothing is fetched.
    const bool cached =
        first3.Equal(e.BucketKey) && e.BucketLanguage.size() == 1 && e.BucketLanguage[0] == language;
    if (cached || first3.No_Text()) return;
    const StringSlots& buckets = finnish ? e.FinnishBuckets : e.EnglishBuckets;
    const int n = Bucket_Of(e, first3, finnish);
    // The bucket is shown where it is stored, not copied.
    if (n > 0) {
        e.DictBucket.show(1, buckets.get(n));
        e.BucketNumber = n;
    } else {
        e.DictBucket.set(1, "xxx");
        e.BucketNumber = 0;
    }
    DoEvents(e);
    // Both are written in their own storage: the letters of one word after another are nearly
    // always three.
    if (e.BucketKey.size() == first3.size) {
        for (size_t k = 0; k < first3.size; ++k)
            e.BucketKey[k] = first3.text[k];
    } else {
        e.BucketKey.assign(first3.text, first3.size);
    }
    if (e.BucketLanguage.size() == 1)
        e.BucketLanguage[0] = language;
    else
        e.BucketLanguage.assign(1, language);
}

} // namespace

bool Bucket_Is_Current(const Engine& e, std::string_view first3, char language) {
    return first3.size() == 3 && first3 != "xxx" && e.BucketKey == first3 && e.BucketLanguage.size() == 1 &&
           e.BucketLanguage[0] == language;
}

bool Bucket_Fetch_Keeps(const Engine& e, std::string_view first3, char language) {
    return e.SingleWordMode == 0 && Bucket_Is_Current(e, first3, language);
}

void Load_Dictionary_Bucket(Engine& e, std::string& Word) {
    DoEvents(e);
    Load_Bucket_After_Yield(e, Word);
}

void Load_Dictionary_Bucket(Engine& e, std::string_view Word) {
    DoEvents(e);
    Load_Bucket_After_Yield(e, Word);
}

} // namespace ombrix
