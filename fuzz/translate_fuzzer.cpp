// Translates each input in one direction, taken by its length (even: from Finnish, odd: from
// English), in a long-lived engine per direction, through the main window's translate request as
// the command line does; the mutations of an input change its length, so every text meets both
// directions, and an execution costs one translation instead of two. Fails on a crash (the
// sanitizers), on a control character in a translation, and, with OMBRIX_FUZZ_DIFFERENTIAL=1, on
// a translation that differs from a fresh engine's: nothing that an earlier text left behind may
// change a result.
//
// The data folder is $OMBRIX_DATA, else the build folder's generated data.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "ui/form1.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace ombrix;

// Longer inputs only repeat what short ones reach, more slowly.
constexpr size_t kMaxInput = 4096;

std::filesystem::path Data_Folder() {
    if (const char* d = std::getenv("OMBRIX_DATA"); d && *d) return d;
    return OMBRIX_FUZZ_DATA_DIR;
}

// An empty user folder: no word pairs of the user take part.
const std::filesystem::path& User_Folder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("ombrix-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

struct Translator {
    HeadlessRuntime rt{Data_Folder(), User_Folder()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);

    Translator() {
        Engine& e = *engine;
        Form_Load(e);
        Form_Activate(e);
        if (!e.LoadErrors.empty()) {
            for (const auto& line : e.LoadErrors)
                std::fprintf(stderr, "ombrix_fuzz: %s\n", line.c_str());
            std::abort();
        }
    }

    std::string Translate(const std::string& text, bool from_finnish) {
        Engine& e = *engine;
        e.ModeString = from_finnish ? "Ombrix_SE" : "Ombrix_ES";
        forms.Form1.Text1[0].Text = text;
        forms.Form1.Text1[1].Text.clear();
        Label1_Click(e, 4);
        return forms.Form1.Text1[1].Text;
    }
};

void Fail(const char* what, const std::string& input, const std::string& a, const std::string& b = {}) {
    std::fprintf(stderr, "ombrix_fuzz: %s\n  input:  [%s]\n  output: [%s]\n", what, input.c_str(), a.c_str());
    if (!b.empty()) std::fprintf(stderr, "  fresh:  [%s]\n", b.c_str());
    std::abort();
}

void Check_Output(const std::string& input, const std::string& out) {
    for (char ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 && c != '\t' && c != '\r' && c != '\n')
            Fail("a control character reached the output", input, out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return -1;
    static Translator finnish_source, english_source;
    static const bool differential = [] {
        const char* d = std::getenv("OMBRIX_FUZZ_DIFFERENTIAL");
        return d && std::string(d) == "1";
    }();
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (Trim(input).empty()) return 0;
    const bool from_finnish = size % 2 == 0;
    Translator& long_lived = from_finnish ? finnish_source : english_source;
    const std::string out = long_lived.Translate(input, from_finnish);
    Check_Output(input, out);
    if (differential) {
        Translator fresh;
        const std::string fresh_out = fresh.Translate(input, from_finnish);
        if (fresh_out != out)
            Fail("a long-lived engine translated otherwise than a fresh one", input, out, fresh_out);
    }
    return 0;
}
