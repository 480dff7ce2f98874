// FileBytes reads a file without filling its storage first: the same bytes as ReadWholeFile,
// for files below, at and above the sizes from which it takes pages of its own and large pages
// (2 MiB), and the same refusals.
#include "core/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace ombrix::testing {
namespace {

std::string Pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t k = 0; k < size; ++k)
        s[k] = static_cast<char>((k * 131 + k / 7) & 0xFF);
    return s;
}

TEST(FileBytes, ReadsWhatReadWholeFileReads) {
    const auto folder = std::filesystem::temp_directory_path() / ("ombrix-file-bytes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    constexpr size_t kLarge = 2 * 1024 * 1024;
    const size_t sizes[] = {0,         1,     4095,          4096,      64 * 1024 - 1,    64 * 1024, 64 * 1024 + 1,
                            1024 * 1024 + 3, kLarge - 1, kLarge, kLarge + 1, 2 * kLarge + 5};
    for (const size_t size : sizes) {
        const auto path = folder / ("f" + std::to_string(size));
        {
            std::ofstream out(path, std::ios::binary);
            const std::string bytes = Pattern(size);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        std::string plain;
        ASSERT_TRUE(ReadWholeFile(path, plain));
        FileBytes fast;
        ASSERT_TRUE(fast.Read(path)) << size;
        EXPECT_EQ(fast.size(), size);
        EXPECT_TRUE(fast.view() == plain) << size;
        // Moved, the bytes go along and the source holds none; read again, the old ones go.
        FileBytes moved = std::move(fast);
        EXPECT_TRUE(fast.empty());
        EXPECT_TRUE(moved.view() == plain) << size;
        ASSERT_TRUE(moved.Read(path));
        EXPECT_TRUE(moved.view() == plain) << size;
    }
    // What ReadWholeFile refuses: a missing file and a folder.
    for (const auto& path : {folder / "missing", folder}) {
        std::string plain = "x";
        FileBytes fast;
        ASSERT_TRUE(fast.Read(folder / "f1"));
        EXPECT_FALSE(ReadWholeFile(path, plain));
        EXPECT_FALSE(fast.Read(path));
        EXPECT_TRUE(fast.empty());
    }
    std::filesystem::remove_all(folder);
}

// One object reads file after file, each into the pages of the files before it where they hold
// enough: every file of every size after every other reads as ReadWholeFile reads it, the bytes
// a larger file left behind never among them; a file that cannot be read, or is cut to nothing,
// leaves nothing held in between.
TEST(FileBytes, FileAfterFileIntoThePagesHeldReadsWhatReadWholeFileReads) {
    const auto folder = std::filesystem::temp_directory_path() / ("ombrix-file-bytes-again-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    constexpr size_t kLarge = 2 * 1024 * 1024;
    const size_t sizes[] = {0,         1,     4096, 64 * 1024 - 1, 64 * 1024, 64 * 1024 + 1, 300 * 1024, 1024 * 1024 + 3,
                            kLarge, 3 * kLarge + 7};
    for (const size_t size : sizes) {
        std::ofstream out(folder / ("f" + std::to_string(size)), std::ios::binary);
        std::string bytes = Pattern(size);
        for (char& c : bytes)
            c = static_cast<char>(c ^ static_cast<char>(size)); // no two files alike at one place
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    for (const size_t first : sizes) {
        for (const size_t second : sizes) {
            for (const bool failure_between : {false, true}) {
                FileBytes bytes;
                for (const size_t size : {first, second}) {
                    if (failure_between && size == second) {
                        EXPECT_FALSE(bytes.Read(folder / "missing"));
                        EXPECT_TRUE(bytes.empty());
                    }
                    const auto path = folder / ("f" + std::to_string(size));
                    std::string plain;
                    ASSERT_TRUE(ReadWholeFile(path, plain));
                    ASSERT_TRUE(bytes.Read(path)) << first << " " << second;
                    EXPECT_EQ(bytes.size(), size);
                    EXPECT_TRUE(bytes.view() == plain) << first << " then " << second;
                }
            }
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ombrix::testing
