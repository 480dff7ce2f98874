// Damaged data: each data file missing, empty, truncated, random, with other line ends or with a
// damaged marker is named in one line at start-up and shown by the window; the run-time open of
// the word file reports its damage the same way.
#include "core/files.h"
#include "core/text.h"
#include "data/data_checks.h"
#include "support/test_engine.h"
#include "ui/form1.h"
#include "ui/forms.h"

#include <gtest/gtest.h>

#include <random>

namespace ombrix::testing {
namespace {

const std::filesystem::path kData = OMBRIX_DATA_DIR;

std::string Read(const std::filesystem::path& p) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes)) << p;
    return bytes;
}

std::string Random_Bytes(size_t n) {
    std::mt19937 random(18);
    std::string s(n, ' ');
    for (auto& c : s)
        c = static_cast<char>(random() & 0xFF);
    return s;
}

std::string Replace_First(std::string s, const std::string& find, const std::string& by) {
    const auto at = s.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos) s.replace(at, find.size(), by);
    return s;
}

std::string Lf_Line_Ends(const std::string& s) {
    return Replace(s, "\r\n", "\n");
}

// A file cut in the middle of a line.
std::string Cut_Mid_Line(const std::string& s) {
    size_t at = s.size() / 2;
    while (at > 0 && (s[at - 1] == '\r' || s[at - 1] == '\n' || s[at] == '\r' || s[at] == '\n'))
        --at;
    return s.substr(0, at);
}

// A file cut right after a whole line, well before its end.
std::string Cut_At_Line_End(const std::string& s) {
    return s.substr(0, s.find("\r\n", s.size() / 3) + 2);
}

enum class Fault {
    Missing,
    Empty,
    Truncated,
    TruncatedAtLineEnd,
    Random,
    LfLineEnds,
    CrLineEnds,
    Marker,
    Folder,
    LineMovedToTheEnd
};

struct Case {
    const char* name;
    const char* file;
    Fault fault;
    const char* marker = nullptr; // for Fault::Marker: the text whose first occurrence is damaged
    const char* damaged = nullptr;
};

class DamagedDataTest : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedDataTest, IsNamedInOneLineAndShownAtStartUp) {
    const Case& c = GetParam();
    TempFolder data, user;
    for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Ombrix.mph"})
        std::filesystem::copy_file(kData / name, data.path() / name);
    const auto path = data.path() / c.file;
    const std::string good = Read(path);
    switch (c.fault) {
    case Fault::Missing:
        std::filesystem::remove(path);
        break;
    case Fault::Empty:
        data.write(c.file, "");
        break;
    case Fault::Truncated:
        data.write(c.file, Cut_Mid_Line(good));
        break;
    case Fault::TruncatedAtLineEnd:
        data.write(c.file, Cut_At_Line_End(good));
        break;
    case Fault::Random:
        data.write(c.file, Random_Bytes(good.size() / 4));
        break;
    case Fault::LfLineEnds:
        data.write(c.file, Lf_Line_Ends(good));
        break;
    case Fault::CrLineEnds:
        data.write(c.file, Replace(good, "\r\n", "\r"));
        break;
    case Fault::Marker:
        data.write(c.file, Replace_First(good, c.marker, c.damaged));
        break;
    case Fault::Folder:
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        break;
    case Fault::LineMovedToTheEnd: {
        // The line of `marker` away from the other lines of its key, as the last line.
        const std::string line = std::string("\n") + c.marker;
        const size_t at = good.find(line);
        ASSERT_NE(at, std::string::npos) << c.marker;
        const size_t end = good.find('\n', at + 1);
        data.write(c.file, good.substr(0, at + 1) + good.substr(end + 1) + good.substr(at + 1, end - at));
        break;
    }
    }
    HeadlessRuntime rt{data.path(), user.path()};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
    Form_Load(e);
    Form_Activate(e);
    ASSERT_EQ(e.LoadErrors.size(), 1u) << ::testing::PrintToString(e.LoadErrors);
    const std::string& line = e.LoadErrors[0];
    EXPECT_NE(line.find(std::string("\"") + c.file + "\""), std::string::npos) << line;
    EXPECT_NE(line.find(data.path().string()), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The window names it in its interface language (English where the messages cannot be read).
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].text, Data_Fault_Text(e, line));
    EXPECT_NE(rt.shown[0].text.find(std::string("\"") + c.file + "\""), std::string::npos)
        << rt.shown[0].text;
    EXPECT_EQ(rt.shown[0].icon, MsgIcon::Critical);
}

