// The desktop window offscreen: clicks and keys reach the handlers, the widgets show the model.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "qt/front.h"
#include "qt/qt_runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace ombrix::testing {
namespace {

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
        Form_Load(e);
        front = std::make_unique<QtFront>(e, rt);
        front->start();
        settle();
    }
    void TearDown() override { front.reset(); }

    static void settle() {
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
    }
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
    EXPECT_EQ(e.ActivationCount, 1);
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
    QWidget* british = front->widget(&forms.Form1.Image1[0]);
    QWidget* finnish = front->widget(&forms.Form1.Image1[1]);
    EXPECT_EQ(british->geometry().topLeft(), QPoint(360 / 15, 400 / 15));
    EXPECT_EQ(finnish->geometry().topLeft(), QPoint(480 / 15, 720 / 15));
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

} // namespace
} // namespace ombrix::testing

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
