// Whole-program costs on the built data: start-up (loading everything) and translation in words
// per second for both directions, with the share of words that reach the unknown-word list.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "ui/form1.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#ifndef OMBRIX_SOURCE_DIR
#define OMBRIX_SOURCE_DIR "."
#endif

namespace {

using namespace ombrix;

struct Program {
    HeadlessRuntime rt{OMBRIX_DATA_DIR, std::filesystem::temp_directory_path() / "ombrix-bench-user"};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Program() { Form_Activate(*engine); }
};

std::string ReadText(const char* name) {
    std::string text;
    ReadWholeFile(std::filesystem::path(OMBRIX_SOURCE_DIR) / "bench" / "texts" / name, text);
    return Utf8To1252(text);
}

int CountWords(const std::string& text) {
    std::istringstream in(text);
    std::string w;
    int n = 0;
    while (in >> w)
        ++n;
    return n;
}

/// Share of the text's words whose lower-cased form stands in the unknown-word list.
double UnknownShare(const std::string& text, const ComboBox& unknown) {
    // Lines stand as the word was typed or lower-cased; compare in lower case.
    std::set<std::string> listed;
    for (const std::string& item : unknown.Items)
        listed.insert(LCase(item));
    std::istringstream in(text);
    std::string w;
    int total = 0, missed = 0;
    while (in >> w) {
        while (!w.empty() && std::string(".,?!:;\"()").find(w.back()) != std::string::npos)
            w.pop_back();
        if (w.empty()) continue;
        ++total;
        if (listed.count(LCase(w))) ++missed;
    }
    return total ? static_cast<double>(missed) / total : 0.0;
}

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        Program p;
        benchmark::DoNotOptimize(p.engine->TablesLoaded);
        if (!p.engine->LoadErrors.empty()) state.SkipWithError(p.engine->LoadErrors.front().c_str());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void Translate(benchmark::State& state, const char* mode, const char* file) {
    Program p;
    Engine& e = *p.engine;
    if (!e.LoadErrors.empty()) {
        state.SkipWithError(e.LoadErrors.front().c_str());
        return;
    }
    const std::string text = ReadText(file);
    if (text.empty()) {
        state.SkipWithError("text not found");
        return;
    }
    for (auto _ : state) {
        e.ModeString = mode;
        p.forms.Form1.Text1[0].Text = Replace(text, "\n", "\r\n");
        p.forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        benchmark::DoNotOptimize(p.forms.Form1.Text1[1].Text);
    }
    const int words = CountWords(text);
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(words) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["unknown_share"] = UnknownShare(text, p.forms.Form1.Combo1);
    state.counters["words"] = words;
}

void BM_TranslateFinnishToEnglish(benchmark::State& state) {
    Translate(state, "Ombrix_SE", "finnish_news.txt");
}
BENCHMARK(BM_TranslateFinnishToEnglish)->Unit(benchmark::kMillisecond);

void BM_TranslateEnglishToFinnish(benchmark::State& state) {
    Translate(state, "Ombrix_ES", "english_news.txt");
}
BENCHMARK(BM_TranslateEnglishToFinnish)->Unit(benchmark::kMillisecond);

} // namespace