const Case kCases[] = {
    {"FinnishIndexMissing", "Finnish.db", Fault::Missing},
    {"FinnishIndexEmpty", "Finnish.db", Fault::Empty},
    {"FinnishIndexTruncated", "Finnish.db", Fault::Truncated},
    {"FinnishIndexRandom", "Finnish.db", Fault::Random},
    {"FinnishIndexWithoutSeparator", "Finnish.db", Fault::Marker, ";", ":"},
    {"FinnishIndexIsAFolder", "Finnish.db", Fault::Folder},
    {"FinnishIndexLineOutOfOrder", "Finnish.db", Fault::LineMovedToTheEnd, "koira;"},
    {"EnglishIndexMissing", "English.db", Fault::Missing},
    {"EnglishIndexEmpty", "English.db", Fault::Empty},
    {"EnglishIndexTruncated", "English.db", Fault::Truncated},
    {"EnglishIndexRandom", "English.db", Fault::Random},
    {"EnglishIndexLineOutOfOrder", "English.db", Fault::LineMovedToTheEnd, "dog;"},
    {"EnglishWordFileMissing", "English.wds", Fault::Missing},
    {"EnglishWordFileEmpty", "English.wds", Fault::Empty},
    {"EnglishWordFileTruncated", "English.wds", Fault::Truncated},
    {"EnglishWordFileTruncatedAtALineEnd", "English.wds", Fault::TruncatedAtLineEnd},
    {"EnglishWordFileRandom", "English.wds", Fault::Random},
    {"EnglishWordFileLfLineEnds", "English.wds", Fault::LfLineEnds},
    {"FinnishWordFileMissing", "finnish.wds", Fault::Missing},
    {"FinnishWordFileEmpty", "finnish.wds", Fault::Empty},
    {"FinnishWordFileTruncated", "finnish.wds", Fault::Truncated},
    {"FinnishWordFileRandom", "finnish.wds", Fault::Random},
    {"FinnishWordFileLfLineEnds", "finnish.wds", Fault::LfLineEnds},
    {"FinnishWordFileCrLineEnds", "finnish.wds", Fault::CrLineEnds},
    {"FinnishWordFileIsAFolder", "finnish.wds", Fault::Folder},
    {"ResourceFileMissing", "Ombrix.mph", Fault::Missing},
    {"ResourceFileEmpty", "Ombrix.mph", Fault::Empty},
    {"ResourceFileTruncated", "Ombrix.mph", Fault::Truncated},
    {"ResourceFileTruncatedAtALineEnd", "Ombrix.mph", Fault::TruncatedAtLineEnd},
    {"ResourceFileRandom", "Ombrix.mph", Fault::Random},
    {"ResourceFileLfLineEnds", "Ombrix.mph", Fault::LfLineEnds},
    {"ResourceFileSynonymMarkerDamaged", "Ombrix.mph", Fault::Marker, "\r\nzzzzz\r\n", "\r\nzzzz\r\n"},
    {"ResourceFileTablesMarkerDamaged", "Ombrix.mph", Fault::Marker, "\r\nxxxxx\r\n", "\r\nxxxx\r\n"},
};

INSTANTIATE_TEST_SUITE_P(EachDataFile, DamagedDataTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedDataTest, SoundDataRaisesNoMessage) {
    TempFolder user;
    HeadlessRuntime rt{kData, user.path()};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Form_Load(*engine);
    Form_Activate(*engine);
    EXPECT_TRUE(engine->LoadErrors.empty()) << ::testing::PrintToString(engine->LoadErrors);
    EXPECT_TRUE(rt.shown.empty());
}

// The grammar tables part as the validator sees it: one stored character of the scrambled part
// dropped moves every section after it, which the table check finds although every marker stands.
TEST(DamagedDataTest, DamagedGrammarTablesAreNamed) {
    const std::string good = Read(kData / "Ombrix.mph");
    EXPECT_EQ(Resource_File_Shape_Fault(good), "");
    std::string bad = good;
    bad.erase(bad.find("\r\n") + 5, 1);
    EXPECT_NE(Resource_File_Shape_Fault(bad).find("grammar tables"), std::string::npos)
        << Resource_File_Shape_Fault(bad);
}

// A word file damaged after start-up: the run that opens it names it, the window shows the line,
// and no word is read from it.
TEST(DamagedDataTest, WordFileDamagedDuringARunIsNamedByTheRun) {
    TempFolder data, user;
    for (const char* name : {"Finnish.db", "English.db", "English.wds", "finnish.wds", "Ombrix.mph"})
        std::filesystem::copy_file(kData / name, data.path() / name);
    HeadlessRuntime rt{data.path(), user.path()};
    Forms forms;
    auto engine = std::make_unique<Engine>(forms, rt);
    Engine& e = *engine;
    Form_Load(e);
    Form_Activate(e);
    ASSERT_TRUE(e.LoadErrors.empty());
    data.write("finnish.wds", Lf_Line_Ends(Read(kData / "finnish.wds")));
    e.ModeString = "Ombrix_ES";
    forms.Form1.Text1[0].Text = "The dog runs.";
    forms.Form1.Text1[1].Text.clear();
    Label1_Click(e, 4);
    ASSERT_EQ(e.LoadErrors.size(), 1u);
    EXPECT_NE(e.LoadErrors[0].find("\"finnish.wds\""), std::string::npos);
    ASSERT_EQ(rt.shown.size(), 1u);
    EXPECT_EQ(rt.shown[0].text, Data_Fault_Text(e, e.LoadErrors[0]));
    EXPECT_EQ(forms.Form1.Text1[1].Text.find("Viinikellari"), std::string::npos);
    // The next run without a usable word file says so again.
    forms.Form1.Text1[1].Text.clear();
    Label1_Click(e, 4);
    EXPECT_EQ(rt.shown.size(), 2u);
}

} // namespace
} // namespace ombrix::testing
