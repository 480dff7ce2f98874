// Speed of the data build step: reading FreeDict, building the dictionaries, WordNet synonyms.
#include "dictd.h"
#include "dictionary_builder.h"
#include "finnish_forms.h"
#include "wordnet_synonyms.h"

#include <benchmark/benchmark.h>

namespace {

using namespace ombrix::tools;

// Times the steps that turn installed dictionaries into the program's data: reading a dictd pair,
// building a dictionary from the entries, and making synonym lines from WordNet. Argument 0
// selects Finnish to English and 1 the reverse. The build benchmark loads its entries before the
// timing loop, while the other two read their files inside it.
const char* kFinEng = "/usr/share/dictd/freedict-fin-eng";
const char* kEngFin = "/usr/share/dictd/freedict-eng-fin";

// On failure the benchmark is already marked as skipped with the reader's message, and the caller
// must return at once, since a range-based timing loop does not end by itself after SkipWithError.
bool read(const char* prefix, std::vector<SourceEntry>& entries, benchmark::State& state) {
    std::string error;
    if (ReadDictd(std::string(prefix) + ".index", std::string(prefix) + ".dict.dz", entries, error))
        return true;
    state.SkipWithError(error.c_str());
    return false;
}

void BM_ReadFreeDict(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<SourceEntry> entries;
        if (!read(state.range(0) ? kEngFin : kFinEng, entries, state)) return;
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_ReadFreeDict)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// With the ranking signals the data build gives it: round trips through the other dictionary, and
// libvoikko's word check for Finnish translations.
void BM_BuildDictionary(benchmark::State& state) {
    std::vector<SourceEntry> entries, reverse;
    const bool english = state.range(0) != 0;
    // A failed first read stops the second, so the message reported is that of the first failure.
    if (!read(english ? kEngFin : kFinEng, entries, state) ||
        !read(english ? kFinEng : kEngFin, reverse, state))
        return;
    ombrix::grammar::Analyser voikko;
    // Signals holds the address of reverse, and the lambda below refers to voikko, so both must
    // outlive the loop.
    RankingSignals signals{&reverse, {}, english};
    // Only English headwords have Finnish translations to check.
    if (english) signals.known_word = [&](const std::string& w) { return KnownFinnishWord(voikko, w); };
    for (auto _ : state) {
        BuiltDictionary out;
        std::string error;
        BuildDictionary(entries, {}, english, out, error, signals);
        benchmark::DoNotOptimize(out.index.data());
    }
}
BENCHMARK(BM_BuildDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_SynonymLines(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> lines;
        std::string error;
        if (!BuildSynonymLines("/usr/share/wordnet", lines, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(BM_SynonymLines)->Unit(benchmark::kMillisecond);

} // namespace
