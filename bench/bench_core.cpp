// Core costs: rule-like conditions over the slot arrays (with and without faults), the text
// helpers, and the driver's sentence-level steps.
#include "core/engine.h"
#include "core/fault.h"
#include "core/slots.h"
#include "core/text.h"
#include "driver/driver.h"
#include "forms/runtime.h"
#include "ui/forms.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace ombrix;

// Times the small operations a translation is built from: conditions run through holds over a slot
// array, text helpers on one Finnish sentence, and the driver's split, join and whole translation
// on a BenchEngine. Each benchmark prepares its fixture before the timing loop and puts changed
// inputs back inside it, so every pass does the same work. MakeSentence puts words in the odd
// slots from 1 to 13, with separators between them and the full stop in 14.
StringSlots MakeSentence() {
    StringSlots s(0, 2000);
    const char* words[] = {"the", " ",    "house", " ",  "on", " ",   "the",
                           " ",   "hill", " ",     "is", " ",  "old", "."};
    for (int k = 0; k < 14; ++k)
        s.set(k + 1, words[k]);
    return s;
}

// A rule reading two words back: every word position but the first two stays in range.
void BM_ConditionInRange(benchmark::State& state) {
    StringSlots s = MakeSentence();
    int i = 3;
    int fired = 0;
    for (auto _ : state) {
        // The single & evaluates both comparisons, where && would skip the second read after a
        // false first one. At i = 9 the slots hold "the" and "hill", so the condition is false
        // there, as at the other positions.
        if (holds([&] { return (s[i - 2] == "the") & (s[i] == "on"); })) ++fired;
        // Steps over the word slots 3, 5, 7, 9, 11, 13 and back to 3, so i - 2 is never below 1.
        i = i >= 13 ? 3 : i + 2;
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionInRange);

// The same rule where one condition in ten reads before slot 0 and faults.
void BM_ConditionOneInTenFaults(benchmark::State& state) {
    StringSlots s = MakeSentence();
    const int positions[] = {1, 3, 5, 7, 9, 11, 13, 3, 5, 7};
    int n = 0;
    int fired = 0;
    for (auto _ : state) {
        // Only n = 0 leaves the range: 1 - 2 gives i = -1, so the reads are s[-3] and s[-1], and
        // the condition faults whichever operand is evaluated first. The other nine entries are 3
        // or more.
        const int i = positions[n] - (n == 0 ? 2 : 0);
        if (holds([&] { return (s[i - 2] == "the") & (s[i] == "on"); })) ++fired;
        n = n == 9 ? 0 : n + 1;
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionOneInTenFaults);

// Every condition faults (a rule at the first word of every sentence).
void BM_ConditionAlwaysFaults(benchmark::State& state) {
    StringSlots s = MakeSentence();
    int fired = 0;
    for (auto _ : state) {
        if (holds([&] { return (s[-1] == "the") & (s[1] == "on"); })) ++fired;
        benchmark::DoNotOptimize(fired);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConditionAlwaysFaults);

// The literal is split after \xE4 because the next letter, e, is a hexadecimal digit and would be
// taken into the escape.
const std::string kSentence = "Talo on m\xE4"
                              "en p\xE4\xE4ll\xE4 ja se on hyvin vanha, mutta kaunis talo.";

void BM_TextLeftMidRight(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Left(kSentence, 4));
        benchmark::DoNotOptimize(Mid(kSentence, 6, 2));
        benchmark::DoNotOptimize(Right(kSentence, 5));
    }
}
BENCHMARK(BM_TextLeftMidRight);

// Both lists have their separator at each end too, so the first and last words are delimited like
// the rest. All three searches look for a word that is present.
void BM_TextInStrAndLists(benchmark::State& state) {
    const std::string list = " minulla sinulla meill\xE4 heill\xE4 h\xE4nell\xE4 ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(InStr(kSentence, "kaunis"));
        benchmark::DoNotOptimize(InList(list, "heill\xE4"));
        benchmark::DoNotOptimize(InStarList("*talo*koira*kissa*", "kissa"));
    }
}
BENCHMARK(BM_TextInStrAndLists);

void BM_TextCaseAndTrim(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LCase(kSentence));
        benchmark::DoNotOptimize(UCase(kSentence));
        // Building the padded string is part of the measured time.
        benchmark::DoNotOptimize(Trim("  " + kSentence + "  "));
    }
}
BENCHMARK(BM_TextCaseAndTrim);

void BM_TextReplace(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(Replace(kSentence, " on ", " is "));
        benchmark::DoNotOptimize(ReplaceWords(kSentence, "talo", "house"));
    }
}
BENCHMARK(BM_TextReplace);

/// An engine with empty data and user folders.
struct BenchEngine {
    // The order of the members matters: rt is built from folder, and e from forms and rt.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "ombrix-bench-empty";
    HeadlessRuntime rt{folder, folder};
    Forms forms;
    Engine e{forms, rt};
};

std::string Paragraph(int sentences) {
    std::string text;
    for (int k = 0; k < sentences; ++k)
        text += "Talo on vanha, mutta se on kaunis ja iso. ";
    return text;
}

void BM_SplitIntoSentences(benchmark::State& state) {
    BenchEngine b;
    const std::string text = Paragraph(static_cast<int>(state.range(0))) + "@@";
    for (auto _ : state) {
        // The part is set again on each pass, so every split starts from the full text; the copy
        // is timed with it.
        b.e.TextParts.set(1, text);
        Split_Into_Sentences(b.e);
        benchmark::DoNotOptimize(b.e.LastSentenceIndex);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The two sizes show whether the cost per sentence grows with the length of the text.
BENCHMARK(BM_SplitIntoSentences)->Arg(10)->Arg(200);

void BM_JoinTargetWords(benchmark::State& state) {
    BenchEngine b;
    b.e.ModeString = "Ombrix_ES";
    const char* slots[] = {"talo", " ", "on", " ", "vanha", ", ", "mutta", " ", "se", " ", "on", "."};
    for (auto _ : state) {
        for (int k = 0; k < 12; ++k)
            b.e.TargetWords.set(k + 1, slots[k]);
        // Must match the number of slots filled above: the comma and its space share one, which
        // makes twelve.
        b.e.TargetIndex = 12;
        Join_Target_Words(b.e);
        benchmark::DoNotOptimize(b.e.TranslatedSentence);
    }
}
BENCHMARK(BM_JoinTargetWords);

// A whole run through the driver (words per second; the stages behind it may still be stand-ins).
void BM_TranslateText(benchmark::State& state) {
    BenchEngine b;
    b.e.ModeString = state.range(0) ? "Ombrix_ES" : "Ombrix_SE";
    const std::string text = Paragraph(20);
    for (auto _ : state) {
        b.e.SourceText = text;
        Translate_Text(b.e);
        benchmark::DoNotOptimize(b.e.TranslatedSentences.get(0));
    }
    // Each sentence of Paragraph has nine words, so one pass counts 20 * 9 = 180 items. A change
    // to that sentence needs a change here.
    state.SetItemsProcessed(state.iterations() * 20 * 9);
    state.SetLabel(state.range(0) ? "English to Finnish, words" : "Finnish to English, words");
}
BENCHMARK(BM_TranslateText)->Arg(0)->Arg(1);

} // namespace
