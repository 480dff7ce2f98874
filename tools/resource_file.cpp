// Reading the resource file's sources: grammar sections, irregular verbs, messages, help texts.
#include "resource_file.h"

#include "encoding.h"
#include "grammar_sections.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ombrix::tools {

namespace {

// Gives one string a line without its line ending. A newline at the very end adds no empty line,
// but blank lines inside the text are kept: "a\n\nb\n" gives "a", "", "b". MessageBlock relies on
// this for its line numbers and HelpLines for its blank lines.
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

// Splits at runs of white space, so a line of blanks gives no words.
std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// Opened in binary, so the bytes arrive unchanged; carriage returns are left for split_lines to
// drop.
bool read_text(const std::filesystem::path& p, std::string& out, std::string& error) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        error = "cannot read " + p.string();
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

} // namespace

bool GrammarSection(const std::vector<std::string>& lines, const std::string& name, TableSection& out,
                    std::string& error) {
    // Also guards the iterator arithmetic below, which would step before the beginning with fewer
    // than two lines. Exactly two lines are accepted and give a section without data.
    if (lines.size() < 2) {
        error = name + ": a section needs its terminator line and the line after it";
        return false;
    }
    out.Lines.assign(lines.begin(), lines.end() - 2);
    out.Terminator = lines[lines.size() - 2];
    out.AfterTerminator = lines.back();
    return true;
}

bool IrregularVerbSection(std::string_view text, TableSection& out, std::string& error) {
    out = TableSection{};
    // Only the line after the terminator is set here; the terminator itself keeps the value a
    // fresh TableSection has.
    out.AfterTerminator = grammar::kSkippedLine;
    int line_no = 0;
    for (const auto& line : split_lines(text)) {
        ++line_no;
        if (line.rfind("//", 0) == 0) continue;
        const auto words = words_of(line);
        if (words.empty()) continue;
        const std::string where = "irregular verbs:" + std::to_string(line_no);
        if (words.size() != 3) {
            error = where + ": \"" + line + "\" is not \"base past participle\"";
            return false;
        }
        // "go went gone" becomes "*go#went,gone%". The record is joined first and converted as a
        // whole, so one check covers all three words.
        auto cp = Utf8To1252("*" + words[0] + "#" + words[1] + "," + words[2] + "%");
        if (!cp) {
            error = where + ": \"" + line + "\" has no Windows-1252 form";
            return false;
        }
        out.Lines.push_back(*cp);
    }
    return true;
}

bool MessageBlock(std::string_view text, const std::string& name, std::vector<std::string>& lines,
                  std::string& error) {
    lines.clear();
    int line_no = 0;
    // Tells a number given with empty text from one not given at all, which look alike in `lines`;
    // without it a repeat of an empty message would go unnoticed.
    std::vector<bool> given;
    for (const auto& raw : split_lines(text)) {
        ++line_no;
        if (raw.empty() || raw.rfind("//", 0) == 0) continue;
        size_t i = 0;
        int n = 0;
        // The bound on n stops the reading soon after the limit is passed, so a long run of digits
        // cannot overflow: n is at most 15009 here and is then refused by the range check.
        while (i < raw.size() && raw[i] >= '0' && raw[i] <= '9' && n <= 1500)
            n = n * 10 + (raw[i++] - '0');
        // The number must be followed by one space or the end of the line, so "12abc" is refused
        // while "12" alone is message 12 with empty text.
        if (i == 0 || n < 1 || n > 1499 || (i < raw.size() && raw[i] != ' ')) {
            error =
                name + ":" + std::to_string(line_no) + ": expected \"number text\" with a number 1 to 1499";
            return false;
        }
        // Skips just the one separating space; further spaces belong to the message.
        auto cp = Utf8To1252(i < raw.size() ? std::string_view(raw).substr(i + 1) : std::string_view());
        if (!cp) {
            error = name + ":" + std::to_string(line_no) + ": text has no Windows-1252 form";
            return false;
        }
        // Numbers may come in any order: both vectors grow together to the highest number so far,
        // and the gaps stay empty. After "3 x" there are three lines, the first two empty.
        if (static_cast<int>(lines.size()) < n) lines.resize(n), given.resize(n);
        if (given[n - 1]) {
            error = name + ":" + std::to_string(line_no) + ": message " + std::to_string(n) + " given twice";
            return false;
        }
        given[n - 1] = true;
        lines[n - 1] = *cp;
    }
    return true;
}

