// Resource file packer: tables part scrambled, then synonyms, message blocks and help texts.
#include "resource_file.h"

#include "data/scramble.h"
#include "encoding.h"

#include <algorithm>

namespace ombrix::tools {

namespace {

constexpr int kSections = 24;
constexpr int kParadigmSlots = 1950;     // section 1: slots 1 to 1950
constexpr int kLongParadigmSlots = 1050; // section 2: slots 1951 to 3000

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l;
    return s;
}

bool marker(std::string_view line) {
    return line.substr(0, 5) == "xxxxx" || line.substr(0, 5) == "zzzzz";
}

// "/ending#replacement" rules one after another, closed by "/" so that the terminator the loader
// appends never lengthens the last replacement.
bool ending_rules(const std::string& s) {
    if (s.empty()) return true;
    if (s.front() != '/' || s.back() != '/') return false;
    size_t i = 0;
    while (i + 1 < s.size()) {
        const size_t hash = s.find('#', i + 1);
        const size_t next = s.find('/', i + 1);
        if (hash == std::string::npos || next == std::string::npos || hash > next || hash == i + 1)
            return false;
        i = next;
    }
    return true;
}

// "/infinitive-ending#" and six form endings each closed by "#".
bool verb_paradigms(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '/') return false;
        const size_t next = s.find('/', i + 1);
        const std::string entry = s.substr(i, next == std::string::npos ? std::string::npos : next - i);
        if (std::count(entry.begin(), entry.end(), '#') != 7 || entry.back() != '#' || entry[1] == '#')
            return false;
        i = next == std::string::npos ? s.size() : next;
    }
    return true;
}

// "*base#past,participle%" records.
bool irregular_verbs(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const size_t end = s.find('%', i);
        if (s[i] != '*' || end == std::string::npos) return false;
        const std::string r = s.substr(i + 1, end - i - 1);
        const size_t hash = r.find('#'), comma = r.find(',');
        if (hash == std::string::npos || comma == std::string::npos || hash == 0 || comma < hash + 2 ||
            comma + 1 == r.size() || r.find_first_of("*#,%", comma + 1) != std::string::npos)
            return false;
        i = end + 1;
    }
    return true;
}

bool fixed_width(const std::string& s, size_t width) {
    if (s.size() % width != 0) return false;
    for (size_t i = 0; i < s.size(); i += width)
        if (s[i + width - 1] != '/' || s.substr(i, width - 1).find('/') != std::string::npos) return false;
    return true;
}

bool convert(const std::vector<std::string>& in, std::vector<std::string>& out, const std::string& where,
             std::string& error) {
    for (const auto& l : in) {
        auto cp = Utf8To1252(l);
        if (!cp) {
            error = where + ": \"" + l + "\" has no Windows-1252 form";
            return false;
        }
        out.push_back(*cp);
    }
    return true;
}

} // namespace

bool ParseTablesSource(std::string_view text, TablesSource& out, std::string& error) {
    out = TablesSource{};
    out.sections.assign(kSections, {});
    std::vector<std::string>* current = nullptr;
    bool in_header = false;
    int line_no = 0;
    for (const auto& line : split_lines(text)) {
        ++line_no;
        if (line.rfind("//", 0) == 0) continue;
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            const std::string name = line.substr(1, line.size() - 2);
            in_header = name == "header";
            if (in_header)
                current = &out.header;
            else if (name == "trailer")
                current = &out.trailer;
            else {
                int n = 0;
                for (char c : name)
                    n = (c >= '0' && c <= '9' && n < 100) ? n * 10 + (c - '0') : 1000;
                if (name.empty() || n < 1 || n > kSections) {
                    error = "tables:" + std::to_string(line_no) + ": unknown section [" + name + "]";
                    return false;
                }
                current = &out.sections[n - 1];
            }
            continue;
        }
        if (!current) {
            if (line.empty()) continue;
            error = "tables:" + std::to_string(line_no) + ": data before the first section";
            return false;
        }
        if (line.empty() && (in_header || current != &out.trailer)) continue;
        current->push_back(line);
    }
    if (out.header.size() != 2) {
        error = "tables: the header needs exactly two lines";
        return false;
    }
    return true;
}

