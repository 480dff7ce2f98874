// Speed of the Finnish inflection table on the generated grammar tables: one fill per call, for
// nominals and for verbs.
#include "core/engine.h"
#include "data/grammar_tables.h"
#include "forms/runtime.h"
#include "rules/en_fi/forms/forms.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ombrix;

// Measures how fast the engine fills its Finnish inflection table, one word per pass. Both
// benchmarks go through Bench_Fill and differ only in form class and word list. The grammar tables
// are loaded when TablesEngine is built, before timing starts.
const std::vector<std::string> kNominals = {"talo",       "kauppa",    "hevonen", "ihminen", "kaunis",
                                            "kerrostalo", "tietokone", "Berlin",  "vesi",    "syd\xE4n"};
const std::vector<std::string> kVerbs = {"puhua", "tulla", "juosta", "analysoida", "haluta", "tiet\xE4\xE4"};

struct TablesEngine {
    HeadlessRuntime rt{OMBRIX_DATA_DIR, std::filesystem::temp_directory_path()};
    Forms forms;
    // Declared after rt and forms because it is built from them; the constructor body then loads
    // the tables into the finished engine.
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    TablesEngine() { Load_Grammar_Tables(*engine); }
};

void Bench_Fill(benchmark::State& state, int form_class, const std::vector<std::string>& words) {
    TablesEngine t;
    size_t k = 0;
    for (auto _ : state) {
        // Takes the words in turn and starts over at the end, so with ten nominals pass 11 uses
        // "talo" again. The rate is thus an average over the list, including this copy.
        std::string word = words[k++ % words.size()];
        Fill_Finnish_Inflection_Table(*t.engine, form_class, word);
        benchmark::DoNotOptimize(t.engine->InflectionTable[1]);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FillNominal(benchmark::State& state) {
    Bench_Fill(state, kNominalParts, kNominals);
}
BENCHMARK(BM_FillNominal);

void BM_FillVerb(benchmark::State& state) {
    Bench_Fill(state, kVerbParts, kVerbs);
}
BENCHMARK(BM_FillVerb);

} // namespace
