// ombrix: the desktop translator window.
#include "core/engine.h"
#include "core/memory.h"
#include "core/text.h"
#include "forms/arguments.h"
#include "forms/folders.h"
#include "qt/front.h"
#include "qt/pictures.h"
#include "qt/qt_runtime.h"
#include "ui/form1.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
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

/// Help and version are answered on the terminal before the window system is reached, so they
/// work without a display. The window system's own options are not known yet: only the flags
/// are looked for.
std::optional<int> Answer_On_Terminal(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--") break;
        if (a == "--help" || a == "-h") return usage({});
        if (a == "--version") {
            std::cout << "ombrix " << OMBRIX_VERSION << "\n";
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    using namespace ombrix;
    Return_Large_Buffers_To_System();
    if (const auto answered = Answer_On_Terminal(argc, argv)) return *answered;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ombrix");
    QApplication::setApplicationVersion(OMBRIX_VERSION);
    QGuiApplication::setDesktopFileName("ombrix");
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Draw_Program_Icon(256))));
    // The window system has taken its own options out of the list by now.
    std::vector<std::string> rest;
    const QStringList qt_args = QApplication::arguments();
    for (int k = 1; k < qt_args.size(); ++k)
        rest.push_back(qt_args[k].toStdString());
    const Arguments args = ParseArguments(rest, kValueOptions, kFlags);
    if (!args.error.empty()) return usage(args.error);
    if (!args.operands.empty()) return usage("unexpected argument " + args.operands.front());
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
    Form_Load(e);
    QtFront front(e, runtime);
    QTimer::singleShot(0, [&] {
        // The window's start-up names any data fault in a message box of its own.
        front.start();
    });
    return app.exec();
}
