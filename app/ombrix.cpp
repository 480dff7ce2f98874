// ombrix: the desktop translator window.
#include "core/engine.h"
#include "core/text.h"
#include "forms/folders.h"
#include "qt/front.h"
#include "qt/qt_runtime.h"
#include "ui/form1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    using namespace ombrix;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Ombrix");
    std::optional<std::filesystem::path> data_option;
    const QStringList args = QApplication::arguments();
    for (int k = 1; k < args.size(); ++k) {
        if (args[k] == "--data" && k + 1 < args.size())
            data_option = std::filesystem::path(args[++k].toStdString());
        else if (args[k] == "--help" || args[k] == "-h") {
            QMessageBox::information(nullptr, "Ombrix", "usage: ombrix [--data DIR]");
            return 0;
        }
    }
    const auto data = FindDataFolder(data_option, argv[0]);
    if (!data) {
        QMessageBox::critical(
            nullptr, "Ombrix",
            QString("The data folder was not found%1.")
                .arg(data_option ? " (" + QString::fromStdString(data_option->string()) + ")" : QString()));
        return 1;
    }
    QtRuntime runtime(*data, UserDataFolder());
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, runtime);
    Engine& e = *engine;
    Form_Load(e);
    QtFront front(e, runtime);
    QTimer::singleShot(0, [&] {
        front.start();
        if (e.LoadErrors.empty()) return;
        std::string lines;
        for (const auto& line : e.LoadErrors)
            lines += line + "\n";
        QMessageBox::warning(front.window(FormId::Form1), "Ombrix",
                             QString::fromStdString(Cp1252ToUtf8(lines)));
    });
    return app.exec();
}
