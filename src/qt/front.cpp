// The Qt widgets of every window, with the model pushed to them and their events routed back.
#include "qt/front.h"

#include "core/engine.h"
#include "core/text.h"
#include "qt/pictures.h"
#include "qt/qt_runtime.h"
#include "ui/form1.h"
#include "ui/form13.h"
#include "ui/form2.h"
#include "ui/form3.h"
#include "ui/form4.h"
#include "ui/run_guard.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <optional>

#include <algorithm>

namespace ombrix {

namespace {

/// Window chrome the model's outer sizes include: caption bar and borders.
constexpr int kCaptionTwips = 450;
constexpr int kBorderTwips = 90;

int Px(int twips) {
    return twips / kTwipsPerPixel;
}

QString ToQt(std::string_view s) {
    return QString::fromStdString(Cp1252ToUtf8(Replace(s, "\r\n", "\n")));
}

std::string FromQt(const QString& q, int* unmapped = nullptr) {
    return Replace(Utf8To1252(q.toStdString(), unmapped), "\n", "\r\n");
}

/// A position in the model's text (line breaks are two characters, one per 1252 character) from
/// one in Qt's (line breaks one unit, a character outside the BMP two).
int ModelPosition(const QString& q, int qpos) {
    int model = 0;
    for (int i = 0; i < qpos && i < q.size(); ++i) {
        if (q[i] == QChar('\n'))
            model += 2;
        else {
            model += 1;
            if (q[i].isHighSurrogate() && i + 1 < q.size() && q[i + 1].isLowSurrogate()) ++i;
        }
    }
    return model;
}

int QtPosition(const QString& q, int model_pos) {
    int model = 0;
    int i = 0;
    while (i < q.size() && model < model_pos) {
        if (q[i] == QChar('\n'))
            model += 2;
        else {
            model += 1;
            if (q[i].isHighSurrogate() && i + 1 < q.size() && q[i + 1].isLowSurrogate()) ++i;
        }
        ++i;
    }
    return i;
}

QColor Colour(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont ToQFont(const Font& f) {
    QFont q(QString::fromStdString(f.Name));
    q.setPointSizeF(f.Size);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    return q;
}

/// How often a run's progress through the source box is shown.
constexpr std::chrono::milliseconds kProgressInterval{200};

/// Room around a picture that acts as a button, for its hover and focus frame, in pixels.
constexpr int kPictureFrame = 3;

/// The property of a window that holds the share of their designed places and sizes its controls
/// are laid out at (a QSizeF, one share across and one down). A dialog that the screen made
/// smaller than designed lays its controls out closer together and smaller, so that every one of
/// them, scroll bars and all, stays within it; the main window lays itself out on a resize.
constexpr char kLayoutShare[] = "ombrixLayoutShare";

QSizeF LayoutShare(const QWidget* w) {
    const QWidget* top = w->parentWidget();
    const QVariant share = top ? top->property(kLayoutShare) : QVariant();
    return share.isValid() ? share.toSizeF() : QSizeF(1, 1);
}

/// Gives the widget the control's place and size, grown by `margin` pixels on every side. In a
/// window laid out smaller than designed the place is shrunk with it; a picture (`keep_size`)
/// keeps its size, centred where the shrunk place lies.
void Place(QWidget* w, const Geometry& g, int margin = 0, bool keep_size = false) {
    QRect r(Px(g.Left), Px(g.Top), std::max(Px(g.Width), 0), std::max(Px(g.Height), 0));
    if (const QSizeF share = LayoutShare(w); share != QSizeF(1, 1)) {
        const int left = qRound(r.left() * share.width());
        const int top = qRound(r.top() * share.height());
        const int right = qRound((r.left() + r.width()) * share.width());
        const int bottom = qRound((r.top() + r.height()) * share.height());
        const QRect shrunk(left, top, right - left, bottom - top);
        if (keep_size)
            r.moveCenter(shrunk.center());
        else
            r = shrunk;
    }
    r.adjust(-margin, -margin, margin, margin);
    if (w->geometry() != r) w->setGeometry(r);
}

void Show(QWidget* w, bool visible) {
    if (w->isVisibleTo(w->parentWidget()) != visible) w->setVisible(visible);
}

void SetFont(QWidget* w, const Font& f) {
    const QFont q = ToQFont(f);
    if (w->font() != q) w->setFont(q);
}

/// The model's font, made smaller where the caption would not fit the control's width otherwise,
/// so that a caption is never cut off in a narrow window.
void SetFontToFit(QWidget* w, const Font& f, const QString& caption) {
    QFont q = ToQFont(f);
    const int room = w->width() - 4;
    while (q.pointSizeF() > 5 && QFontMetrics(q).horizontalAdvance(caption) > room)
        q.setPointSizeF(q.pointSizeF() - 0.5);
    if (w->font() != q) w->setFont(q);
}

void SetStyle(QWidget* w, const QString& style) {
    if (w->styleSheet() != style) w->setStyleSheet(style);
}

Qt::Alignment ToQtAlign(Align a) {
    switch (a) {
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

/// The looks of a label or picture that acts as a button: flat, with hover, pressed and focus
/// states. `ring` is the colour of the focus frame.
QString FlatButtonStyle(const QString& fore, const QString& back, const QString& ring, Align align) {
    const char* text_align = align == Align::Left ? "left" : align == Align::Right ? "right" : "center";
    return QString(
               "QPushButton { color: %1; background: %2; border: 1px solid transparent;"
               " border-radius: 3px; padding: 0px 1px; text-align: %4; }"
               "QPushButton:hover { background: rgba(255, 255, 255, 56); border-color: rgba(0, 0, 0, 60); }"
               "QPushButton:pressed { background: rgba(0, 0, 0, 64); }"
               "QPushButton:focus { border: 1px dotted %3; }")
        .arg(fore, back, ring, text_align);
}

/// Key code and shift bits as the handlers take them.
int KeyCode(const QKeyEvent* k) {
    switch (k->key()) {
    case Qt::Key_Escape:
        return kKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyEnter;
    default:
        return k->key() <= 0xFF ? k->key() : 0;
    }
}

/// A window's caption as its title bar shows it: without the blanks that centred it on a caption
/// bar of one width and without the brackets around the whole caption.
std::string Window_Title(const std::string& caption) {
    std::string title = Trim(caption);
    if (title.size() >= 2 && title.front() == '(' && title.back() == ')') title = Trim(title.substr(1, title.size() - 2));
    return title;
}

/// What a window's frame adds to its size: as the window manager drew it, or before that the
/// model's allowance for a border and a caption bar.
QSize FrameExtra(const QWidget* top) {
    return (top->frameGeometry().size() - top->geometry().size())
        .expandedTo(QSize(Px(2 * kBorderTwips), Px(kCaptionTwips)));
}

int ShiftState(const QInputEvent* k) {
    int s = 0;
    if (k->modifiers() & Qt::ShiftModifier) s |= kShiftShift;
    if (k->modifiers() & Qt::ControlModifier) s |= kShiftCtrl;
    if (k->modifiers() & Qt::AltModifier) s |= kShiftAlt;
    return s;
}

} // namespace

/// What a text box's events run; each may be empty.
struct QtFront::Callbacks {
    std::function<void(int, int)> key_down;
    /// Ctrl letters that are the window's commands, kept from the box's own key bindings (on
    /// some platforms Ctrl+K deletes to the end of the line).
    std::string command_letters;
    std::function<void(int, int)> key_up;
    std::function<void()> focus_in;
    std::function<void()> mouse_down;
    std::function<void()> mouse_up;
    std::function<void()> double_click;
};

QtFront::QtFront(Engine& e, QtRuntime& rt) : e_(e), rt_(rt), ui_(e.ui) {
    rt_.before_events = [this] { sync(); };
    build_main_window();
    build_editor();
    build_help();
    build_find();
    build_dictionary();
    sync();
}

QtFront::~QtFront() {
    rt_.before_events = nullptr;
    if (synced_busy_) QApplication::restoreOverrideCursor();
    for (auto& [id, w] : windows_)
        if (w != main_) delete w;
    delete main_;
}

void QtFront::start() {
    sync();
    main_->show();
    run([this] {
        Form_Resize(e_);
        Activate_Form(e_, FormId::Form1);
    });
}

QWidget* QtFront::window(FormId id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* QtFront::focus_widget() const {
    auto it = focus_widgets_.find(ui_.focus.control);
    return it == focus_widgets_.end() ? nullptr : it->second;
}

QWidget* QtFront::widget(const void* control) const {
    auto it = widgets_.find(control);
    return it == widgets_.end() ? nullptr : it->second;
}

void QtFront::run(const std::function<void()>& handler) {
    handler();
    sync();
}

void QtFront::route(QObject* object, std::function<bool(QEvent*)> handler) {
    routes_[object] = std::move(handler);
    object->installEventFilter(this);
}

void QtFront::note_press(QObject* object, const QKeyEvent* key) {
    pressed_[object][key->key()] = ShiftState(key);
}

std::optional<int> QtFront::take_press(QObject* object, const QKeyEvent* key) {
    if (key->isAutoRepeat()) return std::nullopt;
    auto it = pressed_.find(object);
    if (it == pressed_.end()) return std::nullopt;
    const auto press = it->second.find(key->key());
    if (press == it->second.end()) return std::nullopt;
    const int shift = press->second;
    it->second.erase(press);
    return shift;
}

void QtFront::forget_presses(QObject* object) {
    pressed_.erase(object);
}

void QtFront::route_key_up(QObject* object, QEvent* ev, const std::function<void(int, int)>& key_up) {
    if (ev->type() == QEvent::KeyPress) note_press(object, static_cast<QKeyEvent*>(ev));
    if (ev->type() == QEvent::FocusOut) forget_presses(object);
    if (ev->type() != QEvent::KeyRelease || !key_up) return;
    auto* k = static_cast<QKeyEvent*>(ev);
    const std::optional<int> shift = take_press(object, k);
    if (!shift) return;
    const int code = KeyCode(k);
    run([&] { key_up(code, *shift); });
}

bool QtFront::eventFilter(QObject* watched, QEvent* event) {
    auto it = routes_.find(watched);
    if (it == routes_.end() || pushing_) return false;
    auto handler = it->second; // the handler may re-enter and change the routes' table
    return handler(event);
}

void QtFront::show_qt_texts(bool english) {
    if (qt_texts_) {
        QCoreApplication::removeTranslator(qt_texts_.get());
        qt_texts_.reset();
    }
    if (english) return; // Qt's own texts are English
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale(QLocale::Finnish, QLocale::Finland), "qtbase", "_",
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(texts.get()))
        qt_texts_ = std::move(texts);
}

void QtFront::sync() {
    if (pushing_) return;
    pushing_ = true;
    if (const int english = EnglishInterface(e_) ? 1 : 0; english != synced_english_) {
        synced_english_ = english;
        show_qt_texts(english == 1);
    }
    // A run shows the busy pointer; the windows still take events meanwhile.
    if (const bool busy = RunActive(e_); busy != synced_busy_) {
        synced_busy_ = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    for (auto& fit : fits_)
        fit();
    for (auto& push : pushes_)
        push();
    // Focus: only a new request of the program moves it; the user's own moves are pulled.
    if (ui_.focus.requests != synced_focus_requests_) {
        synced_focus_requests_ = ui_.focus.requests;
        if (QWidget* w = focus_widget(); w && w->isVisible() && !w->hasFocus()) w->setFocus();
    }
    if (ui_.ActiveForm != synced_active_) {
        synced_active_ = ui_.ActiveForm;
        if (QWidget* w = window(ui_.ActiveForm); w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
    }
    pushing_ = false;
}

// ---- controls ---------------------------------------------------------------------------------

QWidget* QtFront::add_text_box(QWidget* parent, TextBox& box, const Callbacks& on) {
    QWidget* widget = nullptr;
    if (box.Alignment == Align::Center) {
        // A centred notice: shown, never typed into.
        auto* label = new QLabel(parent);
        label->setWordWrap(box.MultiLine);
        label->setAutoFillBackground(true);
        pushes_.push_back([this, label, &box] {
            Place(label, box);
            SetFont(label, box.font);
            const QString text = ToQt(box.Text);
            if (label->text() != text) label->setText(text);
            label->setAlignment(ToQtAlign(box.Alignment));
            SetStyle(label, QString("QLabel { color: %1; background: %2; }")
                                .arg(Colour(box.ForeColor).name(), Colour(box.BackColor).name()));
            Show(label, box.Visible);
        });
        widget = label;
    } else if (box.MultiLine) {
        auto* edit = new QPlainTextEdit(parent);
        auto synced_sel = std::make_shared<std::pair<int, int>>(-1, -1);
        // The model's text that the box shows: a box may hold characters the model keeps as
        // "?", and it is left alone while the model still says what it said.
        auto shown = std::make_shared<std::string>();
        auto caret_pushed = std::make_shared<std::chrono::steady_clock::time_point>();
        // The program's changes made as steps of the box's undo, as many as the box has shown.
        auto undo_steps = std::make_shared<int>(box.UndoSteps);
        edit->setFrameShape(box.Border ? QFrame::StyledPanel : QFrame::NoFrame);
        edit->setVerticalScrollBarPolicy(box.ScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        // Tab moves on to the next control; Ctrl+Tab types a tab (see the key route below).
        edit->setTabChangesFocus(true);
        pushes_.push_back([this, edit, &box, synced_sel, shown, caret_pushed, undo_steps] {
            Place(edit, box);
            SetFont(edit, box.font);
            if (box.Text != *shown) {
                if (box.UndoSteps != *undo_steps) {
                    // An edit of the program goes into the box's own undo as one step, after
                    // what the user typed: Ctrl+Z brings back what the box held.
                    QTextCursor all(edit->document());
                    all.beginEditBlock();
                    all.select(QTextCursor::Document);
                    all.insertText(ToQt(box.Text));
                    all.endEditBlock();
                } else {
                    edit->setPlainText(ToQt(box.Text));
                }
                *shown = box.Text;
                *synced_sel = {-1, -1};
            }
            *undo_steps = box.UndoSteps;
            if (edit->isReadOnly() != box.Locked) {
                edit->setReadOnly(box.Locked);
                // A read-only box can still be read with the keyboard: caret, selection, scrolling.
                if (box.Locked)
                    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            }
            if (edit->isEnabled() != box.Enabled) edit->setEnabled(box.Enabled);
            SetStyle(edit, QString("QPlainTextEdit { color: %1; background: %2; }")
                               .arg(Colour(box.ForeColor).name(), Colour(box.BackColor).name()));
            // A run moves the caret through the source text as it goes; shown at every yield, the
            // box would scroll and repaint all the time, so the progress is shown a few times a
            // second, and the caret's last place when the run ends.
            const auto now = std::chrono::steady_clock::now();
            const bool progress_shown_lately = RunActive(e_) && now - *caret_pushed < kProgressInterval;
            if (!progress_shown_lately && *synced_sel != std::make_pair(box.SelStart, box.SelLength)) {
                *caret_pushed = now;
                const QString text = edit->toPlainText();
                const int start = QtPosition(text, box.SelStart);
                const int end = QtPosition(text, box.SelStart + box.SelLength);
                QTextCursor cursor = edit->textCursor();
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                edit->setTextCursor(cursor);
                *synced_sel = {box.SelStart, box.SelLength};
            }
            Show(edit, box.Visible);
        });
        connect(edit, &QPlainTextEdit::textChanged, this, [this, edit, &box, shown] {
            if (pushing_) return;
            int unmapped = 0;
            box.Text = FromQt(edit->toPlainText(), &unmapped);
            box.Unmapped = unmapped;
            *shown = box.Text;
        });
        auto pull_selection = [this, edit, &box, synced_sel] {
            if (pushing_) return;
            const QString text = edit->toPlainText();
            const QTextCursor c = edit->textCursor();
            const int start = ModelPosition(text, c.selectionStart());
            const int end = ModelPosition(text, c.selectionEnd());
            box.SelStart = start;
            box.SelLength = end - start;
            *synced_sel = {box.SelStart, box.SelLength};
        };
        connect(edit, &QPlainTextEdit::cursorPositionChanged, this, pull_selection);
        connect(edit, &QPlainTextEdit::selectionChanged, this, pull_selection);
        route(edit->viewport(), [this, on](QEvent* ev) {
            switch (ev->type()) {
            case QEvent::MouseButtonPress:
                if (on.mouse_down) run(on.mouse_down);
                break;
            case QEvent::MouseButtonRelease:
                // After the box has placed its caret.
                if (on.mouse_up) QTimer::singleShot(0, this, [this, on] { run(on.mouse_up); });
                break;
            case QEvent::MouseButtonDblClick:
                // After the box has selected the word.
                if (on.double_click) QTimer::singleShot(0, this, [this, on] { run(on.double_click); });
                break;
            default:
                break;
            }
            return false;
        });
        widget = edit;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(box.Border);
        auto synced_sel = std::make_shared<std::pair<int, int>>(-1, -1);
        auto shown = std::make_shared<std::string>();
        pushes_.push_back([this, line, &box, synced_sel, shown] {
            Place(line, box);
            SetFont(line, box.font);
            if (box.Text != *shown) {
                line->setText(ToQt(box.Text));
                *shown = box.Text;
                *synced_sel = {-1, -1};
            }
            if (line->isReadOnly() != box.Locked) line->setReadOnly(box.Locked);
            if (*synced_sel != std::make_pair(box.SelStart, box.SelLength)) {
                const QString text = line->text();
                line->setSelection(QtPosition(text, box.SelStart),
                                   QtPosition(text, box.SelStart + box.SelLength) -
                                       QtPosition(text, box.SelStart));
                *synced_sel = {box.SelStart, box.SelLength};
            }
            Show(line, box.Visible);
        });
        connect(line, &QLineEdit::textChanged, this, [this, &box, shown](const QString& q) {
            if (pushing_) return;
            int unmapped = 0;
            box.Text = FromQt(q, &unmapped);
            box.Unmapped = unmapped;
            *shown = box.Text;
        });
        connect(line, &QLineEdit::cursorPositionChanged, this, [this, line, &box, synced_sel] {
            if (pushing_) return;
            const int start = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
            box.SelStart = ModelPosition(line->text(), start);
            box.SelLength = line->hasSelectedText() ? line->selectedText().size() : 0;
            *synced_sel = {box.SelStart, box.SelLength};
        });
        widget = line;
    }
    route(widget, [this, widget, &box, on](QEvent* ev) {
        route_key_up(widget, ev, on.key_up);
        switch (ev->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            // Tab and Shift+Tab move on to the next control: no key of the box's own.
            if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
                !(k->modifiers() & Qt::ControlModifier))
                break;
            const int code = KeyCode(k), shift = ShiftState(k);
            if (on.key_down) run([&] { on.key_down(code, shift); });
            if (shift == kShiftCtrl && code > 0 &&
                on.command_letters.find(static_cast<char>(code)) != std::string::npos)
                return true;
            if (k->key() == Qt::Key_Tab && k->modifiers() == Qt::ControlModifier) {
                if (auto* edit = qobject_cast<QPlainTextEdit*>(widget); edit && !edit->isReadOnly())
                    edit->insertPlainText("\t");
                return true;
            }
            break;
        }
        case QEvent::ShortcutOverride: {
            auto* k = static_cast<QKeyEvent*>(ev);
            const int code = KeyCode(k), shift = ShiftState(k);
            if (shift == kShiftCtrl && code > 0 &&
                on.command_letters.find(static_cast<char>(code)) != std::string::npos)
                ev->accept();
            break;
        }
        case QEvent::FocusIn:
            box.NoteFocus();
            if (on.focus_in) run(on.focus_in);
            break;
        default:
            break;
        }
        return false;
    });
    widgets_[&box] = widget;
    focus_widgets_[static_cast<const Focusable*>(&box)] = widget;
    return widget;
}

QPushButton* QtFront::add_flat_button(QWidget* parent, std::function<void()> click) {
    auto* w = new QPushButton(parent);
    w->setFlat(true);
    // Reached with Tab, never focused by a click: a click leaves the focus in the text box, so
    // that the keys typed next still go there.
    w->setFocusPolicy(Qt::TabFocus);
    w->setAutoDefault(true);
    connect(w, &QPushButton::clicked, this, [this, click = std::move(click)] {
        if (!pushing_) run(click);
    });
    route(w, [this](QEvent* ev) {
        // The focus is on a control the model has no focus for.
        if (ev->type() == QEvent::FocusIn) ui_.focus.control = nullptr;
        return false;
    });
    return w;
}

QWidget* QtFront::add_label(QWidget* parent, Label& label, std::function<void()> click) {
    if (click) {
        // A label that acts when clicked: a flat button with the label's looks.
        QPushButton* w = add_flat_button(parent, std::move(click));
        pushes_.push_back([w, &label] {
            Place(w, label);
            const QString text = ToQt(label.Caption).replace('&', "&&");
            SetFontToFit(w, label.font, ToQt(label.Caption));
            if (w->text() != text) w->setText(text);
            w->setToolTip(ToQt(label.ToolTipText));
            const QString fore = Colour(label.ForeColor).name();
            const QString back = label.Transparent ? "transparent" : Colour(label.BackColor).name();
            SetStyle(w, FlatButtonStyle(fore, back, fore, label.Alignment));
            if (label.HandCursor) w->setCursor(Qt::PointingHandCursor);
            if (w->isEnabled() != label.Enabled) w->setEnabled(label.Enabled);
            Show(w, label.Visible);
        });
        widgets_[&label] = w;
        return w;
    }
    auto* w = new QLabel(parent);
    w->setTextFormat(Qt::PlainText);
    pushes_.push_back([w, &label] {
        Place(w, label);
        const QString text = ToQt(label.Caption);
        // A line of text, such as the notice at the bottom of the main window, shows whole in a
        // narrow window or a dialog laid out smaller.
        if (text.contains('\n'))
            SetFont(w, label.font);
        else
            SetFontToFit(w, label.font, text);
        if (w->text() != text) w->setText(text);
        w->setAlignment(ToQtAlign(label.Alignment));
        w->setToolTip(ToQt(label.ToolTipText));
        QString style = QString("QLabel { color: %1; ").arg(Colour(label.ForeColor).name());
        style += label.Transparent ? "background: transparent; }"
                                   : QString("background: %1; }").arg(Colour(label.BackColor).name());
        SetStyle(w, style);
        if (label.HandCursor) w->setCursor(Qt::PointingHandCursor);
        Show(w, label.Visible);
    });
    widgets_[&label] = w;
    return w;
}

QWidget* QtFront::add_image(QWidget* parent, Image& image, std::function<void()> click) {
    if (click) {
        // A picture that acts when clicked: a flat button showing the picture.
        QPushButton* w = add_flat_button(parent, std::move(click));
        // The focus ring is drawn in the colour that stands out from the ground: white on the
        // coloured band of the main window, the highlight elsewhere.
        const bool on_band = parent == main_area_;
        SetStyle(w, FlatButtonStyle("black", "transparent", on_band ? "white" : "palette(highlight)",
                                    Align::Center));
        pushes_.push_back([w, &image] {
            // The picture keeps its size; the button's frame lies around it.
            Place(w, image, kPictureFrame, true);
            const QSize picture(std::max(Px(image.Width), 1), std::max(Px(image.Height), 1));
            if (w->iconSize() != picture || w->icon().isNull()) {
                w->setIconSize(picture);
                w->setIcon(QIcon(Draw_Picture(image.picture, picture, w->devicePixelRatioF())));
            }
            w->setToolTip(ToQt(image.ToolTipText));
            if (image.HandCursor) w->setCursor(Qt::PointingHandCursor);
            Show(w, image.Visible);
        });
        widgets_[&image] = w;
        return w;
    }
    auto* w = new QLabel(parent);
    w->setScaledContents(true);
    pushes_.push_back([w, &image] {
        Place(w, image, 0, true);
        const qreal ratio = w->devicePixelRatioF();
        if (w->pixmap().deviceIndependentSize().toSize() != w->size() ||
            w->pixmap().devicePixelRatio() != ratio)
            w->setPixmap(Draw_Picture(image.picture, w->size(), ratio));
        w->setToolTip(ToQt(image.ToolTipText));
        Show(w, image.Visible);
    });
    widgets_[&image] = w;
    return w;
}

QWidget* QtFront::add_shape(QWidget* parent, Shape& shape) {
    auto* w = new QWidget(parent);
    w->setAutoFillBackground(true);
    pushes_.push_back([w, &shape] {
        Place(w, shape);
        QPalette p = w->palette();
        if (p.color(QPalette::Window) != Colour(shape.FillColor)) {
            p.setColor(QPalette::Window, Colour(shape.FillColor));
            w->setPalette(p);
        }
        Show(w, shape.Visible);
    });
    w->lower();
    widgets_[&shape] = w;
    return w;
}

QWidget* QtFront::add_combo(QWidget* parent, ComboBox& combo, std::function<void()> chosen,
                            std::function<void(int, int)> key_up) {
    auto* w = new QComboBox(parent);
    auto shown = std::make_shared<ItemList>();
    pushes_.push_back([w, &combo, shown] {
        Place(w, combo);
        SetFont(w, combo.font);
        if (combo.Items != *shown) {
            QStringList items;
            for (std::string_view item : combo.Items)
                items << ToQt(item);
            w->clear();
            w->addItems(items);
            *shown = combo.Items;
        }
        if (w->currentIndex() != combo.ListIndex) w->setCurrentIndex(combo.ListIndex);
        w->setToolTip(ToQt(combo.ToolTipText));
        Show(w, combo.Visible);
    });
    connect(w, QOverload<int>::of(&QComboBox::activated), this, [this, &combo, chosen](int index) {
        if (pushing_) return;
        run([&] {
            attempt([&] { combo.Select(index); });
            if (chosen) chosen();
        });
    });
    route(w, [this, w, &combo, key_up](QEvent* ev) {
        if (ev->type() == QEvent::FocusIn) combo.NoteFocus();
        route_key_up(w, ev, key_up);
        return false;
    });
    widgets_[&combo] = w;
    focus_widgets_[static_cast<const Focusable*>(&combo)] = w;
    return w;
}

QWidget* QtFront::add_option(QWidget* parent, OptionButton& option, std::function<void()> click) {
    auto* w = new QRadioButton(parent);
    w->setAutoExclusive(false);
    pushes_.push_back([w, &option] {
        Place(w, option);
        SetFont(w, option.font);
        w->setText(ToQt(option.Caption));
        if (w->isChecked() != option.Value) w->setChecked(option.Value);
        Show(w, option.Visible);
    });
    connect(w, &QRadioButton::clicked, this, [this, click] {
        if (!pushing_) run(click);
    });
    widgets_[&option] = w;
    return w;
}

QWidget* QtFront::add_check(QWidget* parent, CheckBox& check) {
    auto* w = new QCheckBox(parent);
    pushes_.push_back([w, &check] {
        Place(w, check);
        SetFont(w, check.font);
        w->setText(ToQt(check.Caption));
        if (w->isChecked() != (check.Value == 1)) w->setChecked(check.Value == 1);
        Show(w, check.Visible);
    });
    connect(w, &QCheckBox::toggled, this, [this, &check](bool on) {
        if (!pushing_) check.Value = on ? 1 : 0;
    });
    widgets_[&check] = w;
    return w;
}

QWidget* QtFront::add_button(QWidget* parent, CommandButton& button, std::function<void()> click,
                             std::function<void(int, int)> key_up) {
    auto* w = new QPushButton(parent);
    pushes_.push_back([w, &button] {
        Place(w, button);
        SetFont(w, button.font);
        w->setText(ToQt(button.Caption));
        w->setEnabled(button.Enabled);
        Show(w, button.Visible);
    });
    connect(w, &QPushButton::clicked, this, [this, click] {
        if (!pushing_) run(click);
    });
    route(w, [this, w, &button, key_up](QEvent* ev) {
        if (ev->type() == QEvent::FocusIn) button.NoteFocus();
        route_key_up(w, ev, key_up);
        return false;
    });
    widgets_[&button] = w;
    focus_widgets_[static_cast<const Focusable*>(&button)] = w;
    return w;
}

QWidget* QtFront::add_frame(QWidget* parent, Frame& frame) {
    auto* w = new QGroupBox(parent);
    pushes_.push_back([w, &frame] {
        Place(w, frame);
        w->setTitle(ToQt(frame.Caption));
        Show(w, frame.Visible);
    });
    w->lower();
    widgets_[&frame] = w;
    return w;
}

void QtFront::add_menu(QMenu* menu, MenuItem& item, bool checkable, std::function<void()> click) {
    QAction* action = menu->addAction(QString());
    action->setCheckable(checkable);
    if (!item.Shortcut.empty()) action->setShortcut(QKeySequence(QString::fromStdString(item.Shortcut)));
    pushes_.push_back([action, &item] {
        action->setSeparator(item.IsSeparator());
        // A separator's caption only marks it: a separator with a text would show the text.
        action->setText(item.IsSeparator() ? QString() : ToQt(item.Caption));
        if (action->isChecked() != item.Checked) action->setChecked(item.Checked);
        action->setVisible(item.Visible);
        action->setEnabled(item.Enabled);
    });
    connect(action, &QAction::triggered, this, [this, action, &item, click] {
        if (pushing_) return;
        action->setChecked(item.Checked); // the handler decides the check mark
        run(click);
    });
}

void QtFront::add_window(QWidget* top, Window& model, FormId id, bool main) {
    windows_[id] = top;
    if (!main) {
        top->setAutoFillBackground(true);
        QPalette p = top->palette();
        p.setColor(QPalette::Window, Colour(model.BackColor));
        top->setPalette(p);
    }
    // The place and size last given to the window. The window is moved or resized only when the
    // program gives it a new one, never to undo where the user moved or how they sized it.
    auto placed = std::make_shared<std::optional<Geometry>>();
    // Where the program last put the window's frame and what size it gave the window, until the
    // window manager's frame is seen there. A window placed before its frame exists (the main
    // window's start-up places it as it is first shown) is placed by its inner part, and the frame
    // the window manager then draws around it can stand above the screen's top with the title
    // bar; a move or a size given while the frame is being drawn can be lost the same way. So
    // after a move the program makes before the frame is there, the frame is looked for: where it
    // stands elsewhere or the window has another size, both are given again (a few times at
    // most, so that a window manager that keeps its own place is not fought).
    struct FramePlace {
        std::optional<QPoint> at;
        std::optional<QSize> size;
        bool fixed = false;
        int moves_left = 0;
    };
    auto frame_place = std::make_shared<FramePlace>();
    auto settle_frame = [top, frame_place] {
        auto& place = *frame_place;
        if (!place.at || !top->isVisible()) return;
        const QRect frame = top->frameGeometry();
        if (frame == top->geometry()) return; // no frame drawn yet
        const bool sized = !place.size || top->size() == *place.size;
        if ((frame.topLeft() == *place.at && sized) || place.moves_left <= 0) {
            place = {};
            return;
        }
        --place.moves_left;
        if (!sized) {
            if (place.fixed)
                top->setFixedSize(*place.size);
            else
                top->resize(*place.size);
        }
        top->move(*place.at);
    };
    // The frame is looked for at the window's own events and a few times a second for a while:
    // a window manager need not send the window an event when it draws the frame.
    auto* frame_watch = new QTimer(top);
    frame_watch->setInterval(100);
    auto watch_ticks = std::make_shared<int>(0);
    connect(frame_watch, &QTimer::timeout, top, [frame_watch, frame_place, settle_frame, watch_ticks] {
        settle_frame();
        if (!frame_place->at || ++*watch_ticks >= 100) frame_watch->stop();
    });
    // The size the window is given: the design size, made smaller where the screen's free area is
    // smaller. A window is kept within that area, frame and all, at any size and scale: a window
    // larger than the area gets the area's size, one placed past an edge is moved in. The size is
    // given before the controls are placed, so that they are laid out for the size the window has.
    auto fitted = std::make_shared<QSize>();
    auto sized_now = std::make_shared<bool>(false);
    fits_.push_back([top, &model, main, placed, fitted, sized_now] {
        const QRect area = top->screen() ? top->screen()->availableGeometry() : QRect();
        const QSize frame_extra = FrameExtra(top);
        const QSize design(Px(model.Width - (main ? 0 : kBorderTwips)), Px(model.Height - kCaptionTwips));
        QSize size = design;
        if (area.isValid()) size = size.boundedTo(area.size() - frame_extra);
        *fitted = size;
        const auto& last = *placed;
        *sized_now = (!last || last->Width != model.Width || last->Height != model.Height) &&
                     size.width() > 0 && size.height() > 0;
        if (!*sized_now) return;
        if (model.FixedBorder)
            top->setFixedSize(size);
        else
            top->resize(size);
        if (!main) {
            const QSizeF share(std::min(1.0, double(size.width()) / std::max(design.width(), 1)),
                               std::min(1.0, double(size.height()) / std::max(design.height(), 1)));
            if (top->property(kLayoutShare).toSizeF() != share) top->setProperty(kLayoutShare, share);
        }
    });
    pushes_.push_back([top, &model, main, placed, fitted, sized_now, frame_place, frame_watch, watch_ticks] {
        const QString caption = ToQt(Window_Title(model.Caption));
        if (top->windowTitle() != caption) top->setWindowTitle(caption);
        auto& last = *placed;
        const QRect area = top->screen() ? top->screen()->availableGeometry() : QRect();
        const QSize frame_extra = FrameExtra(top);
        if (!last || last->Left != model.Left || last->Top != model.Top) {
            QPoint at(Px(model.Left), Px(model.Top));
            if (area.isValid()) {
                const QSize outer = *fitted + frame_extra;
                at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
                at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
            }
            // With its frame drawn the window is placed frame and all, and a move the user makes
            // later is theirs: only a window whose frame is still to come is watched.
            const bool framed = top->isVisible() && top->frameGeometry() != top->geometry();
            top->move(at);
            if (!framed) {
                *frame_place = {at, std::nullopt, false, 3};
                *watch_ticks = 0;
                frame_watch->start();
            } else {
                // A place still watched for from an earlier move is given up: the window would be
                // moved back there.
                *frame_place = {};
            }
        }
        if (*sized_now && frame_place->at) {
            frame_place->size = *fitted;
            frame_place->fixed = model.FixedBorder;
        }
        last = static_cast<const Geometry&>(model);
        const bool hourglass = model.Pointer == MousePointer::Hourglass;
        if (hourglass != top->testAttribute(Qt::WA_SetCursor)) {
            if (hourglass)
                top->setCursor(Qt::WaitCursor);
            else
                top->unsetCursor();
        }
        if (model.Visible != top->isVisible()) top->setVisible(model.Visible);
    });
    route(top, [this, top, &model, id, main, placed, settle_frame](QEvent* ev) {
        switch (ev->type()) {
        case QEvent::Move:
        case QEvent::Show:
            settle_frame();
            break;
        case QEvent::WindowActivate:
            settle_frame();
            // After Qt has finished activating the window: the handler yields, and the window
            // system's activation must not be handled again inside its own delivery.
            QTimer::singleShot(0, this, [this, top, id] {
                if (top->isVisible() && top->isActiveWindow()) run([&] { Activate_Form(e_, id); });
            });
            break;
        case QEvent::Resize:
            // The user (or the window manager) sized the main window: it is laid out afresh.
            if (main && top->isVisible()) {
                const int width = top->width() * kTwipsPerPixel;
                const int height = top->height() * kTwipsPerPixel + kCaptionTwips;
                if (Px(model.Width) != top->width() || Px(model.Height - kCaptionTwips) != top->height()) {
                    model.Width = width;
                    model.Height = height;
                    if (*placed) {
                        (*placed)->Width = width;
                        (*placed)->Height = height;
                    }
                    run([&] { Form_Resize(e_); });
                }
            }
            break;
        case QEvent::Close: {
            ev->ignore();
            if (main) {
                int cancel = 0;
                run([&] { Form_QueryUnload(e_, cancel, 0); });
            } else {
                run([&] {
                    Hide_Form(e_, id);
                    // Closed with its close box, the editor is loaded afresh next time.
                    if (id == FormId::Form2) model.Loaded = false;
                });
            }
            return true;
        }
        default:
            break;
        }
        return false;
    });
}

// ---- windows ----------------------------------------------------------------------------------

void QtFront::build_main_window() {
    auto& f = ui_.Form1;
    main_ = new QMainWindow;
    main_area_ = new QWidget(main_);
    main_area_->setAutoFillBackground(true);
    QPalette p = main_area_->palette();
    p.setColor(QPalette::Window, Qt::white);
    main_area_->setPalette(p);
    main_->setCentralWidget(main_area_);
    QWidget* a = main_area_;
    add_shape(a, f.Shape1);
    add_shape(a, f.Shape3);
    for (int k = 0; k <= 1; ++k)
        add_label(a, f.Label2[k], {});
    add_label(a, f.Label7, {});
    for (int k = 0; k <= 1; ++k) {
        Callbacks on;
        on.key_down = [this, k](int code, int shift) { Text1_KeyDown(e_, k, code, shift); };
        on.key_up = [this, k](int code, int shift) { Text1_KeyUp(e_, k, code, shift); };
        on.focus_in = [this, k] { Text1_GotFocus(e_, k); };
        on.mouse_down = [this, k] { Text1_MouseDown(e_, k, 1, 0, 0, 0); };
        on.mouse_up = [this, k] { Text1_MouseUp(e_, k, 1, 0, 0, 0); };
        on.double_click = [this, k] { Text1_DblClick(e_, k); };
        on.command_letters = "KDEFOT";
        add_text_box(a, f.Text1[k], on);
    }
    add_combo(a, f.Combo1, {}, [this](int code, int shift) { Combo1_KeyUp(e_, code, shift); });
    for (int k = 0; k <= 1; ++k)
        add_image(a, f.Image1[k], [this, k] { Image1_Click(e_, k); });
    for (int k = 0; k <= 1; ++k)
        add_label(a, f.Label3[k], [this, k] { Label3_Click(e_, k); });
    for (int k = 0; k <= 8; ++k)
        add_label(a, f.Label1[k], [this, k] { Label1_Click(e_, k); });
    for (int k = 0; k <= 1; ++k)
        add_image(a, f.Image4[k], [this, k] { Image4_Click(e_, k); });
    for (int k = 0; k <= 1; ++k)
        add_label(a, f.Label8[k], [this, k] { Label8_Click(e_, k); });
    for (int k = 0; k <= 3; ++k)
        add_text_box(a, f.Text2[k], {});
    // Tab goes through the window in reading order: the direction, the interface language, the
    // row of buttons, the two boxes and the unknown-word list.
    const void* chain[] = {&f.Image1[1], &f.Label3[0], &f.Image1[0], &f.Label3[1], &f.Image4[0],
                           &f.Label8[0], &f.Image4[1], &f.Label8[1], &f.Label1[0], &f.Label1[1],
                           &f.Label1[2], &f.Label1[3], &f.Label1[4], &f.Label1[5], &f.Label1[6],
                           &f.Label1[7], &f.Label1[8], &f.Text1[0],  &f.Text1[1],  &f.Combo1};
    for (size_t k = 1; k < std::size(chain); ++k)
        QWidget::setTabOrder(widget(chain[k - 1]), widget(chain[k]));

    QMenuBar* bar = main_->menuBar();
    QMenu* file = bar->addMenu(QString());
    QMenu* edit = bar->addMenu(QString());
    QMenu* source = bar->addMenu(QString());
    QMenu* titles[] = {file, edit, nullptr, source};
    for (int k = 1; k <= 4; ++k) {
        QMenu* menu = titles[k - 1];
        if (!menu) continue;
        MenuItem& title = f.Menu_Title[k];
        pushes_.push_back([menu, &title] {
            menu->setTitle(ToQt(title.Caption));
            menu->menuAction()->setVisible(title.Visible);
        });
    }
    add_menu(file, f.Menu_1[1], false, [this] { Menu_1_Click(e_, 1); });
    for (int k = 1; k <= 5; ++k)
        add_menu(edit, f.Menu_2[k], false, [this, k] { Menu_2_Click(e_, k); });
    for (int k = 1; k <= 2; ++k)
        add_menu(source, f.Menu_6[k], true, [this, k] { Menu_6_Click(e_, k); });
    add_window(main_, f, FormId::Form1, true);
    // F1 shows the help from anywhere in the program, as its button does.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), main_);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (!pushing_) run([this] { Label1_Click(e_, 3); });
    });
}

void QtFront::build_editor() {
    auto& w = ui_.Form2;
    auto* top = new QWidget(main_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    add_frame(top, w.Frame1);
    add_frame(top, w.Frame2);
    add_combo(top, w.Combo2, [this] { form2::Combo2_Click(e_); }, {});
    add_label(top, w.Label1, {});
    add_image(top, w.Image3[2], [this] { form2::Image3_Click(e_, 2); });
    for (int k = 0; k <= 1; ++k) {
        Callbacks on;
        on.key_up = [this, k](int code, int shift) { form2::Text1_KeyUp(e_, k, code, shift); };
        add_text_box(top, w.Text1[k], on);
        add_image(top, w.Image1[k], {});
        add_image(top, w.Image6[k], {});
    }
    for (int k = 0; k <= 5; ++k)
        add_option(top, w.Option1[k], [this, k] { form2::Option1_Click(e_, k); });
    for (int k = 0; k <= 1; ++k)
        add_check(top, w.Check1[k]);
    add_window(top, w, FormId::Form2, false);
}

void QtFront::build_help() {
    auto& w = ui_.Form3;
    auto* top = new QWidget(main_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Callbacks on;
    on.key_up = [this](int code, int shift) { form3::Text1_KeyUp(e_, code, shift); };
    add_text_box(top, w.Text1, on);
    add_window(top, w, FormId::Form3, false);
}

void QtFront::build_find() {
    auto& w = ui_.Form4;
    auto* top = new QWidget(main_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    for (int k = 0; k <= 1; ++k) {
        Callbacks on;
        on.key_up = [this, k](int code, int shift) { form4::Text1_KeyUp(e_, k, code, shift); };
        add_label(top, w.Label1[k], {});
        QWidget* field = add_text_box(top, w.Text1[k], on);
        // The name says what the field is for, to a screen reader as well.
        if (auto* name = qobject_cast<QLabel*>(widget(&w.Label1[k]))) name->setBuddy(field);
    }
    for (int k = 0; k <= 2; ++k)
        add_button(
            top, w.Command1[k], [this, k] { form4::Command1_Click(e_, k); },
            [this, k](int code, int shift) { form4::Command1_KeyUp(e_, k, code, shift); });
    add_window(top, w, FormId::Form4, false);
}

void QtFront::build_dictionary() {
    auto& w = ui_.Form13;
    auto* top = new QWidget(main_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    add_shape(top, w.Shape2);
    add_shape(top, w.Shape1);
    Callbacks on;
    on.key_up = [this](int code, int shift) { form13::Text1_KeyUp(e_, code, shift); };
    add_text_box(top, w.Text1, on);
    add_image(top, w.Image4, {});
    add_image(top, w.Image2, [this] { form13::Image2_Click(e_); });
    add_label(top, w.Label2, {});
    for (int k = 0; k <= 1; ++k) {
        add_image(top, w.Image1[k], [this, k] { form13::Image1_Click(e_, k); });
        add_image(top, w.Image8[k], [this, k] { form13::Image8_Click(e_, k); });
    }
    add_image(top, w.Image9[1], {});
    add_text_box(top, w.Text3, {});
    add_label(top, w.Label1, {});
    add_text_box(top, w.Text2, {});
    add_window(top, w, FormId::Form13, false);
}

} // namespace ombrix
