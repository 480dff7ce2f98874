// The common Finnish verbs ranked from the built dictionaries: the dictionaries are loaded as the
// translator loads them, so the ranking reads the lines the translator reads.
#include "verb_ranking.h"

#include "core/engine.h"
#include "core/text.h"
#include "data/common_verbs.h"
#include "data/dictionary.h"
#include "data/word_file.h"
#include "forms/folders.h"
#include "forms/runtime.h"
#include "ui/forms.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace ombrix::tools {

using namespace std::literals;

namespace {

bool IsFinnishWord(std::string_view w) {
    if (w.size() < 3) return false;
    for (char c : w)
        if (!((c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5')) return false;
    return true;
}

/// Calls `take` with the headword and the entry list of each line of one language's index buckets.
template <class Take> void For_Each_Index_Line(const StringSlots& buckets, Take take) {
    for (int n = 1; buckets.in_range(n); ++n) {
        const std::string& bucket = buckets.get(n);
        size_t at = 0;
        while (at < bucket.size()) {
            size_t end = bucket.find('\n', at);
            if (end == std::string::npos) end = bucket.size();
            std::string_view line(bucket.data() + at, end - at);
            at = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const size_t semi = line.find(';');
            if (semi != std::string_view::npos && semi > 0) take(line.substr(0, semi), line.substr(semi + 1));
        }
    }
}

/// Calls `take` with the position and the class digit of each entry of an entry list.
template <class Take> void For_Each_Entry(std::string_view entries, Take take) {
    size_t k = 0;
    while (k < entries.size()) {
        size_t comma = entries.find(',', k);
        if (comma == std::string_view::npos) comma = entries.size();
        const std::string_view entry = entries.substr(k, comma - k);
        k = comma + 1;
        const size_t colon = entry.find(':');
        if (colon == std::string_view::npos || colon == 0 || colon + 1 >= entry.size()) continue;
        long long position = 0;
        bool hex = true;
        for (size_t d = 0; d < colon && hex; ++d) {
            const char c = entry[d];
            const int v = (c >= '0' && c <= '9')   ? c - '0'
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                   : -1;
            if (v < 0) hex = false;
            position = position * 16 + v;
        }
        if (hex) take(position, entry[colon + 1]);
    }
}

/// The verbs of the Finnish dictionary (headwords in -a/-ä with an entry of the verb class), each
/// with how often it stands as a word of the English dictionary's Finnish translations: the
/// measure by which the grammar tables choose their common words.
std::unordered_map<std::string, int> Count_Verb_Translations(Engine& e) {
    std::unordered_map<std::string, int> counts;
    For_Each_Index_Line(e.FinnishBuckets, [&](std::string_view headword, std::string_view entries) {
        const char last = headword.back();
        if ((last != 'a' && last != '\xE4') || !IsFinnishWord(headword) || headword == "olla"sv) return;
        bool verb = false;
        For_Each_Entry(entries, [&](long long, char word_class) { verb = verb || word_class == '3'; });
        if (verb) counts.emplace(std::string(headword), 0);
    });
    if (counts.empty()) return counts;
    // The positions the English entries name, each with how many entries name it.
    std::vector<long long> positions;
    positions.reserve(1 << 17);
    For_Each_Index_Line(e.EnglishBuckets, [&](std::string_view, std::string_view entries) {
        For_Each_Entry(entries, [&](long long position, char) { positions.push_back(position); });
    });
    std::sort(positions.begin(), positions.end());
    WordFile words;
    if (positions.empty() || !words.Open(FileInFolder(e.rt.DataFolderInPlace(), "finnish.wds"))) return {};
    std::string line;
    std::string word;
    for (size_t at = 0; at < positions.size();) {
        const long long position = positions[at];
        size_t next = at;
        while (next < positions.size() && positions[next] == position)
            ++next;
        const int count = static_cast<int>(next - at);
        at = next;
        if (!words.ReadLineAt(position, line)) continue;
        for (size_t k = 0; k <= line.size(); ++k) {
            const char c = k < line.size() ? LCaseChar(line[k]) : ' ';
            if ((c >= 'a' && c <= 'z') || c == '\xE4' || c == '\xF6' || c == '\xE5') {
                word += c;
                continue;
            }
            if (!word.empty()) {
                if (auto it = counts.find(word); it != counts.end()) it->second += count;
                word.clear();
            }
        }
    }
    return counts;
}

/// The common verbs: the most often met, most often first, ties alphabetical.
std::vector<std::string> Common_Verbs(Engine& e) {
    const std::unordered_map<std::string, int> counts = Count_Verb_Translations(e);
    std::vector<std::pair<std::string, int>> ranked;
    for (const auto& [verb, count] : counts)
        if (count > 0) ranked.emplace_back(verb, count);
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    if (ranked.size() > kCommonVerbs) ranked.resize(kCommonVerbs);
    std::vector<std::string> verbs;
    for (auto& [verb, count] : ranked)
        verbs.push_back(std::move(verb));
    return verbs;
}

} // namespace

std::vector<std::string> RankCommonVerbs(const std::filesystem::path& data_folder) {
    HeadlessRuntime rt{data_folder, data_folder};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Load_Bilingual_Dictionaries(*engine);
    if (!engine->LoadErrors.empty()) return {};
    return Common_Verbs(*engine);
}

} // namespace ombrix::tools
