// dictd reader: the index gives each article's offset and length in the decompressed .dict text.
#include "dictd.h"

#include <cctype>

#include <zlib.h>

#include <fstream>
#include <sstream>

namespace ombrix::tools {

namespace {

// Loads the whole decompressed dictionary text into memory, then walks the index and turns the
// slice named by each article line into a SourceEntry. ReadDictd drives this: it decodes the two
// base-64 columns, checks them against the text size and hands the slice to ParseDictdArticle. The
// parser works on string views into that text and copies what it keeps into strings, so the
// entries outlive the buffer. Splitting a sense into single translations is a separate later step,
// which callers run on the stored sense text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The lines are views into s, so they are valid only as long as the caller's text. Blank lines
// inside the text are kept, and only trailing ones are dropped, which makes an empty or all-blank
// article give an empty list.
std::vector<std::string_view> split_lines(std::string_view s) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // The test is <= so that the text after the last newline, even when empty, still becomes a
    // line; the trailing trim removes it if blank.
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        if (end == std::string_view::npos) end = s.size();
        auto line = s.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && trim(lines.back()).empty())
        lines.pop_back();
    return lines;
}

// "12. text" at the very start of a line (no indent): the sense number, else 0. Indented numbers
// are the sub-numbering of one sense's definitions.
int sense_number(std::string_view line, std::string_view& rest) {
    size_t i = 0;
    int n = 0;
    // At most four digits are read, so n cannot overflow; "12345. x" stops at the 5, finds no dot
    // and gives 0.
    while (i < line.size() && line[i] >= '0' && line[i] <= '9' && i < 4)
        n = n * 10 + (line[i++] - '0');
    if (i == 0 || i == line.size() || line[i] != '.') return 0;
    // A blank or the end of the line must follow the dot, so "3.5 metres" is not a sense number.
    // On these failures rest keeps its earlier value.
    if (i + 1 < line.size() && line[i + 1] != ' ') return 0;
    rest = trim(line.substr(i + 1));
    return n;
}

// A translation line may end in the marker of its definitions' sub-numbering ("sädekehä 2.").
std::string_view drop_sub_marker(std::string_view text) {
    auto t = trim(text);
    if (t.size() >= 2 && t.back() == '.') {
        size_t i = t.size() - 1;
        while (i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9')
            --i;
        // At least one digit must stand before the dot, and a blank or the start of the text
        // before the digits: "sädekehä 2." gives "sädekehä", while "etc." and "B2." stay whole.
        if (i < t.size() - 1 && (i == 0 || t[i - 1] == ' ')) return trim(t.substr(0, i));
    }
    return t;
}

// An indented " 3." line: the next definition of the same sense follows.
bool sub_marker_only(std::string_view line) {
    if (line.size() < 2 || line.back() != '.') return false;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] < '0' || line[i] > '9') return false;
    return true;
}

// gzopen also reads an uncompressed file as it is. On a read error, out may already hold part of
// the text, so callers must look at the result first.
bool read_gzip(const std::string& path, std::string& out) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    char buf[1 << 16];
    int n = 0;
    while ((n = gzread(f, buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    // gzread gives 0 at the end of the data and a negative value on an error, so the last value
    // tells a full read from a broken one.
    const bool ok = n == 0;
    gzclose(f);
    return ok;
}

} // namespace

// The most significant digit comes first: "Cb" is 2 * 64 + 27 = 155. An empty field gives -1 like
// a bad digit, so a missing number is not taken for offset 0.
long long DecodeDictdNumber(std::string_view digits) {
    static constexpr std::string_view kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.empty()) return -1;
    long long v = 0;
    for (char c : digits) {
        const auto k = kDigits.find(c);
        if (k == std::string_view::npos) return -1;
        v = v * 64 + static_cast<long long>(k);
    }
    return v;
}

SourceEntry ParseDictdArticle(std::string_view article) {
    SourceEntry e;
    const auto lines = split_lines(article);
    if (lines.empty()) return e;
    auto header = trim(lines[0]);
    // The tag is taken off before the pronunciation is cut, since it stands last: "house /haus/
    // <n>" gives pos "n", then headword "house".
    if (!header.empty() && header.back() == '>') {
        const auto open = header.rfind('<');
        if (open != std::string_view::npos) {
            e.pos = std::string(header.substr(open + 1, header.size() - open - 2));
            header = trim(header.substr(0, open));
        }
    }
    // The blank before the slash is part of the match, so a headword such as "and/or" is not cut.
    if (const auto slash = header.find(" /"); slash != std::string_view::npos)
        header = header.substr(0, slash);
    e.headword = std::string(trim(header));
    if (lines.size() < 2) return e;
    std::string_view rest;
    // The second line decides the layout of the whole article. Without a "1." there, later lines
    // that begin with a number are read as definitions.
    const bool numbered = sense_number(lines[1], rest) == 1;
    int expected = 1;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (i == 1 && !numbered) {
            e.senses.emplace_back(drop_sub_marker(lines[1]));
            e.definitions.emplace_back();
            continue;
        }
        // Only the next number in sequence opens a sense. After sense 1, a line "5. x" is stored
        // as a definition of sense 1. The untrimmed line is tested because an indent marks
        // sub-numbering.
        if (numbered && sense_number(lines[i], rest) == expected) {
            e.senses.emplace_back(drop_sub_marker(rest));
            // An empty list is added with each sense, which keeps senses and definitions the same
            // length and lets back() below refer to the current sense.
            e.definitions.emplace_back();
            ++expected;
            continue;
        }
        // A definition line of the sense before, or an indented " 3." between two of them.
        const auto line = trim(lines[i]);
        if (e.senses.empty() || line.empty() || sub_marker_only(line)) continue;
        e.definitions.back().emplace_back(line);
    }
    return e;
}

