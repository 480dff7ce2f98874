// The desktop window offscreen: clicks and keys reach the handlers, the widgets show the model.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "qt/front.h"
#include "qt/qt_runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/state.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

/// Lets the events that the last step posted run.
void Settle() {
    for (int k = 0; k < 5; ++k)
        QApplication::processEvents();
}

/// Presses a button from the keyboard: the focus onto it, then Space.
void Press_With_Space(QWidget* button) {
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    Settle();
}

class WindowTest : public ::testing::Test {
  protected:
    TempFolder data;
    TempFolder user;
    QtRuntime rt{data.path(), user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
    std::unique_ptr<QtFront> front;
    std::vector<std::string> asked;

    void SetUp() override {
        rt.answer = [this](const std::string& text, MsgButtons) {
            asked.push_back(text);
            return MsgResult::No;
        };
        rt.on_end = [] {};
        // Word files of one line: a translation says so when it cannot open its word file.
        data.write("English.wds", "-\r\n");
        data.write("finnish.wds", "-\r\n");
        Form_Load(e);
        front = std::make_unique<QtFront>(e, rt);
        front->start();
        settle();
        // The start-up's message on the dictionaries this folder lacks.
        asked.clear();
    }
    void TearDown() override { front.reset(); }

    static void settle() { Settle(); }
    template <class W> W* widget_of(const void* control) {
        auto* w = qobject_cast<W*>(front->widget(control));
        EXPECT_NE(w, nullptr);
        return w;
    }
    void click(const void* control) {
        QWidget* w = front->widget(control);
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton);
        settle();
    }
    static void save(QWidget* w, const char* name) {
        const QString path = QString(OMBRIX_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
    }
};

TEST_F(WindowTest, StartUpShowsThePlaceholderInTheLeftBox) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    EXPECT_EQ(left->toPlainText(), QString::fromUtf8("Liitä tai kirjoita tekstinne tähän"));
    EXPECT_TRUE(front->window(FormId::Form1)->isVisible());
    EXPECT_EQ(WindowState(e).ActivationCount, 1);
}

TEST_F(WindowTest, ClickingTranslatePutsTheTranslationInTheOtherBox) {
    click(&forms.Form1.Label1[0]); // clear the left box
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    EXPECT_TRUE(left->toPlainText().isEmpty());
    left->setFocus();
    QTest::keyClicks(left, "Hyv");
    left->insertPlainText(QString::fromUtf8("ää päivää.")); // as a paste: the test tool types ASCII only
    settle();
    EXPECT_EQ(forms.Form1.Text1[0].Text, "Hyv\xE4\xE4 p\xE4iv\xE4\xE4.");
    click(&forms.Form1.Label1[4]);
    EXPECT_FALSE(right->toPlainText().isEmpty());
    EXPECT_EQ(right->toPlainText().toStdString(),
              Cp1252ToUtf8(Replace(forms.Form1.Text1[1].Text, "\r\n", "\n")));
    EXPECT_FALSE(left->isReadOnly());
    save(front->window(FormId::Form1), "main_window.png");
}

TEST_F(WindowTest, CtrlTTranslatesAndLineBreaksCrossAsCrLf) {
    forms.Form1.Text1[0].SetText("");
    front->sync();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    QTest::keyClicks(left, "Talo.");
    QTest::keyClick(left, Qt::Key_Return);
    QTest::keyClicks(left, "Kissa.");
    settle();
    EXPECT_EQ(forms.Form1.Text1[0].Text, "Talo.\r\nKissa.");
    QTest::keyClick(left, Qt::Key_T, Qt::ControlModifier);
    settle();
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    EXPECT_FALSE(right->toPlainText().isEmpty());
    EXPECT_FALSE(right->toPlainText().contains('\r'));
}

TEST_F(WindowTest, BoxesTakeNoTypingWhileTheTranslationRuns) {
    rt.yield_interval = {}; // every yield lets events run
    forms.Form1.Text1[0].SetText("Talo on iso.");
    front->sync();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    bool seen = false, read_only = true;
    auto show_model = rt.before_events;
    rt.before_events = [&] {
        show_model();
        if (e.TranslationRunning == 0) return;
        seen = true;
        read_only = read_only && left->isReadOnly() && right->isReadOnly();
    };
    click(&forms.Form1.Label1[4]);
    rt.before_events = show_model;
    ASSERT_TRUE(seen);
    EXPECT_TRUE(read_only);
    EXPECT_FALSE(left->isReadOnly());
    EXPECT_FALSE(right->isReadOnly());
}

TEST_F(WindowTest, CtrlKSwitchesWithoutTheBoxEatingItsText) {
    forms.Form1.Text1[0].SetText("yksi kaksi");
    front->sync();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    QTextCursor c = left->textCursor();
    c.setPosition(4);
    left->setTextCursor(c);
    QTest::keyClick(left, Qt::Key_K, Qt::ControlModifier);
    settle();
    EXPECT_EQ(e.ModeString, "Ombrix_ES");
    EXPECT_EQ(left->toPlainText(), "yksi kaksi");
}

