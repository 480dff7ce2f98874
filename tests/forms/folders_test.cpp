// Where the programs look for their data: an installed program never reads the build tree's.
#include "forms/folders.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace ombrix::testing {
namespace {

class DataFolder : public ::testing::Test {
  protected:
    void SetUp() override { unsetenv("OMBRIX_DATA"); }
    TempFolder prefix;
};

TEST_F(DataFolder, InstalledProgramFindsShareBesideItsFolder) {
    std::filesystem::create_directories(prefix.path() / "bin");
    std::filesystem::create_directories(prefix.path() / "share" / "ombrix");
    const auto found = FindDataFolder(std::nullopt, prefix.path() / "bin" / "ombrix-translate");
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(*found, prefix.path() / "share" / "ombrix"));
}

TEST_F(DataFolder, InstalledProgramWithoutItsDataDoesNotReadTheBuildTree) {
    std::filesystem::create_directories(prefix.path() / "bin");
    EXPECT_FALSE(FindDataFolder(std::nullopt, prefix.path() / "bin" / "ombrix-translate"));
}

TEST_F(DataFolder, ProgramOfTheBuildTreeReadsTheBuildTreesData) {
    const auto found =
        FindDataFolder(std::nullopt, std::filesystem::path(OMBRIX_DATA_DIR) / ".." / ".." / "ombrix");
    ASSERT_TRUE(found);
    EXPECT_TRUE(std::filesystem::equivalent(*found, OMBRIX_DATA_DIR));
}

TEST_F(DataFolder, ProgramFileIsTheRunningProgramEvenWhenFoundOnThePath) {
    // A program started by name from the PATH gets only its name as argv[0].
    const auto file = ProgramFile("ombrix_tests");
    EXPECT_TRUE(file.is_absolute());
    EXPECT_TRUE(std::filesystem::exists(file));
}


// Without HOME and XDG_DATA_HOME the word pairs never go to a folder that other users share.
struct HomeUnset : ::testing::Test {
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            const char* v = std::getenv(name);
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            if (value) setenv(name, value->c_str(), 1);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

bool PrivateToThisUser(const std::filesystem::path& p) {
    struct stat st {};
    return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 077) == 0;
}

TEST_F(HomeUnset, UserFolderIsNeverTheSharedTemporaryFolder) {
    const auto folder = UserDataFolder();
    EXPECT_NE(folder, std::filesystem::temp_directory_path() / "ombrix");
    ASSERT_FALSE(folder.empty());
    const bool under_temp = folder.parent_path() == std::filesystem::temp_directory_path();
    if (under_temp) {
        EXPECT_TRUE(PrivateToThisUser(folder)) << folder;
    }
}

// XDG_DATA_HOME counts only as an absolute path, as the XDG rules say: a relative one would be a
// folder of that name wherever the program is started, so the home folder's is used instead.
TEST_F(HomeUnset, RelativeXdgDataHomeIsIgnored) {
    TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    const struct {
        const char* xdg;
        std::filesystem::path folder;
    } rows[] = {
        {"relative", home.path() / ".local" / "share" / "ombrix"},
        {"./relative", home.path() / ".local" / "share" / "ombrix"},
        {"/absolute/data", std::filesystem::path("/absolute/data") / "ombrix"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.xdg);
        setenv("XDG_DATA_HOME", row.xdg, 1);
        EXPECT_EQ(UserDataFolder(), row.folder);
    }
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
}

