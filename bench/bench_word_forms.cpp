// Speed of the English word forms on typical words: -ing, past and plural forms per call.
#include "core/engine.h"
#include "forms/runtime.h"
#include "rules/fi_en/word_forms/word_forms.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using ombrix::Engine;

/// Puts a two-word sentence into the engine: a subject, then the word to rewrite.
void Put_Pair(Engine& e, const std::string& subject, const std::string& word, const std::string& source) {
    // All three slots are written anew for each call, because the form functions rewrite slot 3 in
    // place; without this the next call would start from an already inflected word. Both indexes
    // point at slot 3, the word itself, and the blank takes slot 2.
    e.TargetWords[1] = subject;
    e.TargetWords[2] = " ";
    e.TargetWords[3] = word;
    e.TargetIndex = 3;
    e.SourceWords[1] = "x";
    e.SourceWords[2] = " ";
    e.SourceWords[3] = source;
    e.SourceIndex = 3;
    e.SourceLast = 3;
    e.CurrentSourceWord = source;
}

const std::vector<std::string> kVerbs = {"run",    "look up", "stop",    "make",
                                         "listen", "combine", "go home", "mow"};
const std::vector<std::string> kNouns = {"box",   "city",   "police officer", "cat",
                                         "knife", "church", "child",          "key"};

// The engine is built once, outside the timed loop, so the fields set inside the loop are those
// put back to a known start before each call.
void BM_Make_Ing_Form(benchmark::State& state) {
    ombrix::HeadlessRuntime rt;
    ombrix::Forms forms;
    Engine e(forms, rt);
    e.AuxiliaryVerbs = " have has had must can could would should shall will ";
    size_t k = 0;
    for (auto _ : state) {
        Put_Pair(e, "I", kVerbs[k++ % kVerbs.size()], "juosta");
        e.WordClass = 3;
        e.Tense = 0;
        e.IngLastSourceIndex = 0;
        ombrix::Make_Ing_Form(e);
        benchmark::DoNotOptimize(e.TargetWords[3]);
    }
    // One form is made per iteration, so the rate reads as forms per second. It includes the small
    // cost of Put_Pair and the resets.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Make_Ing_Form);

void BM_Make_Past_Form(benchmark::State& state) {
    ombrix::HeadlessRuntime rt;
    ombrix::Forms forms;
    Engine e(forms, rt);
    e.AuxiliaryVerbs = " have has had must can could would should shall will ";
    // Of kVerbs only run, make and mow have an entry here; the other five are timed without one.
    e.IrregularVerbs = "*mow#mowed,mown%*see#saw,seen%*run#ran,run%*make#made,made%";
    size_t k = 0;
    for (auto _ : state) {
        Put_Pair(e, "they", kVerbs[k++ % kVerbs.size()], "teki");
        e.WordClass = 3;
        // k has already moved on, so the first verb, run, gets 1 + 1 % 3 = 2, look up gets 3 and
        // stop gets 1. Eight verbs and three tenses share no factor, so 24 iterations meet every
        // pairing once.
        e.Tense = 1 + static_cast<int>(k % 3);
        e.PastFormIndex = 0;
        ombrix::Make_Past_Form(e);
        benchmark::DoNotOptimize(e.TargetWords[3]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Make_Past_Form);

void BM_Make_Plural_Form(benchmark::State& state) {
    ombrix::HeadlessRuntime rt;
    ombrix::Forms forms;
    Engine e(forms, rt);
    e.AuxiliaryVerbs = " have has had must can could would should shall will ";
    e.NumberWords = " two three four five ten twenty hundred thousand million ";
    size_t k = 0;
    for (auto _ : state) {
        Put_Pair(e, "my", kNouns[k++ % kNouns.size()], "laatikot");
        e.ClassCodes = "98";
        e.WordClass = 1;
        e.CurrentEntryKey = "laatikko";
        e.PluralFlag = 1;
        // The marks of an earlier plural are cleared, since the same slot 3 is used every time.
        e.PluralisedWordIndex = 0;
        e.PluralisedIndexList = "*";
        e.WordStartTargetIndex = 2;
        ombrix::Make_Plural_Form(e);
        benchmark::DoNotOptimize(e.TargetWords[3]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Make_Plural_Form);

} // namespace
