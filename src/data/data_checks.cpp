// Start-up checks of the data files' shape: a damaged file is named, never silently used.
#include "data/data_checks.h"

#include "core/engine.h"
#include "core/files.h"
#include "data/dictionary.h"
#include "data/index_line_checks.h"
#include "data/resource_lines.h"
#include "data/resource_pack.h"
#include "data/scramble.h"
#include "forms/runtime.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ombrix {

namespace {

bool Starts(std::string_view line, std::string_view prefix) {
    // The first character settles most lines without a compare.
    if (line.size() < prefix.size() || (!prefix.empty() && line[0] != prefix[0])) return false;
    return line.substr(0, prefix.size()) == prefix;
}

// The lines of a text read one by one while checking that CR LF ends every line: no LF without
// its CR, no CR without its LF, and a line end at the end. The first fault in the text ends the
// reading and is named. Up to each LF the only CR may stand right before it.
class CrlfLines {
public:
    explicit CrlfLines(std::string_view text) : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()) {}

    // The next line without its line end; false at the end of the text or at a fault.
    bool Next(std::string_view& line) {
        if (p_ >= end_ || !fault_.empty()) return false;
        const auto* lf = static_cast<const char*>(std::memchr(p_, '\n', static_cast<size_t>(end_ - p_)));
        const char* line_end = lf ? lf : end_;
        const auto* cr = static_cast<const char*>(std::memchr(p_, '\r', static_cast<size_t>(line_end - p_)));
        if (lf && !cr) {
            fault_ = "its lines end in LF alone where CR LF is expected";
        } else if (cr && cr + 1 != lf) {
            fault_ = cr + 1 == end_ ? "it is truncated: its last line has no line end"
                                    : "its lines end in CR alone where CR LF is expected";
        } else if (!lf) {
            fault_ = "it is truncated: its last line has no line end";
        } else {
            line = std::string_view(p_, static_cast<size_t>(cr - p_));
            p_ = lf + 1;
            return true;
        }
        return false;
    }
    // The place of the next line in the text.
    size_t Offset() const { return static_cast<size_t>(p_ - begin_); }
    // Reads the rest of the text; what is wrong with its line ends, or "".
    const std::string& Rest_Fault() {
        std::string_view line;
        while (Next(line)) {
        }
        return fault_;
    }

private:
    const char* begin_;
    const char* p_;
    const char* end_;
    std::string fault_;
};

std::string Line_End_Fault(std::string_view bytes) {
    return CrlfLines(bytes).Rest_Fault();
}

// Sixteen bytes as one value, where the compiler offers it: a comparison of two such values gives
// each byte all ones where they are equal, zero where they differ.
#if defined(__GNUC__)
typedef char Bytes16 __attribute__((vector_size(16)));
#endif

// Whether `Line_End_Fault` finds nothing, without reading the text line by line: CR LF ends every
// line when each byte before the last is a CR exactly where the byte after it is an LF, the first
// byte is no LF and the last one is. Most of the text is read sixteen pairs at a time (the bytes
// and the bytes one place on); the little that is left, one pair at a time.
bool Crlf_Line_Ends_Sound(std::string_view bytes) {
    const size_t n = bytes.size();
    if (n == 0) return true;
    if (bytes[0] == '\n' || bytes[n - 1] != '\n') return false;
    const char* p = bytes.data();
    size_t i = 0;
#if defined(__GNUC__)
    // The 64 pairs from i: 16 bytes from i and 16 from i + 1, four times; the last of them reads
    // the byte at i + 64, so the blocks end where that byte is the text's last.
    Bytes16 mismatch = {};
    const Bytes16 cr = Bytes16{} + '\r';
    const Bytes16 lf = Bytes16{} + '\n';
    for (; i + 65 <= n; i += 64) {
        for (size_t k = i; k < i + 64; k += 16) {
            Bytes16 here, next;
            std::memcpy(&here, p + k, 16);
            std::memcpy(&next, p + k + 1, 16);
            mismatch |= (here == cr) ^ (next == lf);
        }
    }
    uint64_t halves[2];
    std::memcpy(halves, &mismatch, 16);
    if ((halves[0] | halves[1]) != 0) return false;
#endif
    for (; i + 1 < n; ++i)
        if ((p[i] == '\r') != (p[i + 1] == '\n')) return false;
    return true;
}

/// The last lines of a word file that no index line names: the index's position of one was moved.
constexpr std::string_view kLinesNamedByNone =
    "the last lines of its word file are named by none of its lines (a position moved to another line)";

