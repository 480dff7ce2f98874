// Saves of the user's files are all or nothing, never mix with one another, and the delete of a
// short file takes only the file that was read.
#include "core/files.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace ombrix::testing {
namespace {

std::string Read(const std::filesystem::path& p) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes)) << p;
    return bytes;
}

// Files of this process may not grow past `bytes` while it lives: a write beyond it stops
// part-way, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

TEST(FileSaves, WriteFailingPartWayLeavesTheOldFileWhole) {
    struct Row {
        const char* name;
        std::string before;
        bool own_line;
    };
    const Row rows[] = {
        {"pair_file", "\r\ntalo{1}house\r\n", true},
        {"last_line_without_break", "\r\ntalo{1}house", true},
        {"plain_append", "\r\ntalo{1}house\r\n", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto path = folder.write("Finnish.oma", row.before);
        bool saved = true;
        {
            const FileSizeLimit limit(row.before.size() + 4);
            const std::string line = "koira{1}dog\r\n";
            saved = row.own_line ? AppendLineToFile(path, line) : AppendToFile(path, line);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(Read(path), row.before);
        // With room again the same save goes through whole.
        EXPECT_TRUE(AppendLineToFile(path, "koira{1}dog\r\n"));
        EXPECT_EQ(Read(path), row.before + (row.before.back() == '\n' ? "" : "\r\n") + "koira{1}dog\r\n");
    }
}

TEST(FileSaves, RacingSavesOnAFullDiskKeepEveryLineWhole) {
    TempFolder folder;
    const auto path = folder.write("Finnish.oma", "\r\n");
    constexpr int kSavers = 6;
    constexpr int kLines = 60;
    std::atomic<int> saved{0};
    {
        const FileSizeLimit limit(2000); // room for about half the lines
        std::vector<std::thread> savers;
        for (int s = 0; s < kSavers; ++s)
            savers.emplace_back([&, s] {
                for (int k = 0; k < kLines; ++k) {
                    const std::string line = "sana" + std::to_string(s) + "x" + std::to_string(k) + "{1}word\r\n";
                    if (AppendLineToFile(path, line)) ++saved;
                }
            });
        for (auto& t : savers)
            t.join();
    }
    const std::string text = Read(path);
    ASSERT_EQ(text.substr(0, 2), "\r\n");
    std::set<std::string> lines;
    size_t at = 2;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "a half line at the end: " << text.substr(at);
        const std::string line = text.substr(at, end - at);
        EXPECT_EQ(line.rfind("sana", 0), 0u) << line;
        EXPECT_EQ(line.size() - line.find("{1}word"), 7u) << line;
        EXPECT_TRUE(lines.insert(line).second) << "twice: " << line;
        at = end + 2;
    }
    EXPECT_EQ(static_cast<int>(lines.size()), saved.load());
    EXPECT_GT(saved.load(), 0);
    EXPECT_LT(saved.load(), kSavers * kLines);
}

TEST(FileSaves, ShortFileDeleteNeverTakesASavedPair) {
    // The reader deletes a short file it read; a save racing with it lands either in the file
    // before it is read (which is then no longer short) or in a new file after the delete.
    TempFolder folder;
    const auto path = folder.path() / "Finnish.oma";
    for (int round = 0; round < 200; ++round) {
        folder.write("Finnish.oma", "\r\n");
        bool saved = false;
        std::string read;
        std::thread saver([&] { saved = AppendLineToFile(path, "koira{1}dog\r\n"); });
        std::thread reader([&] { ReadWholeFileDeletingShort(path, read, 4); });
        saver.join();
        reader.join();
        ASSERT_TRUE(saved);
        std::string after;
        ASSERT_TRUE(ReadWholeFile(path, after)) << "round " << round << ": the saved pair was deleted";
        ASSERT_NE(after.find("\r\nkoira{1}dog\r\n"), std::string::npos) << after;
    }
}

TEST(FileSaves, ShortFileIsDeletedOnlyWhenReadAndShort) {
    struct Row {
        const char* name;
        std::string content;
        bool deleted;
    };
    const Row rows[] = {
        {"empty", "", true},
        {"four_characters", "ab\r\n", true},
        {"five_characters", "ab{1}", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto path = folder.write("Finnish.oma", row.content);
        std::string read;
        EXPECT_TRUE(ReadWholeFileDeletingShort(path, read, 4));
        EXPECT_EQ(read, row.content);
        EXPECT_EQ(std::filesystem::exists(path), !row.deleted);
    }
    TempFolder folder;
    std::string read = "stale";
    EXPECT_FALSE(ReadWholeFileDeletingShort(folder.path() / "missing.oma", read, 4));
    EXPECT_EQ(read, "");
}

} // namespace
} // namespace ombrix::testing
