// The checks of a dictionary index that its loading makes on the way, from the lines it cuts.
#pragma once

#include "data/data_checks.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

struct Engine;

/// The value of each upper-case hex digit (the index positions' digits), -1 for every other byte.
inline constexpr std::array<signed char, 256> kIndexHexValue = [] {
    std::array<signed char, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<size_t>(c)] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        t[static_cast<size_t>(c)] = static_cast<signed char>(c - 'A' + 10);
    return t;
}();

/// The checks of a dictionary index made by its loading on the way, from the lines the loading
/// cuts anyway: what `Index_File_Shape_Fault` and then `Index_Key_Order_Fault` give for the file.
/// A file whose every line reads right and whose keys each open one run of lines is answered
/// from that; any other is checked again by those two, which name its fault.
class IndexLineChecks {
  public:
    /// For the index `bytes`, its positions checked against `words` (the bytes of its word file,
    /// to outlive the checks) unless that is null.
    IndexLineChecks(std::string_view bytes, const std::string_view* words)
        : bytes_(bytes), words_(words ? *words : std::string_view()),
          inner_starts_(words_.size() >= 2 ? words_.size() - 2 : 0), positions_(words != nullptr),
          sound_(!bytes.empty() && bytes.back() == '\n') {}

    /// One line in file order, empty ones too: its text up to its LF less one CR at its end, as
    /// a view into the bytes given, and the place of its first ";" (npos for none).
    void Line(std::string_view line, size_t semi) {
        if (!sound_ || line.empty()) return;
        // The headword before the ";", then "position:class" entries, at most twelve upper-case
        // hex digits each, a position that is not 0, one digit; "," between them.
        if (semi == std::string_view::npos || semi == 0) {
            sound_ = false;
            return;
        }
        const char* p = line.data() + semi + 1;
        const char* const end = line.data() + line.size();
        while (true) {
            const char* d = p;
            uint64_t position = 0;
            // A word file under a megabyte has positions of five digits: where the ":" stands
            // after five, they are read at once.
            const auto digit = [&p](int k) { return kIndexHexValue[static_cast<unsigned char>(p[k])]; };
            int five[5] = {-1};
            if (end - p >= 7 && p[5] == ':') {
                for (int k = 0; k < 5; ++k)
                    five[k] = digit(k);
            }
            if ((five[0] | five[1] | five[2] | five[3] | five[4]) >= 0) {
                d = p + 5;
                position = static_cast<uint64_t>(five[0]) << 16 | static_cast<uint64_t>(five[1]) << 12 |
                           static_cast<uint64_t>(five[2]) << 8 | static_cast<uint64_t>(five[3]) << 4 |
                           static_cast<uint64_t>(five[4]);
            } else {
                // The file ends in LF (or the checks are over), so the CR or LF after the line
                // ends a run of digits inside the bytes; more than twelve digits spoil the entry.
                for (int v; (v = kIndexHexValue[static_cast<unsigned char>(*d)]) >= 0; ++d)
                    position = position * 16 + static_cast<unsigned>(v);
            }
            if (d == p || d - p > 12 || end - d < 2 || d[0] != ':' || d[1] < '0' || d[1] > '9' ||
                position == 0 || !Names_Line_Start(position) || !Names_Line_In_Order(position)) {
                sound_ = false;
                return;
            }
            d += 2;
            if (d == end) return;
            if (*d != ',') {
                sound_ = false;
                return;
            }
            p = d + 1;
        }
    }
    /// The bucket key (as `Dictionary_Line_Key` gives it, at most four characters) of a line
    /// whose key is not the key of the last line before it that has one.
    void New_Key(std::string_view key) {
        uint64_t packed = static_cast<uint64_t>(key.size()) << 32;
        for (size_t k = 0; k < key.size() && k < 4; ++k)
            packed |= static_cast<uint64_t>(static_cast<unsigned char>(key[k])) << (8 * k);
        keys_.push_back(packed);
    }
    /// The fault the two checks name in the file, or "".
    std::string Fault(bool english, bool& words_at_fault) const;

  private:
    // Whether a word-file position names the first byte of one of its lines: the first, or one
    // from 3 to the file's size with an LF before it.
    bool Names_Line_Start(uint64_t p) const {
        if (!positions_) return true;
        return p - 3 < inner_starts_ ? words_[p - 2] == '\n' : p == 1;
    }
    // Whether a line start names a line in the order the word file was written in: each line is
    // written when an index line first names it, so a line not named before is the one after the
    // last line named (the first may follow lines of no index line). A position moved to the
    // start of another line breaks that order.
    bool Names_Line_In_Order(uint64_t p) {
        if (!positions_ || p <= named_) return true;
        if (named_ != 0 && p != Next_Line_Start(words_, named_)) return false;
        named_ = p;
        return true;
    }

  public:
    /// The position of the line after the one at position `p` of `words` (past its end for the last).
    static uint64_t Next_Line_Start(std::string_view words, uint64_t p) {
        const void* lf = std::memchr(words.data() + p - 1, '\n', words.size() - (p - 1));
        return lf ? static_cast<uint64_t>(static_cast<const char*>(lf) - words.data()) + 2 : words.size() + 1;
    }

  private:
    std::string_view bytes_;
    std::string_view words_;
    uint64_t inner_starts_; // how many positions lie from 3 to the word file's size
    bool positions_;
    bool sound_;
    uint64_t named_ = 0;         // the last line of the word file that a line named first
    std::vector<uint64_t> keys_; // one a run, packed: the characters and, above them, the length
};

/// The checks of the index `index_name` for its loading at start-up: its word file read into
/// `read` and checked there first, as `Check_Data_Files` checks it, and the index's positions
/// checked against it where it can be read and is sound.
IndexLineChecks Start_Index_Checks(Engine& e, DataFileBytes& read, const std::string& index_name,
                                   std::string_view index_bytes);

/// Keeps what `checks` found in the index `index_name` in `read`, and its pages (`bytes`) for the
/// next file to be read.
void Keep_Index_Checks(DataFileBytes& read, const std::string& index_name, FileBytes&& bytes,
                       const IndexLineChecks& checks, bool english);

} // namespace ombrix