bool TablesPartLines(const TablesSource& t, std::vector<std::string>& lines, std::string& error) {
    lines.clear();
    if (!convert(t.header, lines, "tables header", error)) return false;
    for (int n = 1; n <= kSections; ++n) {
        const std::string where = "tables section " + std::to_string(n);
        std::vector<std::string> data;
        if (!convert(t.sections[n - 1], data, where, error)) return false;
        auto fail = [&](const std::string& why) {
            error = where + ": " + why;
            return false;
        };
        for (const auto& l : data)
            if (l.rfind("***", 0) == 0 || (n == 1 && l.rfind("**", 0) == 0))
                return fail("a data line cannot begin with the terminator \"" + l.substr(0, 3) + "\"");
        if (n == 5 || n == 6) {
            // Written one verb ("base past participle") or a few postpositions a line in the source.
            std::vector<std::string> packed_lines;
            for (const auto& l : data) {
                std::string packed;
                std::vector<std::string> words;
                size_t i = 0;
                while (i < l.size()) {
                    const size_t b = l.find_first_not_of(" \t", i);
                    if (b == std::string::npos) break;
                    const size_t e = l.find_first_of(" \t", b);
                    words.push_back(l.substr(b, e == std::string::npos ? std::string::npos : e - b));
                    i = e == std::string::npos ? l.size() : e;
                }
                if (n == 6) {
                    for (const auto& w : words)
                        packed += " " + w + " ";
                } else if (words.size() == 3) {
                    packed += "*" + words[0] + "#" + words[1] + "," + words[2] + "%";
                } else if (!words.empty()) {
                    return fail("\"" + l + "\" is not \"base past participle\"");
                }
                if (!packed.empty()) packed_lines.push_back(packed);
            }
            data = packed_lines;
        }
        const std::string joined = join(data);
        std::string terminator = "***";
        if (n == 1 || n == 2) {
            for (const auto& l : data)
                if (l.size() < 2 || l.front() != '#' || l.back() != '#' ||
                    std::count(l.begin(), l.end(), '#') != 10)
                    return fail("\"" + l + "\" is not a paradigm of nine endings");
            const size_t room = n == 1 ? kParadigmSlots - 1 : kLongParadigmSlots - 1;
            if (data.size() > room) return fail("more paradigms than the table has slots");
            if (n == 1) terminator = "**";
        } else if (n == 3 || n == 4) {
            if (!verb_paradigms(joined)) return fail("not \"/ending#\" followed by six \"form#\" entries");
        } else if (n == 5) {
            if (!irregular_verbs(joined)) return fail("not \"*base#past,participle%\" records");
        } else if (n == 6) {
            if (!joined.empty() && (joined.front() != ' ' || joined.back() != ' '))
                return fail("postpositions need a blank before and after each word");
        } else if (n == 7 || n == 8) {
            const size_t width = n == 7 ? 5 : 6;
            if (!fixed_width(joined, width))
                return fail("entries must be " + std::to_string(width - 1) + " characters and \"/\"");
            terminator = std::string(width - 1, '*') + "/";
            data.insert(data.begin(), "/");
            if (n == 7) {
                const int have = static_cast<int>(joined.size() / width);
                if (have > kShortEndingEntries - 1) return fail("more entries than the paradigm slots allow");
                // Entries that match no word ending keep the built-in entries on their fixed numbers.
                for (int k = have; k < kShortEndingEntries - 1; k += 50) {
                    const int count = std::min(50, kShortEndingEntries - 1 - k);
                    std::string pad;
                    for (int i = 0; i < count; ++i)
                        pad += "~~~~/";
                    data.push_back(pad);
                }
            }
        } else {
            if (!ending_rules(joined)) return fail("not \"/ending#replacement\" rules closed by \"/\"");
        }
        lines.insert(lines.end(), data.begin(), data.end());
        lines.push_back(terminator);
        lines.push_back("(end of section " + std::to_string(n) + ")");
    }
    return convert(t.trailer, lines, "tables trailer", error);
}

