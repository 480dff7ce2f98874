// Entry lists of dictionary lines and the word-file reads that turn an entry into a translation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ombrix {

struct Engine;

/// Writes the translation of the entry of class `ClassSelector` (":1", ":3" ...; empty for the
/// first entry) of `EntryList` into the next target slot and sets `WordClass`, `LookupClass` and
/// `CurrentEntry`. Shortens `EntryList` in place. Answers whether a translation now stands in the
/// new slot: an entry whose position cannot be read (not hexadecimal, outside the word file, not a
/// line start) writes nothing and clears `WordFound`, as does a blank list.
bool Fetch_Entry_Translation(Engine& e, std::string& ClassSelector, std::string& EntryList);

/// Reads, from the entry list kept for target slot `EntrySlotIndex`, the whole word-file line of
/// its first entry of class `ClassSelector` into `Translation` (":1" also finds proper nouns,
/// ":2" finds nothing); on success the selector becomes the two-digit code ("05" from ":5").
/// No entry of the class gives ""; an entry that cannot be read leaves both arguments unchanged.
void Get_Translation_By_Class(Engine& e, std::string& Translation, std::string& ClassSelector);

/// Moves the first entry of class `selector` to the front of `list` by dropping the entries
/// before it; a list without one ends empty, a list without ":" stays as it is.
void Walk_Entries(std::string& list, const std::string& selector);
/// The ":" and class digit of the list's first entry ("" when it has none).
std::string First_Entry_Tag(const std::string& list);
/// Whether `list` holds `tag` (InStr(list, tag) > 0); a tag of ":" and a class digit is looked
/// for in one pass over the list.
bool Holds_Tag(const std::string& list, const char* tag);
/// The class tags (":" and the character after it) of one entry list, read in one pass, for a
/// choice that asks of the same list many times: `Has(tag)` answers `Holds_Tag(list, tag)` while
/// the list stays as it was read. Read it again after the list changes.
class EntryTags {
  public:
    explicit EntryTags(const std::string& list) { Read(list); }
    void Read(const std::string& list) {
        list_ = &list;
        for (auto& word : marks_)
            word = 0;
        for (size_t p = 0; p + 1 < list.size(); ++p)
            if (list[p] == ':') {
                const auto c = static_cast<unsigned char>(list[p + 1]);
                marks_[c >> 6] |= uint64_t{1} << (c & 63);
            }
    }
    [[gnu::always_inline]] bool Has(const char* tag) const {
        if (tag[0] == ':' && tag[1] != '\0' && tag[2] == '\0') {
            const auto c = static_cast<unsigned char>(tag[1]);
            return ((marks_[c >> 6] >> (c & 63)) & 1) != 0;
        }
        return Holds_Tag(*list_, tag);
    }

  private:
    const std::string* list_ = nullptr;
    uint64_t marks_[4] = {};
};
/// static_cast<int>(Val(digit)) for the class digit of an entry tag, without Val's number parse
/// when it is one character.
int Class_Digit_Value(std::string_view digit);
/// static_cast<int>(Val(code)) for a two-digit class code ("01", "95"), without Val's number
/// parse when it is two digits.
int Class_Code_Value(std::string_view code);
/// Reads the word-file line of the list's first entry (after a leading ","); false when its
/// position is not hexadecimal or does not name a line of the open word file.
bool Read_First_Entry_Line(const Engine& e, const std::string& list, std::string& line);

/// Whether a word-file line's translation (before its ";") ends in "-": a compound's first part
/// ("p\xE4\xE4-" for "head"), never a word's whole translation.
bool Is_Compound_First_Part(std::string_view line);
/// Where `line`, read from `list`'s entry of class `selector`, is a compound's first part and the
/// target is Finnish, the next entry of the same class that is none takes its place, or else the
/// list's first such entry of another class (a noun's, where the class offers no other sense);
/// `line` and `selector` are rewritten to it. A list with no other translation leaves both.
void Pass_Compound_First_Part(const Engine& e, const std::string& list, std::string& selector, std::string& line);

} // namespace ombrix
