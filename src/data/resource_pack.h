// Writes the resource file "Ombrix.mph" from plain sections: the data builders' and tests' packer.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ombrix {

/// One section of the tables part: its lines, the terminator line that ends it (joined into the
/// table like any line, so its text becomes part of the table) and the one line after it that
/// the loader reads and drops.
struct TableSection {
    std::vector<std::string> Lines;
    std::string Terminator = "***";
    std::string AfterTerminator;
};

/// The grammar tables in the loader's section order, as plain (unscrambled) Windows-1252 text.
///
///  - `Paradigms`: one paradigm per line into `InflectionParadigms` slots 1, 2, ... (at most
///    1950); its terminator must begin with "**" (default "**") and fills the next slot.
///  - `LongParadigms`: slots 1951, 1952, ... (at most 1050).
///  - `VerbParadigms2`, `VerbParadigms1`: appended to `VerbParadigms` slots 2 and 1.
///  - `IrregularVerbs`, `Postpositions`, `EndingsShort`, `EndingsLong`: appended to their string
///    tables. The short list's file part, terminator included, must fill exactly the leading "/"
///    and entries 1 to 1711 of five characters each.
///  - `NounRules` (noun classes 1 to 10) and `VerbRules` (verb classes 1 to 6).
///  - `Trailer`: lines after the last section, read and dropped, before the closing "xxxxx" line.
///
/// Every section but the first needs a terminator that begins with "***".
struct GrammarTableSections {
    std::array<std::string, 2> Header;
    TableSection Paradigms{{}, "**", {}};
    TableSection LongParadigms;
    TableSection VerbParadigms2;
    TableSection VerbParadigms1;
    TableSection IrregularVerbs;
    TableSection Postpositions;
    TableSection EndingsShort;
    TableSection EndingsLong;
    std::array<TableSection, 10> NounRules;
    std::array<TableSection, 6> VerbRules;
    std::vector<std::string> Trailer;
};

/// Number of entries, terminator included, that the tables part's short ending list fills, so that
/// the loader's four built-in entries become entries 1712 to 1715.
inline constexpr int kShortEndingEntries = 1711;

/// Checks that the sections keep what the loader relies on: every terminator with its prefix and
/// no earlier line of its section beginning with it (a section ending early shifts everything
/// after it), the paradigms within their slots, the entry formats of every section, and the short
/// ending list filling exactly `kShortEndingEntries` entries. False with the first fault in `error`.
bool Check_Table_Sections(const GrammarTableSections& tables, std::string& error);

/// The plain lines of the tables part in file order (headers, each section's lines, terminator
/// and dropped line, the trailer), before scrambling and without the closing "xxxxx" line.
std::vector<std::string> Tables_Part_Lines(const GrammarTableSections& tables);

/// Everything the resource file holds, as plain Windows-1252 lines without line breaks.
struct ResourceSources {
    /// The tables part's plain lines (see `Tables_Part_Lines`); scrambled when packed.
    std::vector<std::string> TableLines;
    /// One line per headword: the headword, " (" and the text the dictionary window shows.
    std::vector<std::string> SynonymLines;
    /// Line n is message n (at most 1499 lines: the closing marker takes the next slot).
    std::vector<std::string> EnglishMessages;
    std::vector<std::string> FinnishMessages;
    std::vector<std::string> EnglishHelp;
    std::vector<std::string> FinnishHelp;
};

/// Packs the sources into the bytes of "Ombrix.mph" (lines ending in CR LF):
///   scrambled tables part, "xxxxx" line (stored plain), synonym lines, "zzzzz" line, English
///   messages, "xxxxx", Finnish messages, "xxxxx", English help, "xxxxx", Finnish help, "xxxxx".
/// The tables part is scrambled with a fresh `TableScrambler` whose counter runs on across lines,
/// exactly as the loader unscrambles it. Answers false with a reason in `error` when a line would
/// break the layout: a line break inside a line, a scrambled table line that reads as a marker,
/// a synonym, message or help line that begins with a marker ("xxxxx" or "zzzzz"), or a message
/// block too long for the message table.
bool Pack_Resource_File(const ResourceSources& sources, std::string& bytes, std::string& error);

/// Packs and writes the file; false with a reason in `error` when packing or writing fails.
bool Write_Resource_File(const std::filesystem::path& path, const ResourceSources& sources,
                         std::string& error);

} // namespace ombrix