int Hex_Value(char c) {
    return kIndexHexValue[static_cast<unsigned char>(c)];
}

// Splits the plain tables part into its sections as the loader reads them (the lines are moved
// into them); false with the section that never ends.
bool Parse_Table_Sections(std::vector<std::string>& lines, GrammarTableSections& t,
                          std::string& error) {
    size_t k = 0;
    for (auto& h : t.Header) {
        if (k >= lines.size()) {
            error = "the grammar tables end inside their header";
            return false;
        }
        h = std::move(lines[k++]);
    }
    std::vector<std::pair<TableSection*, const char*>> sections = {
        {&t.Paradigms, "the paradigms"},
        {&t.LongParadigms, "the long paradigms"},
        {&t.VerbParadigms2, "the verb paradigms"},
        {&t.VerbParadigms1, "the short verb paradigms"},
        {&t.IrregularVerbs, "the irregular verbs"},
        {&t.Postpositions, "the postpositions"},
        {&t.EndingsShort, "the short ending list"},
        {&t.EndingsLong, "the long ending list"}};
    for (auto& s : t.NounRules)
        sections.emplace_back(&s, "the noun rules");
    for (auto& s : t.VerbRules)
        sections.emplace_back(&s, "the verb rules");
    for (auto& [section, name] : sections) {
        const std::string_view prefix = section == &t.Paradigms ? "**" : "***";
        section->Lines.clear();
        while (k < lines.size() && !Starts(lines[k], prefix))
            section->Lines.push_back(std::move(lines[k++]));
        if (k + 1 >= lines.size()) {
            error = std::string("the grammar tables end inside ") + name;
            return false;
        }
        section->Terminator = std::move(lines[k++]);
        section->AfterTerminator = std::move(lines[k++]);
    }
    t.Trailer.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(k)),
                     std::make_move_iterator(lines.end()));
    return true;
}

} // namespace

std::string Damaged_File_Message(const Engine& e, const std::string& what, const std::string& name,
                                 const std::string& why) {
    return "The " + what + " \"" + name + "\" in the data folder \"" + e.rt.DataFolder().string() +
           "\" is damaged: " + why + ".";
}

std::optional<DataFault> Data_Fault_Of(const std::string& line) {
    // "Cannot read the <what> "<name>" in the data folder "<folder>"." and "The <what> "<name>"
    // in the data folder "<folder>" is damaged: <why>.": the name is the first quoted text, the
    // folder runs to the quote before the line's own ending.
    constexpr std::string_view kUnreadable = "Cannot read the ";
    constexpr std::string_view kDamaged = "The ";
    constexpr std::string_view kInFolder = "\" in the data folder \"";
    constexpr std::string_view kIsDamaged = "\" is damaged: ";
    const bool unreadable = line.starts_with(kUnreadable);
    if (!unreadable && !line.starts_with(kDamaged)) return std::nullopt;
    const size_t name_at = line.find('"');
    const size_t in_folder = name_at == std::string::npos ? name_at : line.find(kInFolder, name_at + 1);
    if (in_folder == std::string::npos) return std::nullopt;
    const size_t folder_at = in_folder + kInFolder.size();
    const size_t folder_end =
        unreadable ? (line.ends_with("\".") ? line.size() - 2 : std::string::npos) : line.rfind(kIsDamaged);
    if (folder_end == std::string::npos || folder_end < folder_at) return std::nullopt;
    DataFault fault{unreadable ? DataFaultKind::Unreadable : DataFaultKind::Damaged,
                    line.substr(name_at + 1, in_folder - name_at - 1),
                    line.substr(folder_at, folder_end - folder_at)};
    if (unreadable) {
        // A file there that the reads refuse: not a regular file, or too large.
        std::error_code ec;
        const auto path = std::filesystem::path(fault.folder) / fault.name;
        const auto status = std::filesystem::status(path, ec);
        if (!ec && std::filesystem::exists(status) &&
            (!std::filesystem::is_regular_file(status) || FileSize(path).value_or(0) > kLargestFileRead))
            fault.kind = DataFaultKind::Refused;
        return fault;
    }
    // "line <n> ..." of a dictionary index.
    const std::string_view why = std::string_view(line).substr(folder_end + kIsDamaged.size());
    if (line.starts_with("The dictionary index ") && why.starts_with("line ")) {
        long long n = 0;
        size_t k = 5;
        for (; k < why.size() && why[k] >= '0' && why[k] <= '9'; ++k)
            n = n * 10 + (why[k] - '0');
        if (k > 5) {
            fault.kind = DataFaultKind::BadIndexLine;
            fault.line = n;
        }
    }
    return fault;
}

