// Reads our sources of the resource file "Ombrix.mph" into the packer's plain sections.
//
// Sources under the resources folder (text in UTF-8 unless said otherwise):
//   tables/header.txt            the two header lines of the tables part
//   grammar/section*.txt         the Finnish grammar sections, Windows-1252, each with its
//                                terminator line and the line after it (see grammar/README.md)
//   tables/irregular_verbs.txt   the English irregular verbs, "base past participle" a line
//   messages/english.txt, messages/finnish.txt   "N text" lines, N the message number
//   help/english.txt, help/finnish.txt           plain help text
// The synonym lines come from WordNet (wordnet_synonyms.h); the layout and the scrambling are
// the packer's (data/resource_pack.h).
#pragma once

#include "data/resource_pack.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::tools {

/// One generated grammar section file's lines: the data lines, then its terminator line and the
/// one line after it, which must be its last two lines.
bool GrammarSection(const std::vector<std::string>& lines, const std::string& name, TableSection& out,
                    std::string& error);

/// The irregular-verb section from "base past participle" lines ("//" comments and blank lines
/// skipped): one "*base#past,participle%" record a line, closed by "***" and the dropped line.
bool IrregularVerbSection(std::string_view text, TableSection& out, std::string& error);

/// A message block from "N text" lines (N from 1; the text may be empty): line n of the result
/// is message n, numbers not given are empty lines.
bool MessageBlock(std::string_view text, const std::string& name, std::vector<std::string>& lines,
                  std::string& error);

/// Both message blocks; every message must be given in both languages or in neither.
bool MessageBlocks(std::string_view english, std::string_view finnish,
                   std::vector<std::string>& english_lines, std::vector<std::string>& finnish_lines,
                   std::string& error);

/// A help text's lines in Windows-1252.
bool HelpLines(std::string_view text, const std::string& name, std::vector<std::string>& lines,
               std::string& error);

/// Every source of the resource file but the synonym lines, read from `folder` and checked: the
/// tables part's sections in the loader's order, the message blocks and the help texts.
bool ReadResourceSources(const std::filesystem::path& folder, ResourceSources& out, std::string& error);

} // namespace ombrix::tools
