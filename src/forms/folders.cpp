// Data and user folder resolution.
#include "forms/folders.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

namespace {
bool is_folder(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

/// True when `file` lies inside `folder` (both made absolute and free of "..").
bool lies_in(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto f = std::filesystem::weakly_canonical(file, ec);
    const auto d = std::filesystem::weakly_canonical(folder, ec);
    if (d.empty()) return false;
    auto fi = f.begin();
    for (auto di = d.begin(); di != d.end(); ++di, ++fi) {
        // A trailing separator gives an empty last part.
        if (di->empty()) continue;
        if (fi == f.end() || *fi != *di) return false;
    }
    return true;
}
} // namespace

std::optional<std::filesystem::path> FindDataFolder(const std::optional<std::filesystem::path>& option,
                                                    const std::filesystem::path& executable) {
    if (option) {
        if (is_folder(*option)) return *option;
        return std::nullopt;
    }
    if (const char* env = std::getenv("OMBRIX_DATA"); env && *env) {
        if (is_folder(env)) return std::filesystem::path(env);
        return std::nullopt;
    }
    if (!executable.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::weakly_canonical(executable, ec);
        auto beside = exe.parent_path().parent_path() / "share" / "ombrix";
        if (is_folder(beside)) return beside;
    }
#if defined(OMBRIX_BUILD_DATA_DIR) && defined(OMBRIX_BUILD_DIR)
    if (lies_in(executable, OMBRIX_BUILD_DIR) && is_folder(OMBRIX_BUILD_DATA_DIR))
        return std::filesystem::path(OMBRIX_BUILD_DATA_DIR);
#endif
    return std::nullopt;
}

std::filesystem::path ProgramFile(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self;
    return argv0 ? std::filesystem::path(argv0) : std::filesystem::path();
}

std::filesystem::path UserDataFolder() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say: it would name another folder in
    // every folder the program is started from.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "ombrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ombrix";
    // No HOME: the account's home folder from the user database.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::filesystem::path(pw->pw_dir) / ".local" / "share" / "ombrix";
    std::error_code ec;
    const auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    return PrivateFolderUnder(temp);
}

namespace {
/// How many fixed names `PrivateFolderUnder` tries.
constexpr int kPrivateFolderNames = 10;
} // namespace

std::filesystem::path PrivateFolderUnder(const std::filesystem::path& base) {
    const auto owned_privately = [](const std::filesystem::path& p) {
        struct stat st {};
        return lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
               (st.st_mode & 077) == 0;
    };
    // The first of a few fixed names that is, or can be made, this user's private folder: each run
    // finds the same one, so the pairs saved in one run are there in the next. A name taken by
    // something else (another user's folder, a link, a file) is passed over.
    const std::string stem = "ombrix-" + std::to_string(getuid());
    for (int k = 0; k < kPrivateFolderNames; ++k) {
        const auto folder = base / (k == 0 ? stem : stem + "-" + std::to_string(k));
        mkdir(folder.c_str(), 0700);
        if (owned_privately(folder)) return folder;
    }
    return {};
}

std::string FileInFolder(const std::filesystem::path& folder, std::string_view name) {
    std::string path = folder.native();
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

bool IsRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace ombrix