std::string Word_File_Shape_Fault(std::string_view bytes) {
    if (bytes.empty()) return "it is empty";
    // A sound file (nearly every one) is told by its bytes alone; a damaged one is read line by
    // line for the first fault to name.
    if (Crlf_Line_Ends_Sound(bytes)) return {};
    return Line_End_Fault(bytes);
}

std::string Index_File_Shape_Fault(std::string_view bytes, const std::string_view* words, bool& words_at_fault) {
    words_at_fault = false;
    if (bytes.empty()) return "it is empty";
    // The loader reads LF line ends as well; a last line without its end is a cut file.
    if (bytes.back() != '\n') return "it is truncated: its last line has no line end";
    // One scan of the bytes, line by line. A line is the text before its LF less one CR at its
    // end; each entry of a line ends at a "," or at the line's end. The text ends in LF, so every
    // scan below stops inside it.
    const std::string_view b(bytes);
    size_t pos = 0;
    long long number = 0;
    long long named = 0; // as `IndexLineChecks` keeps it: the last word-file line named first
    while (pos < b.size()) {
        ++number;
        // The line's name is built only for the fault that names it.
        const auto where = [number] { return "line " + std::to_string(number); };
        const auto not_a_line = [&] { return where() + " is not \"headword;position:class,...\""; };
        // An empty line.
        if (b[pos] == '\n') {
            pos += 1;
            continue;
        }
        if (b[pos] == '\r' && b[pos + 1] == '\n') {
            pos += 2;
            continue;
        }
        // The headword: up to the line's first ";" (the first one of the text from here, when no
        // LF comes before it), never empty.
        const void* semi = std::memchr(b.data() + pos, ';', b.size() - pos);
        if (!semi) return not_a_line();
        const size_t k = static_cast<size_t>(static_cast<const char*>(semi) - b.data());
        if (k == pos || std::memchr(b.data() + pos, '\n', k - pos)) return not_a_line();
        // The entries: at most twelve hex digits, ":", one digit, then "," or the line's end.
        size_t at = k + 1;
        while (true) {
            size_t d = at;
            long long p = 0;
            // A thirteenth digit already spoils the entry; reading stops there.
            while (d - at <= 12 && Hex_Value(b[d]) >= 0)
                p = p * 16 + Hex_Value(b[d++]);
            if (d == at || d - at > 12 || b[d] != ':' || b[d + 1] < '0' || b[d + 1] > '9') return not_a_line();
            size_t next = d + 3;
            bool line_ends = true;
            if (b[d + 2] == ',') {
                line_ends = false;
            } else if (b[d + 2] == '\r' && b[d + 3] == '\n') {
                next = d + 4;
            } else if (b[d + 2] != '\n') {
                return not_a_line();
            }
            if (p == 0) return not_a_line();
            if (words) {
                const auto size = static_cast<long long>(words->size());
                const bool line_start = p == 1 || (p <= size && p >= 3 && (*words)[p - 2] == '\n');
                if (!line_start) {
                    words_at_fault = true;
                    return p > size ? where() + " of the index points past its end"
                                    : where() + " of the index points into the middle of one of its lines";
                }
                if (p > named) {
                    if (named != 0 && static_cast<uint64_t>(p) != IndexLineChecks::Next_Line_Start(
                                                                      *words, static_cast<uint64_t>(named)))
                        return where() +
                               " points to a line of its word file out of the order the file was written "
                               "in (a position moved to another line)";
                    named = p;
                }
            }
            at = next;
            if (line_ends) break;
        }
        pos = at;
    }
    if (words && named != 0 &&
        IndexLineChecks::Next_Line_Start(*words, static_cast<uint64_t>(named)) <= words->size())
        return std::string(kLinesNamedByNone);
    return {};
}

