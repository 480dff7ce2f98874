// ombrix: the desktop translator window.
#include "core/engine.h"
#include "core/memory.h"
#include "core/text.h"
#include "forms/arguments.h"
#include "forms/folders.h"
#include "forms/trace_output.h"
#include "qt/front.h"
#include "qt/pictures.h"
#include "qt/qt_runtime.h"
#include "ui/form1.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

const std::set<std::string> kValueOptions{"--data"};
const std::set<std::string> kFlags{"--help", "-h", "--version"};

int usage(const std::string& message) {
    std::ostream& out = message.empty() ? std::cout : std::cerr;
    if (!message.empty()) out << "ombrix: " << message << "\n";
    out << "usage: ombrix [--data DIR] [Qt options]\n"
           "Opens the Ombrix translator window (Finnish and English, both ways).\n"
           "  --data DIR   read the dictionaries from DIR (also --data=DIR)\n"
           "  --version    print the version\n"
           "  --help, -h   print this help\n"
           "The command line translator is ombrix-translate.\n";
    return message.empty() ? 0 : 2;
}

/// The window system's own options (Qt's and X11's), which QApplication takes out of the list:
/// those that take a value and those that do not. Each is also accepted with two dashes.
const std::set<std::string> kWindowSystemValueOptions{
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-geometry",
    "-qwindowicon", "-icon", "-qwindowtitle", "-title", "-session", "-display", "-name", "-style",
    "-stylesheet", "-visual", "-ncols", "-cmap", "-fn", "-font", "-bg", "-background", "-fg",
    "-foreground", "-btn", "-button", "-qmljsdebugger"};
const std::set<std::string> kWindowSystemFlags{"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync",
                                               "-testability"};

/// The name of a window-system option as QApplication knows it ("--style=x" gives "-style"), or
/// empty where the word is none.
std::string Window_System_Option(const std::string& word) {
    std::string name = word.substr(0, word.find('='));
    if (name.rfind("--", 0) == 0) name.erase(0, 1);
    return kWindowSystemValueOptions.count(name) || kWindowSystemFlags.count(name) ? name : std::string();
}

/// Checks the arguments before the window system is started, so that help, version and a wrong
/// argument are answered the same with a display and without one. The window system's own
/// options are passed over (with their values); everything else must be the program's.
/// Returns the program's arguments, or the exit status where the terminal has answered.
std::variant<ombrix::Arguments, int> Check_Arguments(int argc, char** argv) {
    std::vector<std::string> own;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--") {
            own.insert(own.end(), argv + k, argv + argc);
            break;
        }
        const std::string name = Window_System_Option(a);
        if (name.empty()) {
            own.push_back(a);
            continue;
        }
        if (kWindowSystemValueOptions.count(name) && a.find('=') == std::string::npos) {
            if (k + 1 == argc) return usage("missing value after " + a);
            ++k;
        }
    }
    ombrix::Arguments args = ombrix::ParseArguments(own, kValueOptions, kFlags);
    if (!args.error.empty()) return usage(args.error);
    if (args.has("--help") || args.has("-h")) return usage({});
    if (args.has("--version")) {
        std::cout << "ombrix " << OMBRIX_VERSION << "\n";
        return 0;
    }
    if (!args.operands.empty()) return usage("unexpected argument " + args.operands.front());
    return args;
}

/// Qt's messages while the window system starts: held back, since a window system that cannot
/// start (no display, a display that cannot be reached) is told in one line of our own.
void Window_System_Messages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string why;
    if ((!display || !*display) && (!wayland || !*wayland))
        why = "no display to open the window on (DISPLAY is not set)";
    else
        why = "the window system could not be started (" +
              std::string(display && *display ? "display " + std::string(display) : "Wayland") + ")";
    (void)message;
    std::cerr << "ombrix: " << why << "; for translation without a window use ombrix-translate\n";
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    using namespace ombrix;
    Return_Large_Buffers_To_System();
    auto checked = Check_Arguments(argc, argv);
    if (const int* answered = std::get_if<int>(&checked)) return *answered;
    const Arguments args = std::move(std::get<Arguments>(checked));
    const QtMessageHandler qt_messages = qInstallMessageHandler(Window_System_Messages);
    QApplication app(argc, argv);
    qInstallMessageHandler(qt_messages);
    QApplication::setApplicationName("Ombrix");
    QApplication::setApplicationVersion(OMBRIX_VERSION);
    QGuiApplication::setDesktopFileName("ombrix");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Draw_Program_Icon(256))));
    std::optional<std::filesystem::path> data_option;
    if (const auto data = args.values.find("--data"); data != args.values.end())
        data_option = std::filesystem::path(data->second);
    const auto data = FindDataFolder(data_option, ProgramFile(argv[0]));
    if (!data) {
        const std::string where = data_option ? " (" + data_option->string() + ")" : std::string();
        std::cerr << "ombrix: the data folder was not found" << where << "\n";
        QMessageBox::critical(nullptr, "Ombrix",
                              QString::fromStdString("The data folder was not found" + where + "."));
        return 1;
    }
    const auto user_folder = UserDataFolder();
    if (user_folder.empty()) {
        std::cerr << "ombrix: no private folder for the user's word pairs (set HOME)\n";
        QMessageBox::critical(nullptr, "Ombrix",
                              QString::fromStdString("No private folder for the user's word pairs (set HOME)."));
        return 1;
    }
    QtRuntime runtime(*data, user_folder);
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, runtime);
    Engine& e = *engine;
    // A folder without the files the start-up reads would open a window without words: the
    // user is told what is missing, before any window opens.
    if (const std::string missing = Missing_Data_Files(e); !missing.empty()) {
        std::cerr << "ombrix: " << Cp1252ToUtf8(missing) << "\n";
        QMessageBox::critical(nullptr, "Ombrix", QString::fromStdString(Cp1252ToUtf8(missing)));
        return 1;
    }
    // OMBRIX_TRACE=1 writes the rule trace of every translation to standard error.
    const std::unique_ptr<RuleTrace> trace = TraceToStandardError(false);
    e.Trace = trace.get();
    Form_Load(e);
    QtFront front(e, runtime);
    QTimer::singleShot(0, [&] {
        // The window's start-up names any data fault in a message box of its own.
        front.start();
    });
    return app.exec();
}
