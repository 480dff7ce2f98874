// Speed of reading the Finnish grammar tables the way the translator does: paradigm composition,
// verb principal parts and the base-form rule search over the committed sections.
#include "grammar_model.h"

#include <benchmark/benchmark.h>

using namespace ombrix::grammar;

namespace {

const Tables& Committed() {
    static Tables t = [] {
        std::vector<std::string> problems;
        return Load_Tables(Read_Sections(OMBRIX_GRAMMAR_DIR, problems));
    }();
    return t;
}

const std::vector<std::string> kNominals = {"talo",       "kauppa",    "hevonen", "ihminen", "kaunis",
                                            "kerrostalo", "tietokone", "Berlin",  "vesi",    "syd\xE4n"};
const std::vector<std::string> kVerbs = {"puhua", "tulla", "juosta", "analysoida", "haluta", "tiet\xE4\xE4"};

void BM_ComposeNominal(benchmark::State& state) {
    const Tables& t = Committed();
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Compose_Nominal(t, kNominals[k++ % kNominals.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeNominal);

void BM_ComposeVerb(benchmark::State& state) {
    const Tables& t = Committed();
    size_t k = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Compose_Verb(t, kVerbs[k++ % kVerbs.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComposeVerb);

// A miss is the costly case: every rule of every tail length is tried.
void BM_NounBaseSearch(benchmark::State& state) {
    const Tables& t = Committed();
    Dictionary d{{"kauppa", 1}, {"hevonen", 1}, {"talo", 1}};
    const std::vector<std::string> keys = {"kaupan", "hevosten", "taloihin", "qwertyn"};
    size_t k = 0;
    for (auto _ : state) {
        int cls = 1 + static_cast<int>(k % 9);
        benchmark::DoNotOptimize(Find_Noun_Base(t, d, cls, keys[k++ % keys.size()]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NounBaseSearch);

} // namespace
