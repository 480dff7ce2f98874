// The window against the command line on the built data: a translation of about 3,000 words and
// dictionary look-ups, each once through the Qt window (offscreen, with the event queue running
// at its yields) and once headless, as ombrix-translate runs it. The window should take at most
// 1.5 times the command line's time for a translation, and a look-up well under 100 ms.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "qt/front.h"
#include "qt/qt_runtime.h"
#include "ui/form1.h"
#include "ui/form13.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace ombrix;

const std::filesystem::path kUserFolder = std::filesystem::temp_directory_path() / "ombrix-bench-user";

/// The news text repeated to about `words` words, in the engine's code page and line breaks.
std::string LongText(const char* name, int words) {
    std::string text;
    ReadWholeFile(std::filesystem::path(OMBRIX_SOURCE_DIR) / "bench" / "texts" / name, text);
    std::istringstream in(text);
    int per_copy = 0;
    for (std::string w; in >> w;)
        ++per_copy;
    std::string out;
    for (int n = 0; per_copy > 0 && n < words; n += per_copy)
        out += text + "\n";
    return Replace(Utf8To1252(out), "\n", "\r\n");
}

int CountWords(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    for (std::string w; in >> w;)
        ++n;
    return n;
}

/// The program as ombrix-translate runs it.
struct Headless {
    HeadlessRuntime rt{OMBRIX_DATA_DIR, kUserFolder};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Headless() { Form_Activate(*engine); }
};

/// The program as the window runs it: the widgets shown, the model pushed to them, the event
/// queue run at the engine's yields. Loaded once for all the window's benchmarks.
struct Window {
    QtRuntime rt{OMBRIX_DATA_DIR, kUserFolder};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    std::unique_ptr<QtFront> front;
    Window() {
        rt.answer = [](const std::string&, MsgButtons) { return MsgResult::OK; };
        rt.on_end = [] {};
        Form_Load(*engine);
        front = std::make_unique<QtFront>(*engine, rt);
        front->start();
        QApplication::processEvents();
    }
    /// A click on a control that acts as a button.
    void press(const void* control) { qobject_cast<QPushButton*>(front->widget(control))->click(); }
};

/// The one window of the run; it goes before the application object does.
std::unique_ptr<Window> the_window;

Window& Get_Window() {
    if (!the_window) the_window = std::make_unique<Window>();
    return *the_window;
}

void Report_Words(benchmark::State& state, const std::string& text) {
    const int words = CountWords(text);
    state.counters["words"] = words;
    state.counters["words/s"] =
        benchmark::Counter(static_cast<double>(words) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_TranslateCommandLine(benchmark::State& state, const char* mode, const char* file) {
    Headless p;
    Engine& e = *p.engine;
    if (!e.LoadErrors.empty()) return state.SkipWithError(e.LoadErrors.front().c_str());
    const std::string text = LongText(file, 3000);
    for (auto _ : state) {
        e.ModeString = mode;
        p.forms.Form1.Text1[0].SetText(text);
        p.forms.Form1.Text1[1].SetText("");
        Label1_Click(e, 4);
        benchmark::DoNotOptimize(p.forms.Form1.Text1[1].Text);
    }
    Report_Words(state, text);
}

void BM_TranslateWindow(benchmark::State& state, const char* mode, const char* file) {
    Window& w = Get_Window();
    Engine& e = *w.engine;
    if (!e.LoadErrors.empty()) return state.SkipWithError(e.LoadErrors.front().c_str());
    const std::string text = LongText(file, 3000);
    auto* left = qobject_cast<QPlainTextEdit*>(w.front->widget(&w.forms.Form1.Text1[0]));
    auto* right = qobject_cast<QPlainTextEdit*>(w.front->widget(&w.forms.Form1.Text1[1]));
    const QString pasted = QString::fromStdString(Cp1252ToUtf8(Replace(text, "\r\n", "\n")));
    for (auto _ : state) {
        state.PauseTiming();
        e.ModeString = mode;
        // As the user does it: the text pasted into the left box, the right box emptied.
        left->setPlainText(pasted);
        right->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        w.press(&w.forms.Form1.Label1[4]);
        QApplication::processEvents(); // what the translation left to show
        benchmark::DoNotOptimize(right->document());
    }
    if (w.forms.Form1.Text1[1].Text.empty()) state.SkipWithError("nothing was translated");
    Report_Words(state, text);
}

BENCHMARK_CAPTURE(BM_TranslateCommandLine, FinnishToEnglish, "Ombrix_SE", "finnish_news.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateWindow, FinnishToEnglish, "Ombrix_SE", "finnish_news.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateCommandLine, EnglishToFinnish, "Ombrix_ES", "english_news.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TranslateWindow, EnglishToFinnish, "Ombrix_ES", "english_news.txt")
    ->Unit(benchmark::kMillisecond);

/// Words the dictionary window looks up: common ones with long entry lists and one it lacks.
const char* const kFinnishWords[] = {"talo", "koira", "olla", "hyv\xE4", "xyzzyxyzzy"};

void BM_LookUpCommandLine(benchmark::State& state) {
    Headless p;
    Engine& e = *p.engine;
    if (!e.LoadErrors.empty()) return state.SkipWithError(e.LoadErrors.front().c_str());
    e.ModeString = "Ombrix_SE";
    size_t k = 0;
    for (auto _ : state) {
        p.forms.Form13.Text1.SetText(kFinnishWords[k++ % std::size(kFinnishWords)]);
        form13::Image2_Click(e);
        benchmark::DoNotOptimize(p.forms.Form13.Text3.Text);
    }
}
BENCHMARK(BM_LookUpCommandLine)->Unit(benchmark::kMillisecond);

void BM_LookUpWindow(benchmark::State& state) {
    Window& w = Get_Window();
    Engine& e = *w.engine;
    if (!e.LoadErrors.empty()) return state.SkipWithError(e.LoadErrors.front().c_str());
    e.ModeString = "Ombrix_SE";
    w.press(&w.forms.Form1.Label1[5]); // open the dictionary window
    QApplication::processEvents();
    auto* search = qobject_cast<QLineEdit*>(w.front->widget(&w.forms.Form13.Text1));
    size_t k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        search->setText(QString::fromStdString(Cp1252ToUtf8(kFinnishWords[k++ % std::size(kFinnishWords)])));
        state.ResumeTiming();
        w.press(&w.forms.Form13.Image2);
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.forms.Form13.Text3.Text);
    }
    if (w.forms.Form13.Text3.Text.empty()) state.SkipWithError("the look-up showed nothing");
}
BENCHMARK(BM_LookUpWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    the_window.reset();
    benchmark::Shutdown();
    return 0;
}