// Without a home the folder under the temporary folder is the same from run to run, whatever
// has taken the first names: the pairs saved in one run are found in the next.
TEST(PrivateFolder, IsTheSameFolderFromRunToRun) {
    TempFolder base;
    const std::string stem = "ombrix-" + std::to_string(getuid());
    // Names taken by what is not this user's private folder.
    std::ofstream(base.path() / stem) << "x";
    mkdir((base.path() / (stem + "-1")).c_str(), 0777);
    chmod((base.path() / (stem + "-1")).c_str(), 0777);
    const auto first = PrivateFolderUnder(base.path());
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, base.path() / (stem + "-2"));
    for (int run = 0; run < 3; ++run)
        EXPECT_EQ(PrivateFolderUnder(base.path()), first);
    // Every name taken: no folder, which the programs refuse, rather than a new one each run.
    TempFolder full;
    std::ofstream(full.path() / stem) << "x";
    for (int k = 1; k < 10; ++k)
        std::ofstream(full.path() / (stem + "-" + std::to_string(k))) << "x";
    EXPECT_TRUE(PrivateFolderUnder(full.path()).empty());
}

TEST(PrivateFolder, IsThisUsersOwnWhateverStandsUnderItsName) {
    struct Row {
        const char* name;
        void (*prepare)(const std::filesystem::path& folder, const std::filesystem::path& elsewhere);
        bool same_name; // the folder of the fixed name is taken
    };
    const Row rows[] = {
        {"new", [](const auto&, const auto&) {}, true},
        {"existing_private", [](const auto& f, const auto&) { mkdir(f.c_str(), 0700); }, true},
        {"open_to_everyone",
         [](const auto& f, const auto&) {
             mkdir(f.c_str(), 0700);
             chmod(f.c_str(), 0777);
         },
         false},
        {"link_to_another_folder",
         [](const auto& f, const auto& elsewhere) {
             mkdir(elsewhere.c_str(), 0700);
             std::filesystem::create_directory_symlink(elsewhere, f);
         },
         false},
        {"a_file", [](const auto& f, const auto&) { std::ofstream(f) << "x"; }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder base;
        const auto fixed = base.path() / ("ombrix-" + std::to_string(getuid()));
        row.prepare(fixed, base.path() / "elsewhere");
        const auto folder = PrivateFolderUnder(base.path());
        ASSERT_FALSE(folder.empty());
        EXPECT_EQ(folder == fixed, row.same_name) << folder;
        EXPECT_EQ(folder.parent_path(), base.path());
        EXPECT_TRUE(PrivateToThisUser(folder)) << folder;
    }
}

// The user's pair file is asked for at every run by its path's text: the text the path made of
// the folder and the name gives, for an empty folder, the root, folders ending in one or two
// separators, relative ones and a folder holding a dot or blanks.
TEST(FileInFolder, IsThePathOfTheFolderAndTheName) {
    const char* const folders[] = {"", "/", "a", "a/", "a//", "/tmp/x", "./", ".", "..", "/a b/c.d", "~"};
    for (const char* folder : folders)
        for (const char* name : {"English.oma", "Finnish.oma", "x"})
            EXPECT_EQ(FileInFolder(folder, name), (std::filesystem::path(folder) / name).native())
                << '"' << folder << "\" \"" << name << '"';
}

// IsRegularFile answers as std::filesystem::is_regular_file with an error code: a file, a link to
// one, a folder, a link to a folder, a dangling link, a missing file, a path through a file and
// the empty path.
TEST(FileInFolder, IsRegularFileAnswersAsTheLibrary) {
    TempFolder base;
    const auto b = base.path();
    std::ofstream(b / "file") << "x";
    std::filesystem::create_directory(b / "folder");
    std::filesystem::create_symlink(b / "file", b / "to_file");
    std::filesystem::create_directory_symlink(b / "folder", b / "to_folder");
    std::filesystem::create_symlink(b / "missing", b / "dangling");
    const std::filesystem::path paths[] = {b / "file",     b / "folder",  b / "to_file",    b / "to_folder",
                                           b / "dangling", b / "missing", b / "file" / "x", ""};
    for (const auto& path : paths) {
        std::error_code ec;
        EXPECT_EQ(IsRegularFile(path.native()), std::filesystem::is_regular_file(path, ec)) << path;
    }
}

} // namespace
} // namespace ombrix::testing