/// One key event as the X server sends it, auto-repeated or not.
void Send_Key(QWidget* w, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, bool repeat = false) {
    QKeyEvent ev(type, key, mods, QString(), repeat);
    QApplication::sendEvent(w, &ev);
}

TEST_F(WindowTest, CtrlLetterActsOnceWhicheverKeyIsReleasedFirst) {
    const auto P = QEvent::KeyPress, R = QEvent::KeyRelease;
    const auto C = Qt::ControlModifier, N = Qt::NoModifier;
    struct Step {
        QEvent::Type type;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool repeat = false;
    };
    const struct {
        const char* order;
        std::vector<Step> steps;
    } cases[] = {
        {"letter released first",
         {{P, Qt::Key_Control, C}, {P, Qt::Key_K, C}, {R, Qt::Key_K, C}, {R, Qt::Key_Control, N}}},
        {"Ctrl released first (a quick tap)",
         {{P, Qt::Key_Control, C}, {P, Qt::Key_K, C}, {R, Qt::Key_Control, N}, {R, Qt::Key_K, N}}},
        {"held chord with repeats",
         {{P, Qt::Key_Control, C}, {P, Qt::Key_K, C}, {R, Qt::Key_K, C, true}, {P, Qt::Key_K, C, true},
          {R, Qt::Key_K, C, true}, {P, Qt::Key_K, C, true}, {R, Qt::Key_K, C}, {R, Qt::Key_Control, N}}},
    };
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    for (const auto& c : cases) {
        const std::string before = e.ModeString;
        left->setFocus();
        for (const Step& s : c.steps)
            Send_Key(left, s.type, s.key, s.mods, s.repeat);
        settle();
        // Ctrl+K switches the direction: acting twice would switch it back.
        EXPECT_NE(e.ModeString, before) << c.order;
    }
}

TEST_F(WindowTest, DoubleClickOnAWordLooksItUp) {
    forms.Form1.Text1[0].SetText("iso talo");
    forms.Form1.Text1[0].font.Italic = false;
    front->sync();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    QTextCursor c = left->textCursor();
    c.setPosition(6);
    const QPoint at = left->cursorRect(c).center();
    QTest::mouseDClick(left->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    settle();
    EXPECT_EQ(forms.Form13.Text1.Text, "talo");
    EXPECT_TRUE(front->window(FormId::Form13)->isVisible());
    EXPECT_EQ(widget_of<QLineEdit>(&forms.Form13.Text1)->text(), "talo");
}

TEST_F(WindowTest, EditorSavesTypedWordsAndRefusesOnesTheFileCannotHold) {
    click(&forms.Form1.Label1[6]);
    QWidget* editor = front->window(FormId::Form2);
    ASSERT_TRUE(editor->isVisible());
    auto* source = widget_of<QLineEdit>(&forms.Form2.Text1[0]);
    auto* target = widget_of<QLineEdit>(&forms.Form2.Text1[1]);
    source->setText(QString::fromUtf8("päivä"));
    target->setText("Day");
    save(editor, "editor_window.png");
    click(&forms.Form2.Image3[2]);
    std::string bytes;
    ReadWholeFile(user.path() / "Finnish.oma", bytes);
    EXPECT_EQ(bytes, "\r\np\xE4iv\xE4{1}day\r\n");
    EXPECT_TRUE(source->text().isEmpty());
    // A letter outside the file's code page would be saved as "?": the save refuses it.
    source->setText(QString::fromUtf8("Erdős"));
    target->setText("Erdos");
    click(&forms.Form2.Image3[2]);
    ASSERT_EQ(asked.size(), 1u);
    ReadWholeFile(user.path() / "Finnish.oma", bytes);
    EXPECT_EQ(bytes, "\r\np\xE4iv\xE4{1}day\r\n");
    EXPECT_EQ(source->text(), QString::fromUtf8("Erdős"));
}

TEST_F(WindowTest, FindWindowButtonsSelectAndReplaceInTheMainBox) {
    forms.Form1.Text1[0].SetText("the cat and the dog");
    forms.Form1.Text1[0].font.Italic = false;
    front->sync();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    settle();
    click(&forms.Form1.Label1[2]);
    QWidget* find = front->window(FormId::Form4);
    ASSERT_TRUE(find->isVisible());
    widget_of<QLineEdit>(&forms.Form4.Text1[0])->setText("the");
    widget_of<QLineEdit>(&forms.Form4.Text1[1])->setText("a");
    save(find, "find_window.png");
    QTest::mouseClick(front->widget(&forms.Form4.Command1[0]), Qt::LeftButton);
    QTest::mouseClick(front->widget(&forms.Form4.Command1[0]), Qt::LeftButton);
    settle();
    EXPECT_EQ(left->textCursor().selectionStart(), 12);
    EXPECT_EQ(left->textCursor().selectedText(), "the");
    QTest::mouseClick(front->widget(&forms.Form4.Command1[2]), Qt::LeftButton);
    settle();
    EXPECT_EQ(left->toPlainText(), "a cat and a dog");
}

TEST_F(WindowTest, HelpButtonShowsTheHelpTextOfTheInterfaceLanguage) {
    e.HelpTextFinnish = "Ohje:\r\nK\xE4\xE4nn\xE4 painamalla Ctrl+T.";
    click(&forms.Form1.Label1[3]);
    QWidget* help = front->window(FormId::Form3);
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(widget_of<QPlainTextEdit>(&forms.Form3.Text1)->toPlainText(),
              QString::fromUtf8("Ohje:\nKäännä painamalla Ctrl+T."));
    save(help, "help_window.png");
}

TEST_F(WindowTest, BothBoxesFullAsksMessage71) {
    forms.Form1.Text1[1].SetText("toinen");
    e.Messages[71] = "M71";
    front->sync();
    click(&forms.Form1.Label1[4]);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "M71");
}

