// Saves of the user's files are all or nothing, never mix with one another, and the delete of a
// short file takes only the file that was read.
#include "core/files.h"

#include "support/file_size_limit.h"
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace ombrix::testing {
namespace {

std::string Read(const std::filesystem::path& p) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(p, bytes)) << p;
    return bytes;
}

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

// Every read of a data or pair file opens only a regular file of a sane size: a named pipe never
// blocks the program, a folder or a device is no file, and a file of gigabytes is refused before
// any of it is read.
TEST(FileReads, OnlyARegularFileOfASaneSizeIsRead) {
    struct Row {
        const char* name;
        std::filesystem::path (*make)(const TempFolder& folder);
        bool read;
    };
    const Row rows[] = {
        {"regular_file", [](const TempFolder& f) { return f.write("file", "talo{1}house\r\n"); }, true},
        {"empty_file", [](const TempFolder& f) { return f.write("file", ""); }, true},
        {"named_pipe",
         [](const TempFolder& f) {
             const auto p = f.path() / "pipe";
             mkfifo(p.c_str(), 0600);
             return p;
         },
         false},
        {"folder",
         [](const TempFolder& f) {
             const auto p = f.path() / "folder";
             std::filesystem::create_directory(p);
             return p;
         },
         false},
        {"device", [](const TempFolder&) { return std::filesystem::path("/dev/zero"); }, false},
        {"link_to_a_pipe",
         [](const TempFolder& f) {
             const auto p = f.path() / "pipe";
             mkfifo(p.c_str(), 0600);
             std::filesystem::create_symlink(p, f.path() / "link");
             return f.path() / "link";
         },
         false},
        // A sparse file: its size is its length, and nothing of it is read.
        {"several_gigabytes",
         [](const TempFolder& f) {
             const auto p = f.write("huge", "x");
             std::filesystem::resize_file(p, 3 * kLargestFileRead);
             return p;
         },
         false},
        {"one_byte_too_large",
         [](const TempFolder& f) {
             const auto p = f.write("large", "x");
             std::filesystem::resize_file(p, kLargestFileRead + 1);
             return p;
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto path = row.make(folder);
        std::string bytes = "stale";
        EXPECT_EQ(ReadWholeFile(path, bytes), row.read);
        if (!row.read) { EXPECT_EQ(bytes, ""); }
        FileBytes file;
        EXPECT_EQ(file.Read(path), row.read);
        if (!row.read) { EXPECT_TRUE(file.empty()); }
        bytes = "stale";
        EXPECT_EQ(ReadWholeFileDeletingShort(path, bytes, 0), row.read);
        // Only a file that was read can be deleted as short.
        if (!row.read) { EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path))); }
    }
}

std::string Bytes_Or_None(const std::filesystem::path& p) {
    std::string bytes;
    return ReadWholeFile(p, bytes) ? bytes : std::string("(none)");
}

// A pair is saved to both its files or to neither: when the second write fails (a full disk, a
// size limit), the first file goes back to what it was, and a file the save made goes again.
TEST(FileSaves, LinesForTwoFilesAreSavedToBothOrNeither) {
    struct Row {
        const char* name;
        const char* first_before; // nullptr: no such file
        bool second_fails;
        const char* first_after;
        const char* second_after_suffix; // what the second file holds after its old bytes
        int failed;
    };
    const Row rows[] = {
        {"both_written", "\r\nkoira{1}dog\r\n", false, "\r\nkoira{1}dog\r\ntalo{1}house\r\n",
         "\r\nhouse{1}talo\r\n", -1},
        {"new_first_file_written", nullptr, false, "\r\ntalo{1}house\r\n", "\r\nhouse{1}talo\r\n", -1},
        {"second_fails_first_as_before", "\r\nkoira{1}dog\r\n", true, "\r\nkoira{1}dog\r\n", "", 1},
        {"second_fails_new_first_file_goes", nullptr, true, "(none)", "", 1},
        {"second_fails_first_without_last_break", "\r\nkoira{1}dog", true, "\r\nkoira{1}dog", "", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const auto first = folder.path() / "Finnish.oma";
        if (row.first_before) folder.write("Finnish.oma", row.first_before);
        // The second file already reaches past the size limit: a write to it fails at once.
        const std::string second_before = "\r\n" + std::string(5000, 'x') + "{1}y";
        const auto second = folder.write("English.oma", second_before);
        int failed;
        {
            std::optional<FileSizeLimit> limit;
            if (row.second_fails) limit.emplace(4096);
            failed = AppendLinesToFiles({{first, "talo{1}house\r\n"}, {second, "house{1}talo\r\n"}});
        }
        EXPECT_EQ(failed, row.failed);
        EXPECT_EQ(Bytes_Or_None(first), row.first_after);
        EXPECT_EQ(Bytes_Or_None(second), second_before + row.second_after_suffix);
    }
}

// An empty line gives an empty or new file its first line break and nothing else.
TEST(FileSaves, EmptyLineOnlyPreparesAnEmptyFile) {
    TempFolder folder;
    const auto fresh = folder.path() / "new.oma";
    const auto empty = folder.write("empty.oma", "");
    const auto full = folder.write("full.oma", "\r\nkoira{1}dog");
    EXPECT_EQ(AppendLinesToFiles({{fresh, ""}, {empty, ""}, {full, ""}}), -1);
    EXPECT_EQ(Bytes_Or_None(fresh), "\r\n");
    EXPECT_EQ(Bytes_Or_None(empty), "\r\n");
    EXPECT_EQ(Bytes_Or_None(full), "\r\nkoira{1}dog");
}

} // namespace
} // namespace ombrix::testing
