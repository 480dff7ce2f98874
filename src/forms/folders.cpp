// Data and user folder resolution.
#include "forms/folders.h"

#include <cstdlib>
#include <system_error>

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
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "ombrix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ombrix";
    return std::filesystem::temp_directory_path() / "ombrix";
}

} // namespace ombrix