TEST_F(WindowTest, FlagClickMovesTheFlagWidgetsAndTheMenuCheck) {
    click(&forms.Form1.Image1[1]);
    EXPECT_EQ(e.ModeString, "Ombrix_ES");
    // The flags are buttons whose frame lies around the picture: their centres are the pictures'.
    QWidget* british = front->widget(&forms.Form1.Image1[0]);
    QWidget* finnish = front->widget(&forms.Form1.Image1[1]);
    EXPECT_EQ(british->geometry().center(), QRect(360 / 15, 400 / 15, 16, 11).center());
    EXPECT_EQ(finnish->geometry().center(), QRect(480 / 15, 720 / 15, 16, 11).center());
}

TEST_F(WindowTest, DictionaryWindowOpensWithCtrlDAndSearchesWithEnter) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    QTest::keyClick(left, Qt::Key_D, Qt::ControlModifier);
    settle();
    QWidget* dictionary = front->window(FormId::Form13);
    ASSERT_TRUE(dictionary->isVisible());
    auto* search = widget_of<QLineEdit>(&forms.Form13.Text1);
    QTest::keyClicks(search, "talo");
    QTest::keyClick(search, Qt::Key_Return);
    settle();
    EXPECT_EQ(e.SourceText, "talo");
    auto* senses = widget_of<QPlainTextEdit>(&forms.Form13.Text3);
    EXPECT_EQ(senses->toPlainText().toStdString(),
              Cp1252ToUtf8(Replace(forms.Form13.Text3.Text, "\r\n", "\n")));
    save(dictionary, "dictionary_window.png");
    QTest::keyClick(search, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(dictionary->isVisible());
}

TEST_F(WindowTest, EscAsksTheExitQuestion) {
    e.Messages[70] = "M70";
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    right->setFocus();
    QTest::keyClick(right, Qt::Key_Escape);
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "M70");
    EXPECT_TRUE(front->window(FormId::Form1)->isVisible());
}

// ---- the window as a user meets it -----------------------------------------------------------

/// Answers every modal dialog that opens with `answer`, counting them, until destroyed; so a
/// test that opens real dialogs never waits for a user.
class DialogAnswerer {
  public:
    explicit DialogAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == answered_) return;
            answered_ = dialog;
            ++count;
            answer_(dialog);
        });
        timer_.start();
    }
    int count = 0;

  private:
    std::function<void(QWidget*)> answer_;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

TEST_F(WindowTest, YieldsLetEventsRunAtMostOncePerInterval) {
    int runs = 0;
    auto show_model = rt.before_events;
    rt.before_events = [&] {
        ++runs;
        show_model();
    };
    // The engine yields at every word and more: thousands of yields in a short run.
    for (int k = 0; k < 10000; ++k)
        rt.DoEvents();
    EXPECT_LT(runs, 100);
    const int before = runs;
    std::this_thread::sleep_for(rt.yield_interval + std::chrono::milliseconds(10));
    rt.DoEvents();
    EXPECT_EQ(runs, before + 1);
    rt.before_events = show_model;
}

TEST_F(WindowTest, WindowStaysWhereTheUserMovedAndSizedIt) {
    QWidget* main = front->window(FormId::Form1);
    // The first activation placed it at the top left.
    EXPECT_EQ(main->pos(), QPoint(0, 0));
    const QSize user_size = main->size() - QSize(120, 90);
    main->move(240, 160);
    main->resize(user_size);
    settle();
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    QTest::keyClicks(left, "a");
    QTest::keyClick(left, Qt::Key_K, Qt::ControlModifier);
    // A dialog and back: the main window is activated again.
    click(&forms.Form1.Label1[3]);
    front->window(FormId::Form3)->close();
    settle();
    EXPECT_EQ(WindowState(e).ActivationCount, 2);
    EXPECT_EQ(main->pos(), QPoint(240, 160));
    EXPECT_EQ(main->size(), user_size);
}

TEST_F(WindowTest, NoticeShowsWholeBesideTheUnknownWordList) {
    QWidget* main = front->window(FormId::Form1);
    auto* notice = qobject_cast<QLabel*>(front->widget(&forms.Form1.Label7));
    QWidget* list = front->widget(&forms.Form1.Combo1);
    ASSERT_NE(notice, nullptr);
    // 607 pixels: the window on a screen 1280 pixels wide at scale 2.
    for (const int width : {1246, 1000, 640, 607, 480, 360}) {
        main->resize(width, 600);
        settle();
        const QRect n = notice->geometry(), l = list->geometry();
        EXPECT_FALSE(n.intersects(l)) << width;
        EXPECT_LE(n.right(), main->width()) << width;
        EXPECT_LE(notice->fontMetrics().horizontalAdvance(notice->text()), n.width()) << width;
    }
    save(main, "notice_and_list_640.png");
}

