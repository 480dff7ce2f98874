// Word counts of a dictd dictionary text and the most frequent headwords of a kind.
#include "common_words.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ombrix::grammar {

namespace {

// Counts how often each word occurs in the translation lines of a dictd dictionary, then uses the
// counts to rank a list of headwords. Count_Dictionary_Words decompresses the text, finds articles
// through the base-64 index columns, where -1 marks an empty or bad number, and passes on only the
// lines that hold translations. Most_Frequent takes the finished map and asks the analyser about
// the best-ranked words first, stopping once it has enough.
long long Index_Number(const std::string& digits) {
    static const std::string kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (digits.empty()) return -1;
    long long v = 0;
    for (char c : digits) {
        const size_t k = kDigits.find(c);
        if (k == std::string::npos) return -1;
        v = v * 64 + static_cast<long long>(k);
    }
    return v;
}

// A character that Is_Finnish_Letter refuses ends the current word, and words of one letter are
// not counted. Keys are lower-cased, so a lookup must use the lower-case form.
void Count_Words(const std::string& line, std::map<Word, int>& counts) {
    Word word;
    auto flush = [&] {
        if (word.size() >= 2) ++counts[word];
        word.clear();
    };
    for (char32_t c : From_Utf8(line)) {
        const char32_t lower = (c >= U'A' && c <= U'Z') ? c + 32 : c == U'Ä' ? U'ä' : c == U'Ö' ? U'ö' : c;
        if (Is_Finnish_Letter(lower))
            word += lower;
        else
            flush();
    }
    // The last word has no character after it to end it.
    flush();
}

// "1. ", "12. ": the opening of a numbered sense line.
size_t Sense_Number_Length(const std::string& line) {
    // The result includes the dot and blank, so it can be used to skip the marker: "12. talo"
    // gives 4. An indented number gives 0.
    size_t k = 0;
    while (k < line.size() && line[k] >= '0' && line[k] <= '9')
        ++k;
    return k > 0 && k + 1 < line.size() && line[k] == '.' && line[k + 1] == ' ' ? k + 2 : 0;
}

} // namespace

// On failure the map is empty and error is set; on success error is left untouched, so the caller
// should pass it in empty. Index lines that cannot be used are skipped without a message.
std::map<Word, int> Count_Dictionary_Words(const std::string& index_path, const std::string& dict_path,
                                           std::string& error) {
    std::map<Word, int> counts;
    std::ifstream index(index_path, std::ios::binary);
    if (!index) {
        error = "cannot read " + index_path;
        return counts;
    }
    gzFile in = gzopen(dict_path.c_str(), "rb"); // a plain file is read through as it is
    if (!in) {
        error = "cannot read " + dict_path;
        return counts;
    }
    std::string text;
    char buffer[1 << 16];
    int got = 0;
    while ((got = gzread(in, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    const bool failed = got < 0;
    gzclose(in);
    if (failed) {
        error = "cannot decompress " + dict_path;
        return counts;
    }
    std::string line;
    while (std::getline(index, line)) {
        if (line.rfind("00database", 0) == 0) continue;
        const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) continue;
        const long long offset = Index_Number(line.substr(t1 + 1, t2 - t1 - 1));
        const long long length = Index_Number(line.substr(t2 + 1));
        if (offset < 0 || length < 0 || static_cast<size_t>(offset + length) > text.size()) continue;
        std::vector<std::string> lines;
        std::istringstream article(text.substr(static_cast<size_t>(offset), static_cast<size_t>(length)));
        for (std::string l; std::getline(article, l);)
            lines.push_back(l);
        bool numbered = false;
        for (size_t k = 1; k < lines.size(); ++k)
            numbered = numbered || Sense_Number_Length(lines[k]) > 0;
        for (size_t k = 1; k < lines.size(); ++k) {
            const size_t skip = Sense_Number_Length(lines[k]);
            if (numbered ? skip > 0 : k == 1) Count_Words(lines[k].substr(skip), counts);
        }
    }
    return counts;
}

std::vector<Word> Most_Frequent(Analyser& a, const std::vector<Word>& headwords, const std::map<Word, int>& counts,
                                WordKind kind, size_t n) {
    std::vector<std::pair<int, Word>> ranked;
    for (const Word& w : headwords) {
        auto it = counts.find(w);
        // Headwords that do not occur in the translations are left out, so fewer than n words may
        // come back.
        if (it != counts.end() && it->second > 0) ranked.push_back({it->second, w});
    }
    // Equal counts are ordered by the word itself, which makes the result independent of the order
    // of headwords.
    std::sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first > y.first : x.second < y.second;
    });
    std::vector<Word> out;
    // The analyser runs only until n words are accepted. Verbs have a test of their own, while
    // other kinds must equal what Classify returns.
    for (size_t k = 0; k < ranked.size() && out.size() < n; ++k)
        if (kind == WordKind::Verb ? Reads_As_Verb(a, ranked[k].second) : Classify(a, ranked[k].second) == kind)
            out.push_back(ranked[k].second);
    return out;
}

} // namespace ombrix::grammar
