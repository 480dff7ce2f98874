// Where the program's data files and the user's word-pair files live.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix {

/// The data folder: the option, else $OMBRIX_DATA, else ../share/ombrix beside the executable,
/// else, for a program of the build tree, the build tree's generated data. Nothing when none of
/// them is a folder. An installed program never reads a build tree's data.
std::optional<std::filesystem::path> FindDataFolder(const std::optional<std::filesystem::path>& option,
                                                    const std::filesystem::path& executable);
/// The file of the running program: the system's record of it, else `argv0` (which names it
/// only when it holds a folder, not when the program was found on the PATH).
std::filesystem::path ProgramFile(const char* argv0);
/// The user's folder: $XDG_DATA_HOME/ombrix when that is an absolute path, else
/// ~/.local/share/ombrix (not created here), the home folder taken from the user database when
/// HOME is unset. Without any home, a folder under the temporary directory that only this user
/// can enter (`PrivateFolderUnder`), the same from run to run; empty when none can be made,
/// which the programs refuse.
std::filesystem::path UserDataFolder();
/// This user's private folder under `base`: the first of "ombrix-UID", "ombrix-UID-1" ...
/// "ombrix-UID-9" that is, or created with mode 0700 becomes, a folder (not a link) of this user
/// that no one else may enter. Empty when none is.
std::filesystem::path PrivateFolderUnder(const std::filesystem::path& base);

/// The text of `folder / name` for a file name of one part (relative, without a separator): the
/// folder, a separator unless the folder is empty or ends with one, and the name; made without
/// the path's parts, which a file asked for at every translation does not need.
std::string FileInFolder(const std::filesystem::path& folder, std::string_view name);
/// std::filesystem::is_regular_file of the path, an error answering false: stat(2), through links.
bool IsRegularFile(const std::string& path);
/// Whether anything stands at the path (lstat(2): a link that leads nowhere counts).
bool PathExists(const std::string& path);

} // namespace ombrix