// The dictionary window (809 pixels wide at scale 1, 1618 at scale 2) once ran past the screen's
// edge with its close box: every window stays within the screen's free area.
TEST_F(WindowTest, EveryWindowFitsOnTheScreen) {
    const QRect area = front->window(FormId::Form1)->screen()->availableGeometry();
    for (const FormId id : {FormId::Form1, FormId::Form2, FormId::Form3, FormId::Form4, FormId::Form13}) {
        Show_Form(e, id);
        front->sync();
        settle();
        QWidget* w = front->window(id);
        ASSERT_TRUE(w->isVisible()) << static_cast<int>(id);
        EXPECT_TRUE(area.contains(w->frameGeometry()))
            << static_cast<int>(id) << ": " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " "
            << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on " << area.width() << "x"
            << area.height();
        // Its controls, scroll bars and all, lie within it (the dictionary's right box once lay
        // past its right edge at scale 2, scroll bar and all). The coloured bands behind the
        // controls are left out: they may run under the border.
        QWidget* inside = id == FormId::Form1 ? qobject_cast<QMainWindow*>(w)->centralWidget() : w;
        for (QWidget* control : inside->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isVisibleTo(inside) || control->metaObject() == &QWidget::staticMetaObject) continue;
            const QRect c = control->geometry();
            EXPECT_TRUE(inside->rect().contains(c))
                << static_cast<int>(id) << ": a " << control->metaObject()->className() << " at " << c.x() << ","
                << c.y() << " " << c.width() << "x" << c.height() << " in " << inside->width() << "x"
                << inside->height();
        }
        if (id != FormId::Form1) Hide_Form(e, id);
        front->sync();
        settle();
    }
}

// The list under the boxes once showed the English words' state lines ("kest\xE4\xE4/// 3/ 0/ 0/ 0/ 1 1")
// as unknown words: after an English-to-Finnish translation it shows the words the translation
// left in English (here every word: this data folder has no dictionaries), the state lines kept
// apart in the engine.
TEST_F(WindowTest, UnknownWordListShowsWordsNotStateLines) {
    e.ModeString = "Ombrix_ES";
    forms.Form1.Text1[0].SetText("Harbours hold ships.");
    forms.Form1.Text1[1].SetText("");
    front->sync();
    click(&forms.Form1.Label1[4]);
    auto* combo = widget_of<QComboBox>(&forms.Form1.Combo1);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "harbours");
    EXPECT_EQ(combo->itemText(1), "hold");
    EXPECT_EQ(combo->itemText(2), "ships");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(e.WordStateLines.empty());
    // Choosing the second word shown chooses it in the model.
    emit combo->activated(1);
    settle();
    EXPECT_EQ(forms.Form1.Combo1.ListIndex, 1);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST_F(WindowTest, CtrlKMovesTheLanguageNamesWithTheFlags) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    front->window(FormId::Form1)->move(100, 50);
    settle();
    for (const char* mode : {"Ombrix_ES", "Ombrix_SE"}) {
        left->setFocus();
        QTest::keyClick(left, Qt::Key_K, Qt::ControlModifier);
        settle();
        ASSERT_EQ(e.ModeString, mode);
        // Each language name stands right of its own flag, at its height.
        const struct {
            const Label& name;
            const Image& flag;
        } pairs[] = {{forms.Form1.Label3[0], forms.Form1.Image1[1]},
                     {forms.Form1.Label3[1], forms.Form1.Image1[0]}};
        for (const auto& p : pairs) {
            const QRect name = front->widget(&p.name)->geometry();
            const QRect flag = front->widget(&p.flag)->geometry();
            EXPECT_EQ(name.topLeft(), QPoint((p.flag.Left + 400) / 15, p.flag.Top / 15)) << mode;
            EXPECT_LT(flag.right(), name.left()) << mode;
            EXPECT_LT(std::abs(flag.center().y() - name.center().y()), name.height()) << mode;
        }
    }
}

TEST_F(WindowTest, EscAnsweredInTheExitQuestionDoesNotAskAgain) {
    rt.answer = nullptr; // real message boxes
    DialogAnswerer answerer([](QWidget* box) { QTest::keyPress(box, Qt::Key_Escape); });
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    settle();
    // Esc asks on its release; the box is answered with Esc, whose release then reaches the box.
    QTest::keyPress(left, Qt::Key_Escape);
    QTest::keyRelease(left, Qt::Key_Escape);
    QTest::keyRelease(left, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(answerer.count, 1);
    EXPECT_TRUE(front->window(FormId::Form1)->isVisible());
}

TEST_F(WindowTest, TabMovesOnAndCtrlTabTypesATab) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    left->setFocus();
    settle();
    QTest::keyClick(left, Qt::Key_Tab);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), right);
    // Moving on is no typing: the placeholder stays.
    EXPECT_EQ(forms.Form1.Text1[0].Text, "Liit\xE4 tai kirjoita tekstinne t\xE4h\xE4n");
    QTest::keyClick(right, Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), left);
    forms.Form1.Text1[0].SetText("yksi");
    forms.Form1.Text1[0].Select(4, 0);
    front->sync();
    QTest::keyClick(left, Qt::Key_Tab, Qt::ControlModifier);
    settle();
    EXPECT_EQ(forms.Form1.Text1[0].Text, "yksi\t");
    EXPECT_EQ(QApplication::focusWidget(), left);
}

