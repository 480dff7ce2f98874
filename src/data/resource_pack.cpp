// The resource-file packer: plain sections in, the loader's layout with a scrambled tables part out.
#include "data/resource_pack.h"

#include "data/scramble.h"

#include <fstream>

namespace ombrix {

namespace {

bool Has_Break(const std::string& line) {
    return line.find_first_of("\r\n") != std::string::npos;
}
bool Is_Marker(const std::string& line) {
    return line.rfind("xxxxx", 0) == 0 || line.rfind("zzzzz", 0) == 0;
}

void Add_Section(std::vector<std::string>& out, const TableSection& s) {
    out.insert(out.end(), s.Lines.begin(), s.Lines.end());
    out.push_back(s.Terminator);
    out.push_back(s.AfterTerminator);
}

bool Add_Plain_Block(std::string& bytes, const std::vector<std::string>& lines, const char* what,
                     std::string& error) {
    for (const auto& line : lines) {
        if (Has_Break(line) || Is_Marker(line)) {
            error = std::string("a ") + what + " line holds a line break or begins with a marker: " + line;
            return false;
        }
        bytes += line;
        bytes += "\r\n";
    }
    return true;
}

} // namespace

std::vector<std::string> Tables_Part_Lines(const GrammarTableSections& t) {
    std::vector<std::string> out(t.Header.begin(), t.Header.end());
    Add_Section(out, t.Paradigms);
    Add_Section(out, t.LongParadigms);
    Add_Section(out, t.VerbParadigms2);
    Add_Section(out, t.VerbParadigms1);
    Add_Section(out, t.IrregularVerbs);
    Add_Section(out, t.Postpositions);
    Add_Section(out, t.EndingsShort);
    Add_Section(out, t.EndingsLong);
    for (const auto& s : t.NounRules)
        Add_Section(out, s);
    for (const auto& s : t.VerbRules)
        Add_Section(out, s);
    out.insert(out.end(), t.Trailer.begin(), t.Trailer.end());
    return out;
}

bool Pack_Resource_File(const ResourceSources& src, std::string& bytes, std::string& error) {
    bytes.clear();
    error.clear();
    TableScrambler scrambler;
    scrambler.Reset();
    for (const auto& line : src.TableLines) {
        if (Has_Break(line)) {
            error = "a table line holds a line break: " + line;
            return false;
        }
        std::string stored = scrambler.Scramble(line);
        // Markers are found in the stored text by the interface-text reader and the loader.
        if (Is_Marker(stored)) {
            error = "a table line scrambles into a marker line: " + line;
            return false;
        }
        bytes += stored;
        bytes += "\r\n";
    }
    bytes += "xxxxx\r\n";
    if (!Add_Plain_Block(bytes, src.SynonymLines, "synonym", error)) return false;
    bytes += "zzzzz\r\n";
    for (const auto* block : {&src.EnglishMessages, &src.FinnishMessages}) {
        if (block->size() > 1499) {
            error = "a message block has more lines than the message table holds";
            return false;
        }
        if (!Add_Plain_Block(bytes, *block, "message", error)) return false;
        bytes += "xxxxx\r\n";
    }
    if (!Add_Plain_Block(bytes, src.EnglishHelp, "help", error)) return false;
    bytes += "xxxxx\r\n";
    if (!Add_Plain_Block(bytes, src.FinnishHelp, "help", error)) return false;
    bytes += "xxxxx\r\n";
    return true;
}

bool Write_Resource_File(const std::filesystem::path& path, const ResourceSources& sources,
                         std::string& error) {
    std::string bytes;
    if (!Pack_Resource_File(sources, bytes, error)) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + path.string();
        return false;
    }
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

} // namespace ombrix
