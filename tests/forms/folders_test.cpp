// Where the programs look for their data: an installed program never reads the build tree's.
#include "forms/folders.h"

#include "support/test_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

} // namespace
} // namespace ombrix::testing
