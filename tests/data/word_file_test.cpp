// Word file reads by position: only whole lines at their first byte, never a neighbour.
#include "data/word_file.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace ombrix {
namespace {

TEST(WordFileTest, ReadsOnlyLinesAtTheirFirstByte) {
    testing::TempFolder folder;
    // Lines start at 1, 7 ("house;building") and 23 ("last").
    const auto path = folder.write("English.wds", "first\r\nhouse;building\r\nlast\r\n");
    WordFile file;
    ASSERT_TRUE(file.Open(path));
    const struct {
        long long position;
        bool ok;
        std::string line;
    } cases[] = {
        {1, true, "first"}, {8, true, "house;building"},
        {24, true, "last"}, {0, false, ""},
        {9, false, ""},     {-5, false, ""},
        {27, false, ""},    {28, false, ""},
    };
    for (const auto& c : cases) {
        std::string line = "stale";
        EXPECT_EQ(file.ReadLineAt(c.position, line), c.ok) << c.position;
        EXPECT_EQ(line, c.line) << c.position;
    }
}

// Positions are counted over CR LF line ends: a file of other line ends, a cut or an empty file
// would give other words at them, and is not opened.
TEST(WordFileTest, FileOfTheWrongShapeIsNotOpened) {
    testing::TempFolder folder;
    for (const char* bytes : {"first\nhouse\n", "first\rhouse\r", "first\r\nhou", "", "first\r\nhouse\n"}) {
        WordFile file;
        EXPECT_FALSE(file.Open(folder.write("English.wds", bytes))) << bytes;
        std::string line;
        EXPECT_FALSE(file.ReadLineAt(1, line));
    }
}

TEST(WordFileTest, ClosedOrMissingFileReadsNothing) {
    testing::TempFolder folder;
    WordFile file;
    EXPECT_FALSE(file.Open(folder.path() / "missing.wds"));
    std::string line;
    EXPECT_FALSE(file.ReadLineAt(1, line));
    ASSERT_TRUE(file.Open(folder.write("a.wds", "one\r\n")));
    file.Close();
    EXPECT_FALSE(file.ReadLineAt(1, line));
}

// The bytes are kept between runs, so a file that changed, was replaced or went away in between
// must never be served from what was read before.
TEST(WordFileTest, ReopeningNeverServesAnOlderFile) {
    testing::TempFolder folder;
    WordFile file;
    const auto path = folder.write("a.wds", "one\r\n");
    ASSERT_TRUE(file.Open(path));
    file.Close();
    folder.write("a.wds", "longer one\r\n");
    ASSERT_TRUE(file.Open(path));
    std::string line;
    EXPECT_TRUE(file.ReadLineAt(1, line));
    EXPECT_EQ(line, "longer one");
    file.Close();
    ASSERT_TRUE(file.Open(folder.write("b.wds", "other\r\n")));
    EXPECT_TRUE(file.ReadLineAt(1, line));
    EXPECT_EQ(line, "other");
    file.Close();
    std::filesystem::remove(path);
    EXPECT_FALSE(file.Open(path));
    EXPECT_FALSE(file.ReadLineAt(1, line));
}

// The open asks the system once for the file's kind, size and time: it takes exactly the files
// whose size and time the filesystem library would give, through links, and no other.
TEST(WordFileTest, OpensWhatTheLibraryGivesASizeAndTimeFor) {
    testing::TempFolder folder;
    const auto file = folder.write("a.wds", "one\r\n");
    std::filesystem::create_directory(folder.path() / "dir");
    std::filesystem::create_symlink(file, folder.path() / "to_file");
    std::filesystem::create_symlink(folder.path() / "dir", folder.path() / "to_dir");
    std::filesystem::create_symlink(folder.path() / "gone", folder.path() / "dangling");
    for (const char* name : {"a.wds", "dir", "to_file", "to_dir", "dangling", "missing", ""}) {
        const auto path = folder.path() / name;
        std::error_code size_error, time_error;
        static_cast<void>(std::filesystem::file_size(path, size_error));
        static_cast<void>(std::filesystem::last_write_time(path, time_error));
        WordFile word_file;
        EXPECT_EQ(word_file.Open(path), !size_error && !time_error) << name;
    }
}

// A file rewritten at the same size is told from the bytes held by its time alone, to the
// nanosecond and in either direction.
TEST(WordFileTest, SameSizeAtAnotherTimeIsReadAgain) {
    testing::TempFolder folder;
    const auto path = folder.write("a.wds", "one\r\n");
    WordFile file;
    ASSERT_TRUE(file.Open(path));
    const struct {
        const char* bytes;
        std::filesystem::file_time_type::duration shift;
    } steps[] = {
        {"two\r\n", std::chrono::seconds(1)},
        {"six\r\n", std::chrono::nanoseconds(1)},
        {"ten\r\n", -std::chrono::seconds(5)},
        {"old\r\n", -std::chrono::nanoseconds(1)},
    };
    for (const auto& step : steps) {
        file.Close();
        const auto time = std::filesystem::last_write_time(path);
        folder.write("a.wds", step.bytes);
        std::filesystem::last_write_time(path, time + step.shift);
        ASSERT_TRUE(file.Open(path)) << step.bytes;
        std::string line;
        EXPECT_TRUE(file.ReadLineAt(1, line));
        EXPECT_EQ(line + "\r\n", step.bytes);
    }
}

} // namespace
} // namespace ombrix
