// Writes a small dictionary in the dictd format (index and gzip-compressed text) for the tests,
// reads it back, and decodes what the builder made of it.
#pragma once

#include "dictd.h"
#include "dictionary_builder.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::tools::sample {

inline std::string dictd_number(long long v) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    do {
        s.insert(s.begin(), digits[v % 64]);
        v /= 64;
    } while (v > 0);
    return s;
}

/// Writes `prefix`.index and `prefix`.dict.dz holding the articles in order (UTF-8 text each),
/// after one "00databaseinfo" header article that readers must skip.
inline void write_dictd(const std::filesystem::path& prefix, const std::vector<std::string>& articles) {
    std::string text = "00-database-info\nA test dictionary\n";
    std::string index = "00databaseinfo\tA\t" + dictd_number(static_cast<long long>(text.size())) + "\n";
    for (const auto& a : articles) {
        const auto head = a.substr(0, a.find_first_of(" \n"));
        index += head + "\t" + dictd_number(static_cast<long long>(text.size())) + "\t" +
                 dictd_number(static_cast<long long>(a.size())) + "\n";
        text += a;
    }
    std::ofstream(prefix.string() + ".index", std::ios::binary) << index;
    gzFile f = gzopen((prefix.string() + ".dict.dz").c_str(), "wb");
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
}

/// The articles (UTF-8 text each) as `ReadDictd` gives them back from a written sample.
inline std::vector<SourceEntry> read_articles(const std::vector<std::string>& articles) {
    ombrix::testing::TempFolder folder;
    write_dictd(folder.path() / "sample", articles);
    std::vector<SourceEntry> entries;
    std::string error;
    EXPECT_TRUE(ReadDictd((folder.path() / "sample.index").string(),
                          (folder.path() / "sample.dict.dz").string(), entries, error))
        << error;
    return entries;
}

/// The CR LF lines of a generated file.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        if (end == std::string::npos) break;
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

/// headword -> its entries decoded through the word file: "translation:class" each.
inline std::map<std::string, std::vector<std::string>> decode(const BuiltDictionary& d) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& line : lines_of(d.index)) {
        const auto semi = line.find(';');
        EXPECT_NE(semi, std::string::npos) << line;
        std::string rest = line.substr(semi + 1);
        auto& entries = out[line.substr(0, semi)];
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string e = rest.substr(0, comma);
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
            const auto colon = e.find(':');
            EXPECT_EQ(colon + 2, e.size()) << "one class digit after the colon: " << e;
            EXPECT_EQ(e.substr(0, colon).find_first_not_of("0123456789ABCDEF"), std::string::npos)
                << "upper-case hexadecimal: " << e;
            const long long pos = std::stoll(e.substr(0, colon), nullptr, 16);
            EXPECT_GE(pos, 1);
            EXPECT_TRUE(pos == 1 || d.words[pos - 2] == '\n') << "position " << pos << " starts a line";
            const auto end = d.words.find('\r', pos - 1);
            entries.push_back(d.words.substr(pos - 1, end - pos + 1) + ":" + e.substr(colon + 1));
        }
    }
    return out;
}

} // namespace ombrix::tools::sample
