// Interface texts: message blocks by interface language, help texts, captions, missing file.
#include "data/ui_texts.h"

#include "support/dictionary_fixture.h"
#include "support/test_engine.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

using testing::TestEngine;

// The loader takes the interface language from which of these two images is visible, so a test
// sets the pair before it calls Load_UI_Texts. They are set as opposites, leaving exactly one
// visible. No text changes until the next load.
void SetEnglishInterface(TestEngine& t, bool english) {
    t.forms.Form1.Image4[0].Visible = !english;
    t.forms.Form1.Image4[1].Visible = english;
}

// One engine goes through Finnish, English and Finnish again, so the third row shows that a load
// replaces the messages of the language before it.
TEST(LoadUITextsTest, MessagesByNumberInEitherInterfaceLanguage) {
    TestEngine t;
    ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), testing::SmallResourceSources()));
    const struct {
        bool english;
        std::string m1, m450;
    } cases[] = {{false, "fi 1", "fi 450"}, {true, "en 1", "en 450"}, {false, "fi 1", "fi 450"}};
    for (const auto& c : cases) {
        SetEnglishInterface(t, c.english);
        Load_UI_Texts(t.e);
        EXPECT_EQ(t.e.Messages[1], c.m1);
        EXPECT_EQ(t.e.Messages[450], c.m450);
        // Messages are numbered from 1, so slot 0 stays empty.
        EXPECT_EQ(t.e.Messages[0], "");
        EXPECT_EQ(Left(t.e.Messages[451], 5), "xxxxx"); // the closing marker line
        // With 450 messages the marker falls in slot 451. Reading stops there, and nothing from
        // the block that follows may reach slot 452.
        EXPECT_EQ(t.e.Messages[452], "");
    }
    EXPECT_TRUE(t.e.LoadErrors.empty());
}

// An index is not a message number: Menu_Title[4] takes message 24, while Menu_2 runs from 17 at
// index 1 to 21 at index 5. The "&" before a menu title marks its access key, and the Label1
// captions are expected in upper case, "en 435" becoming "EN 435".
TEST(LoadUITextsTest, CaptionsComeFromTheMessages) {
    TestEngine t;
    ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), testing::SmallResourceSources()));
    SetEnglishInterface(t, true);
    Load_UI_Texts(t.e);
    const auto& f = t.forms.Form1;
    EXPECT_EQ(f.Menu_Title[1].Caption, "&en 1");
    EXPECT_EQ(f.Menu_Title[2].Caption, "&en 2");
    EXPECT_EQ(f.Menu_Title[4].Caption, "&en 24");
    EXPECT_EQ(f.Menu_1[1].Caption, "en 12");
    EXPECT_EQ(f.Menu_2[1].Caption, "en 17");
    EXPECT_EQ(f.Menu_2[5].Caption, "en 21");
    // The name beside the Finnish flag is the Finnish language's, the other the English one's.
    EXPECT_EQ(f.Label3[0].Caption, "en 410");
    EXPECT_EQ(f.Label3[1].Caption, "en 414");
    EXPECT_EQ(f.Combo1.ToolTipText, "en 195");
    EXPECT_EQ(f.Label1[0].Caption, "EN 435");
    EXPECT_EQ(f.Label1[8].Caption, "EN 443");
    EXPECT_EQ(f.Menu_6[1].Caption, "English > Finnish");
    EXPECT_EQ(f.Menu_6[2].Caption, "Finnish > English");
}

// The windows the buttons open are titled in the interface language: the Finnish interface takes
// the buttons' own words from the messages, the English one keeps the windows' English titles.
TEST(LoadUITextsTest, WindowTitlesFollowTheInterfaceLanguage) {
    // The engine is shared by all rows: after the English titles are set, the last row needs the
    // Finnish ones written back from messages 438, 440 and 441.
    TestEngine t;
    ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), testing::SmallResourceSources()));
    const struct {
        bool english;
        std::string help, dictionary, editor;
    } cases[] = {{false, "fi 438", "fi 440", "fi 441"},
                 {true, "Help", "Ombrix dictionary", "User-databases"},
                 {false, "fi 438", "fi 440", "fi 441"}};
    for (const auto& c : cases) {
        SetEnglishInterface(t, c.english);
        Load_UI_Texts(t.e);
        EXPECT_EQ(t.forms.Form3.Caption, c.help) << c.english;
        EXPECT_EQ(t.forms.Form13.Caption, c.dictionary) << c.english;
        EXPECT_EQ(t.forms.Form2.Caption, c.editor) << c.english;
    }
}