TEST_F(WindowTest, TabReachesEveryTextButtonInOrderAndSpacePressesIt) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    settle();
    std::vector<QWidget*> chain;
    for (int k = 0; k < 40; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain.push_back(QApplication::focusWidget());
    }
    long last = -1;
    for (int k = 0; k <= 8; ++k) {
        auto* button = qobject_cast<QPushButton*>(front->widget(&forms.Form1.Label1[k]));
        ASSERT_NE(button, nullptr) << k;
        EXPECT_TRUE(button->isFlat()) << k;
        const auto at = std::find(chain.begin(), chain.end(), button);
        ASSERT_NE(at, chain.end()) << "button " << k << " is not reached with Tab";
        EXPECT_GT(at - chain.begin(), last) << k;
        last = at - chain.begin();
    }
    // A click leaves the focus in the box; Space on the focused Translate button translates.
    left->setFocus();
    click(&forms.Form1.Label1[0]);
    EXPECT_EQ(QApplication::focusWidget(), left);
    forms.Form1.Text1[0].SetText("Talo.");
    front->sync();
    Press_With_Space(front->widget(&forms.Form1.Label1[4]));
    EXPECT_FALSE(forms.Form1.Text1[1].Text.empty());
}

TEST_F(WindowTest, DictionarySearchButtonIsReachedWithTabAndPressedWithSpace) {
    click(&forms.Form1.Label1[5]);
    auto* search = widget_of<QLineEdit>(&forms.Form13.Text1);
    search->setFocus();
    settle();
    search->setText("talo");
    QTest::keyClick(search, Qt::Key_Tab);
    QWidget* button = QApplication::focusWidget();
    EXPECT_EQ(button, front->widget(&forms.Form13.Image2));
    e.SourceText.clear();
    QTest::keyClick(button, Qt::Key_Space);
    settle();
    EXPECT_EQ(e.SourceText, "talo");
}

TEST_F(WindowTest, WindowTitleHasNoPaddingBlanks) {
    ASSERT_TRUE(StartsWith(forms.Form1.Caption, "  "));
    // Nor the brackets around the whole caption.
    // In the interface language, Finnish at start.
    EXPECT_EQ(front->window(FormId::Form1)->windowTitle(), QString::fromUtf8("Ombrix-kääntäjä"));
}

// Clear, Ctrl+E, Replace all and a translation change the boxes as steps of their own undo:
// Ctrl+Z in a box brings back what it held, also the source as the user typed it.
TEST_F(WindowTest, CtrlZBringsBackWhatACommandChanged) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    auto* right = widget_of<QPlainTextEdit>(&forms.Form1.Text1[1]);
    struct Case {
        const char* name;
        const char *left, *right;
        std::function<void()> act;
        const char *left_after, *right_after; // nullptr: any text
    };
    const Case cases[] = {
        {"Clear", "Kissa nukkuu.", "", [&] { click(&forms.Form1.Label1[0]); }, "", ""},
        {"Ctrl+E", "Kissa nukkuu.", "The cat sleeps.",
         [&] {
             left->setFocus();
             QTest::keyClick(left, Qt::Key_E, Qt::ControlModifier);
             settle();
         },
         "", ""},
        {"Replace all", "a cat and a dog", "",
         [&] {
             Text1_GotFocus(e, 0);
             forms.Form4.Text1[0].SetText("a");
             forms.Form4.Text1[1].SetText("the");
             front->sync();
             click(&forms.Form4.Command1[2]);
         },
         "the cthet thend the dog", ""},
        {"a translation that rewrites the source", "Kissa  nukkuu.", "",
         [&] {
             left->setFocus();
             QTest::keyClick(left, Qt::Key_T, Qt::ControlModifier);
             settle();
         },
         "Kissa nukkuu.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms.Form1.Text1[0].SetText(c.left);
        forms.Form1.Text1[1].SetText(c.right);
        forms.Form1.Text1[0].font.Italic = false;
        front->sync();
        c.act();
        EXPECT_EQ(left->toPlainText(), QString::fromUtf8(c.left_after));
        if (c.right_after) { EXPECT_EQ(right->toPlainText(), QString::fromUtf8(c.right_after)); }
        for (auto* box : {left, right}) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
            settle();
        }
        EXPECT_EQ(left->toPlainText(), QString::fromUtf8(c.left));
        EXPECT_EQ(right->toPlainText(), QString::fromUtf8(c.right));
        // The model holds what the boxes show.
        EXPECT_EQ(forms.Form1.Text1[0].Text, c.left);
        EXPECT_EQ(forms.Form1.Text1[1].Text, c.right);
    }
}

