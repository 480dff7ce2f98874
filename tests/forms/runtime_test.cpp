// The folders read in place answer what the folders' copies do, for a runtime that keeps its paths
// and for one that does not.
#include "forms/folders.h"
#include "forms/runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ombrix {
namespace {

// A runtime that answers its folders as copies only, as a platform that keeps them in a form of
// its own does.
class CopyingRuntime : public Runtime {
  public:
    MsgResult MsgBox(const std::string&, MsgButtons, MsgIcon, const std::string&) override { return MsgResult::OK; }
    void DoEvents() override {}
    std::string ClipboardText() override { return {}; }
    void SetClipboardText(const std::string&) override {}
    bool PrintText(const std::string&) override { return false; }
    int ScreenWidthTwips() const override { return 0; }
    int ScreenHeightTwips() const override { return 0; }
    std::filesystem::path DataFolder() const override { return data; }
    std::filesystem::path UserFolder() const override { return user; }
    void EndProgram() override {}

    std::string data, user;
};

// Each folder in turn, so a held copy of the one before must never be what is read.
TEST(RuntimeFolders, InPlaceIsTheFolderOfTheMoment) {
    const char* const folders[] = {"/data/ombrix", "", "/", "relative/share/", "a//b", "/home/k\xE4ytt\xE4j\xE4/.local"};
    CopyingRuntime copying;
    HeadlessRuntime headless;
    for (const char* folder : folders) {
        const std::string user = std::string(folder) + "/user";
        copying.data = folder;
        copying.user = user;
        headless.set_data_folder(folder);
        headless.set_user_folder(user);
        for (const Runtime* rt : {static_cast<const Runtime*>(&copying), static_cast<const Runtime*>(&headless)}) {
            EXPECT_EQ(rt->DataFolderInPlace().native(), rt->DataFolder().native()) << folder;
            EXPECT_EQ(rt->UserFolderInPlace().native(), rt->UserFolder().native()) << folder;
            // The word file's name as the run asks for it is the path of the copy and the name.
            EXPECT_EQ(FileInFolder(rt->DataFolderInPlace(), "English.wds"), (rt->DataFolder() / "English.wds").native())
                << folder;
        }
    }
}

} // namespace
} // namespace ombrix
