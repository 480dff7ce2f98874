// Qt implementation of the platform services; texts cross here between Windows-1252 and UTF-8.
#include "qt/qt_runtime.h"

#include "core/text.h"
#include "forms/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>

#include <cstdlib>
#include <ctime>

namespace ombrix {

namespace {

QString ToQt(const std::string& s) {
    return QString::fromStdString(Cp1252ToUtf8(Replace(s, "\r\n", "\n")));
}

QScreen* Screen() {
    return QGuiApplication::primaryScreen();
}

/// A clock read at every yield of the engine (many thousand a second): the coarse system clock,
/// a few milliseconds fine and far cheaper to read than the precise one, is enough for it.
std::chrono::steady_clock::time_point Yield_Clock() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec t{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
        return std::chrono::steady_clock::time_point(std::chrono::seconds(t.tv_sec) +
                                                     std::chrono::nanoseconds(t.tv_nsec));
#endif
    return std::chrono::steady_clock::now();
}

} // namespace

MsgResult QtRuntime::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                            const std::string& title) {
    if (before_events) before_events();
    if (answer) return answer(text, buttons);
    QMessageBox box;
    box.setWindowTitle(ToQt(title));
    box.setText(ToQt(text));
    switch (icon) {
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::None:
        break;
    }
    switch (buttons) {
    case MsgButtons::OK:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::OK;
    }
}

void QtRuntime::DoEvents() {
    // Measured from the end of the last run of the queue, so that only the engine's own work
    // counts towards the interval.
    if (Yield_Clock() - last_events_ < yield_interval) return;
    if (before_events) before_events();
    QCoreApplication::processEvents();
    last_events_ = Yield_Clock();
}

std::string QtRuntime::ClipboardText() {
    const std::string text = Utf8To1252(QGuiApplication::clipboard()->text().toStdString());
    return Replace(Replace(text, "\r\n", "\n"), "\n", "\r\n");
}

void QtRuntime::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(ToQt(text));
}

bool QtRuntime::PrintText(const std::string& text) {
    QTextDocument document(ToQt(text));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer: the text can still go into a PDF file of the user's choice.
        const QString file = QFileDialog::getSaveFileName(nullptr, "Ombrix", "ombrix.pdf", "PDF (*.pdf)");
        // The user chose not to save: nothing failed.
        if (file.isEmpty()) return true;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        document.print(&printer);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return true;
    document.print(&printer);
    return printer.printerState() != QPrinter::Error;
}

int QtRuntime::ScreenWidthTwips() const {
    QScreen* s = Screen();
    return s ? s->availableGeometry().width() * kTwipsPerPixel : 12000;
}

int QtRuntime::ScreenHeightTwips() const {
    QScreen* s = Screen();
    return s ? s->availableGeometry().height() * kTwipsPerPixel : 9000;
}

void QtRuntime::EndProgram() {
    if (on_end) {
        on_end();
        return;
    }
    std::exit(0);
}

} // namespace ombrix
