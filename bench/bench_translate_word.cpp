// Words per second through the word translation stage, in both directions.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "rules/common/word_stage/translate_word.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ombrix;

// Runs one sentence through Translate_Word, driving the engine's shared fields by hand. Tokens go
// into slots counted from 1, words at odd and separators at even ones, so the loop steps by two.
// The token count must be even: each word also copies the slot after it.
void Run_Sentence(Engine& e, const std::string& mode, const std::vector<std::string>& tokens) {
    e.ModeString = mode;
    e.TargetWords.clear();
    for (int k = 0; k < static_cast<int>(tokens.size()); ++k)
        e.SourceWords[k + 1] = tokens[static_cast<size_t>(k)];
    e.SourceLast = static_cast<int>(tokens.size());
    e.TargetIndex = 0;
    e.ClassCodes.clear();
    for (e.SourceIndex = 1; e.SourceIndex <= e.SourceLast; e.SourceIndex += 2) {
        e.WordFound = 0;
        e.WordClass = 0;
        e.PendingWord.clear();
        e.CurrentSourceWord = e.SourceWords[e.SourceIndex];
        e.LookupKey = LCase(e.CurrentSourceWord);
        Translate_Word(e);
        // WordFound was cleared before the call, so a word still at 0 is copied unchanged and
        // keeps its place before the separator.
        if (e.WordFound == 0) e.TargetWords[++e.TargetIndex] = e.SourceWords[e.SourceIndex];
        // Each pass adds the same two characters, whatever WordClass the call left.
        e.ClassCodes += "01";
        e.TargetWords[++e.TargetIndex] = e.SourceWords[e.SourceIndex + 1];
    }
}

void Bench_Stage(benchmark::State& state, const char* mode, const std::vector<std::string>& tokens) {
    const auto folder = std::filesystem::temp_directory_path();
    HeadlessRuntime rt{folder, folder};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    long long words = 0;
    for (auto _ : state) {
        Run_Sentence(*engine, mode, tokens);
        // Half the tokens are words: the Finnish list's 20 tokens give (20 + 1) / 2 = 10.
        words += static_cast<long long>(tokens.size() + 1) / 2;
    }
    // The count already sums over all iterations, so it is not multiplied by state.iterations()
    // again.
    state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
}

void BM_TranslateWord_FinnishSource(benchmark::State& state) {
    Bench_Stage(state, "Ombrix_SE",
                {"kello", " ", "9",      " ", "he",    " ", "puhuvat", " ", "vuonna",  " ",
                 "1999",  " ", "Suomen", " ", "liput", " ", "ovat",    " ", "talossa", "."});
}

void BM_TranslateWord_EnglishSource(benchmark::State& state) {
    Bench_Stage(state, "Ombrix_ES",
                {"I", " ",    "will", " ",   "go", " ",   "to", " ", "the", " ",   "3rd-party",
                 " ", "shop", " ",    "and", " ",  "buy", " ",  "a", " ",   "car", "."});
}

BENCHMARK(BM_TranslateWord_FinnishSource);
BENCHMARK(BM_TranslateWord_EnglishSource);

} // namespace
