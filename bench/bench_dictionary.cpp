// Dictionary speed: loading a generated dictionary of ~70,000 headwords and 10,000 look-ups.
#include "core/engine.h"
#include "core/text.h"
#include "data/dictionary.h"
#include "data/look_up.h"
#include "forms/runtime.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ombrix;

// Generates a dictionary on disk once per process, then times loading it and looking words up in
// it. Data() owns the files and the headword list, and each BenchEngine uses that folder for both
// data and user files. The look-up benchmark loads the dictionaries and opens the word file before
// its timing loop, then runs a prepared list of queries.
constexpr int kHeadwords = 70000;
// A multiple of four, so each of the four kinds of query gets 2,500 look-ups.
constexpr int kLookUps = 10000;

// A generated dictionary in a temporary folder: sorted headwords of Finnish-like letters, one to
// three senses each, in both index files, with their word files.
struct GeneratedData {
    std::filesystem::path folder;
    std::vector<std::string> headwords;

    GeneratedData() {
        folder = std::filesystem::temp_directory_path() / "ombrix-bench-dictionary";
        std::filesystem::create_directories(folder);
        // The fixed seed repeats the same data on each run. Both Write calls go on drawing from
        // this generator, so changing their order changes the files.
        std::mt19937 rng(20261216);
        // Repeated letters are drawn more often: a has 3 chances in 26, k has one.
        const std::string letters = "aaaeeiiioouuyklmnprstvhj\xE4\xF6";
        std::uniform_int_distribution<int> length(3, 11), letter(0, static_cast<int>(letters.size()) - 1);
        // The set drops repeated words, so the loop runs until there are enough distinct ones, and
        // it hands them over in byte order.
        std::set<std::string> words;
        while (static_cast<int>(words.size()) < kHeadwords) {
            std::string w;
            const int n = length(rng);
            for (int k = 0; k < n; ++k)
                w += letters[static_cast<size_t>(letter(rng))];
            words.insert(w);
        }
        headwords.assign(words.begin(), words.end());
        Write("Finnish.db", "English.wds", rng);
        Write("English.db", "finnish.wds", rng);
    }
    ~GeneratedData() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void Write(const std::string& index_name, const std::string& words_name, std::mt19937& rng) {
        std::string index, words = "# generated\r\n";
        const int classes[] = {1, 3, 5, 9};
        std::uniform_int_distribution<int> senses(1, 3), cls(0, 3);
        for (const auto& h : headwords) {
            index += h + ";";
            const int n = senses(rng);
            for (int k = 0; k < n; ++k) {
                if (k > 0) index += ",";
                // The position is taken before the word is appended and counts from 1. The header
                // line is 13 bytes, so the first word is at 14, written in hexadecimal as E. If
                // that word were "wtalo0" with its line end, 8 bytes, the next would be at 22, or
                // 16 in hexadecimal.
                index +=
                    Hex(static_cast<long long>(words.size()) + 1) + ":" + std::to_string(classes[cls(rng)]);
                words += "w" + h + std::to_string(k) + "\r\n";
            }
            index += "\r\n";
        }
        // Binary mode keeps the bytes as counted; a translated line end would shift the positions
        // stored in the index.
        std::ofstream(folder / index_name, std::ios::binary) << index;
        std::ofstream(folder / words_name, std::ios::binary) << words;
    }
};

GeneratedData& Data() {
    static GeneratedData data;
    return data;
}

struct BenchEngine {
    HeadlessRuntime rt;
    Forms forms;
    std::unique_ptr<Engine> engine;
    BenchEngine() : rt(Data().folder, Data().folder), engine(std::make_unique<Engine>(forms, rt)) {}
};

void BM_LoadBilingualDictionaries(benchmark::State& state) {
    // Generates the files before the loop, so that work is not timed.
    Data();
    for (auto _ : state) {
        // A new engine for each pass, so no load starts with entries from the one before; its
        // construction is timed too.
        BenchEngine b;
        Load_Bilingual_Dictionaries(*b.engine);
        benchmark::DoNotOptimize(b.engine->FinnishKeyIndex.size());
    }
}
BENCHMARK(BM_LoadBilingualDictionaries)->Unit(benchmark::kMillisecond);

// Whole words, stems with a cut and an ending (both vowel harmonies), and unknown words.
void BM_LookUpWords(benchmark::State& state) {
    BenchEngine b;
    Engine& e = *b.engine;
    Load_Bilingual_Dictionaries(e);
    e.ModeString = "Ombrix_SE";
    Open_Target_Word_File(e);
    const auto& words = Data().headwords;
    std::mt19937 rng(7);
    std::uniform_int_distribution<size_t> pick(0, words.size() - 1);
    struct Query {
        std::string key;
        int cut;
        std::string ending;
    };
    std::vector<Query> queries;
    for (int k = 0; k < kLookUps; ++k) {
        const std::string& w = words[pick(rng)];
        switch (k % 4) {
        case 0:
            queries.push_back({w, 0, ""});
            break;
        case 1:
            // The cut equals the length of the added ending: taking 3 letters from "talossa"
            // leaves "talo".
            queries.push_back({w + "ssa", 3, ""});
            break;
        case 2:
            queries.push_back({w, 0, "ss\xE4"});
            break;
        default:
            // The generator's letters include no q, so this whole key matches no headword.
            queries.push_back({w + "qq", 0, "0"});
            break;
        }
    }
    e.SourceWords[1] = "sana";
    e.SourceLast = 2;
    e.SourceIndex = 1;
    int found = 0;
    for (auto _ : state) {
        for (const auto& q : queries) {
            e.TargetIndex = 0;
            e.LookupKey = q.key;
            // Copies, so the stored queries stay the same for the next pass whatever the call does
            // with its arguments.
            int cut = q.cut;
            std::string ending = q.ending;
            Look_Up_Word(e, cut, ending);
            found += e.WordFound > 0;
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kLookUps);
}
BENCHMARK(BM_LookUpWords)->Unit(benchmark::kMillisecond);

} // namespace