bool MessageBlock(std::string_view text, const std::string& name, std::vector<std::string>& lines,
                  std::string& error) {
    lines.clear();
    int line_no = 0;
    std::vector<bool> given;
    for (const auto& raw : split_lines(text)) {
        ++line_no;
        if (raw.empty() || raw.rfind("//", 0) == 0) continue;
        size_t i = 0;
        int n = 0;
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9' && n <= 1500)
            n = n * 10 + (raw[i++] - '0');
        if (i == 0 || n < 1 || n > 1499 || (i < raw.size() && raw[i] != ' ')) {
            error =
                name + ":" + std::to_string(line_no) + ": expected \"number text\" with a number 1 to 1499";
            return false;
        }
        auto cp = Utf8To1252(i < raw.size() ? std::string_view(raw).substr(i + 1) : std::string_view());
        if (!cp) {
            error = name + ":" + std::to_string(line_no) + ": text has no Windows-1252 form";
            return false;
        }
        if (static_cast<int>(lines.size()) < n) lines.resize(n), given.resize(n);
        if (given[n - 1]) {
            error = name + ":" + std::to_string(line_no) + ": message " + std::to_string(n) + " given twice";
            return false;
        }
        given[n - 1] = true;
        lines[n - 1] = *cp;
        if (marker(lines[n - 1])) {
            error = name + ":" + std::to_string(line_no) + ": a message cannot begin like a marker line";
            return false;
        }
    }
    return true;
}

bool PackResourceFile(const ResourceSources& s, std::string& out, std::string& error) {
    out.clear();
    TablesSource tables;
    std::vector<std::string> plain;
    if (!ParseTablesSource(s.tables, tables, error) || !TablesPartLines(tables, plain, error)) return false;
    TableScrambler scrambler;
    scrambler.Reset();
    for (const auto& line : plain) {
        const std::string stored = scrambler.Scramble(line);
        if (marker(stored)) {
            error = "tables: the line \"" + line + "\" scrambles into a marker line; reword it";
            return false;
        }
        out += stored + "\r\n";
    }
    out += "xxxxx end of tables\r\n";
    for (const auto& line : s.synonyms) {
        if (line.rfind("zzzzz", 0) == 0 || line.find_first_of("\r\n") != std::string::npos) {
            error = "synonyms: bad line \"" + line + "\"";
            return false;
        }
        out += line + "\r\n";
    }
    out += "zzzzz end of synonyms\r\n";

    std::vector<std::string> english, finnish;
    if (!MessageBlock(s.messages_english, "messages/english", english, error) ||
        !MessageBlock(s.messages_finnish, "messages/finnish", finnish, error))
        return false;
    for (size_t n = 0; n < std::max(english.size(), finnish.size()); ++n) {
        const bool e = n < english.size() && !english[n].empty();
        const bool f = n < finnish.size() && !finnish[n].empty();
        if (e != f) {
            error =
                "message " + std::to_string(n + 1) + " is given in " + (e ? "English" : "Finnish") + " only";
            return false;
        }
    }
    for (const auto* block : {&english, &finnish}) {
        for (const auto& l : *block)
            out += l + "\r\n";
        out += "xxxxx end of messages\r\n";
    }
    for (const auto& [text, name] :
         {std::pair{&s.help_english, "help/english"}, {&s.help_finnish, "help/finnish"}}) {
        for (const auto& l : split_lines(*text)) {
            auto cp = Utf8To1252(l);
            if (!cp || marker(*cp)) {
                error = std::string(name) + ": \"" + l + "\" cannot stand in a help text";
                return false;
            }
            out += *cp + "\r\n";
        }
        out += "xxxxx end of help\r\n";
    }
    return true;
}

} // namespace ombrix::tools