// The mode decides which item is checked and the interface language decides the wording: the first
// two rows share a mode and a check mark but differ in caption.
TEST(LoadUITextsTest, CheckMarkFollowsTheDirection) {
    const struct {
        std::string mode;
        bool english;
        bool item1, item2;
        std::string caption1;
    } cases[] = {
        {"Ombrix_ES", false, true, false, "Englanti > Suomi"},
        {"Ombrix_ES", true, true, false, "English > Finnish"},
        {"Ombrix_SE", true, false, true, "English > Finnish"},
    };
    for (const auto& c : cases) {
        TestEngine t;
        ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), testing::SmallResourceSources()));
        t.e.ModeString = c.mode;
        // Both marks start as the opposite of what is expected, so a load that sets only one of
        // them, or neither, fails.
        t.forms.Form1.Menu_6[1].Checked = !c.item1;
        t.forms.Form1.Menu_6[2].Checked = !c.item2;
        SetEnglishInterface(t, c.english);
        Load_UI_Texts(t.e);
        EXPECT_EQ(t.forms.Form1.Menu_6[1].Checked, c.item1) << c.mode << c.english;
        EXPECT_EQ(t.forms.Form1.Menu_6[2].Checked, c.item2) << c.mode << c.english;
        EXPECT_EQ(t.forms.Form1.Menu_6[1].Caption, c.caption1);
    }
}

// Both help texts are expected from a single load, without choosing an interface language first.
// Each line keeps its CR LF, and the marker is not part of the text.
TEST(LoadUITextsTest, HelpTextsWithAndWithoutAClosingMarker) {
    TestEngine t;
    auto sources = testing::SmallResourceSources(3);
    ASSERT_TRUE(testing::WriteResourceFixture(t.data.path(), sources));
    Load_UI_Texts(t.e);
    EXPECT_EQ(t.e.HelpTextEnglish, "English help line 1\r\nEnglish help line 2\r\n");
    EXPECT_EQ(t.e.HelpTextFinnish, "Suomenkielinen ohje\r\n");
    // The same file with its last marker cut off: the Finnish help still reads whole.
    std::string bytes, error;
    ASSERT_TRUE(Pack_Resource_File(sources, bytes, error));
    // This drops seven bytes, the five of the marker and its CR LF, so the Finnish help now ends
    // at the end of the file.
    bytes.resize(bytes.size() - std::string("xxxxx\r\n").size());
    t.data.write("Ombrix.mph", bytes);
    Load_UI_Texts(t.e);
    EXPECT_EQ(t.e.HelpTextFinnish, "Suomenkielinen ohje\r\n");
}

// No fixture is written, so the folder holds no resource file. Two failed loads must leave one
// error entry, which names both the file and its folder.
TEST(LoadUITextsTest, MissingResourceFileIsNamedOnce) {
    TestEngine t;
    t.e.Messages[5] = "old";
    Load_UI_Texts(t.e);
    Load_UI_Texts(t.e);
    ASSERT_EQ(t.e.LoadErrors.size(), 1u);
    EXPECT_NE(t.e.LoadErrors[0].find("Ombrix.mph"), std::string::npos);
    EXPECT_NE(t.e.LoadErrors[0].find(t.data.path().string()), std::string::npos);
    // A failed load also clears the messages: the "old" text planted above must not survive.
    EXPECT_EQ(t.e.Messages[5], "");
    // Captions are still rewritten after the failure, here as "&" followed by an empty message.
    EXPECT_EQ(t.forms.Form1.Menu_Title[1].Caption, "&");
}

} // namespace
} // namespace ombrix