std::string Index_Key_Order_Fault(std::string_view bytes, bool english) {
    // The loader makes one bucket of each run of lines that share a key, and the look-up fetches
    // the first bucket of a key: a line whose key stood before, with other keys in between, is
    // never found.
    std::unordered_set<std::string> earlier;
    std::string current;
    size_t pos = 0;
    long long number = 0;
    while (pos < bytes.size()) {
        ++number;
        size_t end = bytes.find('\n', pos);
        if (end == std::string::npos) end = bytes.size();
        const std::string_view line(bytes.data() + pos, end - pos);
        pos = end + 1;
        std::string key = Dictionary_Line_Key(line, english);
        if (key.empty() || key == current) continue;
        if (earlier.count(key))
            return "line " + std::to_string(number) + " is out of order: its key \"" + key +
                   "\" stands apart from the earlier lines of that key";
        if (!current.empty()) earlier.insert(current);
        current = std::move(key);
    }
    return {};
}

std::string IndexLineChecks::Fault(bool english, bool& words_at_fault) const {
    words_at_fault = false;
    // A line that did not read right, or a file cut inside its last line: the check of the
    // whole file names the fault.
    if (!sound_) {
        std::string fault = Index_File_Shape_Fault(bytes_, positions_ ? &words_ : nullptr, words_at_fault);
        if (!fault.empty()) return fault;
    } else if (positions_ && named_ != 0 && Next_Line_Start(words_, named_) <= words_.size()) {
        return std::string(kLinesNamedByNone);
    }
    // The keys of the runs in a table of their own, a power of two of slots at most half full
    // (no packed key is 0: it holds its length). A key that comes back is looked for in order.
    size_t size = 16;
    while (size < 2 * keys_.size())
        size *= 2;
    std::vector<uint64_t> slots(size, 0);
    for (const uint64_t key : keys_) {
        for (size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & (size - 1);; i = (i + 1) & (size - 1)) {
            if (slots[i] == 0) {
                slots[i] = key;
                break;
            }
            if (slots[i] == key) return Index_Key_Order_Fault(bytes_, english);
        }
    }
    return {};
}

std::string Resource_File_Shape_Fault(std::string_view bytes) {
    if (bytes.empty()) return "it is empty";
    // A line-end fault anywhere is named before a missing marker: the first one in the file.
    if (!Crlf_Line_Ends_Sound(bytes)) return Line_End_Fault(bytes);
    // The closing markers in file order; the tables part is stored scrambled and never reads as
    // a marker, the other parts are plain.
    struct Marker {
        std::string_view text;
        const char* ends;
    };
    constexpr Marker kMarkers[] = {{"xxxxx", "the grammar tables"},   {"zzzzz", "the synonyms"},
                                   {"xxxxx", "the English messages"}, {"xxxxx", "the Finnish messages"},
                                   {"xxxxx", "the English help"},     {"xxxxx", "the Finnish help"}};
    const auto missing = [](const Marker& m) {
        return "the \"" + std::string(m.text) + "\" line that ends " + m.ends + " is missing";
    };
    // The lines before the first marker are the tables part, unscrambled as they go by (the
    // scrambler runs on from line to line in file order).
    TableScrambler scrambler;
    scrambler.Reset();
    std::vector<std::string> plain;
    CrlfLines lines(bytes);
    std::string_view line;
    bool found = false;
    while (!found && lines.Next(line)) {
        found = Starts(line, kMarkers[0].text);
        if (!found) plain.push_back(scrambler.Unscramble(line));
    }
    if (!found) return missing(kMarkers[0]);
    // Every line ends in CR LF, so each later marker is the next place its text stands at a
    // line's start: the lines between are passed over unread.
    LineReader rest(bytes.substr(lines.Offset()));
    for (const Marker& m : std::span(kMarkers).subspan(1))
        if (!rest.SkipThrough(m.text)) return missing(m);
    GrammarTableSections tables;
    std::string error;
    if (!Parse_Table_Sections(plain, tables, error)) return error;
    if (!Check_Table_Sections(tables, error)) return "the grammar tables are not valid (" + error + ")";
    return {};
}

