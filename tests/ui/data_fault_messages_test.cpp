// The window names a damaged data file in its interface language, one message a kind of fault,
// with the file, its folder and the index line filled in; the command line's English line stays
// as it was, and is what the window shows where the interface messages cannot be read.
#include "core/engine.h"
#include "core/files.h"
#include "core/text.h"
#include "data/data_checks.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace ombrix::testing {
namespace {

const std::filesystem::path kData = OMBRIX_DATA_DIR;

/// The generated data in a folder of its own, one file damaged by `damage`, and the window
/// started on it (in the Finnish interface, as the window starts).
struct Started {
    TempFolder data, user;
    HeadlessRuntime rt{data.path(), user.path()};
    Forms forms;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;

    explicit Started(const std::function<void(const TempFolder&)>& damage) {
        for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Ombrix.mph"})
            std::filesystem::copy_file(kData / name, data.path() / name);
        damage(data);
        Form_Load(e);
        Form_Activate(e);
    }
};

std::string Read(const std::filesystem::path& p) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes)) << p;
    return bytes;
}

TEST(DataFaultMessages, EachKindInEachInterfaceLanguageWithFileAndLine) {
    struct Row {
        const char* kind;
        std::function<void(const TempFolder&)> damage;
        const char* english_line; // a part of the command line's line
        const char* finnish;      // the window's message, before the file and folder
        const char* english;
    };
    const Row rows[] = {
        {"cannot be read", [](const TempFolder& d) { std::filesystem::remove(d.path() / "English.wds"); },
         "Cannot read the word file \"English.wds\"",
         "Ombrix ei voi lukea t\xE4t\xE4 tietotiedostoa: \"English.wds\"",
         "Ombrix cannot read this data file: \"English.wds\""},
        {"refused for its kind",
         [](const TempFolder& d) {
             std::filesystem::remove(d.path() / "finnish.wds");
             ::mkfifo((d.path() / "finnish.wds").c_str(), 0600);
         },
         "Cannot read the word file \"finnish.wds\"",
         "T\xE4m\xE4 tietotiedosto ei ole tavallinen enint\xE4\xE4n 1 Gt:n tiedosto, joten Ombrix ei lue "
         "sit\xE4: "
         "\"finnish.wds\"",
         "This data file is not a regular file of at most 1 GB, so Ombrix does not read it: \"finnish.wds\""},
        {"a bad index line",
         [](const TempFolder& d) {
             const std::string index = Read(kData / "English.db");
             d.write("English.db", index.substr(0, index.find("\r\n") + 2) + "no semicolon here\r\n");
         },
         "line 2 is not", "Sanakirjan hakemisto on vioittunut rivill\xE4 2: \"English.db\"",
         "The dictionary index is damaged at line 2: \"English.db\""},
        {"other damage",
         [](const TempFolder& d) {
             d.write("finnish.wds", Replace(Read(kData / "finnish.wds"), "\r\n", "\n"));
         },
         "its lines end in LF alone", "T\xE4m\xE4 tietotiedosto on vioittunut: \"finnish.wds\"",
         "This data file is damaged: \"finnish.wds\""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        Started s(r.damage);
        ASSERT_FALSE(s.e.LoadErrors.empty());
        const std::string& line = s.e.LoadErrors[0];
        // The command line's line is English, as before.
        EXPECT_NE(line.find(r.english_line), std::string::npos) << line;
        // The window at start-up, in the Finnish interface, names the folder too.
        ASSERT_FALSE(s.rt.shown.empty());
        const std::string folder = " (" + Utf8To1252(s.data.path().string()) + ").";
        EXPECT_EQ(s.rt.shown[0].text.substr(0, s.rt.shown[0].text.find("\r\n")), r.finnish + folder);
        // And in the English interface.
        Label8_Click(s.e, 0);
        EXPECT_EQ(Data_Fault_Text(s.e, line), r.english + folder);
    }
}

TEST(DataFaultMessages, EnglishLineWhereTheMessagesCannotBeReadOrNoDataFileIsNamed) {
    Started s([](const TempFolder& d) { std::filesystem::remove(d.path() / "Ombrix.mph"); });
    ASSERT_FALSE(s.e.LoadErrors.empty());
    for (const auto& line : s.e.LoadErrors)
        EXPECT_EQ(Data_Fault_Text(s.e, line), line);
    // A line that names no data file is shown as it is.
    Started sound([](const TempFolder&) {});
    EXPECT_TRUE(sound.e.LoadErrors.empty());
    EXPECT_EQ(Data_Fault_Text(sound.e, "Something else went wrong."), "Something else went wrong.");
}

TEST(DataFaultMessages, LinesAreReadAsTheyAreBuilt) {
    struct Row {
        std::string line;
        DataFaultKind kind;
        const char* name;
        const char* folder;
        long long index_line;
    };
    const Row rows[] = {
        {"Cannot read the dictionary index \"Finnish.db\" in the data folder \"/x/y\".",
         DataFaultKind::Unreadable, "Finnish.db", "/x/y", 0},
        {"The dictionary index \"English.db\" in the data folder \"/a \"b\"\" is damaged: line 17 is not "
         "\"headword;position:class,...\".",
         DataFaultKind::BadIndexLine, "English.db", "/a \"b\"", 17},
        {"The word file \"English.wds\" in the data folder \"/d\" is damaged: it does not match "
         "\"Finnish.db\": "
         "line 3 of the index points past its end.",
         DataFaultKind::Damaged, "English.wds", "/d", 0},
        {"The resource file \"Ombrix.mph\" in the data folder \"/d\" is damaged: it is empty.",
         DataFaultKind::Damaged, "Ombrix.mph", "/d", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        const auto fault = Data_Fault_Of(r.line);
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->kind, r.kind);
        EXPECT_EQ(fault->name, r.name);
        EXPECT_EQ(fault->folder, r.folder);
        EXPECT_EQ(fault->line, r.index_line);
    }
    EXPECT_FALSE(Data_Fault_Of("Cannot read the word-pair file \"Finnish.oma\" in the user folder \"/u\".")
                     .has_value());
    EXPECT_FALSE(Data_Fault_Of("Files that Ombrix needs are missing").has_value());
}

} // namespace
} // namespace ombrix::testing