// Traced on "house, (old) home; hut": the texts are "house", "home" and "hut", and the second
// keeps "(old) home" as written.
std::vector<Translation> Translations(std::string_view sense) {
    auto clean = [](std::string_view raw) {
        std::string out;
        int d = 0;
        for (size_t i = 0; i < raw.size(); ++i) {
            const char c = raw[i];
            if (c == '(' || c == '[')
                ++d;
            else if (c == ')' || c == ']')
                d = d > 0 ? d - 1 : 0;
            else if (d == 0 && c == '#' && i + 1 < raw.size() && raw[i + 1] >= 'A' && raw[i + 1] <= 'Z') {
                // A wiki link's section anchor ("acromegaly#Englanti", the language's section)
                // is not part of the translation.
                while (i + 1 < raw.size() && (std::isalpha(static_cast<unsigned char>(raw[i + 1])) ||
                                              static_cast<unsigned char>(raw[i + 1]) >= 0x80))
                    ++i;
            } else if (d == 0 && c != ';' && c != '\t') {
                // Removing a bracket leaves the blanks on both sides of it, so runs are collapsed
                // here: "big (old) house" becomes "big house".
                if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
                out.push_back(c);
            }
        }
        // "olla ...[[-vuotias]]": the dots stood for the removed part.
        while (!out.empty() && (out.back() == ' ' || (out.size() >= 3 && out.ends_with("..."))))
            out.resize(out.back() == ' ' ? out.size() - 1 : out.size() - 3);
        return out;
    };
    std::vector<Translation> out;
    std::string chunk;
    int depth = 0;
    for (size_t i = 0; i <= sense.size(); ++i) {
        // A comma is supplied past the end so that the last part goes through the same branch as
        // the others.
        const char c = i < sense.size() ? sense[i] : ',';
        if (c == '(' || c == '[') ++depth;
        // Depth stops at 0, so a stray closing bracket does not keep later commas from splitting.
        if (c == ')' || c == ']') depth = depth > 0 ? depth - 1 : 0;
        if ((c == ',' || c == ';') && depth == 0) {
            auto t = clean(chunk);
            if (!t.empty()) out.push_back({std::string(trim(chunk)), std::move(t)});
            chunk.clear();
            continue;
        }
        chunk.push_back(c);
    }
    return out;
}

std::string FirstTranslation(std::string_view sense) {
    auto all = Translations(sense);
    return all.empty() ? std::string() : all.front().text;
}

// Entries are appended to out, which is not cleared, and those read before a failing index line
// stay in it.
bool ReadDictd(const std::string& index_path, const std::string& dict_path, std::vector<SourceEntry>& out,
               std::string& error) {
    std::ifstream index(index_path, std::ios::binary);
    if (!index) {
        error = "cannot read " + index_path;
        return false;
    }
    std::string text;
    if (!read_gzip(dict_path, text)) {
        error = "cannot read or decompress " + dict_path;
        return false;
    }
    std::string line;
    int line_no = 0;
    while (std::getline(index, line)) {
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto t1 = line.find('\t');
        const auto t2 = t1 == std::string::npos ? std::string::npos : line.find('\t', t1 + 1);
        if (t2 == std::string::npos) {
            error = index_path + ":" + std::to_string(line_no) + ": not an index line";
            return false;
        }
        if (line.rfind("00database", 0) == 0) continue;
        const auto offset = DecodeDictdNumber(std::string_view(line).substr(t1 + 1, t2 - t1 - 1));
        const auto length = DecodeDictdNumber(std::string_view(line).substr(t2 + 1));
        // An article may end exactly at the end of the text. The negative check comes first,
        // because -1 marks an undecodable column.
        if (offset < 0 || length < 0 || static_cast<size_t>(offset + length) > text.size()) {
            error = index_path + ":" + std::to_string(line_no) + ": article outside " + dict_path;
            return false;
        }
        out.push_back(ParseDictdArticle(std::string_view(text).substr(offset, length)));
    }
    return true;
}

} // namespace ombrix::tools