namespace {

// Each dictionary index and the word file its positions point into.
struct IndexAndWords {
    const char* index;
    const char* words;
};
constexpr IndexAndWords kIndexFiles[] = {{"Finnish.db", "English.wds"}, {"English.db", "finnish.wds"}};

// Takes the file `name` from `read` when the loading read it; false when it did not.
bool Take(DataFileBytes* read, const char* name, DataFileRead& file) {
    if (!read) return false;
    const auto it = read->files.find(name);
    if (it == read->files.end()) return false;
    file = std::move(it->second);
    read->files.erase(it);
    return true;
}

void Check_Files(Engine& e, DataFileBytes* read) {
    const auto folder = e.rt.DataFolder();
    for (const IndexAndWords p : kIndexFiles) {
        // The word file as the loading of its index read and checked it, or read now.
        DataFileRead words;
        const bool words_from_loading = Take(read, p.words, words);
        std::string_view words_view;
        const std::string_view* checked_words = nullptr;
        if (!words_from_loading && !words.bytes.Read(folder / p.words)) {
            Add_Load_Error(e, Unreadable_File_Message(e, "word file", p.words));
        } else if (auto fault = words.checked ? words.fault : Word_File_Shape_Fault(words.bytes.view());
                   !fault.empty()) {
            Add_Load_Error(e, Damaged_File_Message(e, "word file", p.words, fault));
        } else {
            words_view = words.bytes.view();
            checked_words = &words_view;
        }
        // The loading's checks of the index hold when they read its positions against the same
        // word file: the one it read, or none when neither could read it.
        DataFileRead index;
        const bool index_from_loading = Take(read, p.index, index);
        bool words_at_fault = false;
        std::string fault;
        if (index_from_loading && index.checked && (words_from_loading || !checked_words)) {
            fault = index.fault;
            words_at_fault = index.words_at_fault;
        } else {
            // Read again where the loading checked it (and kept no bytes) against another word file.
            if ((!index_from_loading || index.checked) && !index.bytes.Read(folder / p.index)) {
                Add_Load_Error(e, Unreadable_File_Message(e, "dictionary index", p.index));
                continue;
            }
            fault = Index_File_Shape_Fault(index.bytes.view(), checked_words, words_at_fault);
            if (fault.empty()) fault = Index_Key_Order_Fault(index.bytes.view(), std::string(p.index) == "English.db");
        }
        if (fault.empty()) continue;
        if (words_at_fault)
            Add_Load_Error(
                e, Damaged_File_Message(e, "word file", p.words,
                                        std::string("it does not match \"") + p.index + "\": " + fault));
        else
            Add_Load_Error(e, Damaged_File_Message(e, "dictionary index", p.index, fault));
    }
    DataFileRead resources;
    const bool resources_from_loading = Take(read, "Ombrix.mph", resources);
    if (!resources_from_loading && !resources.bytes.Read(folder / "Ombrix.mph")) {
        Add_Load_Error(e, Unreadable_File_Message(e, "resource file", "Ombrix.mph"));
    } else if (auto fault = resources.checked ? resources.fault : Resource_File_Shape_Fault(resources.bytes.view());
               !fault.empty()) {
        Add_Load_Error(e, Damaged_File_Message(e, "resource file", "Ombrix.mph", fault));
    }
    // The pages the loading passed on from file to file go back.
    if (read) read->spare.clear();
}

} // namespace

IndexLineChecks Start_Index_Checks(Engine& e, DataFileBytes& read, const std::string& index_name,
                                   std::string_view index_bytes) {
    const char* words_name = nullptr;
    for (const IndexAndWords p : kIndexFiles)
        if (index_name == p.index) words_name = p.words;
    if (!words_name) return IndexLineChecks(index_bytes, nullptr);
    // The word file's own check comes first: a damaged one has its positions left unchecked.
    DataFileRead words;
    if (!words.bytes.Read(e.rt.DataFolder() / words_name)) return IndexLineChecks(index_bytes, nullptr);
    words.checked = true;
    words.fault = Word_File_Shape_Fault(words.bytes.view());
    const bool sound = words.fault.empty();
    DataFileRead& kept = read.files[words_name] = std::move(words);
    const std::string_view view = kept.bytes.view();
    return IndexLineChecks(index_bytes, sound ? &view : nullptr);
}

void Keep_Index_Checks(DataFileBytes& read, const std::string& index_name, FileBytes&& bytes,
                       const IndexLineChecks& checks, bool english) {
    DataFileRead& kept = read.files[index_name];
    kept.checked = true;
    kept.fault = checks.Fault(english, kept.words_at_fault);
    // The checks are done with the bytes: their pages take the next file.
    read.spare = std::move(bytes);
}

void Check_Kept_Resource_File(DataFileBytes& read) {
    const auto it = read.files.find("Ombrix.mph");
    if (it == read.files.end() || it->second.checked) return;
    it->second.fault = Resource_File_Shape_Fault(it->second.bytes.view());
    it->second.checked = true;
    read.spare = std::move(it->second.bytes);
}

void Check_Data_Files(Engine& e) {
    Check_Files(e, nullptr);
}

void Check_Data_Files(Engine& e, DataFileBytes& read) {
    Check_Files(e, &read);
}

} // namespace ombrix
