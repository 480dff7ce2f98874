// Where the program's data files and the user's word-pair files live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ombrix {

/// The data folder: the option, else $OMBRIX_DATA, else ../share/ombrix beside the executable,
/// else, for a program of the build tree, the build tree's generated data. Nothing when none of
/// them is a folder. An installed program never reads a build tree's data.
std::optional<std::filesystem::path> FindDataFolder(const std::optional<std::filesystem::path>& option,
                                                    const std::filesystem::path& executable);
/// The file of the running program: the system's record of it, else `argv0` (which names it
/// only when it holds a folder, not when the program was found on the PATH).
std::filesystem::path ProgramFile(const char* argv0);
/// The user's folder: $XDG_DATA_HOME/ombrix, else ~/.local/share/ombrix (not created here), the
/// home folder taken from the user database when HOME is unset. Without any home, a folder under
/// the temporary directory that only this user can enter (`PrivateFolderUnder`); empty when none
/// can be made, which the programs refuse.
std::filesystem::path UserDataFolder();
/// This user's private folder under `base`: "ombrix-UID", created with mode 0700, when it is a
/// folder (not a link) of this user that no one else may enter; otherwise a new folder of a
/// unique name made the same way. Empty when neither can be made.
std::filesystem::path PrivateFolderUnder(const std::filesystem::path& base);

} // namespace ombrix