// F1 shows the help and Ctrl+Q asks the exit question, wherever the focus is in the window.
TEST_F(WindowTest, F1ShowsTheHelpAndCtrlQAsksToQuit) {
    e.HelpTextEnglish = e.HelpTextFinnish = "Ohje.";
    e.Messages[70] = "Lopetetaanko?";
    bool ended = false;
    rt.on_end = [&] { ended = true; };
    QWidget* main = front->window(FormId::Form1);
    QWidget* stops[] = {front->widget(&forms.Form1.Text1[0]), front->widget(&forms.Form1.Label1[4]),
                        front->widget(&forms.Form1.Image1[1])};
    for (QWidget* stop : stops) {
        SCOPED_TRACE(stop->metaObject()->className());
        front->window(FormId::Form3)->close();
        settle();
        main->activateWindow();
        stop->setFocus();
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        settle();
        EXPECT_TRUE(front->window(FormId::Form3)->isVisible());
        EXPECT_TRUE(forms.Form3.Visible);
        main->activateWindow();
        stop->setFocus();
        settle();
        asked.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        settle();
        EXPECT_EQ(asked, std::vector<std::string>{"Lopetetaanko?"});
        EXPECT_FALSE(ended); // answered No
    }
    rt.answer = [](const std::string&, MsgButtons) { return MsgResult::Yes; };
    QTest::keyClick(front->widget(&forms.Form1.Text1[0]), Qt::Key_Q, Qt::ControlModifier);
    settle();
    EXPECT_TRUE(ended);
}

// Each opening of the find window puts the keys into the find field, its text selected, even
// when the window was left from the replacement field; the fields carry their names.
TEST_F(WindowTest, FindWindowOpensWithTheFindTextSelected) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    auto* find = widget_of<QLineEdit>(&forms.Form4.Text1[0]);
    auto* replacement = widget_of<QLineEdit>(&forms.Form4.Text1[1]);
    forms.Form1.Text1[0].SetText("the cat and the dog");
    front->sync();
    for (const char* typed : {"cat", "dog", "the"}) {
        SCOPED_TRACE(typed);
        left->setFocus();
        QTest::keyClick(left, Qt::Key_F, Qt::ControlModifier);
        settle();
        ASSERT_TRUE(front->window(FormId::Form4)->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), find);
        EXPECT_EQ(find->selectedText(), find->text());
        QTest::keyClicks(find, typed);
        settle();
        EXPECT_EQ(find->text(), typed);
        // Over to the replacement, then away with Esc.
        QTest::keyClick(find, Qt::Key_Tab);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), replacement);
        QTest::keyClicks(replacement, "x");
        QTest::keyClick(replacement, Qt::Key_Escape);
        settle();
        ASSERT_FALSE(front->window(FormId::Form4)->isVisible());
    }
    for (int k = 0; k <= 1; ++k) {
        auto* name = qobject_cast<QLabel*>(front->widget(&forms.Form4.Label1[k]));
        ASSERT_NE(name, nullptr);
        EXPECT_FALSE(name->text().isEmpty());
        EXPECT_TRUE(name->isVisibleTo(front->window(FormId::Form4)));
        EXPECT_EQ(name->buddy(), k == 0 ? static_cast<QWidget*>(find) : replacement);
    }
    left->setFocus();
    QTest::keyClick(left, Qt::Key_F, Qt::ControlModifier);
    save(front->window(FormId::Form4), "find_window_named_fields.png");
}

// After a save, with the button or with Enter, the keys go to the source word again, and the
// status line says what was saved; the save button has a tooltip.
TEST_F(WindowTest, EditorSaveConfirmsAndReturnsToTheSourceWord) {
    auto* left = widget_of<QPlainTextEdit>(&forms.Form1.Text1[0]);
    left->setFocus();
    QTest::keyClick(left, Qt::Key_O, Qt::ControlModifier);
    settle();
    auto* source = widget_of<QLineEdit>(&forms.Form2.Text1[0]);
    auto* target = widget_of<QLineEdit>(&forms.Form2.Text1[1]);
    auto* status = widget_of<QLabel>(&forms.Form2.Label1);
    QWidget* save_button = front->widget(&forms.Form2.Image3[2]);
    EXPECT_FALSE(save_button->toolTip().isEmpty());
    struct Case {
        const char *source, *target;
        bool with_enter;
    } cases[] = {{"talo", "house", false}, {"kissa", "cat", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        source->setFocus();
        QTest::keyClicks(source, c.source);
        target->setFocus();
        QTest::keyClicks(target, c.target);
        settle();
        if (c.with_enter)
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::mouseClick(save_button, Qt::LeftButton);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), source);
        EXPECT_TRUE(source->text().isEmpty());
        EXPECT_EQ(status->text(),
                  QString::fromUtf8("Tallennettu: ") + c.source + QString::fromUtf8(" – ") + c.target);
    }
    std::string pairs;
    ReadWholeFile(user.path() / "Finnish.oma", pairs);
    EXPECT_EQ(pairs, "\r\ntalo{1}house\r\nkissa{1}cat\r\n");
    save(front->window(FormId::Form2), "editor_after_save.png");
}

