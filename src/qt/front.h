// The Qt front end: one widget per control of the model, kept in step with it both ways.
#pragma once

#include "forms/controls.h"
#include "ui/forms.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class QKeyEvent;
class QMainWindow;
class QMenu;
class QPushButton;
class QTranslator;
class QWidget;

namespace ombrix {

struct Engine;
class QtRuntime;

/// Builds the windows of the program as Qt widgets over the `Forms` model. Widget events run
/// the handlers of the windows; after every handler (and at every yield and message box) the
/// model's state is pushed to the widgets. Texts become UTF-8 only here.
class QtFront : public QObject {
    Q_OBJECT
  public:
    QtFront(Engine& e, QtRuntime& rt);
    ~QtFront() override;

    /// Shows the main window and runs its first activation (the start-up).
    void start();
    /// Pushes the model to the widgets: texts, captions, places, visibility, focus, activation.
    void sync();
    /// The top-level widget of a window.
    QWidget* window(FormId id) const;
    /// The widget that shows a control of the model (nullptr for none).
    QWidget* widget(const void* control) const;

  private:
    /// The widget of the control that holds the model's focus (nullptr for none).
    QWidget* focus_widget() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Callbacks;
    void build_main_window();
    void build_editor();
    void build_help();
    void build_find();
    void build_dictionary();
    QWidget* add_text_box(QWidget* parent, TextBox& box, const Callbacks& on);
    QWidget* add_label(QWidget* parent, Label& label, std::function<void()> click);
    QWidget* add_image(QWidget* parent, Image& image, std::function<void()> click);
    QWidget* add_shape(QWidget* parent, Shape& shape);
    QWidget* add_combo(QWidget* parent, ComboBox& combo, std::function<void()> chosen,
                       std::function<void(int, int)> key_up);
    QWidget* add_option(QWidget* parent, OptionButton& option, std::function<void()> click);
    QWidget* add_check(QWidget* parent, CheckBox& check);
    QWidget* add_button(QWidget* parent, CommandButton& button, std::function<void()> click,
                        std::function<void(int, int)> key_up);
    QWidget* add_frame(QWidget* parent, Frame& frame);
    void add_menu(QMenu* menu, MenuItem& item, bool checkable, std::function<void()> click);
    void add_window(QWidget* top, Window& model, FormId id, bool main);
    /// Runs a handler and shows what it changed.
    void run(const std::function<void()>& handler);
    void route(QObject* object, std::function<bool(QEvent*)> handler);
    /// A flat button for a label or picture of the model that acts when clicked.
    QPushButton* add_flat_button(QWidget* parent, std::function<void()> click);
    /// Runs `key_up` for a key released over the object, when its press reached the object and
    /// the object kept the focus meanwhile: a key that a message box took never acts behind it.
    void route_key_up(QObject* object, QEvent* event, const std::function<void(int, int)>& key_up);
    void note_press(QObject* object, const QKeyEvent* key);
    /// The shift bits held when the key was pressed, where its press reached the object: a chord
    /// counts as pressed, so Ctrl let go before the letter still makes a Ctrl letter.
    std::optional<int> take_press(QObject* object, const QKeyEvent* key);
    void forget_presses(QObject* object);
    /// Shows the standard texts of Qt's own dialogs (message box buttons, print and file dialogs)
    /// in the interface language.
    void show_qt_texts(bool english);

    Engine& e_;
    QtRuntime& rt_;
    Forms& ui_;
    QMainWindow* main_ = nullptr;
    QWidget* main_area_ = nullptr;
    std::unordered_map<FormId, QWidget*> windows_;
    std::unordered_map<const void*, QWidget*> widgets_;
    /// The widget of each control that takes the focus, by the control's focus part: the focus
    /// owner names a control by that part, which lies elsewhere in it than its start.
    std::unordered_map<const void*, QWidget*> focus_widgets_;
    std::unordered_map<QObject*, std::function<bool(QEvent*)>> routes_;
    /// The windows' sizes, given before `pushes_` places their controls.
    std::vector<std::function<void()>> fits_;
    std::vector<std::function<void()>> pushes_;
    /// Keys pressed over a routed object and not yet released, with the shift bits of the press.
    std::unordered_map<QObject*, std::map<int, int>> pressed_;
    std::unique_ptr<QTranslator> qt_texts_;
    int synced_english_ = -1;
    bool synced_busy_ = false;
    bool pushing_ = false;
    long synced_focus_requests_ = -1;
    FormId synced_active_ = FormId::None;
};

} // namespace ombrix
