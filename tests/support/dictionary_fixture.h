// Tiny dictionary and resource files for tests: an index, its word file and a packed Ombrix.mph.
#pragma once

#include "core/text.h"
#include "data/resource_pack.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::testing {

/// One sense of a headword: the word-file line and its class digit.
struct FixtureSense {
    std::string text;
    int class_digit;
};

/// One index line: a headword and its senses, in entry-list order.
struct FixtureHeadword {
    std::string headword;
    std::vector<FixtureSense> senses;
};

/// Writes an index file (`index_name`, e.g. "Finnish.db") and a word file (`word_file_name`, e.g.
/// "English.wds") into `folder`. Each sense becomes one word-file line; its entry gives the
/// line's 1-based byte position in upper-case hexadecimal. Headwords are written in the order
/// given (keep lines of one three-letter key together). `word_file_prefix` is written before
/// the first sense, so positions do not all start near 1. Gives the index lines written.
inline std::vector<std::string>
WriteDictionaryFixture(const std::filesystem::path& folder, const std::string& index_name,
                       const std::string& word_file_name, const std::vector<FixtureHeadword>& headwords,
                       const std::string& word_file_prefix = "# Ombrix words\r\n") {
    std::string words = word_file_prefix;
    std::string index;
    std::vector<std::string> lines;
    for (const auto& h : headwords) {
        std::string line = h.headword + ";";
        for (size_t k = 0; k < h.senses.size(); ++k) {
            const long long position = static_cast<long long>(words.size()) + 1;
            words += h.senses[k].text + "\r\n";
            if (k > 0) line += ",";
            line += Hex(position) + ":" + std::to_string(h.senses[k].class_digit);
        }
        lines.push_back(line);
        index += line + "\r\n";
    }
    std::ofstream(folder / index_name, std::ios::binary) << index;
    std::ofstream(folder / word_file_name, std::ios::binary) << words;
    return lines;
}

/// Writes "Ombrix.mph" into `folder` with the packer; false when the sources do not pack.
inline bool WriteResourceFixture(const std::filesystem::path& folder, const ResourceSources& sources) {
    std::string error;
    return Write_Resource_File(folder / "Ombrix.mph", sources, error);
}

/// A small resource file: an empty tables part with every terminator, two synonym lines, and
/// message blocks whose line n reads "en n" / "fi n" (messages 1 to `messages`).
inline ResourceSources SmallResourceSources(int messages = 450) {
    ResourceSources s;
    s.TableLines = Tables_Part_Lines(GrammarTableSections{});
    s.SynonymLines = {"talo (rakennus, koti)", "kissa (kisu)"};
    for (int n = 1; n <= messages; ++n) {
        s.EnglishMessages.push_back("en " + std::to_string(n));
        s.FinnishMessages.push_back("fi " + std::to_string(n));
    }
    s.EnglishHelp = {"English help line 1", "English help line 2"};
    s.FinnishHelp = {"Suomenkielinen ohje"};
    return s;
}

} // namespace ombrix::testing