// The flags are stops of Tab: each shows a focus ring when it has the focus.
TEST_F(WindowTest, FlagsShowTheFocus) {
    for (const Image* flag : {&forms.Form1.Image1[1], &forms.Form1.Image1[0], &forms.Form1.Image4[0]}) {
        auto* button = qobject_cast<QPushButton*>(front->widget(flag));
        ASSERT_NE(button, nullptr);
        button->setFocus();
        settle();
        ASSERT_TRUE(button->hasFocus());
        // The ring is drawn on the band in a colour of its own: the focused flag's picture
        // differs from the same flag without the focus.
        const QImage focused = button->grab().toImage();
        front->widget(&forms.Form1.Text1[0])->setFocus();
        settle();
        const QImage plain = button->grab().toImage();
        EXPECT_NE(focused, plain);
    }
    front->widget(&forms.Form1.Image1[1])->setFocus();
    settle();
    save(front->window(FormId::Form1), "flag_with_focus.png");
}

TEST_F(WindowTest, HelpClosesOnEsc) {
    e.HelpTextEnglish = e.HelpTextFinnish = "Ohje.";
    click(&forms.Form1.Label1[3]);
    QWidget* help_window = front->window(FormId::Form3);
    ASSERT_TRUE(help_window->isVisible());
    auto* help = widget_of<QPlainTextEdit>(&forms.Form3.Text1);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(help_window->isVisible());
    EXPECT_FALSE(forms.Form3.Visible);
    EXPECT_TRUE(asked.empty()) << "Esc in the help asked " << asked.front();
}

TEST_F(WindowTest, QtDialogButtonsSpeakTheInterfaceLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qtbase_fi.qm")) {
        GTEST_SKIP() << "Qt's Finnish texts (qt6-translations-l10n) are not installed";
    }
    rt.answer = nullptr;
    QString yes;
    DialogAnswerer answerer([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        yes = message->button(QMessageBox::Yes)->text().remove('&');
        message->button(QMessageBox::No)->click();
    });
    Exit_Program(e); // the Finnish interface at start-up
    EXPECT_EQ(yes, QString::fromUtf8("Kyllä"));
    click(&forms.Form1.Label8[0]); // "In English"
    Exit_Program(e);
    EXPECT_EQ(yes, "Yes");
    click(&forms.Form1.Label8[1]); // "Suomeksi"
    Exit_Program(e);
    EXPECT_EQ(yes, QString::fromUtf8("Kyllä"));
    EXPECT_EQ(answerer.count, 3);
}

TEST_F(WindowTest, HelpTextCannotBeTypedInto) {
    e.HelpTextEnglish = e.HelpTextFinnish = "Ohje.";
    click(&forms.Form1.Label1[3]);
    auto* help = widget_of<QPlainTextEdit>(&forms.Form3.Text1);
    help->setFocus();
    QTest::keyClicks(help, "xy");
    QTest::keyClick(help, Qt::Key_Delete);
    settle();
    EXPECT_EQ(help->toPlainText(), "Ohje.");
    EXPECT_EQ(forms.Form3.Text1.Text, "Ohje.");
    // Still read with the keyboard: the caret moves and text can be selected.
    QTest::keyClick(help, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_FALSE(help->textCursor().selectedText().isEmpty());
}

TEST_F(WindowTest, PicturesAreDrawnForTheScreensPixelRatio) {
    click(&forms.Form1.Label1[5]); // the dictionary window, with pictures of both kinds
    const qreal ratio = front->window(FormId::Form1)->devicePixelRatioF();
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    // A picture that only shows.
    auto* decoration = widget_of<QLabel>(&forms.Form13.Image4);
    EXPECT_EQ(decoration->pixmap().devicePixelRatio(), ratio);
    EXPECT_EQ(decoration->pixmap().size(), decoration->size() * ratio);
    // A picture that is a button: the flag of the main window.
    auto* flag = qobject_cast<QPushButton*>(front->widget(&forms.Form1.Image1[1]));
    ASSERT_NE(flag, nullptr);
    const QPixmap drawn = flag->icon().pixmap(flag->iconSize(), ratio);
    EXPECT_EQ(drawn.size(), QSize(16, 11) * ratio);
    EXPECT_EQ(flag->iconSize(), QSize(16, 11));
    // Sharp, not scaled up: at twice the pixels the cross's edge is one pixel wide, not a blur.
    const QImage image = drawn.toImage();
    int shades = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, image.height() / 8);
        if (c != Qt::white && c != QColor(0, 47, 108)) ++shades;
    }
    EXPECT_LE(shades, 2);
}

TEST_F(WindowTest, CancellingThePdfSaveIsNoPrinterFailure) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) { GTEST_SKIP() << "a printer is installed"; }
    forms.Form1.Text1[0].SetText("Teksti.");
    front->sync();
    DialogAnswerer answerer([](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        files->reject();
    });
    click(&forms.Form1.Label1[1]); // Print (left)
    EXPECT_EQ(answerer.count, 1);
    EXPECT_TRUE(asked.empty()) << asked.front();
}

// ---- on the built data ------------------------------------------------------------------------

