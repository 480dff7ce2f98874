// Word file reads by position: only whole lines at their first byte, never a neighbour.
#include "data/word_file.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace ombrix
