// ombrix-translate: translates text from the arguments or standard input on the command line.
#include "core/engine.h"
#include "core/memory.h"
#include "core/text.h"
#include "forms/arguments.h"
#include "forms/folders.h"
#include "forms/runtime.h"
#include "forms/trace_output.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

/// A translation longer than this is written after the engine is freed.
constexpr size_t kLongTranslation = 256 * 1024;

int usage(const char* message) {
    std::ostream& out = message ? std::cerr : std::cout;
    if (message) out << "ombrix-translate: " << message << "\n";
    out << "usage: ombrix-translate [--from fi|en] [--data DIR] [--trace] [--] [TEXT...]\n"
           "Translates TEXT (or standard input) from Finnish to English (--from fi, the default)\n"
           "or from English to Finnish (--from en) and prints the translation.\n"
           "Options take their value as --from en or --from=en; -- ends the options.\n"
           "  --data DIR   read the dictionaries from DIR\n"
           "  --trace      write to standard error, for each word, the rule that ended it\n"
           "               (also OMBRIX_TRACE=1)\n"
           "  --version    print the version\n"
           "  --help, -h   print this help\n"
           "The user's word pairs (Finnish.oma, English.oma) are read from $XDG_DATA_HOME/ombrix\n"
           "when XDG_DATA_HOME is an absolute path, else from ~/.local/share/ombrix (the home\n"
           "folder of the user database when HOME is unset); with no home folder at all, from the\n"
           "first of ombrix-UID, ombrix-UID-1 ... ombrix-UID-9 in the temporary folder that is\n"
           "this user's own. A pair file that cannot be read is named, and the translation goes\n"
           "on without it.\n";
    return message ? 2 : 0;
}

/// Standard input as it stands, read in blocks: a character at a time, through the stream synced
/// with C's, it took 2-4% of the work of translating a long text. False when it cannot be read
/// (a folder, a device error), which the command reports instead of translating nothing.
bool Read_Standard_Input(std::string& text) {
    char block[1 << 16];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, stdin)) > 0)
        text.append(block, n);
    return !std::ferror(stdin);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ombrix;
    Return_Large_Buffers_To_System();
    const Arguments args = ParseArguments(std::vector<std::string>(argv + 1, argv + argc),
                                          {"--from", "--data"}, {"--help", "-h", "--version", "--trace"});
    if (!args.error.empty()) return usage(args.error.c_str());
    if (args.has("--help") || args.has("-h")) return usage(nullptr);
    if (args.has("--version")) {
        std::cout << "ombrix-translate " << OMBRIX_VERSION << "\n";
        return 0;
    }
    const auto from_option = args.values.find("--from");
    const std::string from = from_option == args.values.end() ? "fi" : from_option->second;
    if (from != "fi" && from != "en") return usage("--from takes fi or en");
    std::optional<std::filesystem::path> data_option;
    if (const auto data = args.values.find("--data"); data != args.values.end())
        data_option = std::filesystem::path(data->second);
    const std::vector<std::string>& words = args.operands;

    std::string text;
    if (!words.empty()) {
        for (size_t k = 0; k < words.size(); ++k)
            text += (k ? " " : "") + words[k];
    } else {
        if (!Read_Standard_Input(text)) {
            std::cerr << "ombrix-translate: cannot read standard input\n";
            return 1;
        }
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
    }

    auto data = FindDataFolder(data_option, ProgramFile(argv[0]));
    if (!data) {
        std::cerr << "ombrix-translate: data folder not found"
                  << (data_option ? " (" + data_option->string() + ")" : std::string()) << "\n";
        return 1;
    }

    const auto user_folder = UserDataFolder();
    if (user_folder.empty()) {
        std::cerr << "ombrix-translate: no private folder for the user's word pairs (set HOME)\n";
        return 1;
    }
    HeadlessRuntime runtime(*data, user_folder);
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, runtime);
    Engine& e = *engine;
    const std::unique_ptr<RuleTrace> trace = TraceToStandardError(args.has("--trace"));
    e.Trace = trace.get();
    Form_Activate(e);
    if (!e.LoadErrors.empty()) {
        for (const auto& line : e.LoadErrors)
            std::cerr << "ombrix-translate: " << line << "\n";
        return 1;
    }
    int unmapped = 0;
    std::string source = Utf8To1252(text, &unmapped);
    std::string().swap(text); // the text as read is not needed again: a long one costs memory
    if (unmapped > 0)
        std::cerr << "ombrix-translate: " << unmapped
                  << " character(s) cannot be written in the program's code page and became \"?\"\n";
    if (const int dropped = Drop_Control_Characters(source); dropped > 0)
        std::cerr << "ombrix-translate: " << dropped << " control character(s) were left out of the text\n";
    if (Trim(source).empty()) return 0;
    // Box 0 is the source; the direction decides which language it is read as.
    e.ModeString = from == "fi" ? "Ombrix_SE" : "Ombrix_ES";
    // The window's translate request reads CR LF, LF and CR alike as line ends.
    forms.Form1.Text1[0].Text = std::move(source);
    forms.Form1.Text1[1].Text.clear();
    Label1_Click(e, 4);
    // A word-pair file that could not be read is named; the translation goes on without it.
    for (const auto& line : e.LoadWarnings)
        std::cerr << "ombrix-translate: warning: " << line << "\n";
    // A data file that failed during the run (the word file is read then) fails the command.
    if (!e.LoadErrors.empty()) {
        for (const auto& line : e.LoadErrors)
            std::cerr << "ombrix-translate: " << line << "\n";
        return 1;
    }
    // The translation is all that is left to write. Before a long one the program's data and
    // lists go, so that writing it takes no memory beside them; after a short one the system
    // takes them back at the exit, which is quicker than freeing their many pieces one by one
    // (a fortieth of a one-word run). The engine stays reachable for the leak check.
    std::string out = std::move(forms.Form1.Text1[1].Text);
    if (out.size() > kLongTranslation) {
        engine.reset();
        forms.Form1.Combo1.Clear();
    }
    out = Replace(out, "\r\n", "\n");
    std::cout << Cp1252ToUtf8(out) << "\n";
    // A translation that did not reach its destination (a full device, a closed pipe) is a failure.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "ombrix-translate: cannot write the translation to standard output\n";
        return 1;
    }
    static const Engine* const left_to_the_system = engine.release();
    (void)left_to_the_system;
    return 0;
}
