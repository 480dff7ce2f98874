// Where the program's data files and the user's word-pair files live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ombrix {

/// The data folder: the option, else $OMBRIX_DATA, else ../share/ombrix beside the executable,
/// else the build tree's generated data. Nothing when none of them is a folder.
std::optional<std::filesystem::path> FindDataFolder(const std::optional<std::filesystem::path>& option,
                                                    const std::filesystem::path& executable);
/// The user's folder: $XDG_DATA_HOME/ombrix, else ~/.local/share/ombrix (not created here).
std::filesystem::path UserDataFolder();

} // namespace ombrix
