// Whole-program costs on the built data: start-up (loading everything, and that with one word
// translated), translation in words per second for both directions on long texts made from
// bench/texts/ by repetition, with the share of words that reach the unknown-word list, and the
// time per kB at 10 kB, 100 kB and 1 MB, and at 1 MB written one word per line. The time per kB
// must not grow with the length of the text. The peak of the heap (start-up and one 1 MB text) is
// counted by this program's own allocation functions.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "ui/form1.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#ifndef OMBRIX_SOURCE_DIR
#define OMBRIX_SOURCE_DIR "."
#endif

/// Bytes on the heap while counting is on, and their highest value. Counting is off outside the
/// memory benchmarks, where it costs a test of a flag per allocation.
namespace heap {
bool counting = false;
size_t live = 0;
size_t peak = 0;
void Start() {
    live = peak = 0;
    counting = true;
}
} // namespace heap

void* operator new(size_t bytes) {
    void* p = std::malloc(bytes ? bytes : 1);
    if (!p) throw std::bad_alloc();
    if (heap::counting) {
        heap::live += malloc_usable_size(p);
        if (heap::live > heap::peak) heap::peak = heap::live;
    }
    return p;
}
void operator delete(void* p) noexcept {
    if (p && heap::counting) {
        const size_t bytes = malloc_usable_size(p);
        heap::live -= bytes < heap::live ? bytes : heap::live;
    }
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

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
    for (std::string_view item : unknown.Items)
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

/// Copies of `text`, one a line, until the result holds at least `bytes` bytes.
std::string Repeated(const std::string& text, size_t bytes) {
    std::string out;
    while (out.size() < bytes)
        out += (out.empty() ? "" : "\n") + text;
    return out;
}

/// The words of `text`, one a line.
std::string OneWordPerLine(const std::string& text) {
    std::istringstream in(text);
    std::string w, out;
    while (in >> w)
        out += (out.empty() ? "" : "\n") + w;
    return out;
}

const char* SourceText(const char* mode) {
    return std::string(mode) == "Ombrix_SE" ? "finnish_news.txt" : "english_news.txt";
}

/// Translates `text` in every iteration through the main window's Translate button.
void Translate(benchmark::State& state, Program& p, const char* mode, const std::string& text) {
    Engine& e = *p.engine;
    for (auto _ : state) {
        e.ModeString = mode;
        p.forms.Form1.Text1[0].Text = Replace(text, "\n", "\r\n");
        p.forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        benchmark::DoNotOptimize(p.forms.Form1.Text1[1].Text);
    }
}

/// The program and its source text, or an error for the benchmark.
bool Prepare(benchmark::State& state, Program& p, const char* mode, std::string& text) {
    if (!p.engine->LoadErrors.empty()) {
        state.SkipWithError(p.engine->LoadErrors.front().c_str());
        return false;
    }
    text = ReadText(SourceText(mode));
    if (text.empty()) {
        state.SkipWithError("text not found");
        return false;
    }
    return true;
}

/// Words per second on a text of at least 20,000 words.
void TranslateLongText(benchmark::State& state, const char* mode) {
    Program p;
    std::string text;
    if (!Prepare(state, p, mode, text)) return;
    std::string long_text = text;
    while (CountWords(long_text) < 20000)
        long_text += "\n" + text;
    Translate(state, p, mode, long_text);
    const int words = CountWords(long_text);
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(words) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["unknown_share"] = UnknownShare(long_text, p.forms.Form1.Combo1);
    state.counters["words"] = words;
}

void BM_TranslateFinnishToEnglish(benchmark::State& state) {
    TranslateLongText(state, "Ombrix_SE");
}
BENCHMARK(BM_TranslateFinnishToEnglish)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TranslateEnglishToFinnish(benchmark::State& state) {
    TranslateLongText(state, "Ombrix_ES");
}
BENCHMARK(BM_TranslateEnglishToFinnish)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Time per kB on a text of state.range(0) kB; state.range(1) = 1 writes it one word per line.
void TranslateSize(benchmark::State& state, const char* mode) {
    Program p;
    std::string text;
    if (!Prepare(state, p, mode, text)) return;
    const size_t bytes = static_cast<size_t>(state.range(0)) * 1024;
    const std::string sized = Repeated(state.range(1) ? OneWordPerLine(text) : text, bytes);
    Translate(state, p, mode, sized);
    const double kb = static_cast<double>(sized.size()) / 1024.0;
    // CPU time per kB: the rate of kB inverted.
    state.counters["time/kB"] = benchmark::Counter(kb * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kB"] = kb;
}

void BM_TimePerKBFinnishToEnglish(benchmark::State& state) {
    TranslateSize(state, "Ombrix_SE");
}
void BM_TimePerKBEnglishToFinnish(benchmark::State& state) {
    TranslateSize(state, "Ombrix_ES");
}
// {kB, one word per line}
#define OMBRIX_SIZES ->Args({10, 0})->Args({100, 0})->Args({1024, 0})->Args({1024, 1})
BENCHMARK(BM_TimePerKBFinnishToEnglish) OMBRIX_SIZES->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TimePerKBEnglishToFinnish) OMBRIX_SIZES->Unit(benchmark::kMillisecond)->Iterations(1);
#undef OMBRIX_SIZES

/// Time per kB of a text of long words: words of state.range(0) letters (a Finnish-looking word
/// repeated), sentences of five such words, about 100 kB in all. A word longer than any the
/// rules look at passes through unanalysed, so the time per kB must not grow with its length.
void TranslateLongWords(benchmark::State& state, const char* mode) {
    Program p;
    std::string unused;
    if (!Prepare(state, p, mode, unused)) return;
    const size_t letters = static_cast<size_t>(state.range(0));
    std::string word;
    while (word.size() < letters)
        word += "talojen";
    word.resize(letters);
    word[0] = 'K';
    std::string text;
    while (text.size() < 100 * 1024) {
        for (int k = 0; k < 5; ++k)
            text += (k ? " " : "") + word;
        text += ". ";
    }
    Translate(state, p, mode, text);
    const double kb = static_cast<double>(text.size()) / 1024.0;
    state.counters["time/kB"] = benchmark::Counter(kb * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kB"] = kb;
}

void BM_TimePerKBLongWordsFinnishToEnglish(benchmark::State& state) {
    TranslateLongWords(state, "Ombrix_SE");
}
void BM_TimePerKBLongWordsEnglishToFinnish(benchmark::State& state) {
    TranslateLongWords(state, "Ombrix_ES");
}
// Letters per word: a long compound, past any dictionary word, and a word of 20,000 letters.
BENCHMARK(BM_TimePerKBLongWordsFinnishToEnglish)->Arg(40)->Arg(500)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TimePerKBLongWordsEnglishToFinnish)->Arg(40)->Arg(500)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The heap's peak in MiB while the program starts and translates a 1 MB text (state.range(1) = 1
/// writes it one word per line); allocations made before the start are not counted when freed.
void PeakMemory(benchmark::State& state, const char* mode) {
    std::string text = ReadText(SourceText(mode));
    if (text.empty()) {
        state.SkipWithError("text not found");
        return;
    }
    const std::string sized = Repeated(state.range(1) ? OneWordPerLine(text) : text, 1024 * 1024);
    for (auto _ : state) {
        heap::Start();
        {
            Program p;
            if (!p.engine->LoadErrors.empty()) {
                heap::counting = false;
                state.SkipWithError(p.engine->LoadErrors.front().c_str());
                return;
            }
            p.engine->ModeString = mode;
            p.forms.Form1.Text1[0].Text = Replace(sized, "\n", "\r\n");
            p.forms.Form1.Text1[1].Text.clear();
            Label1_Click(*p.engine, 4);
            benchmark::DoNotOptimize(p.forms.Form1.Text1[1].Text);
        }
        heap::counting = false;
    }
    state.counters["peak_MiB"] = static_cast<double>(heap::peak) / (1024.0 * 1024.0);
}

void BM_PeakMemoryFinnishToEnglish(benchmark::State& state) {
    PeakMemory(state, "Ombrix_SE");
}
void BM_PeakMemoryEnglishToFinnish(benchmark::State& state) {
    PeakMemory(state, "Ombrix_ES");
}
BENCHMARK(BM_PeakMemoryFinnishToEnglish)->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryEnglishToFinnish)->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

/// Start-up as a user meets it: everything loaded and one word translated.
void BM_StartUpAndOneWord(benchmark::State& state) {
    for (auto _ : state) {
        Program p;
        Engine& e = *p.engine;
        e.ModeString = "Ombrix_SE";
        p.forms.Form1.Text1[0].Text = "koira";
        p.forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        benchmark::DoNotOptimize(p.forms.Form1.Text1[1].Text);
        if (!e.LoadErrors.empty()) state.SkipWithError(e.LoadErrors.front().c_str());
    }
}
BENCHMARK(BM_StartUpAndOneWord)->Unit(benchmark::kMillisecond);

} // namespace
