// The language names beside the direction flags, on the generated data: each names its own
// flag's language in the interface language, in either direction and at any window size, and the
// help says the upper language is translated into the lower one.
#include "core/engine.h"
#include "core/text.h"
#include "forms/runtime.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"
#include "ui/run_guard.h"

#include <gtest/gtest.h>

#include <memory>

namespace ombrix::testing {
namespace {

TEST(LanguageNames, EachNamesItsOwnFlagInTheInterfaceLanguage) {
    TempFolder user;
    HeadlessRuntime rt{OMBRIX_DATA_DIR, user.path()};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
    // The built data folder holds every file the start-up reads.
    EXPECT_EQ(Missing_Data_Files(e), "");
    Form_Load(e);
    Form_Activate(e);
    auto& f = forms.Form1;
    struct Case {
        bool english;
        const char* direction; // characters 8 and 9 of the mode string
        int width;
        const char *finnish_name, *english_name, *upper;
    } cases[] = {
        {false, "SE", 14040, "Suomi", "Englanti", "Suomi"},
        {false, "ES", 14040, "Suomi", "Englanti", "Englanti"},
        {false, "ES", 7000, "Suomi", "Englanti", "Englanti"},
        {true, "ES", 7000, "Finnish", "English", "English"},
        {true, "SE", 7000, "Finnish", "English", "Finnish"},
        {true, "SE", 20000, "Finnish", "English", "Finnish"},
        {false, "SE", 9000, "Suomi", "Englanti", "Suomi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.english ? "English " : "Finnish ") + c.direction + " " +
                     std::to_string(c.width));
        if (EnglishInterface(e) != c.english) Label8_Click(e, c.english ? 0 : 1);
        if (Mid(e.ModeString, 8, 2) != c.direction) Image1_Click(e, 0);
        ASSERT_EQ(Mid(e.ModeString, 8, 2), c.direction);
        f.Width = c.width;
        Form_Resize(e);
        const Image& finnish_flag = f.Image1[1];
        const Image& british_flag = f.Image1[0];
        EXPECT_EQ(f.Label3[0].Caption, c.finnish_name);
        EXPECT_EQ(f.Label3[0].Left, finnish_flag.Left + 400);
        EXPECT_EQ(f.Label3[0].Top, finnish_flag.Top);
        EXPECT_EQ(f.Label3[1].Caption, c.english_name);
        EXPECT_EQ(f.Label3[1].Left, british_flag.Left + 400);
        EXPECT_EQ(f.Label3[1].Top, british_flag.Top);
        // The upper name is the source language.
        const Label& upper = f.Label3[0].Top < f.Label3[1].Top ? f.Label3[0] : f.Label3[1];
        EXPECT_EQ(upper.Caption, c.upper);
    }
    EXPECT_NE(e.HelpTextEnglish.find("the upper language is translated into the lower one"),
              std::string::npos);
    EXPECT_NE(e.HelpTextFinnish.find("ylempi kieli k\xE4\xE4nnet\xE4\xE4n alemmaksi"), std::string::npos);
}

} // namespace
} // namespace ombrix::testing