/// The program on the data the build generated, with the user's own files in a fresh folder.
class BuiltDataWindow : public ::testing::Test {
  protected:
    TempFolder user;
    QtRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
    std::unique_ptr<QtFront> front;

    void SetUp() override {
        rt.answer = [](const std::string&, MsgButtons) { return MsgResult::No; };
        rt.on_end = [] {};
        Form_Load(e);
        front = std::make_unique<QtFront>(e, rt);
        front->start();
        Settle();
        ASSERT_TRUE(e.LoadErrors.empty()) << e.LoadErrors.front();
    }
    void TearDown() override { front.reset(); }
    void shoot(FormId id, const char* name) {
        Settle();
        QWidget* w = front->window(id);
        ASSERT_TRUE(w->isVisible()) << name;
        const QString path = QString(OMBRIX_ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(w->grab().save(path)) << path.toStdString();
    }
};

TEST_F(BuiltDataWindow, EditMenuSeparatorShowsNoDash) {
    auto* main = qobject_cast<QMainWindow*>(front->window(FormId::Form1));
    ASSERT_NE(main, nullptr);
    QMenu* edit = main->menuBar()->actions().at(1)->menu();
    ASSERT_EQ(edit->title(), QString::fromStdString(forms.Form1.Menu_Title[2].Caption));
    int separators = 0;
    for (QAction* a : edit->actions()) {
        EXPECT_NE(a->text(), "-");
        if (a->isSeparator()) {
            ++separators;
            EXPECT_TRUE(a->text().isEmpty());
        }
    }
    EXPECT_EQ(separators, 1);
}

// In a window 640 pixels wide the text buttons once showed "TRANSLATI" and "ICTIONAR": every
// caption fits its button at every width.
TEST_F(BuiltDataWindow, TextButtonCaptionsFitInANarrowWindow) {
    QWidget* main = front->window(FormId::Form1);
    for (const int width : {1246, 640}) {
        main->resize(width, 420);
        Settle();
        for (int k = 0; k <= 8; ++k) {
            auto* button = qobject_cast<QPushButton*>(front->widget(&forms.Form1.Label1[k]));
            ASSERT_NE(button, nullptr);
            const QString caption = QString::fromStdString(forms.Form1.Label1[k].Caption);
            ASSERT_FALSE(caption.isEmpty()) << k;
            EXPECT_LE(button->fontMetrics().horizontalAdvance(caption), button->width())
                << width << ": " << caption.toStdString();
        }
    }
    shoot(FormId::Form1, "narrow_window_640.png");
}

// Every window in turn, shown and closed with the keys and buttons, with screenshots of each.
// Activation handlers that yield once ran inside the window system's activation of the next
// window, and the activations of two windows called each other without end.
TEST_F(BuiltDataWindow, EveryWindowOpensAndClosesInTurnWithItsButtonsAndTexts) {
    // The main window after a translation, the Translate button holding the keyboard focus.
    forms.Form1.Text1[0].SetText("Koira juoksee puistossa. Talo on iso.");
    forms.Form1.Text1[0].font.Italic = false;
    front->sync();
    Press_With_Space(front->widget(&forms.Form1.Label1[4]));
    EXPECT_FALSE(forms.Form1.Text1[1].Text.empty());
    for (int k = 0; k <= 8; ++k) {
        auto* button = qobject_cast<QPushButton*>(front->widget(&forms.Form1.Label1[k]));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << k;
        EXPECT_EQ(button->text().toStdString(), Cp1252ToUtf8(forms.Form1.Label1[k].Caption)) << k;
    }
    shoot(FormId::Form1, "main_window_built_data.png");
    // The dictionary window on a word with several senses and synonyms.
    forms.Form13.Text1.SetText("talo");
    QTest::keyClick(front->widget(&forms.Form1.Text1[0]), Qt::Key_D, Qt::ControlModifier);
    Settle();
    EXPECT_NE(forms.Form13.Text3.Text.find("house"), std::string::npos);
    shoot(FormId::Form13, "dictionary_window_built_data.png");
    front->window(FormId::Form13)->close();
    // The word-pair editor, the find window and the help window.
    QTest::keyClick(front->widget(&forms.Form1.Text1[0]), Qt::Key_O, Qt::ControlModifier);
    shoot(FormId::Form2, "editor_window_built_data.png");
    front->window(FormId::Form2)->close();
    QTest::keyClick(front->widget(&forms.Form1.Text1[0]), Qt::Key_F, Qt::ControlModifier);
    shoot(FormId::Form4, "find_window_built_data.png");
    front->window(FormId::Form4)->close();
    Press_With_Space(front->widget(&forms.Form1.Label1[3]));
    EXPECT_GT(forms.Form3.Text1.Text.size(), 200u);
    shoot(FormId::Form3, "help_window_built_data.png");
    front->window(FormId::Form3)->close();
    // The English interface.
    Press_With_Space(front->widget(&forms.Form1.Label8[0]));
    EXPECT_TRUE(forms.Form1.Image4[1].Visible);
    shoot(FormId::Form1, "main_window_english.png");
}

} // namespace
} // namespace ombrix::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
