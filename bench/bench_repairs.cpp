// Sentence repairs per second on a typical translated sentence of each target language.
#include "core/engine.h"
#include "driver/repairs/repairs.h"
#include "forms/runtime.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// Times the polishing of one translated sentence, with the mode choosing the target language. The
// two benchmarks supply a mode and a sentence with mistakes to repair; RunRepairs sets up the
// engine by hand, without loading any tables, and repeats the call.
void RunRepairs(benchmark::State& state, const char* mode, const char* sentence) {
    const auto tmp = std::filesystem::temp_directory_path();
    ombrix::HeadlessRuntime rt{tmp, tmp};
    ombrix::Forms forms;
    auto engine = std::make_unique<ombrix::Engine>(forms, rt);
    ombrix::Engine& e = *engine;
    e.ModeString = mode;
    e.EnglishCasePrepositions =
        " in  in  as from from on  on  to  for from from in  to  to  upon into at  upon of  with by  ";
    // The source sentence is reduced to a single full stop, in slot 1.
    e.SourceWords[1] = ".";
    e.SourceLast = 1;
    for (auto _ : state) {
        // Polishing works on this field, so the raw sentence is put back each time; otherwise
        // later passes would start from text already polished.
        e.TranslatedSentence = sentence;
        ombrix::Polish_Translated_Sentence(e);
        benchmark::DoNotOptimize(e.TranslatedSentence);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RepairEnglishSentence(benchmark::State& state) {
    RunRepairs(state, "Ombrix_SE",
               "the minister said that he dream from a better future and the government has not filled "
               "its promises , the doctor made a cut in the hospital");
}
BENCHMARK(BM_RepairEnglishSentence);

void BM_RepairFinnishSentence(benchmark::State& state) {
    RunRepairs(state, "Ombrix_ES",
               "ministeri sanoi ett\xE4 h\xE4n on ei tyytyv\xE4inen ja our hallitus has tehnyt "
               "p\xE4\xE4t\xF6ksen suomessa opettajasta");
}
BENCHMARK(BM_RepairFinnishSentence);

} // namespace
