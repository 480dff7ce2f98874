// Packs the resource file "Ombrix.mph" from our text sources.
//
// Layout written, in file order (every line ends in CR LF, text in Windows-1252):
//   1. Tables part, every line scrambled with TableScrambler (one running counter from the first
//      line on): two header lines; section 1 (one paradigm a line), the line "**", one filler line;
//      section 2, "***", filler; sections 3 to 24, each followed by its terminator ("***", or for
//      the fixed-width ending lists 7 and 8 "****/" and "*****/") and a filler line; the trailer
//      lines (the first-name lists); then the line "xxxxx ..." stored plain.
//   2. Synonym part: one line per English headword, "word (" ..., then "zzzzz ...".
//   3. English messages (line n is message n), "xxxxx ..."; Finnish messages, "xxxxx ...".
//   4. English help text, "xxxxx ..."; Finnish help text, "xxxxx ...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ombrix::tools {

/// Number of entries, terminator included, that the file's short paradigm-ending list must fill
/// so that the loader's four built-in entries become entries 1712 to 1715.
inline constexpr int kShortEndingEntries = 1711;

/// The grammar tables as written in their source file (UTF-8): "[header]", "[1]" ... "[24]" and
/// "[trailer]" open sections; lines starting with "//" are comments; every other line (blank
/// lines too, except in the header) is data of the open section.
struct TablesSource {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> sections; ///< index 0 is section 1; 24 in all
    std::vector<std::string> trailer;
};

bool ParseTablesSource(std::string_view text, TablesSource& out, std::string& error);

/// The plain (unscrambled) lines of the tables part before its closing "xxxxx" line, in
/// Windows-1252: what the loader sees after unscrambling. Checks every entry's format and pads
/// the short ending list to its fixed number of entries.
bool TablesPartLines(const TablesSource& tables, std::vector<std::string>& lines, std::string& error);

/// A message block from "N text" lines (N from 1; the text may be empty): line n of the result
/// is message n, numbers not given are empty lines.
bool MessageBlock(std::string_view text, const std::string& name, std::vector<std::string>& lines,
                  std::string& error);

struct ResourceSources {
    std::string tables;                             ///< grammar tables source (UTF-8)
    std::vector<std::string> synonyms;              ///< synonym lines, already Windows-1252
    std::string messages_english, messages_finnish; ///< "N text" sources (UTF-8)
    std::string help_english, help_finnish;         ///< plain text (UTF-8)
};

/// The whole resource file. Fails with a message on malformed sources, on a text that has no
/// Windows-1252 form, and on any line that would read as a marker where it stands.
bool PackResourceFile(const ResourceSources& sources, std::string& out, std::string& error);

} // namespace ombrix::tools
