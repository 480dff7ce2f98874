// Whole-program costs on the built data: start-up (loading everything, and that with one word
// translated, in this process and in a fresh one), translation in words per second for both
// directions on long texts made from bench/texts/ by repetition and on the Finnish running prose
// of the program's own help and messages, with the share of words that reach the unknown-word
// list, and the time per kB at 10 kB, 100 kB and 1 MB, and at 1 MB written one word per line or
// as one line with no sentence end. The time per kB must not grow with the length of the text.
// The peak of the heap (start-up and one 1 MB text) is counted by this program's own allocation
// functions.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
    HeadlessRuntime rt;
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    explicit Program(const std::filesystem::path& user_folder = std::filesystem::temp_directory_path() /
                                                                 "ombrix-bench-user")
        : rt(OMBRIX_DATA_DIR, user_folder) {
        Form_Activate(*engine);
    }
};

std::string ReadSourceFile(const std::filesystem::path& relative) {
    std::string text;
    ReadWholeFile(std::filesystem::path(OMBRIX_SOURCE_DIR) / relative, text);
    return Utf8To1252(text);
}

std::string ReadText(const char* name) {
    return ReadSourceFile(std::filesystem::path("bench") / "texts" / name);
}

/// Finnish running prose that the bench texts do not repeat: the program's Finnish help, its
/// Finnish messages (the text after each message number, the comment lines left out) and the
/// Finnish test corpus, one after another.
std::string FinnishProse() {
    std::string out = ReadSourceFile("resources/help/finnish.txt");
    std::istringstream messages(ReadSourceFile("resources/messages/finnish.txt"));
    for (std::string line; std::getline(messages, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t text = line.find(' ');
        if (StartsWith(line, "//") || text == std::string::npos) continue;
        const std::string message = line.substr(text + 1);
        if (message.find_first_not_of(" -") == std::string::npos) continue;
        out += "\n" + message;
    }
    return out + "\n" + ReadSourceFile("tests/golden/corpus_fi.txt");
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

/// The text's lines joined by blanks, its sentence ends (".", "?", "!", ":") left out: one
/// sentence as long as the text.
std::string NoSentenceEnd(const std::string& text) {
    std::string out;
    for (const char c : text)
        if (c == '\n' || c == '\r')
            out += ' ';
        else if (c != '.' && c != '?' && c != '!' && c != ':')
            out += c;
    return out;
}

/// The source text in the form state.range(1) names: 0 as written, 1 one word per line, 2 one
/// line with no sentence end.
std::string Shaped(const std::string& text, int64_t form, size_t bytes) {
    if (form == 2) {
        std::string line = NoSentenceEnd(text);
        std::string out;
        while (out.size() < bytes)
            out += (out.empty() ? "" : " ") + line;
        return out;
    }
    return Repeated(form == 1 ? OneWordPerLine(text) : text, bytes);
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

/// Words per second on a text of at least 20,000 words made of `text`.
void TranslateLongText(benchmark::State& state, Program& p, const char* mode, const std::string& text) {
    if (!p.engine->LoadErrors.empty()) {
        state.SkipWithError(p.engine->LoadErrors.front().c_str());
        return;
    }
    if (text.empty()) {
        state.SkipWithError("text not found");
        return;
    }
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

void TranslateLongText(benchmark::State& state, const char* mode, const std::string& text) {
    Program p;
    TranslateLongText(state, p, mode, text);
}

void BM_TranslateFinnishToEnglish(benchmark::State& state) {
    TranslateLongText(state, "Ombrix_SE", ReadText(SourceText("Ombrix_SE")));
}
BENCHMARK(BM_TranslateFinnishToEnglish)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_TranslateEnglishToFinnish(benchmark::State& state) {
    TranslateLongText(state, "Ombrix_ES", ReadText(SourceText("Ombrix_ES")));
}
BENCHMARK(BM_TranslateEnglishToFinnish)->Unit(benchmark::kMillisecond)->Iterations(2);

/// The Finnish bench text with a user word-pair file of `state.range(0)` pairs of made-up words
/// that the text does not hold: every look-up asks the pairs first, so their number must not
/// change the work per word.
void BM_TranslateFinnishToEnglishWithWordPairs(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / ("ombrix-bench-pairs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string pairs;
    for (int64_t k = 0; k < state.range(0); ++k)
        pairs += "sanapari" + std::to_string(k) + "{1}word pair " + std::to_string(k) + "\r\n";
    if (!pairs.empty()) {
        std::ofstream file(folder / "Finnish.oma", std::ios::binary);
        if (!(file << pairs) || !file.flush()) {
            state.SkipWithError("the word-pair file cannot be written");
            return;
        }
    }
    {
        Program p(folder);
        TranslateLongText(state, p, "Ombrix_SE", ReadText(SourceText("Ombrix_SE")));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TranslateFinnishToEnglishWithWordPairs)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Finnish running prose of the program's own texts (FinnishProse).
void BM_TranslateFinnishProseToEnglish(benchmark::State& state) {
    TranslateLongText(state, "Ombrix_SE", FinnishProse());
}
BENCHMARK(BM_TranslateFinnishProseToEnglish)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Time per kB on a text of state.range(0) kB in the form state.range(1) names (Shaped).
void TranslateSize(benchmark::State& state, const char* mode) {
    Program p;
    std::string text;
    if (!Prepare(state, p, mode, text)) return;
    const size_t bytes = static_cast<size_t>(state.range(0)) * 1024;
    const std::string sized = Shaped(text, state.range(1), bytes);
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
// {kB, form}
#define OMBRIX_SIZES                                                                                      \
    ->Args({10, 0})->Args({100, 0})->Args({1024, 0})->Args({100, 1})->Args({1024, 1})->Args({100, 2})      \
        ->Args({1024, 2})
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

/// The heap's peak in MiB while the program starts and translates a 1 MB text in the form
/// state.range(1) names (Shaped); allocations made before the start are not counted when freed.
void PeakMemory(benchmark::State& state, const char* mode) {
    std::string text = ReadText(SourceText(mode));
    if (text.empty()) {
        state.SkipWithError("text not found");
        return;
    }
    const std::string sized = Shaped(text, state.range(1), 1024 * 1024);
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
#define OMBRIX_FORMS ->Args({1024, 0})->Args({1024, 1})->Args({1024, 2})
BENCHMARK(BM_PeakMemoryFinnishToEnglish) OMBRIX_FORMS->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryEnglishToFinnish) OMBRIX_FORMS->Unit(benchmark::kMillisecond)->Iterations(1);
#undef OMBRIX_FORMS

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

/// The environment variable under which this program, started again by itself, only runs the
/// command it names and reports that command's own figures.
constexpr const char* kMeasureChild = "OMBRIX_BENCH_MEASURE_CHILD";

/// A child's CPU seconds and peak resident size as the system counts them for it alone.
struct ChildFigures {
    double cpu_seconds = 0;
    long peak_kib = 0;
    bool ok = false;
};

/// Runs `argv` with standard output to /dev/null and waits for it. The system counts into a
/// child's peak the peak of the process whose memory it replaced when it started: a child
/// started straight from this program would report this program's peak after the benchmarks
/// before it. So the caller is a fresh, small copy of this program (see MeasuredChild).
ChildFigures SpawnAndWait(char* const argv[]) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    ChildFigures figures;
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            const auto seconds = [](const timeval& t) {
                return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
            };
            figures.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
            figures.peak_kib = usage.ru_maxrss;
            figures.ok = true;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    return figures;
}

/// In the copy started under kMeasureChild, before the benchmarks' main: runs the arguments as
/// the command and writes its figures to standard output, then ends.
[[maybe_unused]] const bool kMeasuringChild = [] {
    const char* measure = std::getenv(kMeasureChild);
    if (measure == nullptr || *measure == '\0') return false;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> args;
    for (std::string arg; std::getline(cmdline, arg, '\0');)
        args.push_back(arg);
    std::vector<char*> argv;
    for (size_t k = 1; k < args.size(); ++k)
        argv.push_back(args[k].data());
    argv.push_back(nullptr);
    unsetenv(kMeasureChild);
    const ChildFigures figures = argv.size() > 1 ? SpawnAndWait(argv.data()) : ChildFigures{};
    std::printf("%d %.6f %ld\n", figures.ok ? 1 : 0, figures.cpu_seconds, figures.peak_kib);
    std::fflush(stdout);
    std::_Exit(figures.ok ? 0 : 1);
}();

/// The figures of `argv` run by a fresh copy of this program, whose own peak is a few MiB.
ChildFigures MeasuredChild(const std::vector<std::string>& command) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t to_pipe;
    posix_spawn_file_actions_init(&to_pipe);
    posix_spawn_file_actions_adddup2(&to_pipe, out[1], 1);
    posix_spawn_file_actions_addclose(&to_pipe, out[0]);
    std::vector<std::string> args = {"/proc/self/exe"};
    args.insert(args.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_texts = {std::string(kMeasureChild) + "=1"};
    for (char** v = environ; *v != nullptr; ++v)
        if (!StartsWith(*v, std::string(kMeasureChild) + "=")) env_texts.emplace_back(*v);
    std::vector<char*> env;
    for (std::string& text : env_texts)
        env.push_back(text.data());
    env.push_back(nullptr);
    pid_t launcher = 0;
    const bool started = posix_spawn(&launcher, argv[0], &to_pipe, nullptr, argv.data(), env.data()) == 0;
    posix_spawn_file_actions_destroy(&to_pipe);
    close(out[1]);
    std::string reply;
    char buffer[256];
    for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        reply.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    if (!started || waitpid(launcher, &status, 0) != launcher) return {};
    ChildFigures figures;
    int ok = 0;
    std::istringstream in(reply);
    if (!(in >> ok >> figures.cpu_seconds >> figures.peak_kib) || ok != 1) return {};
    figures.ok = true;
    return figures;
}

/// Start-up and one word as a user meets it the first time: ombrix-translate run as a fresh
/// process, which has none of the data in its memory yet (the files may stand in the system's
/// cache, as they do after an earlier run). Reports the child's CPU time (user and system)
/// and its own peak resident size; the real time includes the creation of the child and of the
/// small process that starts it.
void BM_ColdStartUpAndOneWord(benchmark::State& state) {
#ifndef OMBRIX_TRANSLATE_PROGRAM
    state.SkipWithError("ombrix-translate is not built");
#else
    const std::vector<std::string> command = {OMBRIX_TRANSLATE_PROGRAM,
                                              std::string("--data=") + OMBRIX_DATA_DIR, "koira"};
    double cpu_seconds = 0;
    long peak_kib = 0;
    for (auto _ : state) {
        const ChildFigures figures = MeasuredChild(command);
        if (!figures.ok) {
            state.SkipWithError("ombrix-translate cannot be run, or failed");
            break;
        }
        cpu_seconds += figures.cpu_seconds;
        peak_kib = std::max(peak_kib, figures.peak_kib);
    }
    state.counters["child_cpu_ms"] = state.iterations() ? 1000.0 * cpu_seconds / state.iterations() : 0.0;
    state.counters["child_peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
#endif
}
BENCHMARK(BM_ColdStartUpAndOneWord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
