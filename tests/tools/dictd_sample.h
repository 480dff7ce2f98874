// Writes a small dictionary in the dictd format (index and gzip-compressed text) for the tests.
#pragma once

#include <zlib.h>

#include <filesystem>
#include <fstream>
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

} // namespace ombrix::tools::sample