bool MessageBlocks(std::string_view english, std::string_view finnish,
                   std::vector<std::string>& english_lines, std::vector<std::string>& finnish_lines,
                   std::string& error) {
    if (!MessageBlock(english, "messages/english", english_lines, error) ||
        !MessageBlock(finnish, "messages/finnish", finnish_lines, error))
        return false;
    // Runs to the longer of the two blocks, counting numbers past the end of the shorter one as
    // not given. Empty text counts as not given too, so a message that is empty in one language
    // and absent from the other passes.
    for (size_t n = 0; n < std::max(english_lines.size(), finnish_lines.size()); ++n) {
        const bool e = n < english_lines.size() && !english_lines[n].empty();
        const bool f = n < finnish_lines.size() && !finnish_lines[n].empty();
        if (e != f) {
            error =
                "message " + std::to_string(n + 1) + " is given in " + (e ? "English" : "Finnish") + " only";
            return false;
        }
    }
    return true;
}

bool HelpLines(std::string_view text, const std::string& name, std::vector<std::string>& lines,
               std::string& error) {
    lines.clear();
    for (const auto& l : split_lines(text)) {
        auto cp = Utf8To1252(l);
        if (!cp) {
            error = name + ": \"" + l + "\" has no Windows-1252 form";
            return false;
        }
        lines.push_back(*cp);
    }
    return true;
}

bool ReadResourceSources(const std::filesystem::path& folder, ResourceSources& out, std::string& error) {
    out = ResourceSources{};
    GrammarTableSections t;
    std::string header, verbs;
    if (!read_text(folder / "tables" / "header.txt", header, error) ||
        !read_text(folder / "tables" / "irregular_verbs.txt", verbs, error))
        return false;
    const auto header_lines = split_lines(header);
    if (header_lines.size() != 2) {
        error = "tables/header.txt: the tables part needs exactly two header lines";
        return false;
    }
    for (int k = 0; k < 2; ++k) {
        auto cp = Utf8To1252(header_lines[k]);
        if (!cp) {
            error = "tables/header.txt: \"" + header_lines[k] + "\" has no Windows-1252 form";
            return false;
        }
        t.Header[k] = *cp;
    }
    if (!IrregularVerbSection(verbs, t.IrregularVerbs, error)) return false;

    std::vector<std::string> problems;
    // Read_Sections collects its faults in `problems` instead of stopping; only the first is
    // passed on.
    const auto sections = grammar::Read_Sections((folder / "grammar").string(), problems);
    if (!problems.empty()) {
        error = "grammar: " + problems.front();
        return false;
    }
    // Maps a section number to its place in `t`. The size is 25 so that the numbers 1 to 24 index
    // it directly; entries left null, such as 5, have no place in the tables.
    std::vector<TableSection*> by_number(25, nullptr);
    by_number[1] = &t.Paradigms;
    by_number[2] = &t.LongParadigms;
    by_number[3] = &t.VerbParadigms2;
    by_number[4] = &t.VerbParadigms1;
    by_number[6] = &t.Postpositions;
    by_number[7] = &t.EndingsShort;
    by_number[8] = &t.EndingsLong;
    // Sections 9 to 18 are the ten noun rule sets, and 19 to 24 below the six verb rule sets.
    for (int k = 0; k < 10; ++k)
        by_number[9 + k] = &t.NounRules[k];
    for (int k = 0; k < 6; ++k)
        by_number[19 + k] = &t.VerbRules[k];
    for (int n = 1; n <= 24; ++n) {
        // A number without a place is passed over, so its section may be absent and is ignored if
        // present.
        if (!by_number[n]) continue;
        const auto it = sections.find(n);
        const std::string name = "grammar/" + grammar::Section_File_Name(n);
        if (it == sections.end()) {
            error = name + " is missing";
            return false;
        }
        if (!GrammarSection(it->second, name, *by_number[n], error)) return false;
    }
    // The filled sections are checked as a whole before they are laid out as lines, so a fault
    // ends the run before `TableLines` is set.
    if (!Check_Table_Sections(t, error)) return false;
    out.TableLines = Tables_Part_Lines(t);

    std::string en, fi, help_en, help_fi;
    if (!read_text(folder / "messages" / "english.txt", en, error) ||
        !read_text(folder / "messages" / "finnish.txt", fi, error) ||
        !read_text(folder / "help" / "english.txt", help_en, error) ||
        !read_text(folder / "help" / "finnish.txt", help_fi, error))
        return false;
    // The helpers write straight into `out`, so after a failure it may be partly filled and must
    // not be used.
    return MessageBlocks(en, fi, out.EnglishMessages, out.FinnishMessages, error) &&
           HelpLines(help_en, "help/english", out.EnglishHelp, error) &&
           HelpLines(help_fi, "help/finnish", out.FinnishHelp, error);
}

} // namespace ombrix::tools
